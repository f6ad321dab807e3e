// The knock table's check, what follows it (switching the host's knock data, actions and script,
// the detection-active datum, the pending connection requests), and the correction map's check
// with its repairs: the neutral map in place of one the detection cannot use, and the reshape of
// one larger than the machine allows.
#include "fw/condition_switch.h"
#include "fw/messages.h"
#include "knk_ids.h"
#include "knk_session.h"

namespace tqzknk {
namespace {

// The host does not shrink a map it is asked to reshape any further than this.
constexpr int kMaxReshapeRequests = 8;

}  // namespace

bool CKnkSession::CheckKnockTable() {
  std::vector<int32_t> findings;
  // The host checks only a table in one of its checked classes.
  if (GetDataAccess(knockTableName, false) != 0) {
    if (!HasKnockTableSize(knockTable)) {
      findings.push_back(IDS_KNOCK_FORMAT_UNKNOWN);
      knockState = fw::CHECK_UNKNOWN_FORMAT;
    } else if (cylinderCount > 0) {
      // Without a cylinder count the table is neither passed nor failed.
      findings = KnockTableFindings(knockTable, cylinderCount);
      knockState = findings.empty() ? fw::CHECK_OK : fw::CHECK_ERRORS;
      if (knockState == fw::CHECK_OK) SetDataError(knockTableName, 0);
    }
  }
  if (StateInError(knockState)) SetDataError(knockTableName, 1, true);
  ShowKnockFindings(findings);

  SwitchByConfiguration();
  WriteDetectionActive();
  if (knockState == fw::CHECK_OK && requestPending == 1) RequestConnectionData();
  CheckCorrectionMap();
  return knockState == fw::CHECK_OK;
}

void CKnkSession::ShowKnockFindings(const std::vector<int32_t>& findings) {
  std::u16string text;
  for (int32_t id : findings) {
    if (!text.empty()) text += u"\n";
    text += fw::LoadResString(id);
  }
  if (report) report->SetText(text);
}

bool CKnkSession::DetectionActive() const {
  return knockState == fw::CHECK_OK && WordAt(knockTable, kThresholdWord) != 0;
}

void CKnkSession::SwitchByConfiguration() {
  const bool active = DetectionActive();
  const int32_t on = active ? 1 : 0;
  for (const std::string* name :
       {&correctionMapName, &knockDatum19, &knockDatum20, &knockDatum21, &knockDatum17, &knockDatum16, &knockDatum15})
    EnableData(*name, on);
  EnableAction(phaseActionName, on);
  EnableAction(measureActionName, on);
  const uint32_t present = PresentCylinders(cylinderCount);
  const uint32_t sensor2 = WordAt(knockTable, kSensor2Word) & present;
  EnableData(sensor1Datum, active && sensor2 != present ? 1 : 0);
  EnableData(sensor2Datum, active && sensor2 != 0 ? 1 : 0);
  // A copy: a box of a failed switch lets the host re-enter and close the setting.
  const fw::ConditionRecordList records = conditions;
  fw::SwitchConditionRecords(*this, records,
                             [&](const fw::ConditionRecord& record) { return active && AppliesToEngine(record); });
}

void CKnkSession::WriteDetectionActive() { WriteDataInt(detectionActiveDatum, DetectionActive() ? 1 : 0); }

bool CKnkSession::CheckCorrectionMap() {
  // While the host edits the map its buffer, not the document, is the map; before the knock
  // table has been examined nothing tells whether the detection uses it.
  int32_t edited = 0;
  if (ReadMapEditState(correctionMapName, edited) && edited != 0) return true;
  if (knockState == fw::CHECK_NOT_RECEIVED) return true;

  int32_t finding = 0;
  bool fits = true;
  bool examined = true;
  switch (GetDataAccess(correctionMapName, false)) {
    case 0:
      examined = false;  // not a datum to check: its state stays
      break;
    case -1:
      finding = IDS_MAP_INCORRECT;
      mapState = fw::CHECK_UNKNOWN_FORMAT;
      break;
    default:
      finding = CorrectionMapFinding(correctionMap, Limits());
      fits = finding != IDS_MAP_TOO_BIG;
      mapState = finding == 0                   ? fw::CHECK_OK
                 : finding == IDS_MAP_INCORRECT ? fw::CHECK_UNKNOWN_FORMAT
                                                : fw::CHECK_ERRORS;
      if (finding == 0) SetDataError(correctionMapName, 0);
      break;
  }
  // The detection cannot use the map anyway: a faulty one gives way to the neutral map.
  if (examined && finding != 0 &&
      (knockState == fw::CHECK_UNKNOWN_FORMAT || WordAt(knockTable, kThresholdWord) == 0)) {
    WriteNeutralMap();
    finding = 0;
    fits = true;
  }
  if (StateInError(mapState)) SetDataError(correctionMapName, 1, true);
  if (mapReport) mapReport->SetText(finding != 0 ? fw::LoadResString(finding) : std::u16string());
  if (!fits) RequestReshape();
  return fits;
}

void CKnkSession::WriteNeutralMap() {
  if (WriteWordTableEchoed(correctionMapName, NeutralCorrectionMap(), SES_MAP_ECHO)) {
    if (MachineLive()) TransmitData(correctionMapName);
  }
  mapState = fw::CHECK_OK;
  SetDataError(correctionMapName, 0);
}

void CKnkSession::RequestReshape() {
  int32_t vertical = -1;
  int32_t horizontal = -1;
  GetMapVerticalInput(correctionMapName, vertical);
  GetMapHorizontalInput(correctionMapName, horizontal);
  // The map is renewed, and checked again, by the host's change notice of it; the reads here
  // only tell whether to ask once more.
  std::vector<uint16_t> before = correctionMap;
  for (int n = 0; n < kMaxReshapeRequests; ++n) {
    ReshapeMap(correctionMapName, vertical, horizontal);
    std::vector<uint16_t> now;
    if (!ReadWordTable(correctionMapName, now) || MapFitsLimits(now, Limits()) || !MapShrank(now, before)) return;
    before = std::move(now);
  }
}

}  // namespace tqzknk
