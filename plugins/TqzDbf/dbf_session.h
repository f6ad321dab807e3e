// The fuel flow session of one host handle: the configuration table naming the horizontal scale
// variable of each of the five fuel flow PID maps, its check and the maps' horizontal inputs set
// from it, the map-scale dialog of one map, and the watch over data importations: the old table
// layout upgraded when one brings it, and at the importation's end a warning about, or the undoing
// of, what it changed among the maps and their scale inputs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dbf_table.h"
#include "fw/scale_candidates.h"
#include "fw/strategy_session.h"

namespace tqzdbf {

// Set before the session rewrites the configuration table, so that the echoing change notice is
// skipped once.
inline constexpr uint32_t SES_OWN_REWRITE = 0x80;

// importWord: an importation runs; each map's bit (MapBit) that its data changed during it; the
// configuration table changed during it.
inline constexpr uint32_t kImportRunning = 0x1;
inline constexpr uint32_t kConfigImported = 0x40;
constexpr uint32_t MapBit(std::size_t map) { return 0x2u << map; }

class CDbfSession : public fw::CStrategySession {
 public:
  using CStrategySession::CStrategySession;

  // MAP: one of the five maps changed.
  void MapChanged(const std::string& key);
  // IMA / EMA: an importation into the document begins / ends.
  void ImportBegins(const std::string& key);
  void ImportEnds(const std::string& key);

  // The homogeneity control of the configuration table (after the upgrade of an old layout met
  // during an importation), then the maps' horizontal inputs. True when it found nothing.
  bool CheckDbfTable();

  int32_t fullRights = 0;
  fw::ScaleListMasks listMasks;
  uint32_t importWord = 0;
  // 26, then the low and high halves of the descriptor's ids of the table and the five maps.
  std::vector<uint16_t> idTable;
  std::vector<uint16_t> previousTable;
  std::array<std::vector<uint16_t>, kPidMapCount> mapCopies;
  std::string commandListName;
  std::array<std::string, kPidMapCount> mapNames;

 protected:
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckDbfTable(); }
  uint32_t EchoBit(const std::string& name) const override { return name == tableName ? SES_OWN_REWRITE : 0; }
  void NoticeArrived(const std::string& name) override;
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::string EditRefusalLabel(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;

 private:
  // During an importation, an old table becomes the current layout, written back.
  void UpgradeOldTable();
  // The fuel flow management is validated: the command list holds a command 0x2006 or 0x4001.
  bool ManagementValidated();
  // The importation changed scale ids / map data: warned or undone.
  void GuardScaleInputs(bool validated);
  void GuardMapData(bool validated);
  // The warning box: the machine name, an empty line and the message of one map or, for several,
  // the opening, one line per map and the closing.
  void ShowGuardBox(uint32_t bits, const std::array<int32_t, kPidMapCount>& single, int32_t opening,
                    int32_t closing);

  // The map the running action edits.
  std::size_t editedMap_ = 0;
};

}  // namespace tqzdbf
