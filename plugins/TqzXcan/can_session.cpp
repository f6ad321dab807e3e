#include "can_session.h"

#include "can_ids.h"

namespace auxcan {

fw::PluginTraits CanTraits(const CanVariant& variant) {
  fw::PluginTraits t;
  t.registrationName = variant.registrationName;
  t.messages.majorError = IDS_MAJOR_ERROR;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  // A general text, then one block per frame under the frame's number.
  t.report.shape = fw::ReportShape::Sectioned;
  t.report.generalTextReplacesItems = true;
  t.report.heading = fw::ReportHeading::Numbered;
  t.report.headingId = IDS_FRAME_HEADING;
  t.report.itemsGrow = true;
  // The variable list's labels are asked with an int 0.
  t.labelAsQuery = true;
  return t;
}

CCanSession::CCanSession(int32_t index, fw::CPluginApp& app, const CanVariant& variant)
    : CSettingSession(index, app), variant(variant) {}

CCanSession::~CCanSession() = default;

void CCanSession::ResetRunState() {
  selMask = infMask = rmeMask = 0;
  connectPending = 0;
  frameTableName.clear();
  initValuesName.clear();
  busLimits.clear();
  frameTable.clear();
  lastGoodTable.clear();
  variableIds.clear();
  variableNames.clear();
  initVariableIds.clear();
  initVariableNames.clear();
  usedVariables.clear();
  initValuesTable.clear();
  initValuesShadow.clear();
}

void CCanSession::ReleaseSetting() {
  busLimits.clear();
  frameTable.clear();
  variableIds.clear();
  initVariableIds.clear();
  variableNames.clear();
  initVariableNames.clear();
}

}  // namespace auxcan
