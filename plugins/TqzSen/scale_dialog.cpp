// The lines scale variable dialog of a conversion map. The list is rebuilt at every opening from
// the document, so that a variable added since the RUN is offered.
#include "scale_dialog.h"

#include <utility>

#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "inputs_layout.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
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

fw::ScaleComboRules ScaleRules(const CSenSession& session) {
  fw::ScaleComboRules rules;
  rules.restricted = session.LockedCategories();
  rules.mayChangeRestricted = session.accessFull != 0;
  const std::string noData = fw::LoadResStringA(IDS_NO_DATA);
  rules.texts = {noData, noData};
  rules.probeNoData = false;
  return rules;
}

}  // namespace

CZelCalScaleDialog::CZelCalScaleDialog(CSenSession& session, std::u16string title, std::vector<uint16_t> table,
                                       std::size_t idWord, const std::string& map)
    : plat::ui::Dialog(IDD_SCALE), session_(session), title_(std::move(title)), table_(std::move(table)),
      idWord_(idWord), vertical_(*this, session, candidates_, IDC_SCALE_VERTICAL, ScaleRules(session)) {
  int32_t stored = -1;
  if (idWord_ + 1 < table_.size()) stored = IdOfWords(table_[idWord_], table_[idWord_ + 1]);
  if (stored == -1) {
    vertical_.SetStored(fw::LoadResStringA(IDS_NO_DATA), -1);
  } else {
    vertical_.SetStored(stored);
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
  vertical_.FillKnownName();
  vertical_.Listen();
  plat::ui::Combo horizontal(Item(IDC_SCALE_HORIZONTAL));
  horizontal.Add(horizontalText_);
  horizontal.SetCurSel(0);
  return true;
}

void CZelCalScaleDialog::OnOK() {
  plat::ui::Dialog::OnOK();
  if (idWord_ + 1 < table_.size()) {
    const fw::VariableIdWords words = fw::StoreVariableId(vertical_.id);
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
