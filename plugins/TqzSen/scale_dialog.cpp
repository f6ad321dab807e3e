// The lines scale variable dialog of a conversion map. The list is rebuilt at every opening from
// the document, so that a variable added since the RUN is offered.
#include "scale_dialog.h"

#include <utility>

#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "inputs_layout.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/notify.h"
#include "sen_messages.h"
#include "sen_session.h"

namespace tqzsen {

namespace {

std::size_t ScaleWordOf(const CSenSession& session, int32_t input) {
  return std::size_t(session.recordBase) + kConfigRecordWords * std::size_t(input) + kConfigScaleLow;
}

// The table a MOD dialog edits: the stored one when it was valid, else a new one without variable.
std::vector<uint16_t> AverageTableOf(const SenInput& input) {
  if (input.averageState == fw::CHECK_OK) return input.averageConfig;
  return {uint16_t(2 * kAverageConfigWords), 1, 2, 0, 0xFFFF};
}

}  // namespace

CZelCalScaleDialog::CZelCalScaleDialog(CSenSession& session, std::u16string title, std::vector<uint16_t> table,
                                       std::size_t idWord, const std::string& map)
    : plat::ui::Dialog(IDD_SCALE), session_(session), title_(std::move(title)), table_(std::move(table)),
      idWord_(idWord) {
  if (idWord_ + 1 < table_.size()) currentId_ = IdOfWords(table_[idWord_], table_[idWord_ + 1]);
  if (currentId_ == -1 || !session_.GetDataNameById(currentId_, currentName_)) {
    currentName_ = plat::text::Narrow1252(NoData());
    currentId_ = -1;
  }
  horizontalText_ = NoData();
  int32_t horizontal = -1;
  std::string name, label;
  if (session_.GetMapHorizontalInput(map, horizontal) && horizontal != -1 &&
      session_.GetDataNameById(horizontal, name) && session_.ReadLabelText(name, label))
    horizontalText_ = plat::text::Widen1252(label);
}

std::u16string CZelCalScaleDialog::NoData() const { return fw::LoadResString(IDS_NO_DATA); }

bool CZelCalScaleDialog::OnInitDialog() {
  plat::ui::Dialog::OnInitDialog();
  SetWindowText(title_);
  if (cancelDisabled_) Item(plat::ui::IDCANCEL).Enable(false);
  const uint32_t restricted = session_.LockedCategories();
  const bool full = session_.accessFull != 0;
  fw::CollectScaleCandidates(session_, {uint32_t(session_.userMasks[LSTSEL]), restricted}, full, candidates_);
  // A variable the user may not choose stays the only one offered when it is the current one.
  int32_t available = 0, category = 0;
  singleEntry_ = currentId_ != -1 && session_.ReadDataAvailable(currentName_, available) && available != 0 && !full &&
                 (!session_.ReadDataCategory(currentName_, category) || (uint32_t(category) & restricted));
  FillVerticalList();
  plat::ui::Combo horizontal(Item(IDC_SCALE_HORIZONTAL));
  horizontal.Add(horizontalText_);
  horizontal.SetCurSel(0);
  On(IDC_SCALE_VERTICAL, plat::ui::CBN_SELENDOK, [this](plat::ui::Notify&) {
    OnSelected();
    return 0;
  });
  On(IDC_SCALE_VERTICAL, plat::ui::CBN_CLOSEUP, [this](plat::ui::Notify&) {
    plat::ui::Combo(Item(IDC_SCALE_VERTICAL)).SetCurSel(selection_);
    return 0;
  });
  return true;
}

void CZelCalScaleDialog::FillVerticalList() {
  plat::ui::Combo list(Item(IDC_SCALE_VERTICAL));
  list.Reset();
  if (singleEntry_) {
    std::string label;
    list.Add(session_.ReadLabelText(currentName_, label) ? plat::text::Widen1252(label) : NoData());
    selection_ = 0;
  } else {
    const std::string noData = plat::text::Narrow1252(NoData());
    for (const auto& row : fw::ScaleRowLabels(session_, candidates_, noData)) list.Add(plat::text::Widen1252(row));
    selection_ = 0;
    for (std::size_t k = 0; k < candidates_.size(); ++k)
      if (candidates_[k] == currentName_) {
        selection_ = int32_t(k + 1);
        break;
      }
  }
  list.SetCurSel(selection_);
}

void CZelCalScaleDialog::OnSelected() {
  selection_ = plat::ui::Combo(Item(IDC_SCALE_VERTICAL)).GetCurSel();
  if (singleEntry_ || selection_ < 0) return;
  if (selection_ == 0) {
    currentName_ = plat::text::Narrow1252(NoData());
    currentId_ = -1;
    return;
  }
  currentName_ = candidates_[std::size_t(selection_ - 1)];
  currentId_ = fw::GetVariableId(session_, currentName_);
}

void CZelCalScaleDialog::OnOK() {
  plat::ui::Dialog::OnOK();
  if (idWord_ + 1 < table_.size()) {
    const fw::VariableIdWords words = fw::StoreVariableId(currentId_);
    table_[idWord_] = words.low;
    table_[idWord_ + 1] = words.high;
  }
  Apply(table_);
}

CZelCalInvDialog::CZelCalInvDialog(CSenSession& session, std::u16string title, std::vector<uint16_t> table,
                                   int32_t inputIndex)
    : CZelCalScaleDialog(session, std::move(title), std::move(table), ScaleWordOf(session, inputIndex),
                         session.inputs[std::size_t(inputIndex)].conversionMapName) {}

void CZelCalInvDialog::Apply(const std::vector<uint16_t>& table) { session_.ApplyConversionScale(table); }

CZelCalModDialog::CZelCalModDialog(CSenSession& session, std::u16string title, int32_t inputIndex)
    : CZelCalScaleDialog(session, std::move(title), AverageTableOf(session.inputs[std::size_t(inputIndex)]),
                         kAverageVariableWord, session.inputs[std::size_t(inputIndex)].averageMapName),
      inputIndex_(inputIndex) {
  cancelDisabled_ = session.inputs[std::size_t(inputIndex)].averageState != fw::CHECK_OK;
}

void CZelCalModDialog::Apply(const std::vector<uint16_t>& table) { session_.ApplyAverageScale(inputIndex_, table); }

}  // namespace tqzsen
