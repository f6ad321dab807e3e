#include "emg_app.h"

#include "emg_ids.h"
#include "emg_session.h"
#include "emg_tables.h"

namespace tqzemg {
namespace {

fw::PluginTraits EngineTraits() {
  fw::PluginTraits t;
  t.registrationName = "TQZEMG";
  t.messages.formatUnknown = IDS_FORMAT_UNKNOWN;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.messages.resetFailed = IDS_RESET_FAILED;
  t.messages.resetQuestion = IDS_RESET_QUESTION;
  t.messages.switchOff = IDS_SWITCH_OFF;
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.report.shape = fw::ReportShape::Plain;
  // The edit action: no configuration here needs a machine reset, and 0x40 and 0x80 are the
  // check's own bits, which RST leaves alone.
  t.action.rstClears = 0x38;
  t.action.resetNeeded = 0;
  t.action.tableWritten = SES_EDIT_WRITTEN;
  return t;
}

}  // namespace

CTqzEmgApp::CTqzEmgApp() : CPluginApp(EngineTraits()) {}

std::unique_ptr<fw::CSettingSession> CTqzEmgApp::NewSession(int32_t index) {
  return std::make_unique<CEmgSession>(index, *this);
}

}  // namespace tqzemg
