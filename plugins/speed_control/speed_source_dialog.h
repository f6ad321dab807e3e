// The dialog that chooses how the vehicle speed is measured: not at all, by the non-driving wheels
// or by the driving wheels. A source the wheel command word has no measurement for cannot be
// chosen; a table whose last check failed starts from no source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/ui/dialog.h"

namespace speedctl {

class CSpeedSession;

class CSpeedSourceDialog : public plat::ui::Dialog {
 public:
  CSpeedSourceDialog(const void* parent, CSpeedSession& session, std::u16string title, bool nonDrivingAvailable,
                     bool drivingAvailable);

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // Keeps the source word's other bits.
  void Choose(uint16_t source);
  void ShowSpeedSource();
  uint16_t& Source() { return table_[sourceWord_]; }

  CSpeedSession& session_;
  std::u16string title_;
  std::vector<uint16_t> table_;
  std::size_t sourceWord_;
  bool nonDrivingAvailable_;
  bool drivingAvailable_;
};

}  // namespace speedctl
