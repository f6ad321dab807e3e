// The track dialog: the frame timing of one SENT track (tick, pause pulse, data nibbles), the
// communication try through which the machine reads the sensor's own data, and what the sensor's
// configuration holds. Every control edits the working table; OK has the session write it. The
// dialog scrolls when it is made shorter than its template.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "fw/action_dialog.h"
#include "fw/color_static.h"
#include "fw/scrollable_dialog.h"
#include "snt_tables.h"

namespace tqzsnt {

class CSntSession;

class CZelCalSntDialog : public fw::ScrollableDialog, public fw::ActionDialog {
 public:
  // Works on a corrected copy of the track's table (the session's buffer is 40 words long).
  CZelCalSntDialog(const void* parent, CSntSession& session, std::u16string title, int32_t trackIndex);
  ~CZelCalSntDialog() override;

  int DoModal() override { return fw::ScrollableDialog::DoModal(); }
  void EndDialog(int result) override { fw::ScrollableDialog::EndDialog(result); }

  bool OnInitDialog() override;
  void OnOK() override;
  void PostNcDestroy() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;

  // RECSETSNT: the machine sent the track back (the session has read it again).
  void ReceiveTrack();

  CSntSession* session;
  std::u16string title;
  int32_t trackIndex;
  SntTrackTable workingTable{};
  SntTrackTable confirmedTable{};
  int32_t tryRunning = 0;

 private:
  void OnTickSpin(int32_t delta, uint16_t step);
  void OnNibblesSpin(int32_t delta);
  void OnPause();
  void OnTry();
  void OnConfigureSensor();
  // After a change of tick, pause pulse or nibbles.
  void FrameChanged();
  void Refresh();
  void RefreshSensorGroup();
  // The label of a variable for a value field, or "NO DATA".
  std::u16string VariableText(const SntVariableWords& variable, bool used);
  // The sensor dialog of the serial type; true when it ended with OK.
  bool RunSensorDialog();

  std::array<fw::CColorStatic, 8> fields_;
};

}  // namespace tqzsnt
