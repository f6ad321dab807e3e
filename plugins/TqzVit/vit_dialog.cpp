#include "vit_dialog.h"

#include <utility>

#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "fw/variable_id.h"
#include "vit_ids.h"
#include "vit_session.h"

namespace tqzvit {
namespace {

// The pilot map lists: a user without full access keeps a current input of a restricted
// category; an abandoned choice falls back to the row chosen last.
fw::ScaleComboRules Rules(const CVitSession& session) {
  fw::ScaleComboRules rules;
  rules.restricted = fw::PilotMapScaleMasks(session.listMasks).restricted;
  rules.mayChangeRestricted = session.fullAccess;
  const std::string noData = fw::LoadResStringA(IDS_NO_DATA);
  rules.texts = {noData, noData};
  rules.abandonCode = plat::ui::CBN_SELENDCANCEL;
  return rules;
}

std::vector<uint16_t> WorkingCopy(const CVitSession& session, int32_t entry) {
  if (entry < 0 || std::size_t(entry) >= session.entryTables.size()) return {};
  std::vector<uint16_t> t = session.entryTables[std::size_t(entry)];
  StampSignature(t);
  return t;
}

}  // namespace

CZelCalMapDialog::CZelCalMapDialog(const void* owner, CVitSession& session, std::u16string title, int32_t entry,
                                   LimitMap map)
    : Dialog(IDD_MAP_SCALE, owner),
      session_(session),
      title_(std::move(title)),
      map_(map),
      workTable_(WorkingCopy(session, entry)),
      vertical_(*this, session, candidates_, IDC_MAP_VERTICAL, Rules(session)),
      horizontal_(*this, session, candidates_, IDC_MAP_HORIZONTAL, Rules(session)) {
  // The ids as the words hold them: one that names nothing shows "NO DATA".
  vertical_.SetStored(fw::StoredVariableId(workTable_, VerticalInputWord(map_)));
  horizontal_.SetStored(fw::StoredVariableId(workTable_, HorizontalInputWord(map_)));
}

bool CZelCalMapDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  fw::CollectScaleCandidates(session_, fw::PilotMapScaleMasks(session_.listMasks), session_.fullAccess, candidates_);
  vertical_.Fill();
  horizontal_.Fill();
  vertical_.Listen();
  horizontal_.Listen();
  return true;
}

void CZelCalMapDialog::OnOK() {
  Dialog::OnOK();
  fw::StoreVariableIdAt(workTable_, VerticalInputWord(map_), vertical_.id);
  fw::StoreVariableIdAt(workTable_, HorizontalInputWord(map_), horizontal_.id);
  session_.StoreScaleInputs(workTable_);
}

}  // namespace tqzvit
