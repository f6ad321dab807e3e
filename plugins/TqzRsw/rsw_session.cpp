#include "rsw_session.h"

#include "fw/sensor_kind.h"
#include "fw/sensor_table.h"
#include "plat/ui/msgbox.h"
#include "rsw_dialog.h"
#include "rsw_ids.h"
#include "rsw_table.h"

namespace tqzrsw {
namespace {

// The descriptor: its byte size, then the ids of the switch table, the sensor configuration table
// and the race switch input.
constexpr std::size_t kDescriptorWords = 4;
constexpr std::size_t kSwitchTableId = 1;
constexpr std::size_t kSensorTableId = 2;
constexpr std::size_t kSwitchInputId = 3;

// Record words of a calculated input: the datum it is calculated from, low word first.
constexpr std::size_t kSensorSourceLow = 8;
constexpr std::size_t kSensorSourceHigh = 9;
constexpr uint32_t kCalculatedKind = 0x2000;

// The range of a measurement the host cannot give one for: any raw word.
constexpr int32_t kWholeWordMax = 0xFFFF;

}  // namespace

void CRswSession::ResetRunState() {
  switchCalculated = 0;
  measurementId = -1;
  measurementName.clear();
}

bool CRswSession::LoadSetting(const std::string& runKey) {
  std::vector<int32_t> descriptor;
  if (!ReadDescriptor(runKey, kDescriptorWords, descriptor)) return false;
  tableId = descriptor[kSwitchTableId];
  if (!GetDataNameById(tableId, tableName) || !ReadWordTable(tableName, table)) return false;
  std::string input;
  if (!GetDataNameById(descriptor[kSwitchInputId], input)) return false;
  switchRecordId = descriptor[kSwitchInputId];
  if (!GetDataNameById(descriptor[kSensorTableId], sensorTableName) || !ReadWordTable(sensorTableName, sensorTable))
    return false;
  checkState = fw::CHECK_NOT_RECEIVED;
  FindSwitchRecord();
  return true;
}

bool CRswSession::FindSwitchRecord() {
  switchCalculated = 0;
  measurementId = -1;
  measurementName.clear();
  if (!fw::SensorTableUsable(*this, sensorTableName, sensorTable)) return false;
  // A box of the flag read may have let the host change the table: the copy is what is scanned.
  const std::vector<uint16_t> records = sensorTable;
  for (std::size_t r = 0; 1 + (r + 1) * fw::kSensorRecordWords <= records.size(); ++r) {
    if (fw::SensorRecordId(records, r) != switchRecordId) continue;
    const std::size_t base = 1 + r * fw::kSensorRecordWords;
    const uint16_t type = records[base + fw::kSensorTypeCode];
    if (type >= fw::kFirstSensorTypeCode && (fw::SensorKindBit(type) & kCalculatedKind) != 0) {
      measurementId = int32_t((uint32_t(records[base + kSensorSourceHigh]) << 16) | records[base + kSensorSourceLow]);
      if (!GetDataNameById(measurementId, measurementName)) measurementName.clear();
      switchCalculated = 1;
    }
    return true;
  }
  return true;
}

void CRswSession::MeasurementRange(int32_t& min, int32_t& max) {
  if (!ReadDataRange(measurementName, min, max)) {
    min = 0;
    max = kWholeWordMax;
  }
}

bool CRswSession::CheckConfigTable() {
  if (switchCalculated == 0) {
    checkState = fw::CHECK_NOT_RECEIVED;
    const std::string datum = tableName;
    if (DatumUsable(datum)) SetDataError(datum, 0);
    if (report) report->SetText(u"");
    return false;
  }
  return RunCheck(tableName, [this](fw::CheckFindings& findings) {
    if (table.size() != kRswTableWords || table[kWordSize] / 2 != kRswTableWords) {
      findings.Add(IDS_FORMAT_NOT_KNOWN, fw::CHECK_UNKNOWN_FORMAT);
      return;
    }
    // The range read may show a box: the limits are taken first.
    const int32_t on = table[kWordOnLimit], off = table[kWordOffLimit];
    int32_t min = 0, max = 0;
    MeasurementRange(min, max);
    if (on < min || on > max || off < min || off > max) findings.Add(IDS_LIMIT_OUTSIDE, fw::CHECK_ERRORS);
  });
}

void CRswSession::SensorTableChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || sensorTableName.empty() || datum != sensorTableName) return;
  int32_t count = 0;
  if (!ReadChangeCount(datum, count) || count == 0) return;
  // A box of the reads may have let the host close the setting.
  if (!(flags & fw::SES_LOADED) || !ReadWordTable(datum, sensorTable) || !(flags & fw::SES_LOADED)) return;
  FindSwitchRecord();
  CheckOrDefer();
}

bool CRswSession::RefuseEdit(const fw::ActionKind& /*kind*/) {
  // The limits can be edited whatever the check found, once the table is there.
  if (DatumUsable(tableName)) return false;
  ShowMessage(IDS_NOT_RECEIVED, plat::ui::Icon::Error);
  return true;
}

std::unique_ptr<fw::ActionDialog> CRswSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  return fw::MakeModalActionDialog<CZelCalRswDialog>(*this, TitleWithMachine(IDS_DIALOG_TITLE), table);
}

}  // namespace tqzrsw
