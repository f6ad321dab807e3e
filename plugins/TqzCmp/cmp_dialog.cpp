#include "cmp_dialog.h"

#include <utility>

#include "cmp_ids.h"
#include "cmp_session.h"
#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "fw/variable_id.h"

namespace tqzcmp {
namespace {

constexpr std::size_t kVerticalWord = 4;
constexpr std::size_t kHorizontalWord = 6;

// A user without the higher access keeps a current input of a restricted category.
fw::ScaleComboRules Rules(const CCmpSession& session) {
  fw::ScaleComboRules rules;
  rules.restricted = fw::PidMapScaleMasks(session.masks).restricted;
  rules.mayChangeRestricted = session.highAccess;
  const std::string noData = fw::LoadResStringA(IDS_NO_DATA);
  rules.texts = {noData, noData};
  return rules;
}

// The command's table with its signature set right, so that the next OK repairs a wrong one.
std::vector<uint16_t> WorkingCopy(const CCmpSession& session, int32_t command) {
  if (command < 0 || std::size_t(command) >= session.commandTables.size()) return {};
  std::vector<uint16_t> t = session.commandTables[std::size_t(command)];
  if (t.size() > 3) {
    t[1] = 2;
    t[2] = 3;
    t[3] = 5;
  }
  return t;
}

}  // namespace

CZelCalMapDialog::CZelCalMapDialog(const void* owner, CCmpSession& session, std::u16string title, int32_t command)
    : Dialog(IDD_MAP_SCALE, owner),
      session_(session),
      title_(std::move(title)),
      table_(WorkingCopy(session, command)),
      vertical_(*this, session, candidates_, IDC_MAP_VERTICAL, Rules(session)),
      horizontal_(*this, session, candidates_, IDC_MAP_HORIZONTAL, Rules(session)) {
  // The ids as the words hold them: one that names nothing shows "NO DATA".
  vertical_.SetStored(fw::StoredVariableId(table_, kVerticalWord));
  horizontal_.SetStored(fw::StoredVariableId(table_, kHorizontalWord));
}

bool CZelCalMapDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  fw::CollectScaleCandidates(session_, fw::PidMapScaleMasks(session_.masks), session_.highAccess, candidates_);
  vertical_.Fill();
  horizontal_.Fill();
  vertical_.Listen();
  horizontal_.Listen();
  return true;
}

void CZelCalMapDialog::OnOK() {
  Dialog::OnOK();
  fw::StoreVariableIdAt(table_, kVerticalWord, vertical_.id);
  fw::StoreVariableIdAt(table_, kHorizontalWord, horizontal_.id);
  session_.StoreEditedTable(table_);
}

}  // namespace tqzcmp
