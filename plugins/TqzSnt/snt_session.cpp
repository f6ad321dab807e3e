// RUN, CLS and SAV of the SENT session on the framework's flow, and the change notices of the
// track tables: the document's own (VALSETSNT) and the machine's answer (RECSETSNT).
#include "snt_session.h"

#include "fw/item_status.h"
#include "fw/messages.h"
#include "snt_dialog.h"
#include "snt_ids.h"

namespace tqzsnt {

CSntSession::CSntSession(int32_t index_, fw::CPluginApp& app_) : CSettingSession(index_, app_) {
  for (std::size_t i = 0; i < kTrackCount; ++i) trackTitles.push_back(fw::LoadResString(IDS_FIRST_TRACK_TITLE + int32_t(i)));
}

CSntSession::~CSntSession() = default;

bool CSntSession::LoadSetting(const std::string& runKey) {
  int32_t level = 5;
  fullAccess = QueryAccessLevel(level) && level <= 4 ? 1 : 0;
  return LoadConfiguration(runKey);
}

bool CSntSession::InError() const { return !fw::AllItemsValid(trackStates); }

void CSntSession::ReleaseSetting() { FreeConfiguration(); }

void CSntSession::FreeConfiguration() {
  trackStates.clear();
  measures.clear();
  trackTables.clear();
  trackIds.clear();
  trackNames.clear();
}

std::u16string CSntSession::TrackTitle(int32_t track) const {
  if (track < 0 || std::size_t(track) >= trackTitles.size()) return {};
  return trackTitles[std::size_t(track)];
}

std::vector<uint16_t> CSntSession::TrackBuffer(int32_t track) const {
  if (track < 0 || std::size_t(track) >= trackTables.size()) return {};
  return trackTables[std::size_t(track)];
}

int32_t CSntSession::TrackState(int32_t track) const {
  if (track < 0 || std::size_t(track) >= trackStates.size()) return fw::CHECK_NOT_RECEIVED;
  return trackStates[std::size_t(track)];
}

// ---- Change notices ----

bool CSntSession::WatchesDatum(const std::string& name) const {
  return !name.empty() && fw::FindNameIndex(trackNames, name) >= 0;
}

bool CSntSession::ReloadDatum(const std::string& name) {
  const int32_t track = fw::FindNameIndex(trackNames, name);
  if (!fw::ReloadTableAt(*this, trackNames, trackTables, track)) return false;
  reloadedTrack_ = track;
  return true;
}

bool CSntSession::CheckWaitsForEdit(const std::string& /*name*/) const { return editedTrack != -1; }

void CSntSession::CheckAfterChange(const std::string& name) { CheckTrack(fw::FindNameIndex(trackNames, name)); }

void CSntSession::TrackReceived(const std::string& key) {
  reloadedTrack_ = -1;
  ChangeNotice(key);
  const int32_t track = std::exchange(reloadedTrack_, -1);
  if (track < 0 || track != editedTrack || !(flags & fw::SES_LOADED)) return;
  if (CZelCalSntDialog* d = TrackDialog()) d->ReceiveTrack();
}

void CSntSession::MachineDisconnected(const std::string& /*key*/) { flags &= ~fw::SES_RESET_NEEDED; }

}  // namespace tqzsnt
