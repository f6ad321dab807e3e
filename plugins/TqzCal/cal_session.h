// The calibration session of one host handle: the calibration descriptor with its potentiometer
// items, the sensor and command tables and the condition script they switch, the homogeneity
// control of the item tables, and the twelve calibrations, each with its own running bit, that
// the host starts as actions of their own export families.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cal_calibrations.h"
#include "cal_dialog.h"
#include "fw/condition_script.h"
#include "fw/setting_session.h"
#include "reference_tuning.h"

namespace tqzcal {

class CCalSession : public fw::CSettingSession {
 public:
  CCalSession(int32_t index, fw::CPluginApp& app);
  ~CCalSession() override;

  // ---- Change notices (cal_notices.cpp); each needs a loaded setting. ----
  void ItemTableChanged(const std::string& key);     // VALSETCAL
  void SensorTableChanged(const std::string& key);   // SENSETCAL
  void CommandTableChanged(const std::string& key);  // CMDSETCAL

  // ---- The live side (cal_live.cpp). ----
  void DispatchTimerTick(const std::string& key);     // TIMSETCAL
  void AbortOnDisconnection(const std::string& key);  // DECSETCAL

  // ---- The export family of each calibration (cal_live.cpp). ----
  template <CalId C>
  void BeginCalibration(const std::string& key) {
    BeginCalibrationOf(CalibrationOf(C), key);
  }
  template <CalId C>
  void AbortCalibration(const std::string& key) {
    AbortActionOf(CalibrationOf(C).kind, key);
  }
  template <CalId C>
  void CalibrationSent(const std::string& datum) {
    if (const ReferenceTuning* r = ReferenceTuningOf(C)) {
      EndReferenceTransmission(*r, datum);
    } else {
      TransmissionDoneOf(CalibrationOf(C).kind, datum);
    }
  }
  template <CalId C>
  void CalibrationFailed(const std::string& datum) {
    if (const ReferenceTuning* r = ReferenceTuningOf(C)) {
      FailReferenceTransmission(*r, datum);
    } else {
      TransmissionErrorOf(CalibrationOf(C).kind, datum);
    }
  }
  template <CalId C>
  void CalibrationValue(const std::string& datum) {
    LiveValueNotice(CalibrationOf(C), datum);
  }

  // ---- The potentiometer calibrations (pot_calibration.cpp). ----
  void BeginPotCalibration(const Calibration& c, const std::string& key);  // DEBSET<cal>
  // The dialog's OK: the edited table written into the document when it differs from the item's
  // (a failed write ends the action); the edit is then closed.
  void StorePotTable(const Calibration& c, const std::vector<uint16_t>& edited);
  // The machine is connected; otherwise its box and the end of the action.
  bool CheckMachineLink();
  // One value of the calibration's force datum, written and transmitted at once; a failure shows
  // its box and ends the action (false).
  bool ForceActuator(const Calibration& c, int32_t value);

  // ---- The reference tunings (reference_session.cpp), each run by its row. ----
  void BeginReferenceTuning(const ReferenceTuning& r, const std::string& key);  // DEBSET<cal>
  void StartReferenceTuning(const ReferenceTuning& r);
  void OpenReferenceDialog(const ReferenceTuning& r);
  // A value of the open dialog: written, and sent to a live machine; a failure ends the action.
  void WriteReference(const ReferenceTuning& r, int32_t raw);
  void TransmitReference(const ReferenceTuning& r);
  // Cancel: the start value written back; the action ends at once, or with the end of its
  // transmission to a live machine.
  void RestoreReference(const ReferenceTuning& r);
  void EndReferenceTransmission(const ReferenceTuning& r, const std::string& name);   // FEMSET<cal>
  void FailReferenceTransmission(const ReferenceTuning& r, const std::string& name);  // ERRSET<cal>
  // The machine's fixed injection phase while the top-dead-centre mark is tuned (0: none).
  void WriteFixedPhase(int32_t raw);
  void TransmitFixedPhase();

  // ---- The tick-over tuning (tick_over.cpp). ----
  void BeginTickOverTuning(const std::string& key);  // DEBSETRAC
  // The dialog's OK: the three data written into the document, in this order; false when no
  // tick-over tuning runs or a write failed (the action has then ended).
  bool WriteTickOverData(int32_t base, int32_t cutoff, int32_t pedal);

  // ---- The configuration (cal_config.cpp) and its check (cal_check.cpp). ----
  bool ReadCalibrationConfig(const std::string& key);
  void ScanSensorTable();
  void ScanCommandTable();
  void ApplyConditions();
  void CheckItems();
  bool AllItemsValid() const;

  // The open dialog of a calibration, or null.
  CCalDialog*& DialogOf(CalId id);
  CCalDialog* DialogOf(CalId id) const;
  bool Running(const Calibration& c) const { return (flags & c.kind.action) != 0; }

  // ---- State, in the order of the session's members. ----
  int32_t maxInpRco = 0x8000;  // MAX_INPRCO: full scale of duty-cycle inputs
  int32_t maxInpFrq = 0xFFFF;  // MAX_INPFRQ: full scale of frequency inputs
  int32_t itemIndex = -1;      // the item of the running potentiometer calibration
  std::string sensorTableName;
  std::string commandTableName;
  CCalDialog* pedDialog = nullptr;
  CCalDialog* pe0Dialog = nullptr;
  CCalDialog* pe1Dialog = nullptr;
  CCalDialog* papDialog = nullptr;
  CCalDialog* egrDialog = nullptr;
  CCalDialog* vg0Dialog = nullptr;
  CCalDialog* vg1Dialog = nullptr;
  CCalDialog* vg2Dialog = nullptr;
  CCalDialog* racDialog = nullptr;
  CCalDialog* pmhDialog = nullptr;
  CCalDialog* phaDialog = nullptr;
  CCalDialog* pheDialog = nullptr;
  // Per item, in descriptor order.
  std::vector<int32_t> itemStatus;  // -2 not received, -1 structure not known, 0 wrong values, 1 valid
  std::vector<int32_t> itemInputIds;
  std::vector<std::string> itemTableNames;  // also the key of the item's calibration verbs
  std::vector<std::string> itemInputNames;
  std::vector<std::string> itemConversionNames;  // the conversion datum of a calculated input, else ""
  std::vector<int32_t> itemInputKinds;           // the input's kind bit, 0x8000 until its record is found
  std::vector<std::vector<uint16_t>> itemTables;
  int32_t tdcAdvance = 0;    // AVANCE_RPMH_0
  int32_t intakePhase = 0;   // AVANCE_RPHA_0
  int32_t exhaustPhase = 0;  // AVANCE_RPHE_0
  int32_t tickOverBase = 0;  // BASE_REGRAL
  int32_t cutoffOffset = 0;  // OFFSET_REGRAL
  int32_t pedalOffset = 0;   // OFFSET_ANGRAL
  std::vector<uint16_t> sensorTable;
  std::vector<uint16_t> commandTable;
  std::set<int32_t> presentCommands;  // command numbers of the command list
  std::set<int32_t> presentSensors;   // input datum ids of the sensor records of a measured kind
  fw::ConditionRecordList conditionRecords;

 protected:
  // RUN, CLS and SAV (cal_session.cpp).
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override;
  bool InError() const override;
  void ReleaseSetting() override;
  std::vector<std::string> ReportItemNames() const override { return itemTableNames; }
  // Change notices (cal_notices.cpp).
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  void CheckAfterChange(const std::string& name) override;
  // The calibrations' actions (cal_live.cpp, tick_over.cpp).
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  void SetEditMark(const fw::ActionKind& kind, bool open) override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::string EditRefusalLabel(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  bool DialogOpen(const fw::ActionKind& kind) const override;
  bool TransmitsAfterEdit(const fw::ActionKind& kind, bool written) override;
  std::vector<std::string> DataToTransmit(const fw::ActionKind& kind) const override;
  void RecheckAfterAction(const fw::ActionKind& kind) override;
  void EndOpenDialogs() override;
  void DestroyWindows() override;

 private:
  void BeginCalibrationOf(const Calibration& c, const std::string& key);
  void LiveValueNotice(const Calibration& c, const std::string& datum);
  // The steps of the potentiometer calibrations (pot_calibration.cpp).
  const std::string* ItemTableName() const;  // of the running calibration's item, or null
  bool FindPotItem(const std::string& key);
  std::u16string PotDialogTitle();
  std::unique_ptr<fw::ActionDialog> MakePotDialog(const Calibration& c);
  // The reference tunings' steps.
  int32_t& ReferenceStart(const ReferenceTuning& r);
  bool ReferenceEditing(const ReferenceTuning& r) const;  // its running and dialog-open bits
  bool LiveMachine();  // a machine link that is up, on a live handle
  // The reference dialogs destroyed and deleted: that of the running tuning, given its reset
  // (`running`), or all of them silently.
  void DismissReferenceDialogs(bool running);
  // The steps of the tick-over tuning (tick_over.cpp).
  bool ReadTickOverData();
  std::unique_ptr<fw::ActionDialog> MakeTickOverDialog();
  // Configuration steps (cal_config.cpp).
  bool ReadConfigTables(const std::vector<int32_t>& descriptor);
  bool ReadItems(const std::vector<int32_t>& descriptor);
  void FreeConfig();
  bool RecordEnabled(const fw::ConditionRecord& record) const;
};

}  // namespace tqzcal
