#include "map_scale_dialog.h"

#include <algorithm>
#include <utility>

#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "fw/variable_id.h"
#include "speed_ids.h"
#include "speed_session.h"

namespace speedctl {
namespace {

fw::ScaleComboRules Rules(const CSpeedSession& session) {
  fw::ScaleComboRules rules;
  rules.restricted = fw::PilotMapScaleMasks(session.listMasks).restricted;
  rules.mayChangeRestricted = session.highAccess != 0;
  const std::string noData = fw::LoadResStringA(IDS_NO_DATA);
  rules.texts = {noData, noData};
  rules.selectLastEqual = true;
  return rules;
}

// A copy of the table with the design's signature, which OK writes even when nothing else changed.
std::vector<uint16_t> RepairedCopy(const CSpeedSession& session) {
  std::vector<uint16_t> t = session.configTable;
  const std::vector<uint16_t>& signature = session.design.signature;
  if (t.size() > signature.size()) std::copy(signature.begin(), signature.end(), t.begin() + 1);
  return t;
}

}  // namespace

CZelCalMapDialog::CZelCalMapDialog(const void* parent, CSpeedSession& session, std::u16string title, EditedMap map)
    : Dialog(IDD_MAP_SCALE, parent),
      session_(session),
      title_(std::move(title)),
      map_(map),
      table_(RepairedCopy(session)),
      vertical_(*this, session, candidates_, IDC_MAP_VERTICAL, Rules(session)),
      horizontal_(*this, session, candidates_, IDC_MAP_HORIZONTAL, Rules(session)) {
  vertical_.SetStored(fw::StoredVariableId(table_, map_.verticalWord));
  horizontal_.SetStored(fw::StoredVariableId(table_, map_.verticalWord + 2));
}

bool CZelCalMapDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  fw::CollectScaleCandidates(session_, fw::PilotMapScaleMasks(session_.listMasks), session_.highAccess != 0,
                             candidates_);
  vertical_.Fill();
  horizontal_.Fill();
  vertical_.Listen();
  horizontal_.Listen();
  return true;
}

void CZelCalMapDialog::OnOK() {
  Dialog::OnOK();
  fw::StoreVariableIdAt(table_, map_.verticalWord, vertical_.id);
  fw::StoreVariableIdAt(table_, map_.verticalWord + 2, horizontal_.id);
  session_.ApplyEditedTable(table_);
}

}  // namespace speedctl
