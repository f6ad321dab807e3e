#include "lst_dialog.h"

#include <utility>

#include "eta_ids.h"
#include "eta_session.h"
#include "fw/list_repaint.h"
#include "fw/messages.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/styles.h"

namespace etak7q {

namespace ui = plat::ui;

namespace {

constexpr uint32_t kListExStyle = ui::LVS_EX_GRIDLINES | ui::LVS_EX_FULLROWSELECT | ui::LVS_EX_ONECLICKACTIVATE;
constexpr int32_t kTypeWidth = 70;
constexpr int32_t kNameWidth = 250;
constexpr int32_t kCommentWidth = 2000;

constexpr int32_t kVariable = 0;
constexpr int32_t kMap = 2;
// The data class of the document's own tunable data.
constexpr uint32_t kTunableClass = 1;

}  // namespace

CZelCalLstDialog::CZelCalLstDialog(const void* owner, CEtaSession& session, std::u16string title)
    : Dialog(IDD_LST, owner), session_(session), title_(std::move(title)) {
  fw::RepaintListAfterScroll(*this, IDC_LST_LIST, session_);
}

bool CZelCalLstDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  ui::ListView list(Item(IDC_LST_LIST));
  list.SetExStyle(kListExStyle);
  list.InsertColumn(0, fw::LoadResString(IDS_COLUMN_TYPE), ui::LVCFMT_LEFT, kTypeWidth);
  list.InsertColumn(1, fw::LoadResString(IDS_COLUMN_NAME), ui::LVCFMT_LEFT, kNameWidth);
  list.InsertColumn(2, fw::LoadResString(IDS_COLUMN_COMMENT), ui::LVCFMT_LEFT, kCommentWidth);
  FillList();
  return true;
}

bool CZelCalLstDialog::Tunable(const std::string& name) {
  int32_t kind = -1;
  if (!session_.ReadDataKind(name, kind) || (kind != kVariable && kind != kMap)) return false;
  int32_t available = 0, listable = 0, watched = 0, attr = 0, id = 0;
  if (!session_.ReadDataAvailable(name, available) || available == 0) return false;
  if (!session_.ReadDataListable(name, listable) || listable == 0) return false;
  if (!session_.ReadDataWatchB(name, watched) || watched == 0) return false;
  if (!session_.ReadDataAttr28(name, attr) || attr == 0) return false;
  return session_.GetDataId(name, id) && (uint32_t(id) >> 16) == kTunableClass;
}

void CZelCalLstDialog::CollectNames() {
  names_.clear();
  std::vector<std::string> all;
  if (!session_.ListDataNames(all)) return;
  for (const std::string& name : all)
    if (Tunable(name)) names_.push_back(name);
}

void CZelCalLstDialog::FillList() {
  CollectNames();
  ui::ListView(Item(IDC_LST_LIST)).DeleteAll();
  int32_t row = 0;
  AddRowsOfKind(kMap, IDS_KIND_MAP, row);
  AddRowsOfKind(kVariable, IDS_KIND_VARIABLE, row);
}

void CZelCalLstDialog::AddRowsOfKind(int32_t kind, int32_t kindId, int32_t& row) {
  ui::ListView list(Item(IDC_LST_LIST));
  for (const std::string& name : names_) {
    int32_t k = -1;
    if (!session_.ReadDataKind(name, k) || k != kind) continue;
    // A label or comment that cannot be read leaves its cell empty (its box has been shown).
    std::string label, comment;
    session_.ReadLabelText(name, label);
    session_.ReadCommentText(name, comment);
    const int32_t at = list.InsertItem(row++, fw::LoadResString(kindId));
    list.SetItemText(at, 1, plat::text::Widen1252(label));
    list.SetItemText(at, 2, plat::text::Widen1252(comment));
  }
}

}  // namespace etak7q
