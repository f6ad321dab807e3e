#include "knk_session.h"

#include "cor_map.h"
#include "knk_ids.h"

namespace tqzknk {
namespace {

fw::ReportLayout KnockLayout(int32_t titleId) {
  fw::ReportLayout layout;
  layout.dialogId = IDD_REPORT;
  layout.listId = IDC_REPORT_LIST;
  layout.groupId = IDC_REPORT_GROUP;
  layout.titleId = titleId;
  layout.shape = fw::ReportShape::Plain;
  return layout;
}

}  // namespace

CKnkSession::CKnkSession(int32_t index, fw::CPluginApp& app) : CSettingSession(index, app) {}

CKnkSession::~CKnkSession() = default;

fw::ReportLayout CKnkSession::KnockReportLayout() { return KnockLayout(IDS_KNOCK_REPORT_TITLE); }
fw::ReportLayout CKnkSession::MapReportLayout() { return KnockLayout(IDS_MAP_REPORT_TITLE); }

void CKnkSession::ResetRunState() {
  knockState = mapState = fw::CHECK_NOT_RECEIVED;
  requestPending = 0;
  mapEdited = 0;
  importing = 0;
  cylinderCount = kUnknownCylinders;
  maxMapWords = kDefaultMaxMapWords;
  maxMapCells = kDefaultMaxMapCells;
}

bool CKnkSession::InError() const { return StateInError(knockState) || StateInError(mapState); }

void CKnkSession::ReleaseSetting() {
  levelNames.clear();
  conditions.clear();
}

void CKnkSession::BuildReports() {
  CSettingSession::BuildReports();
  mapReport = fw::CreateSessionReport(*this, MapReportLayout());
}

void CKnkSession::DestroyReports() {
  CSettingSession::DestroyReports();
  if (mapReport) {
    mapReport->DestroyWindow();
    mapReport.reset();
  }
  if (mapSizeWindow) {
    mapSizeWindow->DestroyWindow();
    mapSizeWindow.reset();
  }
}

void CKnkSession::ShowReportsByContent() {
  CSettingSession::ShowReportsByContent();
  if (mapReport) mapReport->ShowByContent();
}

bool CKnkSession::AppliesToEngine(const fw::ConditionRecord& record) const {
  return !record.masks.empty() && (record.masks[0] & CylinderCountBit(cylinderCount)) != 0;
}

MapLimits CKnkSession::Limits() const { return {uint32_t(maxMapWords), uint32_t(maxMapCells)}; }

bool CKnkSession::ChangedInDocument(const std::string& name) {
  int32_t count = 0;
  return ReadChangeCount(name, count) && count != 0;
}

}  // namespace tqzknk
