#include "can_bus_dialog.h"

#include "can_ids.h"
#include "can_session.h"
#include "can_tables.h"
#include "fw/messages.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "plat/ui/msgbox.h"

namespace auxcan {
namespace {

namespace ui = plat::ui;

// The dash-board types, in the list's order.
struct DashBoardType {
  int32_t text;
  uint16_t bus;
};
constexpr DashBoardType kDashBoardTypes[] = {{IDS_BUS_QUOREX, CAN_BUS_QUOREX},
                                             {IDS_BUS_PELVOR, CAN_BUS_PELVOR},
                                             {IDS_BUS_EXTENSION, CAN_BUS_EXTENSION},
                                             {IDS_BUS_REDUCED_EXTENSION, CAN_BUS_REDUCED_EXTENSION}};

// The bus is off or runs a dash-board type of this bus.
bool DashBoardOrOff(uint16_t bus, uint16_t busBits) {
  if (bus == CAN_BUS_NOT_ACTIVATED) return true;
  for (const DashBoardType& t : kDashBoardTypes)
    if (bus == t.bus) return (busBits & bus) != 0;
  return false;
}

}  // namespace

CCanBusTypeDialog::CCanBusTypeDialog(const void* owner, CCanSession& session_, std::u16string title_,
                                     const std::vector<uint16_t>& busLimits, const std::vector<uint16_t>& frameTable)
    : Dialog(session_.variant.busEditorTemplate, owner), session(&session_), title(std::move(title_)),
      limits(busLimits), table(frameTable) {
  limits.resize(4, 0);
  if (session->checkState != fw::CHECK_OK) table = EmptyFrameTable(limits[kLimMaskType]);
  // A table shorter than its empty form is not edited: the check may be older than the table.
  CanFrameTable regions;
  if (table.size() >= 5) {
    regions.indexCount = table[1];
    if (regions.MaskCountAt() < table.size()) regions.maskCount = table[regions.MaskCountAt()];
    editable = table[1] == 0 && table[3] == 0 && DashBoardOrOff(table[4], session->variant.allowedBusBits) ? 1 : 0;
  }
  if (regions.BusTypeAt() < table.size()) busWordPosition = int32_t(regions.BusTypeAt());
}

bool CCanBusTypeDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  Item(IDC_RESTRICTED_NOTE).SetText(fw::LoadResString(editable ? IDS_BUS_EDITOR_NOTE : IDS_BUS_EDITOR_LOCKED));
  On(IDC_RESTRICTED_BUS_LIST, ui::CBN_CLOSEUP, [this](ui::Notify&) {
    ui::Combo(Item(IDC_RESTRICTED_BUS_LIST)).SetCurSel(selection);
    return 0;
  });
  On(IDC_RESTRICTED_BUS_LIST, ui::CBN_SELENDOK, [this](ui::Notify&) {
    selection = ui::Combo(Item(IDC_RESTRICTED_BUS_LIST)).GetCurSel();
    return 0;
  });
  FillBusTypeList();
  if (session->checkState != fw::CHECK_OK)
    session->ShowBox(title + u"\n" + fw::LoadResString(IDS_CONFIGURATION_CANCELED), ui::Icon::Warning,
                     ui::Buttons::Ok, fw::BoxHead::None);
  return true;
}

void CCanBusTypeDialog::FillBusTypeList() {
  ui::Combo list(Item(IDC_RESTRICTED_BUS_LIST));
  list.Reset();
  itemBits.clear();
  selection = 0;
  if (editable) {
    list.Add(fw::LoadResString(IDS_BUS_NOT_ACTIVATED));
    itemBits.push_back(CAN_BUS_NOT_ACTIVATED);
    for (const DashBoardType& t : kDashBoardTypes) {
      if ((limits[kLimBusTypes] & session->variant.allowedBusBits & t.bus) == 0) continue;
      const int32_t index = list.Add(fw::LoadResString(t.text));
      itemBits.push_back(t.bus);
      if (table[std::size_t(busWordPosition)] == t.bus) selection = index;
    }
  } else {
    list.Add(u"");
    itemBits.push_back(-1);
    list.Window().Enable(false);
  }
  list.SetCurSel(selection);
}

void CCanBusTypeDialog::OnOK() {
  if (editable && selection >= 0 && std::size_t(selection) < itemBits.size())
    table[std::size_t(busWordPosition)] = uint16_t(itemBits[std::size_t(selection)]);
  session->StoreFrameTable(table);
  EndDialog(ui::IDOK);
}

bool CCanBusTypeDialog::OnHelp(const ui::HelpInfo& info) {
  if (info.ctrlId != IDC_RESTRICTED_GROUP && info.ctrlId != IDC_RESTRICTED_BUS_LIST &&
      info.ctrlId != IDC_RESTRICTED_BUS_LABEL)
    return false;
  ui::HelpPopup(GetWnd(), fw::LoadResString(editable ? IDS_BUS_HELP : IDS_BUS_LOCKED_HELP), info.mousePos);
  return true;
}

}  // namespace auxcan
