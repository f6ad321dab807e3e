// The RPM limiter session of one host handle: the limiter table named by the run key's
// descriptor, its check, and the dialog that edits it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fw/strategy_session.h"

namespace tqzlim {

class CLimSession : public fw::CStrategySession {
 public:
  using CStrategySession::CStrategySession;

  // The homogeneity control of the limiter table: the format, then the limiter type. True when it
  // found nothing.
  bool CheckLimiterTable();

 protected:
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckLimiterTable(); }
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
};

}  // namespace tqzlim
