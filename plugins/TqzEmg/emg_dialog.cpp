#include "emg_dialog.h"

#include <utility>

#include "emg_ids.h"
#include "emg_rules.h"
#include "emg_session.h"
#include "fw/messages.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/notify.h"

namespace tqzemg {
namespace {

namespace ui = plat::ui;

constexpr int32_t kEnginePage = 0;
constexpr int32_t kPhasePage = 1;

// The help text of a control of the dialog or its pages, or 0 for none.
int32_t HelpTextOf(int32_t id) {
  switch (id) {
    case IDC_REGULAR_ANGLE:
    case IDC_SPECIFIC_ANGLE:
    case IDC_CYLINDERS_LABEL:
    case IDC_ENGINE_GROUP:
    case IDC_ANGLE:
    case IDC_ANGLE_LABEL:
    case IDC_CYLINDERS: return IDS_HELP_ANGLES;
    case IDC_CAM_TEETH:
    case IDC_CAM_TEETH_LABEL:
    case IDC_PHASE_TYPE:
    case IDC_PHASE_GROUP:
    case IDC_PHASE_TYPE_LABEL: return IDS_HELP_PHASE;
    case IDC_RPM:
    case IDC_RPM_LABEL:
    case IDC_SYNC_GROUP: return IDS_HELP_SYNC;
    // The note, the tabs and the place of the pages, the start tooth, the report's controls.
    case IDC_NOTE_GROUP:
    case IDC_NOTE:
    case IDC_START_TOOTH:
    case IDC_START_TOOTH_LABEL:
    case IDC_TABS:
    case IDC_PAGE_PLACE:
    case IDC_REPORT_GROUP:
    case IDC_REPORT_LIST: return 0;
    default:
      // The flywheel's controls make up the rest of the dialog's range.
      return id >= IDC_FLYWHEEL_GROUP && id <= IDC_SYNC_GROUP ? IDS_HELP_FLYWHEEL : 0;
  }
}

}  // namespace

CZelCalEmgDialog::CZelCalEmgDialog(const void* owner, CEmgSession& session_, std::u16string title_,
                                   EditCopies copies_)
    : Dialog(IDD_EDIT, owner), session(session_), title(std::move(title_)), copies(std::move(copies_)) {
  On(IDC_TABS, ui::TCN_SELCHANGING, [this](ui::Notify&) { return LeavePage() ? 0 : 1; });
  On(IDC_TABS, ui::TCN_SELCHANGE, [this](ui::Notify&) {
    SelectPage(ui::Tab(Item(IDC_TABS)).GetCurSel());
    return 0;
  });
}

bool CZelCalEmgDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  ui::Tab tabs(Item(IDC_TABS));
  tabs.Insert(kEnginePage, fw::LoadResString(IDS_ENGINE_TAB));
  tabs.Insert(kPhasePage, fw::LoadResString(IDS_PHASE_TAB));
  tabs.SetCurSel(kEnginePage);
  currentPage = -1;
  enginePage = std::make_unique<CZelCalMot>(copies);
  if (!enginePage->Create(*this)) enginePage.reset();
  phasePage = std::make_unique<CZelCalPha>(copies);
  if (!phasePage->Create(*this)) phasePage.reset();
  if (!enginePage || !phasePage) {
    ui::MessageBox(GetWnd(), fw::LoadResString(IDS_PAGES_FAILED), ui::Icon::Error, ui::Buttons::Ok);
    EndDialog(ui::IDCANCEL);
    return true;
  }
  const ui::Rect place = Item(IDC_PAGE_PLACE).WindowRect();
  enginePage->GetWnd()->Move(place);
  phasePage->GetWnd()->Move(place);
  enginePage->LoadFromTables();
  phasePage->LoadFromTables();
  SelectPage(kEnginePage);
  return true;
}

void CZelCalEmgDialog::SelectPage(int32_t page) {
  if (page == currentPage || !enginePage || !phasePage) return;
  const bool engine = page == kEnginePage;
  currentPage = page;
  (engine ? phasePage->GetWnd() : enginePage->GetWnd())->Show(false);
  (engine ? enginePage->GetWnd() : phasePage->GetWnd())->Show(true);
  Item(IDC_NOTE).SetText(fw::LoadResString(engine ? IDS_ENGINE_NOTE : IDS_PHASE_NOTE));
  if (engine) {
    enginePage->LoadFromTables();
  } else {
    phasePage->LoadFromTables();
  }
}

bool CZelCalEmgDialog::LeavePage() {
  if (currentPage == kEnginePage && enginePage) return enginePage->Validate();
  if (currentPage == kPhasePage && phasePage) return phasePage->StoreToTables();
  return true;
}

void CZelCalEmgDialog::OnOK() {
  if (!enginePage || !phasePage) return;
  // The engine page gives the flywheel on which the phase page's mark tooth is computed.
  if (!enginePage->Validate() || !phasePage->StoreToTables() || !CheckEdited()) return;
  EndDialog(ui::IDOK);
  session.WriteEditedTables(copies.tables);
}

bool CZelCalEmgDialog::CheckEdited() {
  const ConfigurationVerdict verdict = JudgeConfiguration(copies.Flywheel(), copies.Cylinders(),
                                                          WordAt(copies.cylinderCaps, 1), WordAt(copies.phaseCaps, 1));
  session.ReportFindings(verdict.findings);
  return verdict.findings.empty();
}

bool CZelCalEmgDialog::OnHelp(const ui::HelpInfo& info) {
  if (const int32_t text = HelpTextOf(info.ctrlId)) ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

void CZelCalEmgDialog::OnDestroy() {
  for (ui::Dialog* page : {static_cast<ui::Dialog*>(enginePage.get()), static_cast<ui::Dialog*>(phasePage.get())})
    if (page) page->DestroyWindow();
  enginePage.reset();
  phasePage.reset();
}

}  // namespace tqzemg
