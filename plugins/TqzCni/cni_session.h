// The injectors session of one host handle: the injector pack table and the data its check writes
// (the two command maps and the pack name), the selection action that replaces the pack with a
// pack file, and the pack-save action that writes the document's maps into one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/check_state.h"
#include "fw/setting_session.h"
#include "plat/ui/file_dialog.h"

namespace tqzcni {

// The pack-save action (USIPAKCNI until the host's RSTUSICNI).
inline constexpr uint32_t SES_PACK_SAVE = 0x80;
inline constexpr int32_t kPackSaveId = 1;
// It runs to its end within USIPAKCNI, without a dialog of its own and without an edit mark; its
// end removes its own bit alone.
inline constexpr fw::ActionKind kPackSaveAction{.action = SES_PACK_SAVE,
                                                .resetNeeded = 0,
                                                .tableWritten = 0,
                                                .recheckPending = 0,
                                                .rstClears = SES_PACK_SAVE,
                                                .id = kPackSaveId,
                                                .hasDialog = false};

class CCniSession : public fw::CSettingSession {
 public:
  using CSettingSession::CSettingSession;

  // DEBSETCNI: the selection action, whose dialog loads a pack file.
  void BeginPackSelection(const std::string& key);
  // USIPAKCNI: writes the document's two command maps into a pack file; the action ends within
  // the call. RSTUSICNI answers its end.
  void BeginPackSave(const std::string& key);
  void EndPackSave(const std::string& key);

  // The selection dialog's load: the pack table of a pack file replaces the document's (nothing
  // happens when it is the same, or when no selection action runs); false when the host refused
  // the write, which ends the action.
  bool ApplyLoadedPack(const std::vector<uint16_t>& pack);

  // The settings of the file dialogs of pack files; `titleId` is the text after the machine name.
  plat::ui::FileDialog PackFileDialog(bool open, int32_t titleId);

  int32_t maxWaitMapWords = 0;
  std::string injectionTimeMapName;
  std::string waitTimeMapName;
  std::string packNameDatum;

 protected:
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override;
  void SetEditMark(const fw::ActionKind& kind, bool open) override;
  bool RefuseEdit(const fw::ActionKind& kind) override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  void ActWithoutDialog(const fw::ActionKind& kind) override;

 private:
  // RUN: the descriptor named by the run key, the pack table and the names of the written data.
  bool ReadPackDescriptor(const std::string& key);
  // After RUN, after a change of the pack table, and at the end of an action that deferred it.
  void CheckInjectorPack();
  // The pack save's file: the image of the header text and the two maps, in the file the person
  // chooses; true when one was written.
  bool SavePackFile(const std::vector<uint16_t>& timeMap, const std::vector<uint16_t>& waitMap);
};

}  // namespace tqzcni
