// One limit of a host variable edited in a dialog: the raw word shown as the host formats it in a
// coloured static, a track bar over the variable's range to approach it, and spin buttons that
// move it by fixed steps, stopping at the range ends.
#pragma once

#include <cstdint>
#include <string>

#include "fw/color_static.h"

namespace plat::ui {
class Dialog;
}

namespace fw {

class CSettingSession;

class LimitEditor {
 public:
  LimitEditor(int32_t labelId, int32_t trackId) : labelId_(labelId), trackId_(trackId) {}

  int32_t LabelId() const { return labelId_; }
  int32_t TrackId() const { return trackId_; }

  // At the dialog's initialisation: the value label becomes a coloured static.
  void Attach(plat::ui::Dialog& dialog);
  // The track bar's range and position, and the value's text.
  void Show(plat::ui::Dialog& dialog, CSettingSession& session, const std::string& datum, int32_t min, int32_t max,
            int32_t value);
  // The track bar moved to `value`, and its text.
  void Move(plat::ui::Dialog& dialog, CSettingSession& session, const std::string& datum, int32_t value);
  // The host's text of `value` for `datum` (row 0, column 0); empty without a datum or when the
  // host cannot format it (its box shown).
  void ShowText(plat::ui::Dialog& dialog, CSettingSession& session, const std::string& datum, int32_t value);
  void ClearText(plat::ui::Dialog& dialog);
  int32_t TrackPos(plat::ui::Dialog& dialog) const;

 private:
  int32_t labelId_;
  int32_t trackId_;
  CColorStatic label_;
};

// A spin press on a limit: a negative delta raises `value` by `step`, a positive one lowers it,
// never past [min, max]; a value already at (or beyond) the end it moves to, or a zero delta,
// stays. True when the value changed.
bool StepLimit(int32_t& value, int32_t delta, int32_t step, int32_t min, int32_t max);

}  // namespace fw
