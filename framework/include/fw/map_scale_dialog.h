// The map-scale dialog of the strategy plug-ins: the variables that drive a map's vertical and
// horizontal scales, chosen from the variables the user's category masks allow, each stored as an
// id in two words of the plug-in's table. Every plug-in sets up its own form (template, combos,
// the table words they stand for, candidate masks, "NO DATA" text, title); the OK hands the edited
// copy to the session's write-if-changed of its module table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fw/scale_candidates.h"
#include "fw/scale_combo.h"
#include "plat/ui/dialog.h"

namespace fw {

class CSettingSession;
class CStrategySession;

// One scale combo and the two table words (low word first) that hold its variable's id.
struct MapScaleInput {
  int32_t comboId = 0;
  std::size_t lowWord = 0;
};

struct MapScaleDialogSetup {
  int32_t templateId = 0;
  // The vertical scale is offered only when set (otherwise the template's combo stays as it is).
  std::optional<MapScaleInput> vertical;
  MapScaleInput horizontal;
  int32_t noDataTextId = 0;
  // Which variables are offered; a current variable in a restricted category stays for a user
  // without full rights.
  CandidateMasks masks;
  bool fullRights = false;
  // When several candidates bear the current name: the last one is selected, else the first.
  bool selectLastEqual = true;
  // The "NO DATA" row chosen: its id is looked up under its text like any name, or taken as -1
  // without asking the host.
  bool probeNoData = false;
  // Where the OK hands the edited copy; when empty, to the strategy session's write-if-changed
  // of its module table.
  std::function<void(const std::vector<uint16_t>&)> store;
};

class CZelCalMapDialog : public plat::ui::Dialog {
 public:
  // On `table`, a copy of the session's module table already prepared by the plug-in; every
  // input's words lie inside it.
  CZelCalMapDialog(const void* owner, CStrategySession& session, std::u16string title, std::vector<uint16_t> table,
                   MapScaleDialogSetup setup);
  // For a session that keeps its edited tables itself: `setup.store` takes the OK's copy.
  CZelCalMapDialog(const void* owner, CSettingSession& session, std::u16string title, std::vector<uint16_t> table,
                   MapScaleDialogSetup setup);

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  ScaleComboRules Rules() const;
  // The id stored in the two words of `input`.
  int32_t StoredId(const MapScaleInput& input) const;
  void Store(const MapScaleInput& input, int32_t id);

  CSettingSession& session_;
  CStrategySession* strategy_ = nullptr;
  std::u16string title_;
  std::vector<uint16_t> copy_;
  MapScaleDialogSetup setup_;
  std::vector<std::string> candidates_;
  std::optional<ScaleCombo> vertical_;
  ScaleCombo horizontal_;
};

}  // namespace fw
