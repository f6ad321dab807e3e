#include "knk_dialog.h"

#include "fw/messages.h"
#include "knk_ids.h"
#include "knk_pages.h"
#include "knk_session.h"
#include "knk_units.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/notify.h"

namespace tqzknk {
namespace {

namespace ui = plat::ui;

constexpr int32_t kPages = 3;

// The help text of a control of the dialog or its pages; 0 for none.
int32_t HelpTextOf(int32_t id) {
  struct Range {
    int32_t first, last, text;
  };
  static constexpr Range kRanges[] = {
      {1026, 1050, IDS_HELP_CHANNELS},   {1051, 1090, IDS_HELP_CYLINDERS}, {1096, 1104, IDS_HELP_CYLINDERS},
      {1093, 1093, IDS_HELP_START_STOP}, {1094, 1094, IDS_HELP_AUTOMATIC}, {1095, 1095, IDS_HELP_SEND},
      {1105, 1108, IDS_HELP_THRESHOLD},  {1109, 1114, IDS_HELP_FREQUENCY}, {1116, 1120, IDS_HELP_ANGLE},
      {1121, 1123, IDS_HELP_FAULT},
  };
  for (const Range& r : kRanges)
    if (id >= r.first && id <= r.last) return r.text;
  return 0;
}

}  // namespace

CZelCalKnkDialog::CZelCalKnkDialog(const void* parent, CKnkSession& owner, std::u16string title_,
                                   const std::vector<uint16_t>& table)
    : ScrollableDialog(IDD_KNOCK, parent), session(&owner), title(std::move(title_)),
      cylinderCount(owner.cylinderCount), knockTable(table) {
  // A table the check could not use, or of another size, gives way to the default one.
  if (owner.knockState == fw::CHECK_UNKNOWN_FORMAT || knockTable.size() != kKnockTableWords)
    knockTable = DefaultKnockTable();
  SanitiseForDialog(knockTable, cylinderCount);
  detectionAtOpen = knockTable[kThresholdWord] != 0 ? 1 : 0;
  liveMachine = owner.index >= fw::kFirstLiveHandle ? 1 : 0;
  frequencyAtOpen = knockTable[kFrequencyWord];
  sensorMaskAtOpen = knockTable[kSensor2Word];
}

CZelCalKnkDialog::~CZelCalKnkDialog() = default;

bool CZelCalKnkDialog::StillOpen() const { return !Ended() && (session->flags & fw::SES_ACTION) != 0; }

bool CZelCalKnkDialog::OnInitDialog() {
  ScrollableDialog::OnInitDialog();
  SetWindowText(title);
  ui::Tab tabs(Item(IDC_PAGE_TABS));
  tabs.Insert(0, fw::LoadResString(IDS_TAB_CONFIGURATION));
  tabs.Insert(1, fw::LoadResString(IDS_TAB_CHANNELS));
  tabs.Insert(2, fw::LoadResString(IDS_TAB_CYLINDERS));
  currentPage = -1;
  On(IDC_PAGE_TABS, ui::TCN_SELCHANGING, [this](ui::Notify&) { return idle == 0 ? 1 : 0; });
  On(IDC_PAGE_TABS, ui::TCN_SELCHANGE, [this](ui::Notify&) {
    const int32_t page = ui::Tab(Item(IDC_PAGE_TABS)).GetCurSel();
    if (page != currentPage) SelectPage(page);
    return 0;
  });

  configurationPage_ = std::make_unique<CZelCalCnf>(*this);
  if (!configurationPage_->Create(*this)) configurationPage_.reset();
  channelsPage_ = std::make_unique<CZelCalChn>(*this);
  if (!channelsPage_->Create(*this)) channelsPage_.reset();
  levelPage_ = std::make_unique<CZelCalCyl>(*this);
  if (!levelPage_->Create(*this)) levelPage_.reset();
  if (!configurationPage_ || !channelsPage_ || !levelPage_) {
    // About the dialog itself, not about the machine.
    ui::MessageBox(GetWnd(), fw::LoadResString(IDS_NO_PAGES), ui::Icon::Error, ui::Buttons::Ok);
    EndDialog(ui::IDCANCEL);
    return true;
  }
  const ui::Rect place = Item(IDC_PAGE_PLACE).WindowRect();
  for (ui::Dialog* page : {static_cast<ui::Dialog*>(configurationPage_.get()),
                           static_cast<ui::Dialog*>(channelsPage_.get()), static_cast<ui::Dialog*>(levelPage_.get())})
    page->GetWnd()->Move(place);
  tabs.SetCurSel(0);
  SelectPage(0);
  return true;
}

void CZelCalKnkDialog::SelectPage(int32_t page) {
  if (page < 0 || page >= kPages || !configurationPage_ || !channelsPage_ || !levelPage_) return;
  currentPage = page;
  int32_t note = IDS_NOTE_CONFIGURATION;
  if (page == 1) {
    channelsPage_->Refresh();
    note = IDS_NOTE_CHANNELS;
  } else if (page == 2) {
    levelPage_->Refresh(false);
    note = IDS_NOTE_CYLINDERS;
  }
  configurationPage_->GetWnd()->Show(page == 0);
  channelsPage_->GetWnd()->Show(page == 1);
  levelPage_->GetWnd()->Show(page == 2);
  Item(IDC_NOTE).SetText(fw::LoadResString(note));
}

bool CZelCalKnkDialog::ValidateTable() {
  const std::vector<int32_t> findings = KnockTableFindings(knockTable, session->cylinderCount);
  session->ShowKnockFindings(findings);
  return findings.empty();
}

void CZelCalKnkDialog::OnOK() {
  if (idle == 0 || !ValidateTable()) return;
  if (Threshold(knockTable[kThresholdWord]) == 0) ResetUnusedWords(knockTable);
  session->StoreEditedTable(knockTable);
  // A box of a failed write may have let the host end the dialog already.
  if (!Ended()) EndDialog(ui::IDOK);
}

void CZelCalKnkDialog::OnDestroy() {
  for (ui::Dialog* page : {static_cast<ui::Dialog*>(configurationPage_.get()),
                           static_cast<ui::Dialog*>(channelsPage_.get()), static_cast<ui::Dialog*>(levelPage_.get())})
    if (page) page->DestroyWindow();
  configurationPage_.reset();
  channelsPage_.reset();
  levelPage_.reset();
  ScrollableDialog::OnDestroy();
}

bool CZelCalKnkDialog::OnHelp(const ui::HelpInfo& info) {
  const int32_t text = HelpTextOf(info.ctrlId);
  if (text == 0) return false;
  ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

}  // namespace tqzknk
