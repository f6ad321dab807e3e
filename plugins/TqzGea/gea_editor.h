// What the full and the restricted gearbox editors share: the dialog that holds their property
// sheet on a repaired working copy of the gearbox table, its layout, its OK, its help, the texts of
// positions, levels and gear names, and the start of the live gear recording.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/help_table.h"
#include "gearbox_table.h"
#include "plat/ui/dialog.h"
#include "plat/ui/property_sheet.h"

namespace tqzgea {

class CGeaSession;
class CGeaRecording;

// How a gear name code is shown: "REVERSE", "NEUTRAL" or "Gear n".
std::u16string GearDisplayName(uint16_t code);

using fw::HelpTable;

class CGeaEditor : public plat::ui::Dialog {
 public:
  // `table` is the session's gearbox table; the editor works on its repaired copy.
  CGeaEditor(const void* owner, CGeaSession& session, std::u16string title, const std::vector<uint16_t>& table,
             plat::ui::PropertySheet& sheet, const HelpTable& help);
  ~CGeaEditor() override;

  bool OnInitDialog() override;
  // Every page is left once (each may refuse), then the copy is written when it differs.
  void OnOK() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;
  void OnDestroy() override;

  // "Record gears": the live recording of every gear's position window; true when it ended with
  // OK (the copy's limits changed).
  bool RecordGears();
  CGeaRecording* Recording() const { return recDialog; }

  // The texts of a gear position and of a switch level: the host's text of the calculated input's
  // variable, else the number.
  std::u16string PositionText(int32_t value);
  std::u16string LevelText(int32_t value);

  CGeaSession& session;
  std::u16string title;
  std::vector<uint16_t> workTable;
  int32_t pagesReady = 0;  // page checks run only once the sheet is laid out
  CGeaRecording* recDialog = nullptr;

 protected:
  // The editor's own recording dialog.
  virtual std::unique_ptr<CGeaRecording> MakeRecording() = 0;
  // The recording's owner and title.
  const void* RecordingOwner() const;
  std::u16string RecordingTitle() const;

 private:
  // The sheet takes the placeholder's place, and every page is made once.
  bool LayOutSheet();
  // Leaves each page once, from the one after the active page round to it; false at a refusal.
  bool LeaveEveryPage();

  plat::ui::PropertySheet& sheet_;
  const HelpTable& help_;
};

}  // namespace tqzgea
