// The dialog that chooses the two scale inputs of one map: a vertical and a horizontal combo of
// the variables a user may choose, "NO DATA" first, on a working copy of the table that stores
// them. OK writes each chosen id into its two table words and hands the edited table over;
// Cancel changes nothing.
//
// How a plug-in uses it: its CZelCalMapDialog derives from MapScaleDialog, builds the layout
// below in its constructor (its template and combo ids, the candidate masks of its lists, its
// combo rules, its working copy of the table and the words of the map's inputs) and overrides
// OnTableEdited to write the table through its session:
//
//   CZelCalMapDialog::CZelCalMapDialog(const void* owner, CMySession& s, std::u16string title, int32_t map)
//       : fw::MapScaleDialog(owner, s, LayoutOf(s, std::move(title), map)), session_(s) {}
//   void CZelCalMapDialog::OnTableEdited(const std::vector<uint16_t>& edited) {
//     session_.ApplyMapScales(edited);
//   }
//
// A map whose horizontal input follows a fixed variable leaves horizontalWord empty and names
// that variable in fixedHorizontalName: its combo shows it, disabled, and OK stores nothing for it.
// A map without a vertical input to choose leaves verticalWord empty: the template's vertical
// combo stays as it is.
//
// The strategy plug-ins open CZelCalMapDialog below, which writes the edited table through the
// strategy session's WriteIfChanged.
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
#include "plat/ui/notify.h"

namespace fw {

class CSettingSession;
class CStrategySession;

struct MapScaleLayout {
  // The dialog's template and its two combos.
  int32_t templateId = 0;
  int32_t verticalComboId = 0;
  int32_t horizontalComboId = 0;
  std::u16string title;

  // What the lists offer; the restricted categories also lock a combo whose current variable is
  // one of them, unless the user has full access (who is offered every candidate as well).
  CandidateMasks masks;
  bool fullAccess = false;
  // The first row, and the row of a variable whose label cannot be read.
  std::string noDataText;
  // The combos' rules that differ between plug-ins (see ScaleComboRules).
  bool selectLastEqual = false;
  bool probeNoData = true;
  int32_t abandonCode = plat::ui::CBN_CLOSEUP;

  // The working copy of the table (a plug-in may have repaired it), the low word of the vertical
  // input, and that of the horizontal one (high words follow); a word past the table's end keeps
  // its input as no variable and stores nothing.
  std::vector<uint16_t> table;
  std::optional<std::size_t> verticalWord;
  std::optional<std::size_t> horizontalWord;
  // Without horizontalWord: the variable the horizontal combo shows, disabled; its id is asked
  // of the host when the dialog is built.
  std::string fixedHorizontalName;
};

class MapScaleDialog : public plat::ui::Dialog {
 public:
  // The session outlives the dialog.
  MapScaleDialog(const void* owner, CSettingSession& session, MapScaleLayout layout);

  bool OnInitDialog() override;
  void OnOK() override;

  // The chosen inputs (the horizontal one, of a fixed input, that variable); no vertical one
  // without its word.
  const ScaleCombo* Vertical() const { return vertical_ ? &*vertical_ : nullptr; }
  const ScaleCombo& Horizontal() const { return horizontal_; }

 protected:
  // After OK, the working table with the chosen inputs stored.
  virtual void OnTableEdited(const std::vector<uint16_t>& edited) = 0;

 private:
  ScaleComboRules Rules() const;

  CSettingSession& session_;
  MapScaleLayout layout_;
  std::vector<std::string> candidates_;
  std::optional<ScaleCombo> vertical_;
  ScaleCombo horizontal_;
};

// The strategy plug-ins' form of the dialog: one combo and the two table words (low word first)
// that hold its variable's id.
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

// By default OK writes the edited copy if it differs from the strategy session's table as it
// stands then (the table may have been replaced while the dialog was open).
class CZelCalMapDialog : public MapScaleDialog {
 public:
  // On `table`, a copy of the session's module table already prepared by the plug-in; every
  // input's words lie inside it.
  CZelCalMapDialog(const void* owner, CStrategySession& session, std::u16string title, std::vector<uint16_t> table,
                   MapScaleDialogSetup setup);
  // For a session that keeps its edited tables itself: `setup.store` takes the OK's copy.
  CZelCalMapDialog(const void* owner, CSettingSession& session, std::u16string title, std::vector<uint16_t> table,
                   MapScaleDialogSetup setup);

 protected:
  void OnTableEdited(const std::vector<uint16_t>& edited) override;

 private:
  CStrategySession* strategy_ = nullptr;
  std::function<void(const std::vector<uint16_t>&)> store_;
};

}  // namespace fw
