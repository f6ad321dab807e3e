// The deceleration cut-off session of one host handle: the scale table that names the variables
// on the two scales of the fuel quantity coefficient map, its check and the map's scale inputs
// set from it, the check of every map value against the map's range, and the map-scale dialog
// that chooses the two variables.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/scale_candidates.h"
#include "fw/strategy_session.h"

namespace tqzcou {

class CCouSession : public fw::CStrategySession {
 public:
  using CStrategySession::CStrategySession;

  // MAP: the fuel quantity coefficient map changed; its values are checked at once.
  void MapChanged(const std::string& key);

  // The homogeneity control of the scale table, then the scale links. True when it found nothing.
  bool CheckScaleTable();
  // The map's structure and values; sets mapCheckState and the map's error mark.
  void CheckMapValues();

  int32_t fullRights = 0;
  fw::ScaleListMasks listMasks;
  int32_t mapCheckState = fw::CHECK_NOT_RECEIVED;
  std::string mapName;

 protected:
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override;
  bool SettingInError() override;
  void ReleaseSetting() override { table.clear(); }
  void RecheckAfterAction(const fw::ActionKind& /*kind*/) override { CheckScaleTable(); }
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::string EditRefusalLabel(const fw::ActionKind& /*kind*/) const override { return tableName; }
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;

 private:
  // The map's two scale inputs from the table when it passed, else none.
  void LinkScales();
};

}  // namespace tqzcou
