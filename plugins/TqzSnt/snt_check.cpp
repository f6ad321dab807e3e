// The homogeneity control of the tracks: each track's state, its error mark in the document and
// its section of the report.
#include "fw/check_state.h"
#include "fw/messages.h"
#include "fw/report.h"
#include "snt_session.h"

namespace tqzsnt {

bool CSntSession::CheckTrack(int32_t track) {
  const std::string name = TrackName(track);
  if (name.empty()) return false;
  const std::size_t i = std::size_t(track);
  // A box of a host call lets the host in: a CLS or RUN may have taken the tracks away.
  auto tracksThere = [this, i] { return (flags & fw::SES_LOADED) && i < trackStates.size() && i < trackTables.size(); };
  std::u16string text;
  bool inOrder = false;
  // A table the host does not let us judge keeps the state it had.
  const int32_t access = GetDataAccess(name, true);
  if (!tracksThere()) return false;
  if (access != 0) {
    // Judged on a copy: the name look-ups are host calls.
    const std::vector<uint16_t> words = trackTables[i];
    const TrackJudgement j = JudgeTrack(words, [this](int32_t id) {
      std::string variable;
      return GetDataNameById(id, variable);
    });
    if (!tracksThere()) return false;
    trackStates[i] = j.state;
    inOrder = j.inOrder;
    for (int32_t finding : j.findings) text += u"\n" + fw::LoadResString(finding);
    if (inOrder) SetDataError(name, 0);
    if (!tracksThere()) return false;
  }
  const int32_t state = trackStates[i];
  if (state == fw::CHECK_ERRORS || state == fw::CHECK_UNKNOWN_FORMAT) {
    SetDataError(name, 1, true);
    if (!tracksThere()) return false;
  }
  if (!text.empty()) text.erase(0, 1);
  if (report) report->SetText(track, text);
  return inOrder;
}

bool CSntSession::CheckAllTracks() {
  bool all = true;
  for (std::size_t i = 0; i < kTrackCount && i < trackTables.size(); ++i)
    if (!CheckTrack(int32_t(i))) all = false;
  return all;
}

}  // namespace tqzsnt
