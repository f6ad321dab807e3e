#include "gea_editor.h"

#include <utility>

#include "fw/messages.h"
#include "gea_flags.h"
#include "gea_ids.h"
#include "gea_recording.h"
#include "gea_session.h"
#include "input_kinds.h"
#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/help.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/styles.h"

namespace tqzgea {

namespace ui = plat::ui;

std::u16string GearDisplayName(uint16_t code) {
  if (code == kReverseGear) return fw::LoadResString(IDS_REVERSE);
  if (code == kNeutralGear) return fw::LoadResString(IDS_NEUTRAL);
  return fw::LoadResString(IDS_GEAR) + plat::text::FormatW(" %u", unsigned(uint16_t(code - kNeutralGear)));
}

CGeaEditor::CGeaEditor(const void* owner, CGeaSession& session_, std::u16string title_,
                       const std::vector<uint16_t>& table, ui::PropertySheet& sheet, const HelpTable& help)
    : Dialog(IDD_EDITOR, owner), session(session_), title(std::move(title_)), sheet_(sheet), help_(help) {
  workTable = session.TableForEditing(table);
}

CGeaEditor::~CGeaEditor() = default;

bool CGeaEditor::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  const bool made = sheet_.Create(*this, ui::WS_CHILD | ui::WS_VISIBLE, ui::WS_EX_CONTROLPARENT);
  if (made) sheet_.GetWnd()->ModifyStyle(0, ui::WS_TABSTOP);
  GetWnd()->ModifyExStyle(0, ui::WS_EX_CONTROLPARENT);
  if (!made || !LayOutSheet()) {
    EndDialog(ui::IDCANCEL);
    return true;
  }
  pagesReady = 1;
  return true;
}

bool CGeaEditor::LayOutSheet() {
  ui::Wnd* tab = sheet_.TabControl();
  if (!tab) return false;
  const ui::Rect place = Item(IDC_SHEET_PLACE).WindowRect();
  const ui::Rect was = sheet_.GetWnd()->WindowRect();
  sheet_.GetWnd()->Move(place);
  const ui::Rect tabRect = tab->WindowRect();
  tab->SetSize(tabRect.Width() + place.Width() - was.Width(), tabRect.Height() + place.Height() - was.Height());
  // Every page exists before OK, which reads them all.
  const int32_t active = sheet_.GetActiveIndex();
  for (int32_t i = 0; i < sheet_.PageCount(); ++i) sheet_.SetActivePage(i);
  sheet_.SetActivePage(active);
  return true;
}

bool CGeaEditor::LeaveEveryPage() {
  const int32_t count = sheet_.PageCount();
  const int32_t active = sheet_.GetActiveIndex();
  for (int32_t step = 1; step <= count; ++step) {
    const int32_t next = (active + step) % count;
    // A sheet of one page is never left by activating another: that page is asked itself.
    if (next == sheet_.GetActiveIndex()) {
      ui::PropertyPage* page = sheet_.GetActivePage();
      if (page && !page->OnKillActive()) return false;
    } else if (!sheet_.SetActivePage(next)) {
      return false;
    }
  }
  return true;
}

void CGeaEditor::OnOK() {
  if (!LeaveEveryPage()) return;
  if (session.flags & kGearboxAction.action) {
    // A failed write has shown its box and ended the action; the dialog closes either way.
    if (session.WriteEdited(kGearboxAction, session.gearboxTableName, workTable, session.gearboxTable))
      session.editOpen = 0;
  }
  EndDialog(ui::IDOK);
}

bool CGeaEditor::OnHelp(const ui::HelpInfo& info) {
  ui::HelpPopup(GetWnd(), fw::LoadResString(help_.TextOf(info.ctrlId)), info.mousePos);
  return true;
}

const void* CGeaEditor::RecordingOwner() const { return plat::App::MainWindow(); }

std::u16string CGeaEditor::RecordingTitle() const { return session.TitleWithMachine(IDS_RECORDING_TITLE); }

void CGeaEditor::OnDestroy() {
  if (recDialog) recDialog->EndDialog(ui::IDCANCEL);
  Dialog::OnDestroy();
}

bool CGeaEditor::RecordGears() {
  if (!session.MachineLive()) {
    session.ShowMessage(IDS_CONNECTION_OFF, ui::Icon::Error, ui::Buttons::Ok, fw::BoxHead::None);
    return false;
  }
  std::unique_ptr<CGeaRecording> recording = MakeRecording();
  recDialog = recording.get();
  const int result = recording->DoModal();
  recDialog = nullptr;
  return result == ui::IDOK;
}

std::u16string CGeaEditor::PositionText(int32_t value) {
  return session.InputValueText(session.gearInputKind, session.gearVariableName, value);
}

std::u16string CGeaEditor::LevelText(int32_t value) {
  return session.InputValueText(session.switchInputKind, session.switchVariableName, value);
}

}  // namespace tqzgea
