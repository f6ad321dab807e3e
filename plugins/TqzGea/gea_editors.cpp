#include "gea_editors.h"

#include "fw/messages.h"
#include "gea_ids.h"
#include "gea_recording.h"
#include "gea_session.h"
#include "input_kinds.h"

namespace tqzgea {
namespace {

// The help popups of the full editor, by control.
const HelpTable kFullEditorHelp{{
    {1049, 1049, 19001}, {1050, 1050, 19000}, {1081, 1081, 19000}, {1051, 1051, 19008}, {1062, 1062, 19008},
    {1053, 1054, 19002}, {1058, 1058, 19002}, {1060, 1060, 19002}, {1123, 1123, 19002}, {1125, 1127, 19002},
    {1129, 1129, 19002}, {1131, 1131, 19002}, {1056, 1056, 19004}, {1061, 1061, 19004}, {1057, 1057, 19005},
    {1063, 1063, 19005}, {1059, 1059, 19003}, {1064, 1064, 19003}, {1065, 1066, 19006}, {1082, 1083, 19011},
    {1097, 1098, 19007}, {1101, 1105, 19009}, {1106, 1110, 19010},
}, 19100};

// The help popups of the restricted editor.
const HelpTable kRestrictedEditorHelp{{
    {1133, 1133, 21000}, {1134, 1142, 19002}, {1146, 1146, 19002},
    {1143, 1144, 19011}, {1147, 1151, 19009}, {1152, 1156, 19010},
}, 21001};

// The inputs named no gear-shift switch: its kind was never found.
bool NoSwitchInput(const CGeaEditor& editor) { return (editor.session.switchInputKind & kUnusedKind) != 0; }

}  // namespace

// ---- The full editor ----

CZelCalGeaPSheet::CZelCalGeaPSheet(CZelCalGeaDialog& editor)
    : PropertySheet(fw::LoadResString(IDS_EDITOR_TITLE)),
      gearPage(editor),
      shiftPage(editor),
      switchPage(editor),
      editor_(editor) {
  AddPage(gearPage);
  AddPage(shiftPage);
  AddPage(switchPage);
}

bool CZelCalGeaPSheet::OnInitDialog() {
  PropertySheet::OnInitDialog();
  if (NoSwitchInput(editor_)) {
    RemovePage(2);
    RemovePage(1);
  }
  return true;
}

CZelCalGeaDialog::CZelCalGeaDialog(const void* owner, CGeaSession& session, std::u16string title,
                                   const std::vector<uint16_t>& table)
    : CGeaEditor(owner, session, std::move(title), table, sheet, kFullEditorHelp), sheet(*this) {}

std::unique_ptr<CGeaRecording> CZelCalGeaDialog::MakeRecording() {
  return std::make_unique<CZelCalRecDialog>(RecordingOwner(), *this, RecordingTitle());
}

// ---- The restricted editor ----

CZelCliGeaPSheet::CZelCliGeaPSheet(CZelCliGeaDialog& editor)
    : PropertySheet(fw::LoadResString(IDS_EDITOR_TITLE)), gearPage(editor), switchPage(editor), editor_(editor) {
  AddPage(gearPage);
  AddPage(switchPage);
}

bool CZelCliGeaPSheet::OnInitDialog() {
  PropertySheet::OnInitDialog();
  if (NoSwitchInput(editor_)) RemovePage(1);
  return true;
}

CZelCliGeaDialog::CZelCliGeaDialog(const void* owner, CGeaSession& session, std::u16string title,
                                   const std::vector<uint16_t>& table)
    : CGeaEditor(owner, session, std::move(title), table, sheet, kRestrictedEditorHelp), sheet(*this) {}

std::unique_ptr<CGeaRecording> CZelCliGeaDialog::MakeRecording() {
  return std::make_unique<CZelCliRecDialog>(RecordingOwner(), *this, RecordingTitle());
}

}  // namespace tqzgea
