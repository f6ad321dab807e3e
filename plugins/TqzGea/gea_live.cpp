// The host's ticks and the loss of the machine reach the gear recording of the open editor.
#include "gea_editors.h"
#include "gea_flags.h"
#include "gea_ids.h"
#include "gea_recording.h"
#include "gea_session.h"

namespace tqzgea {
namespace {

bool RunsWithKey(const CGeaSession& s, const std::string& key) {
  return (s.flags & kGearboxAction.action) && !s.actionKey.empty() && key == s.actionKey;
}

}  // namespace

void CGeaSession::TimerTick(const std::string& key) {
  if (!RunsWithKey(*this, key)) return;
  if (calDialog && calDialog->Recording()) calDialog->Recording()->Tick();
  if (cliDialog && cliDialog->Recording()) cliDialog->Recording()->Tick();
}

void CGeaSession::RecordingDisconnected(const std::string& key) {
  if (!RunsWithKey(*this, key)) return;
  for (const bool full : {true, false}) {
    const auto recording = [this, full]() -> CGeaRecording* {
      CGeaEditor* editor = full ? static_cast<CGeaEditor*>(calDialog) : static_cast<CGeaEditor*>(cliDialog);
      return editor ? editor->Recording() : nullptr;
    };
    if (!recording()) continue;
    ShowMessage(IDS_CONNECTION_OFF, plat::ui::Icon::Error, plat::ui::Buttons::Ok, fw::BoxHead::None);
    // Looked up again: the box let the host end the recording or its editor.
    if (CGeaRecording* r = recording()) r->EndDialog(plat::ui::IDCANCEL);
  }
}

void CGeaSession::EndOpenDialogs() {
  // The recording runs modally inside the editor: the editor's run can return only after it.
  if (calDialog && calDialog->Recording()) calDialog->Recording()->EndDialog(plat::ui::IDCANCEL);
  if (cliDialog && cliDialog->Recording()) cliDialog->Recording()->EndDialog(plat::ui::IDCANCEL);
  CSettingSession::EndOpenDialogs();
}

}  // namespace tqzgea
