#include "rgn_session.h"

#include "fw/condition_switch.h"
#include "fw/sensor_table.h"
#include "rgn_dialog.h"
#include "rgn_ids.h"

namespace tqzrgn {
namespace {

// The descriptor: its byte size, then the ids of the description text, the sensor configuration
// table and the permission.
constexpr std::size_t kDescriptorWords = 4;
constexpr std::size_t kDescriptionId = 1;
constexpr std::size_t kSensorTableId = 2;
constexpr std::size_t kPermissionId = 3;

// The condition slots of an entry that name a sensor.
constexpr std::size_t kFirstSensor = 1;
constexpr std::size_t kSecondSensor = 2;

}  // namespace

bool CRgnSession::LoadSetting(const std::string& runKey) {
  std::vector<int32_t> descriptor;
  if (!ReadDescriptor(runKey, kDescriptorWords, descriptor)) return false;
  if (!GetDataNameById(descriptor[kSensorTableId], sensorTableName)) return false;
  if (!fw::ReadAvailableSensors(*this, sensorTableName, sensorTable, availableSensors)) return false;
  // Without a description the plug-in has no item to switch.
  entries.clear();
  std::string description;
  if (GetDataNameById(descriptor[kDescriptionId], description) &&
      !fw::LoadConditionScript(*this, description, entries, fw::kRegenerationConditionKeys))
    return false;
  return GetDataNameById(descriptor[kPermissionId], permissionName) && ReadDataInt(permissionName, permission);
}

bool CRgnSession::CheckPermission() {
  return RunCheck(
      permissionName,
      [this](fw::CheckFindings& findings) {
        if (permission != 0 && permission != 1) findings.Add(IDS_PERMISSION_NOT_KNOWN, fw::CHECK_ERRORS);
      },
      [this] { ApplyEntries(); });
}

bool CRgnSession::EntryOn(const fw::ConditionRecord& entry) const {
  if (permission == 0) return false;
  const int32_t first = entry.masks[kFirstSensor];
  const int32_t second = entry.masks[kSecondSensor];
  if (first == 0 && second == 0) return true;
  return (first != 0 && availableSensors.count(first) != 0) || (second != 0 && availableSensors.count(second) != 0);
}

void CRgnSession::ApplyEntries() {
  // A box of a failed switch may let the host close the setting, which frees the entries.
  const fw::ConditionRecordList switched = entries;
  fw::SwitchConditionRecords(*this, switched, [this](const fw::ConditionRecord& e) { return EntryOn(e); });
}

void CRgnSession::SensorTableChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || sensorTableName.empty() || datum != sensorTableName) return;
  int32_t count = 0;
  if (!ReadChangeCount(datum, count) || count == 0) return;
  // A box of the reads may have let the host close the setting.
  if (!(flags & fw::SES_LOADED)) return;
  if (!fw::ReadAvailableSensors(*this, datum, sensorTable, availableSensors) || !(flags & fw::SES_LOADED)) return;
  ApplyEntries();
}

bool CRgnSession::WatchesDatum(const std::string& name) const {
  return !permissionName.empty() && name == permissionName;
}

bool CRgnSession::ReloadDatum(const std::string& name) { return ReadDataInt(name, permission); }

int32_t CRgnSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  // The permission has no format to be unknown: only one not received refuses the edit.
  return checkState == fw::CHECK_NOT_RECEIVED ? Messages().notReceived : 0;
}

std::unique_ptr<fw::ActionDialog> CRgnSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  return fw::MakeModalActionDialog<CZelCalRgnDialog>(*this, LabelTitle(permissionName, IDS_TITLE_WITHOUT_LABEL, u" - "),
                                                      permission);
}

}  // namespace tqzrgn
