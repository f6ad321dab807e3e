#include "eta_dialog.h"

#include <utility>

#include "eta_ids.h"
#include "eta_session.h"
#include "fw/messages.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/styles.h"

namespace etak7q {

namespace ui = plat::ui;

namespace {

constexpr uint32_t kListExStyle = ui::LVS_EX_FULLROWSELECT | ui::LVS_EX_ONECLICKACTIVATE;
constexpr int32_t kLabelWidth = 300;
constexpr int32_t kValueWidth = 1000;

}  // namespace

std::u16string Decimal(uint32_t value) { return plat::text::Widen1252(plat::text::FormatA("%u", value)); }

CZelCalEtaDialog::CZelCalEtaDialog(const void* owner, CEtaSession& session, std::u16string title)
    : Dialog(IDD_ETA, owner), session_(session), title_(std::move(title)) {}

bool CZelCalEtaDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  ui::ListView list(Item(IDC_ETA_LIST));
  list.SetExStyle(kListExStyle);
  list.InsertColumn(0, u"", ui::LVCFMT_LEFT, kLabelWidth);
  list.InsertColumn(1, u"", ui::LVCFMT_LEFT, kValueWidth);
  FillList();
  return true;
}

void CZelCalEtaDialog::FillList() {
  row_ = 0;
  inputs_.reset();
  ui::ListView(Item(IDC_ETA_LIST)).DeleteAll();
  AddCylinderRows();
  AddFlywheelRows();
  AddRpmSensorRows();
  AddLoadRows();
  AddInjectorRows();
  AddLimiterRows();
  AddGearboxRows();
  AddFuelAndCamshaftRows();
  AddRegenerationRows();
  AddRevCounterRows();
  AddCommandRows();
}

void CZelCalEtaDialog::AddRow(const std::u16string& label, const std::u16string& value) {
  ui::ListView list(Item(IDC_ETA_LIST));
  const int32_t at = list.InsertItem(row_, label);
  list.SetItemText(at, 1, value);
  ++row_;
}

void CZelCalEtaDialog::AddRow(int32_t labelId, const std::u16string& value) {
  AddRow(fw::LoadResString(labelId), value);
}

void CZelCalEtaDialog::AddLabelRow(const std::u16string& label) {
  ui::ListView(Item(IDC_ETA_LIST)).InsertItem(row_, label);
  ++row_;
}

void CZelCalEtaDialog::AddBlankRow() { AddRow(u"", u""); }

const std::vector<NamedInput>& CZelCalEtaDialog::Inputs() {
  if (!inputs_) inputs_ = NamedInputs(session_, session_.sensorTable);
  return *inputs_;
}

bool CZelCalEtaDialog::ReadTable(const std::string& name, std::size_t count, std::vector<uint16_t>& words) {
  return session_.DataExists(name) && ReadExactly(name, count, words);
}

bool CZelCalEtaDialog::ReadOwnedTable(const std::string& name, std::size_t count, std::vector<uint16_t>& words) {
  return session_.DataExists(name) && session_.GetDataAccess(name, true) == 1 && ReadExactly(name, count, words);
}

bool CZelCalEtaDialog::ReadExactly(const std::string& name, std::size_t count, std::vector<uint16_t>& words) {
  std::vector<uint16_t> read;
  if (!session_.ReadWordTable(name, read) || read.size() != count) return false;
  words = std::move(read);
  return true;
}

}  // namespace etak7q
