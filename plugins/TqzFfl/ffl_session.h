// The fuel consumption session of one host handle: the consumption table, its check with the
// repair of its activation word, the two consumption data switched on only while the calculation
// is validly active, and the two dialogs (the full editor for a user with the edit right, a
// read-only view for the others), both of which can reset the consumption at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/scale_candidates.h"
#include "fw/strategy_session.h"

namespace tqzffl {

class CZelCalFflDialog;
class CZelCliFflDialog;

// Set before the session rewrites the table's activation word, so that the echoing change notice
// is skipped once.
inline constexpr uint32_t SES_OWN_REWRITE = 0x80;

class CFflSession : public fw::CStrategySession {
 public:
  using CStrategySession::CStrategySession;

  // RAZ: the machine has processed a reset to zero; the open dialog's reset button works again.
  void ResetProcessed(const std::string& key);

  // The homogeneity control of the table, with the repair of word 7 and the switching of the two
  // consumption data. True when it found nothing.
  bool CheckFflTable();
  // The reset button of either dialog: 1 into the reset-now datum, sent to a live machine.
  void ResetConsumptionNow();
  // The range of a reset activation variable: [0, 1] for a switch-like analog value (its texts of
  // 0 and 1 differ and those of 1 and 2 are the same), else the datum's range. False when that
  // range cannot be read.
  bool ResetVariableRange(const std::string& name, int32_t& min, int32_t& max);

  int32_t fullRights = 0;
  fw::ScaleListMasks listMasks;
  std::string resetNowName;
  std::string activeDataName1;
  std::string activeDataName2;
  // The open dialog of each kind, null unless open.
  CZelCalFflDialog* fullDialog = nullptr;
  CZelCliFflDialog* viewDialog = nullptr;

 protected:
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckFflTable(); }
  void ReleaseSetting() override { table.clear(); }
  uint32_t EchoBit(const std::string& name) const override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
};

}  // namespace tqzffl
