// The dialog of the CTO action: makes one output the rev-counter output and sets its pulse count
// per engine cycle of 720 degrees.
#pragma once

#include <cstdint>
#include <string>

#include "cmd_capability.h"
#include "cmd_config.h"
#include "plat/ui/dialog.h"

namespace tqzcmd {

class CCmdSession;

class CZelCalCtoDialog : public plat::ui::Dialog {
 public:
  CZelCalCtoDialog(const void* parent, CCmdSession& session, std::u16string title, int32_t output,
                   std::size_t outputCount);

  bool OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(plat::ui::DX& dx) override;

 private:
  void FillPulseCombo();

  CCmdSession& session_;
  std::u16string title_;
  int32_t output_;
  std::size_t outputCount_;
  CommandCapability capability_;
  CommandConfig work_;
  int32_t min_ = 0;
  int32_t max_ = 0;
  std::u16string comboText_;
};

}  // namespace tqzcmd
