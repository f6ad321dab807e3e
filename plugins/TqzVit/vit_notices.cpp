// The notices of the entries' data: VAL of an entry table, SEN of the sensor configuration, STA
// of an entry table's status, and the five parameter variables written back into their table.
#include "vit_session.h"

namespace tqzvit {

bool CVitSession::WatchesDatum(const std::string& name) const {
  return fw::FindNameIndex(names[kEntryTable], name) >= 0;
}

uint32_t CVitSession::EchoBit(const std::string& name) const {
  // Only the table that a parameter notice wrote: another entry's notice is checked as usual.
  return !echoTable.empty() && name == echoTable ? SES_PARAM_ECHO : 0;
}

bool CVitSession::ReloadDatum(const std::string& name) {
  const int32_t i = fw::FindNameIndex(names[kEntryTable], name);
  return fw::ReloadTableAt(*this, names[kEntryTable], entryTables, i, fw::TableSizeRule::ByWordCount);
}

bool CVitSession::CheckWaitsForEdit(const std::string& name) const {
  return deferredEntry >= 0 && fw::FindNameIndex(names[kEntryTable], name) == deferredEntry;
}

void CVitSession::CheckAfterChange(const std::string& name) {
  const int32_t i = fw::FindNameIndex(names[kEntryTable], name);
  if (i >= 0) CheckEntry(std::size_t(i));
}

void CVitSession::SensorsChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || sensorTableName.empty() || datum != sensorTableName) return;
  int32_t count = 0;
  if (!ReadChangeCount(datum, count) || count == 0 || !(flags & fw::SES_LOADED) || !ReadSpeedSensors()) return;
  if (requestPending == 1) RequestLiveValues();
  // The entries keep their verdicts: only what the inputs enable changes.
  for (std::size_t i = 0; i < EntryCount(); ++i) ApplyEntryData(i);
}

void CVitSession::MirrorStatus(const std::string& datum) {
  if (!(flags & fw::SES_LOADED)) return;
  const int32_t i = fw::FindNameIndex(names[kEntryTable], datum);
  if (i < 0) return;
  int32_t status = 0;
  if (!GetDataStatus(datum, status)) return;
  for (const EntryField f : {kAcm, kDcm, kTvd, kTmd, kTvf}) {
    if (std::size_t(i) >= EntryCount()) return;
    SetDataStatus(NameOf(std::size_t(i), f), status);
  }
}

void CVitSession::StoreParameter(EntryField field, const std::string& datum) {
  if (!(flags & fw::SES_LOADED)) return;
  const int32_t found = fw::FindNameIndex(names[field], datum);
  if (found < 0) return;
  const std::size_t i = std::size_t(found);
  const int32_t state = entryStates[i];
  // Before the check's own writes are done, a notice is their echo.
  if ((state != fw::CHECK_ERRORS && state != fw::CHECK_OK) || paramSync[i] != 1) return;
  // A table re-read since its check may be too short to hold the word.
  if (!TableComplete(i)) return;
  int32_t value = 0;
  if (!ReadDataInt(datum, value) || !TableComplete(i)) return;
  const std::size_t word = ParameterWordOf(field);
  if (entryTables[i][word] == uint16_t(value)) return;
  entryTables[i][word] = uint16_t(value);
  const std::string table = NameOf(i, kEntryTable);
  echoTable = table;
  if (!WriteWordTableEchoed(table, entryTables[i], SES_PARAM_ECHO)) return;
  // Written in every case; sent only to a live machine.
  if (MachineLive()) TransmitData(table);
}

}  // namespace tqzvit
