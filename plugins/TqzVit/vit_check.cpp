// The check of one entry, what it applies to the document (parameter variables, error mark,
// enabled data, the maps' scale inputs) and the live variables asked of a connected machine.
// Every host call may show a box during which the host closes or reloads the setting: an entry
// that is gone by then is left alone.
#include "fw/messages.h"
#include "fw/report.h"
#include "fw/sensor_table.h"
#include "vit_ids.h"
#include "vit_session.h"

namespace tqzvit {
namespace {

void AddFinding(std::u16string& findings, int32_t id) {
  findings += u'\n';
  findings += fw::LoadResString(id);
}

// The data an entry enables, in the order they are switched.
constexpr EntryField kEnabledData[] = {kLiveVarB, kLiveVarA, kAcm, kDcm, kTvd, kTmd, kTvf, kMinLimitMap, kMaxLimitMap};

}  // namespace

bool CVitSession::CheckEntry(std::size_t i) {
  if (i >= EntryCount()) return false;
  const std::string table = NameOf(i, kEntryTable);
  std::u16string findings;
  bool passed = false;
  // A table the host does not mark for checking keeps the state of its last check.
  if (GetDataAccess(table, true) != 0 && i < EntryCount()) CheckEntryTable(i, findings, passed);
  if (i >= EntryCount()) return false;
  const int32_t state = entryStates[i];
  if ((state == fw::CHECK_ERRORS || state == fw::CHECK_UNKNOWN_FORMAT) && GetDataAccess(table, false) == 1)
    SetDataError(table, 1);
  if (i >= EntryCount()) return false;
  ApplyEntryData(i);
  if (requestPending == 1) RequestLiveValues();
  if (!findings.empty()) findings.erase(0, 1);
  if (report && i < EntryCount()) report->SetText(int32_t(i), findings);
  return passed;
}

void CVitSession::CheckEntryTable(std::size_t i, std::u16string& findings, bool& passed) {
  const std::vector<uint16_t> t = entryTables[i];
  if (!EntryTableSized(t) || !EntrySignatureRight(t)) {
    AddFinding(findings, EntryTableSized(t) ? IDS_WRONG_SIGNATURE : IDS_WRONG_SIZE);
    entryStates[i] = fw::CHECK_UNKNOWN_FORMAT;
    return;
  }
  WriteParameters(i);
  const uint32_t listed = listMasks.rzc | listMasks.ryc | listMasks.rxc | listMasks.rme | listMasks.sel;
  bool unknown = false;
  // All four are tested, so that each unknown one has its line.
  for (const ScaleInputWord& input : kScaleInputs) {
    const int32_t id = ScaleInputId(t, input.lowWord);
    if (id == -1) continue;
    std::string name;
    int32_t category = 0;
    if (!GetDataNameById(id, name) || !ReadDataCategory(name, category) || (uint32_t(category) & listed) == 0) {
      AddFinding(findings, input.unknownMessage);
      unknown = true;
    }
  }
  if (i >= EntryCount()) return;
  if (unknown) {
    entryStates[i] = fw::CHECK_ERRORS;
    return;
  }
  entryStates[i] = fw::CHECK_OK;
  passed = true;
  SetDataError(NameOf(i, kEntryTable), 0);
}

void CVitSession::WriteParameters(std::size_t i) {
  // The notices of these writes find paramSync 0 and write nothing back.
  paramSync[i] = 0;
  const std::vector<uint16_t> t = entryTables[i];
  for (const ParameterWord& p : kParameterWords) {
    if (i >= EntryCount()) return;
    WriteDataInt(NameOf(i, p.field), int32_t(t[p.word]));
  }
  if (i < EntryCount()) paramSync[i] = 1;
}

void CVitSession::ApplyEntryData(std::size_t i) {
  if (i >= EntryCount()) return;
  const int32_t state = entryStates[i];
  const int32_t on = SpeedInput(i) && (state == fw::CHECK_ERRORS || state == fw::CHECK_OK) ? 1 : 0;
  for (const EntryField f : kEnabledData) {
    if (i >= EntryCount()) return;
    EnableData(NameOf(i, f), on);
  }
  if (i >= EntryCount()) return;
  // Only a right table gives its maps their inputs.
  const std::vector<uint16_t> t = state == fw::CHECK_OK && TableComplete(i) ? entryTables[i] : std::vector<uint16_t>();
  for (const ScaleInputWord& input : kScaleInputs) {
    if (i >= EntryCount()) return;
    const std::string map = NameOf(i, input.minimumMap ? kMinLimitMap : kMaxLimitMap);
    const int32_t id = ScaleInputId(t, input.lowWord);
    if (input.vertical) {
      SetMapVerticalInput(map, id);
    } else {
      SetMapHorizontalInput(map, id);
    }
  }
}

void CVitSession::RequestLiveValues() {
  for (const int32_t state : entryStates) {
    if (state != fw::CHECK_OK) {
      requestPending = 1;
      return;
    }
  }
  if (!fw::SensorTableUsable(*this, sensorTableName, sensorTable)) {
    requestPending = 1;
    return;
  }
  for (std::size_t i = 0; i < EntryCount(); ++i) {
    if (!SpeedInput(i)) continue;
    RequestIfUnwatched(NameOf(i, kLiveVarB));
    if (i < EntryCount()) RequestIfUnwatched(NameOf(i, kLiveVarA));
  }
  requestPending = 0;
}

}  // namespace tqzvit
