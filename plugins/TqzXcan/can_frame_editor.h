// The full frame editor: the bus type and every frame of the frame table with its slots, edited
// on a frame list cut from the table and rebuilt into a complete table at OK. The model (the
// split, the validation of the frame and slot the user leaves, the rebuild) is in
// can_frame_editor.cpp, the window (lists, tabs, display, menus, help) in can_frame_window.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "can_frames.h"
#include "plat/ui/dialog.h"

namespace auxcan {

class CCanSession;

// What ValidateFrame and StoreSlot answer when the frame or slot is accepted; the other codes
// name their message (ShowValidationError).
inline constexpr int32_t kFrameAccepted = -1;
// BusTypeFromSelection: an emission frame uses an identifier the dash-board types reserve.
inline constexpr int32_t kReservedByQuorex = -1;
inline constexpr int32_t kReservedByExtension = -2;

// A bus type of the bus list, in the list's order after "not activated".
struct BusTypeRow {
  int32_t text;
  uint16_t bus;
  int32_t reservedBy;  // 0: no identifier reserved
  bool extensionOnly;
};
std::span<const BusTypeRow> BusTypeRows();

class CCanFrameEditor : public plat::ui::Dialog {
 public:
  // `frameTable` is the session's; the editor works on its frame list alone.
  CCanFrameEditor(const void* owner, CCanSession& session, std::u16string title,
                  const std::vector<uint16_t>& busLimits, const std::vector<uint16_t>& frameTable);

  // ---- The model (can_frame_editor.cpp). ----
  int32_t ValidateFrame();
  int32_t StoreSlot();
  void ShowValidationError(int32_t code);
  int32_t BusTypeFromSelection();
  int32_t RebuildFrameTable();
  void OnOK() override;

  // ---- The window (can_frame_window.cpp). ----
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DX& dx) override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;

  CCanSession* session;
  std::u16string title;
  int32_t variablesReplaced = 0;
  std::u16string busText;
  std::u16string identifierText;
  std::u16string valueText;
  std::u16string periodText;
  int32_t busSelection = 0;
  int32_t frameCountItems = -1;
  int32_t currentFrame = -1;
  int32_t currentSlot = -1;
  int32_t slotSelection = 0;
  std::vector<uint16_t> limits;
  std::vector<uint16_t> table;
  std::vector<uint16_t> maskRegion;
  std::vector<uint16_t> indexRegion;
  std::vector<FrameWords> frames;
  std::vector<std::string> emissionCandidates;
  std::vector<std::string> receptionCandidates;

 private:
  // The split's cleaning of one slot of a frame of that direction.
  void CleanSlot(FrameWords& frame, std::size_t slot, bool emission);
  uint16_t MaxFrames() const;
  FrameWords& Frame() { return frames[std::size_t(currentFrame)]; }
  bool HasFrame() const { return currentFrame >= 0 && std::size_t(currentFrame) < frames.size(); }
  bool HasSlot() const;
  // The identifier text as a number within the range of the frame's width.
  bool IdentifierInWidth(const FrameWords& frame, uint32_t& id);

  // Window steps.
  void FillEmissionCandidates();
  void FillReceptionCandidates();
  void FillBusTypeList();
  void FillFrameCountList();
  void FillSlotCountList();
  void FillPositionLists();
  void UpdateFrameTabs();
  void UpdateSlotTabs();
  void ShowFrame();
  void ShowSlot();
  void FillVariableList();
  void ShowFrameControls(bool show);
  void ShowSlotControls(bool show);
  // Shows the slot controls of a frame with slots, the value pair by its rule.
  void ShowSlotControlsOfFrame();
  bool ValueShown() const;
  void ShowPosition(int32_t listId, uint16_t half);

  // Handlers.
  void OnBusChosen();
  void OnFrameCountChosen();
  void OnSlotCountChosen();
  void OnVariableChosen();
  void OnPositionChosen(bool msb);
  void OnFrameTabChange();
  void OnSlotTabChange();
  void OnFrameMenu();
  void OnSlotMenu();
  void OnDirection(bool emission);
  void OnWidthClicked();
  // The texts read and the frame or slot the user leaves validated (ValidateFrame or StoreSlot);
  // a refusal runs `undo`, then shows its message, and answers false.
  bool Leaves(int32_t (CCanFrameEditor::*validate)(), const std::function<void()>& undo = {});
  // The tab under the position of the current message, -1 for none.
  int32_t TabUnderMessage(int32_t tabId);
  void RedrawSlot();
};

}  // namespace auxcan
