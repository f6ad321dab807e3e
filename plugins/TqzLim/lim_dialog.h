// The dialog that edits a copy of the limiter table: the launch limiter permission, the race and
// launch limits, the launch limiter's leave and re-entry conditions, and the rpm band of the
// limiter. Its OK hands the edited copy to the session's write-if-changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plat/ui/dialog.h"

namespace tqzlim {

class CLimSession;

class CZelCalLimDialog : public plat::ui::Dialog {
 public:
  // `table` holds the nine words of the limiter table.
  CZelCalLimDialog(const void* owner, CLimSession& session, std::u16string title, const std::vector<uint16_t>& table);

  bool OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(plat::ui::DX& dx) override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;

 private:
  // The edits of the launch limiter are enabled exactly while it is permitted.
  void EnableLaunchEdits();

  CLimSession& session_;
  std::u16string title_;
  std::vector<uint16_t> copy_;
  int32_t permission_ = 0;
  // The values of the edits, in the order of kValueEdits.
  std::array<int32_t, 7> values_{};
};

}  // namespace tqzlim
