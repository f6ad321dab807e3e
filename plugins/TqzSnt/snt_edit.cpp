// The edit action of one track on the framework's flow: the track the key names, the refusals of
// a track that cannot be edited, the dialog, the write at OK, the communication try's write and
// transmission, and the machine reset after that transmission.
#include "fw/check_state.h"
#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "plat/module.h"
#include "snt_dialog.h"
#include "snt_ids.h"
#include "snt_session.h"

namespace tqzsnt {

using plat::ui::Icon;

bool CSntSession::ResolveActionTarget(const fw::ActionKind& /*kind*/, const std::string& key) {
  // The key is one character followed by the track table's name.
  const int32_t track = key.size() < 2 ? -1 : fw::FindNameIndex(trackNames, key.substr(1));
  if (track < 0) return false;
  actionTrack = track;
  editedTrack = track;
  return true;
}

void CSntSession::SetEditMark(const fw::ActionKind& kind, bool open) {
  CSettingSession::SetEditMark(kind, open);
  if (!open) editedTrack = -1;
}

bool CSntSession::RefuseEdit(const fw::ActionKind& /*kind*/) {
  const int32_t state = TrackState(actionTrack);
  int32_t message = 0;
  if (state == fw::CHECK_NOT_RECEIVED) {
    message = IDS_NOT_RECEIVED;
  } else if (state == fw::CHECK_UNKNOWN_FORMAT || TrackBuffer(actionTrack).size() != kTrackWords) {
    // The dialog edits the words of the one layout it knows.
    message = IDS_FORMAT_UNKNOWN;
  }
  if (message == 0) return false;
  ShowBox(TrackTitle(actionTrack) + u"\n" + fw::LoadResString(message), Icon::Error);
  return true;
}

std::unique_ptr<fw::ActionDialog> CSntSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  return std::make_unique<CZelCalSntDialog>(plat::App::MainWindow(), *this,
                                            TitleWithMachine(IDS_FIRST_TRACK_TITLE + actionTrack, u" - "), actionTrack);
}

CZelCalSntDialog* CSntSession::TrackDialog() const { return dynamic_cast<CZelCalSntDialog*>(dialog); }

void CSntSession::WriteOnOk(const std::vector<uint16_t>& working) {
  const std::string name = TrackName(actionTrack);
  if ((flags & fw::SES_ACTION) && !name.empty() &&
      WriteEdited(app->traits.action, name, working, TrackBuffer(actionTrack)) && (flags & fw::SES_TABLE_WRITTEN)) {
    // The table sent after the dialog replaces what a try sent: no reset is owed for that one.
    flags &= ~fw::SES_RESET_NEEDED;
  }
  editedTrack = -1;
}

void CSntSession::SendTry(const CZelCalSntDialog& asking, const std::vector<uint16_t>& working) {
  auto tryGoesOn = [this, &asking] {
    return (flags & fw::SES_ACTION) && !(flags & fw::SES_TABLE_WRITTEN) && TrackDialog() == &asking && !asking.Ended();
  };
  const std::string name = TrackName(actionTrack);
  if (!tryGoesOn() || name.empty() || working == TrackBuffer(actionTrack)) return;
  if (!WriteWordTable(name, working) || index < fw::kFirstLiveHandle || !tryGoesOn()) return;
  flags |= fw::SES_RESET_NEEDED;
  // The machine takes the new track at its reset, which needs a stopped engine.
  for (;;) {
    if (!MachineLive()) break;
    int32_t rpm = 0;
    if (!ReadEngineRpm(rpm)) {
      // A speed that cannot be read would keep the wait going for ever: nothing is sent.
      flags &= ~fw::SES_RESET_NEEDED;
      return;
    }
    if (rpm == 0) break;
    ShowMessage(IDS_ENGINE_MUST_STOP, Icon::Information);
    if (!tryGoesOn()) return;
  }
  if (!tryGoesOn()) return;
  TransmitDuringAction(app->traits.action, name);
}

void CSntSession::TransmissionArrived(const fw::ActionKind& /*kind*/, const std::string& /*datum*/) {
  if (!(flags & fw::SES_RESET_NEEDED)) return;
  flags &= ~fw::SES_RESET_NEEDED;
  // Never reset a machine whose engine turns, or may turn.
  int32_t rpm = -1;
  if (!ReadEngineRpm(rpm) || rpm != 0) {
    ShowMessage(IDS_ENGINE_MUST_STOP, Icon::Information);
    return;
  }
  if (!ResetMachine()) ShowMessage(Messages().resetFailed, Icon::Error);
}

std::u16string CSntSession::TransmissionErrorHeading(const fw::ActionKind& /*kind*/, const std::string& datum) {
  const std::u16string title = TrackTitle(fw::FindNameIndex(trackNames, datum));
  return title.empty() ? title : title + u"\n";
}

}  // namespace tqzsnt
