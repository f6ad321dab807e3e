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
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fw/scale_candidates.h"
#include "fw/scale_combo.h"
#include "plat/ui/dialog.h"
#include "plat/ui/notify.h"

namespace fw {

class CSettingSession;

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
  int32_t abandonCode = plat::ui::CBN_CLOSEUP;

  // The working copy of the table (a plug-in may have repaired it), the low word of the vertical
  // input, and that of the horizontal one (high words follow); a word past the table's end keeps
  // its input as no variable and stores nothing.
  std::vector<uint16_t> table;
  std::size_t verticalWord = 0;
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

  // The chosen inputs (the horizontal one, of a fixed input, that variable).
  const ScaleCombo& Vertical() const { return vertical_; }
  const ScaleCombo& Horizontal() const { return horizontal_; }

 protected:
  // After OK, the working table with the chosen inputs stored.
  virtual void OnTableEdited(const std::vector<uint16_t>& edited) = 0;

 private:
  ScaleComboRules Rules() const;
  void Store(std::size_t lowWord, int32_t id);

  CSettingSession& session_;
  MapScaleLayout layout_;
  std::vector<std::string> candidates_;
  ScaleCombo vertical_;
  ScaleCombo horizontal_;
};

}  // namespace fw
