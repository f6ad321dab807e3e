#include "map_scale_dialog.h"

#include <utility>

#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "gea_ids.h"
#include "gea_session.h"
#include "gearbox_table.h"

namespace tqzgea {
namespace {

fw::ScaleComboRules Rules(const CGeaSession& session) {
  fw::ScaleComboRules rules;
  rules.restricted = fw::PidMapScaleMasks(session.listMasks).restricted;
  rules.mayChangeRestricted = session.highAccess != 0;
  const std::string noData = fw::LoadResStringA(IDS_NO_DATA);
  rules.texts = {noData, noData};
  rules.abandonCode = plat::ui::CBN_SELENDCANCEL;
  return rules;
}

const MapInputWords& WordsOf(int32_t mapIndex) { return kMapInputs[std::size_t(mapIndex)]; }

}  // namespace

CZelCalMapDialog::CZelCalMapDialog(const void* owner, CGeaSession& session, std::u16string title, int32_t mapIndex)
    : Dialog(IDD_MAP_SCALE, owner),
      session_(session),
      title_(std::move(title)),
      workTable_(session.gearboxTable),
      mapIndex_(mapIndex),
      vertical_(*this, session, candidates_, IDC_MAP_VERTICAL, Rules(session)),
      horizontal_(*this, session, candidates_, IDC_MAP_HORIZONTAL, Rules(session)) {
  const MapInputWords& words = WordsOf(mapIndex_);
  vertical_.SetStored(StoredInputId(workTable_, words.vertical));
  if (StoresHorizontal()) {
    horizontal_.SetStored(StoredInputId(workTable_, *words.horizontal));
  } else {
    int32_t id = -1;
    session.GetDataId(session.gearInputName, id);
    horizontal_.SetStored(session.gearInputName, id);
  }
}

bool CZelCalMapDialog::StoresHorizontal() const { return WordsOf(mapIndex_).horizontal.has_value(); }

bool CZelCalMapDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title_);
  fw::CollectScaleCandidates(session_, fw::PidMapScaleMasks(session_.listMasks), session_.highAccess != 0,
                             candidates_);
  vertical_.Fill();
  horizontal_.Fill();
  vertical_.Listen();
  horizontal_.Listen();
  Item(IDC_MAP_HORIZONTAL).Enable(StoresHorizontal());
  return true;
}

void CZelCalMapDialog::OnOK() {
  Dialog::OnOK();
  const MapInputWords& words = WordsOf(mapIndex_);
  // A table shorter than its header keeps its words.
  fw::StoreVariableIdAt(workTable_, words.vertical, vertical_.id);
  if (StoresHorizontal()) fw::StoreVariableIdAt(workTable_, *words.horizontal, horizontal_.id);
  session_.ApplyMapScales(workTable_);
}

}  // namespace tqzgea
