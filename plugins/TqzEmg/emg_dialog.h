// The engine configuration dialog: the engine and phase pages under a tab control, working on
// copies of the session's tables. OK is taken only when the configuration rules find nothing in
// the copies; the session then writes the copies that changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "emg_pages.h"
#include "plat/ui/dialog.h"

namespace tqzemg {

class CEmgSession;

class CZelCalEmgDialog : public plat::ui::Dialog {
 public:
  CZelCalEmgDialog(const void* owner, CEmgSession& session, std::u16string title, EditCopies copies);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;
  void OnDestroy() override;

  // Shows page 0 (engine) or 1 (phases), loaded from the copies, with its note.
  void SelectPage(int32_t page);
  // The configuration rules on the copies, their findings in the session's report; true when
  // there is none.
  bool CheckEdited();

  CEmgSession& session;
  std::u16string title;
  EditCopies copies;
  std::unique_ptr<CZelCalMot> enginePage;  // null when it could not be created
  std::unique_ptr<CZelCalPha> phasePage;
  int32_t currentPage = -1;

 private:
  // Leaving a page stores it; a page that refuses its values keeps the tab where it is.
  bool LeavePage();
};

}  // namespace tqzemg
