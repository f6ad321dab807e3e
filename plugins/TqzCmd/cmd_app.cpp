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
  // RST leaves the echo bits of the phase map mirrors alone. The edit actions await their
  // transmissions in the session's own mask and never reset the machine, so the framework's
  // table-written and reset bits are not used: 0x40 is the main pump mirror's echo bit here.
  t.action.rstClears = 0x38;
  t.action.tableWritten = 0;
  t.action.resetNeeded = 0;
  return t;
}

}  // namespace

CTqzCmdApp::CTqzCmdApp() : CPluginApp(CommandTraits()) {}

std::unique_ptr<fw::CSettingSession> CTqzCmdApp::NewSession(int32_t index) {
  return std::make_unique<CCmdSession>(index, *this);
}

}  // namespace tqzcmd
