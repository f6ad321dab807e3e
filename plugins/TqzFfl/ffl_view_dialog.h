// The read-only view of the fuel consumption table, for a user without the edit right: whether
// the calculation is active and whether an external device resets it, and the reset of the
// consumption to zero at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/ui/dialog.h"

namespace tqzffl {

class CFflSession;

class CZelCliFflDialog : public plat::ui::Dialog {
 public:
  CZelCliFflDialog(const void* owner, CFflSession& session, std::u16string title, const std::vector<uint16_t>& table);

  bool OnInitDialog() override;
  // The copy, changed only by the rules it was made by, goes to the session's write-if-changed.
  void OnOK() override;

  // The machine has processed the reset to zero.
  void EnableResetNow();

 private:
  CFflSession& session_;
  std::u16string title_;
  std::vector<uint16_t> copy_;
};

}  // namespace tqzffl
