// The knock detection session of one host handle: the knock descriptor and the data it names, the
// checks of the knock table and of the main injection phase knock correction map, the notices
// that follow the document and the machine, the two report windows and the map size window, and
// the knock calibration action with its dialog and the live level measurement.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/condition_script.h"
#include "fw/report.h"
#include "fw/setting_session.h"
#include "knk_tables.h"

namespace tqzknk {

class CCorMap;
class CZelCalKnkDialog;

// Set while the plug-in's own write of the correction map awaits its change notice.
inline constexpr uint32_t SES_MAP_ECHO = 0x80;

// A check state that refuses the save and sets the datum's error mark.
inline bool StateInError(int32_t state) { return state == fw::CHECK_UNKNOWN_FORMAT || state == fw::CHECK_ERRORS; }

class CKnkSession : public fw::CSettingSession {
 public:
  CKnkSession(int32_t index, fw::CPluginApp& app);
  ~CKnkSession() override;

  // ---- Notices (knk_notices.cpp); each needs a loaded setting. ----
  void OnKnockTableChanged(const std::string& datum);   // VAL
  void OnEngineTableChanged(const std::string& datum);  // ENG
  void OnMapChanged(const std::string& datum);          // MAP
  void OnMapEditState(const std::string& datum);        // MAPEDI
  void BeginImportation(const std::string& key);        // IMA
  void EndImportation(const std::string& key);          // EMA
  void OnConnect(const std::string& key);               // CON
  void OnDisconnect(const std::string& key);            // DEC

  // ---- The knock calibration action (knk_edit.cpp). DEB, RST, FEM and ERR are the framework's. ----
  void OnLevel(const std::string& datum);  // LEV: a level value of a cylinder arrived
  // The dialog's OK: the edited table written when it differs from the document's; false when
  // nothing may be written or the write failed.
  bool StoreEditedTable(const std::vector<uint16_t>& edited);
  // "Send correction": the edited table written and, for a live machine, transmitted while the
  // dialog stays open.
  void SendCorrection(const std::vector<uint16_t>& edited);
  // "Start measurement": the live level values of the present cylinders that nobody watches.
  void RequestLevels();

  // ---- Checks (knk_check.cpp). ----
  // The knock table's check and the steps that follow it; true when the table passed.
  bool CheckKnockTable();
  // The knock table's findings in its report, one line each (an empty list hides it).
  void ShowKnockFindings(const std::vector<int32_t>& findings);
  // The correction map's check; true when the map fits (or was not examined).
  bool CheckCorrectionMap();
  // Requests from the connected machine the knock data the configuration uses.
  void RequestConnectionData();

  // ---- State ----
  int32_t requestPending = 0;  // the connection requests still have to be sent
  int32_t mapEdited = 0;       // the host edits the correction map
  int32_t importing = 0;       // between IMA and EMA
  int32_t cylinderCount = kUnknownCylinders;
  int32_t maxMapWords = kDefaultMaxMapWords;  // TOT_MAPKNK
  int32_t maxMapCells = kDefaultMaxMapCells;  // DAT_MAPKNK

  std::string knockTableName;
  std::string engineTableName;
  std::string correctionMapName;
  std::string knockDatum19;
  std::string knockDatum20;
  std::string knockDatum21;
  std::string knockDatum17;
  std::string knockDatum16;
  std::string knockDatum15;
  std::string sensor1Datum;
  std::string sensor2Datum;
  std::string phaseActionName = "RPAG_PHAPRI_KNK";
  std::string measureActionName = "RPAG_MESKNK";
  std::string detectionActiveDatum;

  std::unique_ptr<fw::CZelReport> mapReport;  // the correction map's report; `report` the knock table's
  std::unique_ptr<CCorMap> mapSizeWindow;

  int32_t knockState = fw::CHECK_NOT_RECEIVED;
  int32_t mapState = fw::CHECK_NOT_RECEIVED;
  std::vector<std::string> levelNames;  // the cylinders' level data, A to H in firing order
  std::vector<uint16_t> knockTable;
  std::vector<uint16_t> correctionMap;
  fw::ConditionRecordList conditions;

  // The layouts of the two reports.
  static fw::ReportLayout KnockReportLayout();
  static fw::ReportLayout MapReportLayout();

 protected:
  // RUN, CLS and SAV (knk_session.cpp, knk_load.cpp): the framework's flow with this plug-in's steps.
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckKnockTable(); }
  bool InError() const override;
  void ReleaseSetting() override;
  void BuildReports() override;
  void DestroyReports() override;
  void ShowReportsByContent() override;
  // DEB: refused only while the knock table has not been received.
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;

 private:
  // Loading steps.
  void ReadMapLimits();
  bool LoadDescriptor(const std::string& key);
  void ReadEngineTable();

  // Steps after the knock check.
  bool DetectionActive() const;
  void SwitchByConfiguration();
  void WriteDetectionActive();
  // Replaces a correction map the detection cannot use by the neutral map.
  void WriteNeutralMap();
  // Asks the host to reshape a map too big for the machine while the map it leaves shrinks.
  void RequestReshape();
  // The record's CN0 holds the bit of the engine's cylinder count.
  bool AppliesToEngine(const fw::ConditionRecord& record) const;
  // Requests the record's plain variables of the machine's own classes that nobody watches yet.
  void RequestConditionData(const fw::ConditionRecord& record);

  // A change notice's check, or its deferral while an edit is open.
  void CheckUnlessEditing(bool (CKnkSession::*check)());
  // The change count of a datum is readable and not 0.
  bool ChangedInDocument(const std::string& name);
  MapLimits Limits() const;
  // The open knock calibration dialog, or null.
  CZelCalKnkDialog* KnockDialog() const;
};

}  // namespace tqzknk
