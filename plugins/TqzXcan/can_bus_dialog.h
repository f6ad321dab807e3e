// The restricted editor of the frame table: for users without full rights, it only switches the
// bus off or between the dash-board types the machine allows, and only on a table that holds no
// variable and no reception frame. Everything else of the table stays as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/ui/dialog.h"

namespace auxcan {

class CCanSession;

class CCanBusTypeDialog : public plat::ui::Dialog {
 public:
  CCanBusTypeDialog(const void* owner, CCanSession& session, std::u16string title,
                    const std::vector<uint16_t>& busLimits, const std::vector<uint16_t>& frameTable);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;

  CCanSession* session;
  std::u16string title;
  int32_t selection = 0;
  int32_t busWordPosition = -1;
  int32_t editable = 0;
  std::vector<uint16_t> limits;
  std::vector<uint16_t> table;
  std::vector<int32_t> itemBits;

 private:
  void FillBusTypeList();
};

}  // namespace auxcan
