// A plug-in made to drive the window model through exports: RUN builds a plain report with two
// findings; DEB runs a settings dialog (with a nested one behind a button) and tells how it was
// closed; RST ends an open dialog with Cancel, as every plug-in's RST does.
#include <memory>
#include <string>

#include "fw/handshake.h"
#include "fw/messages.h"
#include "fw/module_def.h"
#include "fw/plugin_app.h"
#include "fw/report.h"
#include "plat/text.h"
#include "plat/ui/dialog.h"
#include "ui_fixture_ids.h"

namespace {

namespace ui = plat::ui;

class MoreDialog : public ui::Dialog {
 public:
  MoreDialog() : Dialog(IDD_UIF_MORE, plat::App::MainWindow()) {}
};

class SettingsDialog : public ui::Dialog {
 public:
  explicit SettingsDialog(fw::CSettingSession& session)
      : Dialog(IDD_UIF_SETTINGS, plat::App::MainWindow()), session_(session) {
    OnClicked(IDC_UIF_MORE, [] {
      MoreDialog more;
      more.DoModal();
    });
  }
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    SetWindowText(session_.TitleWithMachine(IDS_UIF_TITLE));
    Item(IDC_UIF_PROMPT).SetText(fw::LoadResString(IDS_UIF_PROMPT));
    return true;
  }
  void DoDataExchange(ui::DX& dx) override { dx.Int(IDC_UIF_VALUE, value); }

  int32_t value = 5;

 private:
  fw::CSettingSession& session_;
};

class CUiFixSession : public fw::CSettingSession {
 public:
  using CSettingSession::CSettingSession;
  void DestroyWindows() override {
    findings.reset();
    CSettingSession::DestroyWindows();
  }
  std::unique_ptr<fw::CZelReport> findings;
  SettingsDialog* open = nullptr;
};

fw::PluginModule<CUiFixSession> theModule("TqzUiFix");

CUiFixSession* SessionOf(uint32_t handle) { return static_cast<CUiFixSession*>(theModule.app.Session(handle)); }

}  // namespace

extern "C" {

PLAT_EXPORT void HOSTAPI TQZUIF100(ValueRec* io) { fw::PluginHandshake(io, theModule.state, "TQZUIF"); }

PLAT_EXPORT void HOSTAPI RUNSETUIF(uint32_t handle, const char* /*key*/) {
  plat::ModuleScope scope(theModule.state);
  if (!SessionOf(handle) && !theModule.app.CreateSession(handle)) {
    theModule.app.DestroySession(handle);
    return;
  }
  CUiFixSession& s = *SessionOf(handle);
  fw::ReportLayout layout;
  layout.titleId = IDS_UIF_REPORT_TITLE;
  s.findings = fw::CreateSessionReport(s, layout);
  s.findings->SetText(fw::LoadResString(IDS_UIF_FINDINGS));
}

PLAT_EXPORT void HOSTAPI DEBSETUIF(uint32_t handle, const char* key) {
  plat::ModuleScope scope(theModule.state);
  CUiFixSession* s = SessionOf(handle);
  if (!s) return;
  SettingsDialog dlg(*s);
  s->open = &dlg;
  int result = dlg.DoModal();
  s->open = nullptr;
  s->ShowBox(fw::FormatResString(IDS_UIF_CLOSED, plat::text::FormatW("%d", result)), ui::Icon::Information);
  s->EndAction(key ? key : "");
}

PLAT_EXPORT void HOSTAPI RSTSETUIF(uint32_t handle, const char* /*key*/) {
  plat::ModuleScope scope(theModule.state);
  CUiFixSession* s = SessionOf(handle);
  if (s && s->open) s->open->EndDialog(ui::IDCANCEL);
}

}  // extern "C"
