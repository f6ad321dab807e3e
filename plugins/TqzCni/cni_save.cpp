// The pack-save action: the document's two command maps, under its header text, into a pack file.
#include "cni_files.h"
#include "cni_ids.h"
#include "cni_session.h"
#include "fw/messages.h"
#include "pack_image.h"

namespace tqzcni {

using plat::ui::Icon;

void CCniSession::BeginPackSave(const std::string& key) { BeginActionOf(kPackSaveAction, key); }

void CCniSession::ActWithoutDialog(const fw::ActionKind& /*kind*/) {
  // A map the host could not hand over has been reported with its box ("Action canceled"): the
  // pack would be one that no load accepts, so no file is offered.
  std::vector<uint16_t> timeMap;
  std::vector<uint16_t> waitMap;
  if (ReadWordTable(injectionTimeMapName, timeMap) && ReadWordTable(waitTimeMapName, waitMap))
    SavePackFile(timeMap, waitMap);
}

void CCniSession::EndPackSave(const std::string& key) { AbortActionOf(kPackSaveAction, key); }

bool CCniSession::SavePackFile(const std::vector<uint16_t>& timeMap, const std::vector<uint16_t>& waitMap) {
  std::string name;
  if (!ReadHeaderText(name)) {
    ShowMessage(IDS_SAVE_SYSTEM_ERROR, Icon::Error);
    return false;
  }
  if (int64_t(waitMap.size()) > maxWaitMapWords) {
    ShowMessage(IDS_SAVE_WAIT_TOO_LARGE, Icon::Error);
    return false;
  }
  std::optional<std::vector<uint8_t>> image = BuildPackImage(name, timeMap, waitMap);
  if (!image) {
    // A name or a map beyond what the file's 16-bit lengths can hold.
    ShowMessage(IDS_SAVE_SYSTEM_ERROR, Icon::Error);
    return false;
  }
  EncipherImage(*image, PackKey());
  const plat::ui::FileDialog dialog = PackFileDialog(false, IDS_SAVE_FILE_TITLE);
  for (;;) {
    const plat::ui::FileDialogResult chosen = dialog.Run();
    if (!chosen.ok || !(flags & SES_PACK_SAVE)) return false;
    if (WriteWholeFile(*image, chosen.path)) return true;
    const int retry = plat::ui::MessageBox(nullptr, fw::FormatResString(IDS_RETRY_SAVE, chosen.fileTitle),
                                           Icon::Warning, plat::ui::Buttons::YesNo);
    if (retry != plat::ui::IDYES || !(flags & SES_PACK_SAVE)) return false;
  }
}

}  // namespace tqzcni
