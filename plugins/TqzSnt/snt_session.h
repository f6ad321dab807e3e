// The SENT session of one host handle: the root table, the measurement list and the four track
// tables of the document, each track's check state and its section of the report, and the edit
// action of one track, whose dialog may send the track to the machine for a communication try.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/name_list.h"
#include "fw/setting_session.h"
#include "snt_tables.h"

namespace tqzsnt {

class CZelCalSntDialog;

class CSntSession : public fw::CSettingSession {
 public:
  CSntSession(int32_t index, fw::CPluginApp& app);
  ~CSntSession() override;

  // ---- Module verbs. ----
  // RECSETSNT: the machine sent a track back; read again and checked as a change, and handed to
  // the open dialog of that track (the answer to its communication try).
  void TrackReceived(const std::string& key);
  // DECSETSNT: a reset asked for by a communication try is not owed to a machine that left.
  void MachineDisconnected(const std::string& key);

  // ---- The tables (snt_load.cpp) and their check (snt_check.cpp). ----
  bool LoadConfiguration(const std::string& runKey);
  bool CheckTrack(int32_t track);
  bool CheckAllTracks();
  std::u16string TrackTitle(int32_t track) const;
  std::string TrackName(int32_t track) const { return fw::GetNameAt(trackNames, track); }
  // The track's words as last read; empty beyond the list.
  std::vector<uint16_t> TrackBuffer(int32_t track) const;
  int32_t TrackState(int32_t track) const;

  // ---- The edit action (snt_edit.cpp). ----
  // The dialog's OK: the working table written when it changed; the action's step after the
  // dialog transmits it.
  void WriteOnOk(const std::vector<uint16_t>& working);
  // The dialog's communication try: the working table written when it changed and, on a live
  // handle, transmitted once the engine stands still; its FEM resets the machine. `dialog` is
  // the dialog that asks, which stops the wait when it has been ended.
  void SendTry(const CZelCalSntDialog& dialog, const std::vector<uint16_t>& working);
  CZelCalSntDialog* TrackDialog() const;

  // ---- State, in the order of the session's members. ----
  int32_t fullAccess = 0;    // the access level (asked with 5) is 4 or lower
  int32_t actionTrack = -1;  // the track of the running edit action
  int32_t editedTrack = -1;  // the track whose dialog is open and not confirmed: its checks wait
  std::vector<int32_t> trackStates;
  fw::SessionTableList trackTables;
  std::vector<int32_t> trackIds;
  std::vector<SntMeasure> measures;
  fw::SessionNameList trackNames;
  std::vector<std::u16string> trackTitles;

 protected:
  // RUN, CLS and SAV (snt_session.cpp).
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckAllTracks(); }
  bool InError() const override;
  void ReleaseSetting() override;
  std::vector<std::u16string> ReportHeadings() const override { return trackTitles; }
  // Change notices (snt_session.cpp).
  bool WatchesDatum(const std::string& name) const override;
  bool ReloadDatum(const std::string& name) override;
  bool CheckWaitsForEdit(const std::string& name) const override;
  void CheckAfterChange(const std::string& name) override;
  void RecheckAfterAction(const fw::ActionKind& /*kind*/) override { CheckAllTracks(); }
  // The edit action (snt_edit.cpp).
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  void SetEditMark(const fw::ActionKind& kind, bool open) override;
  bool RefuseEdit(const fw::ActionKind& kind) override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  void TransmissionArrived(const fw::ActionKind& kind, const std::string& datum) override;
  std::u16string TransmissionErrorHeading(const fw::ActionKind& kind, const std::string& datum) override;

 private:
  void FreeConfiguration();
  bool ReadTracks(const SntRootTable& root);
  bool ReadMeasures(const SntMeasureList& list);
  // The track the last change notice read again, -1 when none was.
  int32_t reloadedTrack_ = -1;
};

}  // namespace tqzsnt
