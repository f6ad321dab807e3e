// The knock calibration dialog: the editor of the knock table, on three pages under a tab
// control (Configuration, Channels selection, Cylinders correction) with a note that explains the
// selected page. Every page edits the dialog's own copy of the table; OK checks the copy, has the
// session write it, and the step after the dialog transmits it. The dialog scrolls when it is
// made shorter than its template.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/action_dialog.h"
#include "fw/scrollable_dialog.h"

namespace tqzknk {

class CKnkSession;
class CZelCalCnf;
class CZelCalChn;
class CZelCalCyl;

class CZelCalKnkDialog : public fw::ScrollableDialog, public fw::ActionDialog {
 public:
  // The copy of `table` the dialog edits is brought within what it can show; the default table
  // replaces a table the session could not use.
  CZelCalKnkDialog(const void* parent, CKnkSession& session, std::u16string title, const std::vector<uint16_t>& table);
  ~CZelCalKnkDialog() override;

  int DoModal() override { return fw::ScrollableDialog::DoModal(); }
  void EndDialog(int result) override { fw::ScrollableDialog::EndDialog(result); }

  bool OnInitDialog() override;
  void OnOK() override;
  void OnDestroy() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;

  // The page of the level measurement, while it exists.
  CZelCalCyl* LevelPage() const { return levelPage_.get(); }
  // The action still runs and the dialog has not been ended: a box lets the host end either.
  bool StillOpen() const;

  CKnkSession* session;
  std::u16string title;
  int32_t idle = 1;                // 0 while a level measurement runs: no OK, no page change
  int32_t currentPage = -1;
  int32_t detectionAtOpen = 0;     // the table had a detection when the dialog opened
  int32_t liveMachine = 0;         // the handle may have a machine
  int32_t frequencyAtOpen = 0;     // the filter and the sensors the machine has
  int32_t sensorMaskAtOpen = 0;
  int32_t cylinderCount = -1;
  std::vector<uint16_t> knockTable;  // the edited copy

 private:
  void SelectPage(int32_t page);
  // The findings of the edited copy, shown in the knock report; true when there is none.
  bool ValidateTable();

  std::unique_ptr<CZelCalCnf> configurationPage_;
  std::unique_ptr<CZelCalChn> channelsPage_;
  std::unique_ptr<CZelCalCyl> levelPage_;
};

}  // namespace tqzknk
