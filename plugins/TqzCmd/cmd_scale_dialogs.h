// The dialogs that choose the host variables driving the scales of an output's maps: the pilot or
// second map (both scales), and a PID map of a motor, throttle or valve lift loop (its horizontal
// scale; the vertical one is the loop's deviation). The choice is stored as variable ids in the
// output's configuration.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "cmd_config.h"
#include "fw/scale_candidates.h"
#include "fw/scale_combo.h"
#include "plat/ui/dialog.h"

namespace tqzcmd {

class CCmdSession;

// Bit 16 of a scale dialog's target: the second map (the integral map of a PID loop).
inline constexpr uint32_t kSecondMapBit = 0x10000;

// What both scale dialogs share: one list per edited scale, a locked list when the user may not
// change the current variable, and the OK that stores the chosen ids.
class CZelCalScaleDialog : public plat::ui::Dialog {
 public:
  bool OnInitDialog() override;
  void OnOK() override;

 protected:
  struct Scale {
    fw::ScaleCombo combo;
    std::size_t lowWord = 0;  // the high word follows
  };

  CZelCalScaleDialog(const void* parent, CCmdSession& session, std::u16string title, int32_t target,
                     std::size_t outputCount);
  // The edited scales at their words, read from the configuration copy.
  void AddScale(int32_t comboId, std::size_t lowWord);
  // What the dialog offers; a current variable of a restricted category also locks its list
  // for a user without full access.
  virtual fw::CandidateMasks Masks() const = 0;
  virtual void InitFixedScales() {}

  CCmdSession& session_;
  std::u16string title_;
  int32_t output_;
  std::size_t outputCount_;
  CommandConfig work_;
  std::vector<std::string> candidates_;
  // Each combo's handlers hold its address: a deque keeps it while scales are added.
  std::deque<Scale> scales_;
};

class CZelCalMapDialog : public CZelCalScaleDialog {
 public:
  // Bit 16 of `target`: the second map.
  CZelCalMapDialog(const void* parent, CCmdSession& session, std::u16string title, int32_t target,
                   std::size_t outputCount);

 protected:
  fw::CandidateMasks Masks() const override;
};

class CZelCalMotDialog : public CZelCalScaleDialog {
 public:
  // Bit 16 of `target`: the integral map; bits 24-31: the loop family.
  CZelCalMotDialog(const void* parent, CCmdSession& session, std::u16string title, int32_t target,
                   std::size_t outputCount);

 protected:
  fw::CandidateMasks Masks() const override;
  void InitFixedScales() override;

 private:
  uint32_t family_;
};

}  // namespace tqzcmd
