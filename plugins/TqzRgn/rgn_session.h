// The DPF regeneration session of one host handle: the permission datum, the description of the
// host items that belong to the regeneration with the sensors each needs, the available sensors
// of the sensor configuration table, and the dialog that edits the permission.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fw/condition_script.h"
#include "fw/strategy_session.h"

namespace tqzrgn {

class CRgnSession : public fw::CStrategySession {
 public:
  using CStrategySession::CStrategySession;

  // SEN: the sensor configuration table changed; the items follow the sensors, with no check.
  void SensorTableChanged(const std::string& datum);

  // The check of the permission; the items are switched after it. True when it found nothing.
  bool CheckPermission();
  // Switches every item of the description on or off by the permission and the sensors.
  void ApplyEntries();

  int32_t permission = 0;
  std::string permissionName;
  std::string sensorTableName;
  std::vector<uint16_t> sensorTable;
  std::set<int32_t> availableSensors;
  // The description's entries: CN0 opens one, CN1 and CN2 name the sensors it needs (0: none).
  fw::ConditionRecordList entries;

 protected:
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckPermission(); }
  void ReleaseSetting() override { entries.clear(); }
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::string EditRefusalLabel(const fw::ActionKind& /*kind*/) const override { return permissionName; }
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;

 private:
  // Whether an entry's items are on: the permission, and a sensor it names being available.
  bool EntryOn(const fw::ConditionRecord& entry) const;
};

}  // namespace tqzrgn
