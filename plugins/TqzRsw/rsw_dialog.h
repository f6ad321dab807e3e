// The dialog that edits the two limits of the race switch on a copy of the switch table: for each
// a track bar over the measurement's range, a spin button for single steps and the value as the
// host formats it. Its OK hands the copy to the session's write-if-changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fw/limit_editor.h"
#include "plat/ui/dialog.h"

namespace tqzrsw {

class CRswSession;

class CZelCalRswDialog : public plat::ui::Dialog {
 public:
  CZelCalRswDialog(const void* owner, CRswSession& session, std::u16string title, const std::vector<uint16_t>& table);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;

 private:
  struct Limit {
    std::size_t word;
    int32_t spinId;
    fw::LimitEditor editor;
  };

  CRswSession& session_;
  std::u16string title_;
  std::vector<uint16_t> copy_;
  int32_t min_ = 0;
  int32_t max_ = 0;
  std::array<Limit, 2> limits_;
};

}  // namespace tqzrsw
