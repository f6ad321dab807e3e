// The race switch session of one host handle: the switch table, the sensor configuration table
// that tells whether the race switch input is a calculated switch and which measurement it
// compares, the check of the two limits against that measurement's range, and the dialog that
// edits them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/strategy_session.h"

namespace tqzrsw {

class CRswSession : public fw::CStrategySession {
 public:
  using CStrategySession::CStrategySession;

  // SEN: the sensor configuration table changed; the switch record is looked up again, and
  // checked unless an edit is open.
  void SensorTableChanged(const std::string& datum);

  // Learns from the sensor table whether the switch input is calculated and from which
  // measurement. False when the sensor table cannot be trusted.
  bool FindSwitchRecord();
  // The homogeneity control of the switch table. True when it found nothing.
  bool CheckConfigTable();
  // The measured datum's range; [0, 65535] when the host cannot give it (its box shown).
  void MeasurementRange(int32_t& min, int32_t& max);

  int32_t switchCalculated = 0;
  int32_t measurementId = -1;
  std::string measurementName;
  std::string sensorTableName;
  int32_t switchRecordId = -1;
  std::vector<uint16_t> sensorTable;

 protected:
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckConfigTable(); }
  bool RefuseEdit(const fw::ActionKind& kind) override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
};

}  // namespace tqzrsw
