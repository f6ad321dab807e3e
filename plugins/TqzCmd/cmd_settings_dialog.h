// The dialog of DEB on an output's description text: its command number (in one of four lists,
// On-Off, PWM, engine angular and engine synchronous), its parameter, the output inversion and
// the Push-Pull and Peak and Hold modes. A twin output is kept in step with the edited one: when
// the edited output becomes or stops being the positive output of a pair, its twin's
// configuration changes in the same OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cmd_capability.h"
#include "cmd_config.h"
#include "plat/ui/dialog.h"

namespace tqzcmd {

class CCmdSession;

class CZelCalAffDialog : public plat::ui::Dialog {
 public:
  CZelCalAffDialog(const void* parent, CCmdSession& session, std::u16string title, int32_t output,
                   std::size_t outputCount);

  bool OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(plat::ui::DX& dx) override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;

 private:
  // One of the four lists of numbers.
  struct NumberCombo {
    int32_t id = 0;
    uint16_t highest = 0;   // the last number of its families
    uint16_t twinFrom = 0;  // its numbers from here on belong to its twin family
    std::vector<uint16_t> numbers;
    int32_t chosen = -1;
  };

  void PrepareNumbers();
  void FillNumberCombos();
  void FillNegativeHalfCombos();
  void UpdateParameterArea();
  void UpdateModeChecks();
  void OnNumberChosen(std::size_t combo);
  void OnPeakHoldTuning();
  // OK's work on the copies: the numbers of the pair, the modes, the scale inputs.
  void SettleNumbers();
  void SettleModes();
  void SettleTwin();

  int32_t Attribute(int32_t attribute, uint32_t number) const;
  int32_t KindOf(uint32_t number) const;
  uint16_t PartnerOf(uint32_t number) const;
  uint16_t& Number() { return work_[cfg::kNumber]; }
  uint16_t& Mode() { return work_[cfg::kMode]; }
  bool TwinPresent() const { return twin_.size() == cfg::kWords; }
  // The twin is present, offers a mode of `bits` and its mode word holds one of them.
  bool TwinOn(uint16_t bits) const;
  bool Checked(int32_t id);
  void SetCheck(int32_t id, bool checked);
  void Enable(int32_t id, bool enabled);
  void Show(int32_t id, bool shown);
  void ShowTextBox(int32_t first, int32_t second);

  CCmdSession& session_;
  std::u16string title_;
  int32_t output_;
  std::size_t outputCount_;
  int32_t min_ = 0;
  int32_t max_ = 0;
  int32_t parameter_ = 0;
  bool validate_ = false;
  CommandCapability capability_;
  std::vector<uint16_t> allowed_;
  CommandConfig work_;
  uint32_t twinIndex_ = kNoTwin;
  CommandCapability twinCapability_;
  std::vector<uint16_t> twinAllowed_;
  CommandConfig twin_;  // empty unless the twin exists and its last check passed
  bool twinCanLead_ = false;
  bool negativeHalf_ = false;
  bool twinUsable_ = true;
  std::array<NumberCombo, 4> combos_;
  PeakHoldBounds bounds_;
};

}  // namespace tqzcmd
