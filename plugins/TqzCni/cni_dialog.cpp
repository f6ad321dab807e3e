#include "cni_dialog.h"

#include "cni_files.h"
#include "cni_ids.h"
#include "cni_session.h"
#include "fw/messages.h"
#include "pack_image.h"
#include "pack_table.h"
#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/msgbox.h"

namespace tqzcni {
namespace {

int32_t MessageOf(PackFault fault) {
  switch (fault) {
    case PackFault::UnknownVersion: return IDS_UNKNOWN_VERSION;
    case PackFault::WaitMapTooLarge: return IDS_LOAD_WAIT_TOO_LARGE;
    case PackFault::Damaged:
    case PackFault::None: break;
  }
  return IDS_DAMAGED_FILE;
}

}  // namespace

CZelCalCniDialog::CZelCalCniDialog(CCniSession& session, std::u16string title)
    : Dialog(IDD_SELECTION, plat::App::MainWindow()), session_(session), title_(std::move(title)) {
  OnClicked(IDC_LOAD_PACK, [this] { LoadPackFile(); });
}

bool CZelCalCniDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  Item(IDC_NOTE).SetText(fw::LoadResString(IDS_SELECTION_NOTE));
  // No button takes the focus: Enter then reaches OnOK, which does nothing, rather than the
  // focused Cancel or load button.
  return false;
}

void CZelCalCniDialog::Refuse(int32_t messageId) {
  plat::ui::MessageBox(GetWnd(), fw::LoadResString(messageId), plat::ui::Icon::Error, plat::ui::Buttons::Ok);
}

void CZelCalCniDialog::LoadPackFile() {
  const plat::ui::FileDialogResult chosen = session_.PackFileDialog(true, IDS_READ_FILE_TITLE).Run();
  if (!chosen.ok) return;
  std::vector<uint8_t> image;
  const FileRead read = ReadWholeFile(chosen.path, kLargestPackImage, image);
  if (read == FileRead::Reported) return;
  if (read == FileRead::Damaged || image.size() < kSmallestPackFile) return Refuse(IDS_DAMAGED_FILE);
  DecipherImage(image, PackKey());
  const PackMaps maps = ReadPackImage(image, session_.maxWaitMapWords);
  if (maps.fault != PackFault::None) return Refuse(MessageOf(maps.fault));
  // The pack is named after its file, whatever name the file holds.
  const auto pack = BuildPackTable(maps.timeMap, maps.waitMap, plat::text::Narrow1252(chosen.fileTitle));
  if (!pack) return Refuse(IDS_LOAD_SYSTEM_ERROR);
  if (!session_.ApplyLoadedPack(*pack)) return Refuse(IDS_LOAD_SYSTEM_ERROR);
  EndDialog(plat::ui::IDOK);
}

}  // namespace tqzcni
