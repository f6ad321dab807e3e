// The frame editor's window: the lists of bus types, frame and slot counts, variables and byte
// positions, the frame and slot tabs with their context menus, the display of the frame and slot
// on display, and the help popups.
#include "can_frame_editor.h"
#include "can_ids.h"
#include "can_session.h"
#include "can_tables.h"
#include "fw/help_table.h"
#include "fw/messages.h"
#include "fw/name_list.h"
#include "fw/scale_candidates.h"
#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "plat/ui/menu.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/shell.h"

namespace auxcan {
namespace {

namespace ui = plat::ui;
using plat::text::FormatW;

constexpr int32_t kFrameControls[] = {IDC_IDENTIFIER_GROUP, IDC_EXTENDED,       IDC_IDENTIFIER,   IDC_IDENTIFIER_LABEL,
                                      IDC_DIRECTION_GROUP,  IDC_EMISSION,       IDC_RECEPTION,    IDC_PERIOD_LABEL,
                                      IDC_PERIOD,           IDC_VARIABLES_GROUP, IDC_SLOT_COUNT,  IDC_SLOT_COUNT_LABEL};
constexpr int32_t kSlotControls[] = {IDC_SLOT_TABS, IDC_VARIABLE_LIST, IDC_VARIABLE_LABEL, IDC_LSB_LABEL,
                                     IDC_LSB_LIST,  IDC_MSB_LABEL,     IDC_MSB_LIST};
constexpr int32_t kValueControls[] = {IDC_VALUE, IDC_VALUE_LABEL};

// The help of every control but the period's, which follows the frame's direction.
const fw::HelpTable kHelp{{
    {IDC_BUS_LIST, IDC_BUS_LABEL, 19000},
    {IDC_FRAME_COUNT_LABEL, IDC_FRAME_COUNT_LABEL, 19001},
    {IDC_FRAME_COUNT, IDC_FRAME_COUNT, 19001},
    {IDC_FRAME_TABS, IDC_FRAME_TABS, 19002},
    {IDC_IDENTIFIER, IDC_IDENTIFIER, 19003},
    {IDC_IDENTIFIER_LABEL, IDC_IDENTIFIER_LABEL, 19003},
    {IDC_EXTENDED, IDC_IDENTIFIER_GROUP, 19003},
    {IDC_EMISSION, IDC_DIRECTION_GROUP, 19004},
    {IDC_SLOT_COUNT_LABEL, IDC_SLOT_COUNT_LABEL, 19007},
    {IDC_SLOT_COUNT, IDC_SLOT_COUNT, 19007},
    {IDC_SLOT_TABS, IDC_SLOT_TABS, 19008},
    {IDC_VARIABLE_LIST, IDC_VARIABLE_LABEL, 19009},
    {IDC_VALUE, IDC_VALUE_LABEL, 19010},
    {IDC_LSB_LIST, IDC_LSB_LIST, 19011},
    {IDC_LSB_LABEL, IDC_MSB_LABEL, 19011},
}};
constexpr int32_t kEmissionPeriodHelp = 19005;
constexpr int32_t kReceptionPeriodHelp = 19006;

// "%.2u" of each number from `first` to `last`.
void AddNumbers(ui::Combo list, uint32_t first, uint32_t last) {
  for (uint32_t n = first; n <= last; ++n) list.Add(FormatW("%.2u", n));
}

std::u16string NumberedTab(int32_t headingId, std::size_t i) {
  return fw::LoadResString(headingId) + u" " + FormatW("%.2u", uint32_t(i + 1));
}

// The list item of a byte position half: "NOT USED" for none, else the byte's number.
int32_t PositionItem(uint16_t half) { return half == CAN_BYTE_NONE ? 0 : int32_t(half) + 1; }

}  // namespace

void CCanFrameEditor::DoDataExchange(ui::DX& dx) {
  dx.ComboText(IDC_BUS_LIST, busText);
  dx.Text(IDC_IDENTIFIER, identifierText);
  dx.Text(IDC_VALUE, valueText);
  dx.Text(IDC_PERIOD, periodText);
}

bool CCanFrameEditor::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  Item(IDC_NOTE).SetText(fw::LoadResString(IDS_EDITOR_NOTE));
  Item(IDC_FRAME_COUNT_LABEL)
      .SetText(fw::LoadResString(IDS_FRAME_COUNT_LABEL) + FormatW(" %u )", uint32_t(MaxFrames())));
  currentFrame = frames.empty() ? -1 : 0;
  currentSlot = !frames.empty() && SlotCountOf(frames[0]) > 0 ? 0 : -1;
  frameCountItems = -1;

  auto combo = [this](int32_t id, std::function<void()> closeUp, std::function<void()> chosen) {
    On(id, ui::CBN_CLOSEUP, [closeUp](ui::Notify&) {
      closeUp();
      return 0;
    });
    On(id, ui::CBN_SELENDOK, [chosen](ui::Notify&) {
      chosen();
      return 0;
    });
  };
  combo(IDC_BUS_LIST, [this] { ui::Combo(Item(IDC_BUS_LIST)).SetCurSel(busSelection); }, [this] { OnBusChosen(); });
  combo(IDC_FRAME_COUNT, [this] { ui::Combo(Item(IDC_FRAME_COUNT)).SetCurSel(int32_t(frames.size())); },
        [this] { OnFrameCountChosen(); });
  combo(IDC_SLOT_COUNT,
        [this] {
          if (HasFrame()) ui::Combo(Item(IDC_SLOT_COUNT)).SetCurSel(int32_t(SlotCountOf(Frame())));
        },
        [this] { OnSlotCountChosen(); });
  combo(IDC_VARIABLE_LIST, [this] { ui::Combo(Item(IDC_VARIABLE_LIST)).SetCurSel(slotSelection); },
        [this] { OnVariableChosen(); });
  combo(IDC_LSB_LIST, [this] { RedrawSlot(); }, [this] { OnPositionChosen(false); });
  combo(IDC_MSB_LIST, [this] { RedrawSlot(); }, [this] { OnPositionChosen(true); });
  On(IDC_FRAME_TABS, ui::TCN_SELCHANGE, [this](ui::Notify&) {
    OnFrameTabChange();
    return 0;
  });
  On(IDC_SLOT_TABS, ui::TCN_SELCHANGE, [this](ui::Notify&) {
    OnSlotTabChange();
    return 0;
  });
  On(IDC_FRAME_TABS, ui::NM_RCLICK, [this](ui::Notify&) {
    OnFrameMenu();
    return 0;
  });
  On(IDC_SLOT_TABS, ui::NM_RCLICK, [this](ui::Notify&) {
    OnSlotMenu();
    return 0;
  });
  OnClicked(IDC_EMISSION, [this] { OnDirection(true); });
  OnClicked(IDC_RECEPTION, [this] { OnDirection(false); });
  OnClicked(IDC_EXTENDED, [this] { OnWidthClicked(); });

  FillEmissionCandidates();
  FillReceptionCandidates();
  FillBusTypeList();
  FillFrameCountList();
  FillSlotCountList();
  FillPositionLists();
  UpdateFrameTabs();
  ShowFrame();
  int32_t announcement = 0;
  if (session->checkState == fw::CHECK_UNKNOWN_FORMAT)
    announcement = IDS_CONFIGURATION_CANCELED;
  else if (variablesReplaced == 1)
    announcement = IDS_CONFIGURATION_MODIFIED;
  if (announcement != 0)
    session->ShowBox(title + u"\n" + fw::LoadResString(announcement), ui::Icon::Warning, ui::Buttons::Ok,
                     fw::BoxHead::None);
  return true;
}

void CCanFrameEditor::FillEmissionCandidates() {
  const uint32_t offered = uint32_t(session->selMask | session->infMask | session->rmeMask);
  fw::CollectScaleCandidates(*session, {offered, 0}, true, emissionCandidates);
}

void CCanFrameEditor::FillReceptionCandidates() {
  std::vector<std::string> names;
  for (std::size_t i = 0;; ++i) {
    std::string name = session->GetVariableName(i);
    if (name.empty()) break;
    names.push_back(std::move(name));
  }
  fw::CollectScaleCandidates(*session, {uint32_t(session->selMask), 0}, true, names, receptionCandidates);
}

void CCanFrameEditor::FillBusTypeList() {
  ui::Combo list(Item(IDC_BUS_LIST));
  list.Reset();
  busSelection = 0;
  list.Add(fw::LoadResString(IDS_BUS_NOT_ACTIVATED));
  const uint16_t bus = table.size() > 1 ? table[1] : 0;
  for (const BusTypeRow& item : BusTypeRows()) {
    if ((limits[kLimBusTypes] & item.bus) == 0) continue;
    const int32_t index = list.Add(fw::LoadResString(item.text));
    if (bus == item.bus) busSelection = index;
  }
  list.SetCurSel(busSelection);
}

void CCanFrameEditor::FillFrameCountList() {
  const int32_t count = int32_t(std::max<std::size_t>(MaxFrames(), frames.size()));
  if (count == frameCountItems) return;
  frameCountItems = count;
  ui::Combo list(Item(IDC_FRAME_COUNT));
  list.Reset();
  AddNumbers(list, 0, uint32_t(count));
  list.SetCurSel(int32_t(frames.size()));
}

void CCanFrameEditor::FillSlotCountList() {
  ui::Combo list(Item(IDC_SLOT_COUNT));
  list.Reset();
  AddNumbers(list, 0, uint32_t(kMaxSlots));
  list.SetCurSel(currentSlot == -1 || !HasFrame() ? 0 : int32_t(SlotCountOf(Frame())));
}

void CCanFrameEditor::FillPositionLists() {
  for (const int32_t id : {IDC_LSB_LIST, IDC_MSB_LIST}) {
    ui::Combo list(Item(id));
    list.Reset();
    list.Add(fw::LoadResString(IDS_NOT_USED));
    AddNumbers(list, 1, 8);
    list.SetCurSel(0);
  }
}

void CCanFrameEditor::UpdateFrameTabs() {
  ui::Tab tabs(Item(IDC_FRAME_TABS));
  if (std::size_t(tabs.Count()) > frames.size()) tabs.DeleteAll();
  for (std::size_t i = std::size_t(tabs.Count()); i < frames.size(); ++i)
    tabs.Insert(int32_t(i), NumberedTab(IDS_FRAME_HEADING, i));
}

void CCanFrameEditor::UpdateSlotTabs() {
  ui::Tab tabs(Item(IDC_SLOT_TABS));
  const std::size_t slots = HasFrame() ? SlotCountOf(Frame()) : 0;
  for (std::size_t i = std::size_t(tabs.Count()); i < slots; ++i)
    tabs.Insert(int32_t(i), NumberedTab(IDS_SLOT_HEADING, i));
  while (std::size_t(tabs.Count()) > slots) tabs.Delete(tabs.Count() - 1);
}

void CCanFrameEditor::ShowFrameControls(bool show) {
  for (const int32_t id : kFrameControls) Item(id).Show(show);
}

void CCanFrameEditor::ShowSlotControls(bool show) {
  for (const int32_t id : kSlotControls) Item(id).Show(show);
  for (const int32_t id : kValueControls) Item(id).Show(show && ValueShown());
}

bool CCanFrameEditor::ValueShown() const {
  return HasFrame() && IsEmissionFrame(frames[std::size_t(currentFrame)]) == (slotSelection == 0);
}

void CCanFrameEditor::ShowSlotControlsOfFrame() {
  ShowSlotControls(HasFrame() && SlotCountOf(Frame()) > 0);
}

void CCanFrameEditor::ShowFrame() {
  ShowFrameControls(false);
  ShowSlotControls(false);
  Item(IDC_FRAME_COUNT).Show(busSelection != 0);
  Item(IDC_FRAME_COUNT_LABEL).Show(busSelection != 0);
  if (!HasFrame()) {
    currentSlot = -1;
    return;
  }
  ui::Tab(Item(IDC_FRAME_TABS)).SetCurSel(currentFrame);
  const FrameWords& f = Frame();
  const uint32_t id = uint32_t(f[kFrameIdHigh] & CAN_ID_HIGH_BITS) << 16 | f[kFrameIdLow];
  const bool extended = IsExtendedFrame(f);
  Item(IDC_IDENTIFIER).SetText(FormatW(extended ? "%.8X" : "%.3X", id));
  ui::Button(Item(IDC_EXTENDED)).SetCheck(extended ? 1 : 0);
  Item(IDC_PERIOD).SetText(FormatW("%u", uint32_t(f[kFramePeriod])));
  const bool emission = IsEmissionFrame(f);
  ui::Button(Item(IDC_EMISSION)).SetCheck(emission ? 1 : 0);
  ui::Button(Item(IDC_RECEPTION)).SetCheck(emission ? 0 : 1);
  Item(IDC_PERIOD_LABEL).SetText(fw::LoadResString(emission ? IDS_EMISSION_PERIOD : IDS_RECEPTION_PERIOD));
  Item(IDC_VALUE_LABEL).SetText(fw::LoadResString(emission ? IDS_CONSTANT_VALUE : IDS_RECEPTION_VALUE));
  const std::size_t slots = SlotCountOf(f);
  ui::Combo(Item(IDC_SLOT_COUNT)).SetCurSel(int32_t(slots));
  UpdateSlotTabs();
  currentSlot = slots > 0 ? 0 : -1;
  ShowSlot();
  ShowFrameControls(true);
  ShowSlotControlsOfFrame();
}

void CCanFrameEditor::ShowSlot() {
  if (!HasSlot()) return;
  ui::Tab(Item(IDC_SLOT_TABS)).SetCurSel(currentSlot);
  FillVariableList();
  const FrameWords& f = Frame();
  const std::size_t k = std::size_t(currentSlot);
  if (ValueShown()) Item(IDC_VALUE).SetText(FormatW("%u", uint32_t(f[SlotWordAt(k, kSlotValue)])));
  RedrawSlot();
}

void CCanFrameEditor::RedrawSlot() {
  if (!HasSlot()) return;
  const uint16_t position = Frame()[SlotWordAt(std::size_t(currentSlot), kSlotPosition)];
  ui::Combo(Item(IDC_LSB_LIST)).SetCurSel(PositionItem(position & 0xFF));
  ui::Combo(Item(IDC_MSB_LIST)).SetCurSel(PositionItem(position >> 8));
}

void CCanFrameEditor::FillVariableList() {
  ui::Combo list(Item(IDC_VARIABLE_LIST));
  list.Reset();
  const FrameWords& f = Frame();
  const std::size_t k = std::size_t(currentSlot);
  const uint16_t high = f[SlotWordAt(k, kSlotIdHigh)];
  std::string name;
  if (high != 0xFFFF) session->GetDataNameById(int32_t(uint32_t(high) << 16 | f[SlotWordAt(k, kSlotIdLow)]), name);
  const bool emission = IsEmissionFrame(f);
  const std::vector<std::string>& candidates = emission ? emissionCandidates : receptionCandidates;
  const std::string first = fw::LoadResStringA(emission ? IDS_FIXED_VALUE : IDS_NO_DATA);
  for (const std::string& row : fw::ScaleRowLabels(*session, candidates, first))
    list.Add(plat::text::Widen1252(row));
  const int32_t found = name.empty() ? -1 : fw::FindNameIndex(candidates, name);
  slotSelection = found + 1;
  list.SetCurSel(slotSelection);
}

// ---- Handlers ----

void CCanFrameEditor::OnBusChosen() {
  busSelection = ui::Combo(Item(IDC_BUS_LIST)).GetCurSel();
  if (busSelection == 0) {
    frames.clear();
    currentFrame = -1;
    ui::Combo(Item(IDC_FRAME_COUNT)).SetCurSel(0);
  }
  FillFrameCountList();
  UpdateFrameTabs();
  ShowFrame();
}

void CCanFrameEditor::OnFrameCountChosen() {
  ui::Combo list(Item(IDC_FRAME_COUNT));
  const std::size_t count = std::size_t(std::max(0, list.GetCurSel()));
  const std::size_t had = frames.size();
  // Only redrawn when the frame on display changes.
  auto redraw = [this](bool moved) {
    if (moved) {
      UpdateFrameTabs();
      ShowFrame();
      return;
    }
    ShowFrameControls(false);
    ShowSlotControls(false);
    UpdateFrameTabs();
    ShowFrameControls(HasFrame());
    ShowSlotControlsOfFrame();
  };
  if (count > MaxFrames()) {
    list.SetCurSel(int32_t(had));
    session->ShowMessage(session->variant.tooManyFramesId, ui::Icon::Error, ui::Buttons::Ok, fw::BoxHead::None);
  } else if (count > had) {
    while (frames.size() < count) frames.push_back(NewFrame());
    const bool none = currentFrame == -1;
    if (none) currentFrame = int32_t(count) - 1;
    redraw(none);
  } else if (count < had) {
    frames.resize(count);
    const bool gone = currentFrame >= int32_t(count);
    if (gone) currentFrame = int32_t(count) - 1;
    redraw(gone);
  }
  FillFrameCountList();
}

void CCanFrameEditor::OnSlotCountChosen() {
  if (!HasFrame()) return;
  const std::size_t count = std::size_t(std::max(0, ui::Combo(Item(IDC_SLOT_COUNT)).GetCurSel()));
  SetSlotCount(Frame(), count);
  if (currentSlot >= int32_t(count) || currentSlot == -1) {
    currentSlot = int32_t(count) - 1;
    UpdateSlotTabs();
    ShowSlotControls(false);
    ShowSlot();
  } else {
    ShowSlotControls(false);
    UpdateSlotTabs();
  }
  ShowSlotControlsOfFrame();
}

void CCanFrameEditor::OnVariableChosen() {
  if (!HasSlot()) return;
  slotSelection = ui::Combo(Item(IDC_VARIABLE_LIST)).GetCurSel();
  uint16_t& value = Frame()[SlotWordAt(std::size_t(currentSlot), kSlotValue)];
  if (!ValueShown()) {
    value = 0;
  } else {
    Item(IDC_VALUE).SetText(FormatW("%u", uint32_t(value)));
  }
  for (const int32_t id : kValueControls) Item(id).Show(ValueShown());
}

void CCanFrameEditor::OnPositionChosen(bool msb) {
  if (!HasSlot()) return;
  const int32_t item = ui::Combo(Item(msb ? IDC_MSB_LIST : IDC_LSB_LIST)).GetCurSel();
  const uint16_t half = item <= 0 ? CAN_BYTE_NONE : uint16_t(item - 1);
  uint16_t& position = Frame()[SlotWordAt(std::size_t(currentSlot), kSlotPosition)];
  position = msb ? uint16_t((position & 0x00FF) | half << 8) : uint16_t((position & 0xFF00) | half);
}

bool CCanFrameEditor::Leaves(int32_t (CCanFrameEditor::*validate)(), const std::function<void()>& undo) {
  UpdateData(true);
  const int32_t code = (this->*validate)();
  if (code == kFrameAccepted) return true;
  if (undo) undo();
  ShowValidationError(code);
  return false;
}

void CCanFrameEditor::OnFrameTabChange() {
  ui::Tab tabs(Item(IDC_FRAME_TABS));
  const int32_t chosen = tabs.GetCurSel();
  if (chosen == currentFrame) return;
  if (!Leaves(&CCanFrameEditor::ValidateFrame, [&] { tabs.SetCurSel(currentFrame); })) return;
  currentFrame = chosen;
  ShowFrame();
}

void CCanFrameEditor::OnSlotTabChange() {
  ui::Tab tabs(Item(IDC_SLOT_TABS));
  const int32_t chosen = tabs.GetCurSel();
  if (chosen == currentSlot) return;
  if (!Leaves(&CCanFrameEditor::StoreSlot, [&] { tabs.SetCurSel(currentSlot); })) return;
  currentSlot = chosen;
  ShowSlotControls(false);
  ShowSlot();
  ShowSlotControlsOfFrame();
}

int32_t CCanFrameEditor::TabUnderMessage(int32_t tabId) {
  ui::Wnd& tab = Item(tabId);
  return ui::Tab(tab).HitTest(tab.ScreenToClient(ui::MessagePos()));
}

void CCanFrameEditor::OnFrameMenu() {
  const int32_t k = TabUnderMessage(IDC_FRAME_TABS);
  if (k < 0 || std::size_t(k) >= frames.size() || !Leaves(&CCanFrameEditor::ValidateFrame)) return;
  ui::Menu menu;
  if (frames.size() < MaxFrames()) {
    menu.AppendItem(IDS_INSERT_FRAME_BEFORE, fw::LoadResString(IDS_INSERT_FRAME_BEFORE));
    menu.AppendItem(IDS_INSERT_FRAME_BEHIND, fw::LoadResString(IDS_INSERT_FRAME_BEHIND));
  }
  menu.AppendItem(IDS_SUPPRESS_FRAME, fw::LoadResString(IDS_SUPPRESS_FRAME));
  const int32_t command = menu.TrackReturnCmd(ui::MessagePos(), plat::App::MainWindow());
  const auto at = frames.begin() + k;
  if (command == IDS_INSERT_FRAME_BEHIND || command == IDS_INSERT_FRAME_BEFORE) {
    const bool behind = command == IDS_INSERT_FRAME_BEHIND;
    frames.insert(behind ? at + 1 : at, NewFrame());
    currentFrame = behind ? k + 1 : k;
    UpdateFrameTabs();
    ShowFrame();
  } else if (command == IDS_SUPPRESS_FRAME) {
    frames.erase(at);
    if (currentFrame >= int32_t(frames.size())) currentFrame = int32_t(frames.size()) - 1;
    FillFrameCountList();
    UpdateFrameTabs();
    ShowFrame();
  }
  ui::Combo(Item(IDC_FRAME_COUNT)).SetCurSel(int32_t(frames.size()));
  menu.Destroy();
}

void CCanFrameEditor::OnSlotMenu() {
  if (!HasFrame()) return;
  FrameWords& f = Frame();
  const int32_t b = TabUnderMessage(IDC_SLOT_TABS);
  if (b < 0 || std::size_t(b) >= SlotCountOf(f) || !Leaves(&CCanFrameEditor::StoreSlot)) return;
  ui::Menu menu;
  if (SlotCountOf(f) < kMaxSlots) {
    menu.AppendItem(IDS_INSERT_DATA_BEFORE, fw::LoadResString(IDS_INSERT_DATA_BEFORE));
    menu.AppendItem(IDS_INSERT_DATA_BEHIND, fw::LoadResString(IDS_INSERT_DATA_BEHIND));
  }
  menu.AppendItem(IDS_SUPPRESS_DATA, fw::LoadResString(IDS_SUPPRESS_DATA));
  const int32_t command = menu.TrackReturnCmd(ui::MessagePos(), plat::App::MainWindow());
  bool changed = true;
  if (command == IDS_INSERT_DATA_BEHIND) {
    InsertSlotBehind(f, std::size_t(b));
    currentSlot = b + 1;
  } else if (command == IDS_INSERT_DATA_BEFORE) {
    InsertSlotBefore(f, std::size_t(b));
    currentSlot = b;
  } else if (command == IDS_SUPPRESS_DATA) {
    SuppressSlot(f, std::size_t(b));
    if (currentSlot >= int32_t(SlotCountOf(f))) currentSlot = int32_t(SlotCountOf(f)) - 1;
  } else {
    changed = false;
  }
  if (changed) {
    UpdateSlotTabs();
    ShowSlotControls(false);
    ShowSlot();
    ShowSlotControlsOfFrame();
  }
  ui::Combo(Item(IDC_SLOT_COUNT)).SetCurSel(int32_t(SlotCountOf(f)));
  menu.Destroy();
}

void CCanFrameEditor::OnDirection(bool emission) {
  if (!HasFrame()) return;
  UpdateData(true);
  FrameWords& f = Frame();
  ClearSlots(f);
  f[kFramePeriod] = emission ? 10 : 0;
  uint32_t id = 0;
  if (IdentifierInWidth(f, id)) {
    f[kFrameIdLow] = uint16_t(id & 0xFFFF);
    f[kFrameIdHigh] = uint16_t((id >> 16) | (emission ? CAN_FRAME_EMISSION : 0) | (f[kFrameIdHigh] & CAN_ID_29BIT));
  } else if (emission) {
    f[kFrameIdHigh] = uint16_t(f[kFrameIdHigh] | CAN_FRAME_EMISSION);
  } else {
    f[kFrameIdHigh] = uint16_t(f[kFrameIdHigh] & ~CAN_FRAME_EMISSION);
  }
  ShowFrame();
}

void CCanFrameEditor::OnWidthClicked() {
  if (!HasFrame()) return;
  FrameWords& f = Frame();
  const bool extended = ui::Button(Item(IDC_EXTENDED)).GetCheck() != 0;
  f[kFrameIdHigh] = uint16_t(extended ? f[kFrameIdHigh] | CAN_ID_29BIT : f[kFrameIdHigh] & ~CAN_ID_29BIT);
  UpdateData(true);
  int32_t id = 0;
  if (plat::text::ParseIntEx(u"0x" + identifierText, id))
    Item(IDC_IDENTIFIER).SetText(FormatW(extended ? "%.8X" : "%.3X", uint32_t(id)));
}

bool CCanFrameEditor::OnHelp(const ui::HelpInfo& info) {
  int32_t text = kHelp.TextOf(info.ctrlId);
  if (info.ctrlId == IDC_PERIOD || info.ctrlId == IDC_PERIOD_LABEL)
    text = HasFrame() && !IsEmissionFrame(Frame()) ? kReceptionPeriodHelp : kEmissionPeriodHelp;
  if (text == 0) return false;
  ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

}  // namespace auxcan
