#include "cmd_app.h"

#include "cmd_ids.h"
#include "cmd_session.h"

namespace tqzcmd {
namespace {

fw::PluginTraits CommandTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZCMD";
  // One item per output under the general findings of the set.
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Sectioned;
  t.action = kEditAction;
  t.moreActions = {kRevCounterAction, kNormalizeAction};
  return t;
}

}  // namespace

CTqzCmdApp::CTqzCmdApp() : CPluginApp(CommandTraits()) {}

std::unique_ptr<fw::CSettingSession> CTqzCmdApp::NewSession(int32_t index) {
  return std::make_unique<CCmdSession>(index, *this);
}

}  // namespace tqzcmd
