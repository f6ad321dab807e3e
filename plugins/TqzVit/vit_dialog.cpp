#include "vit_dialog.h"

#include <utility>

#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "vit_ids.h"
#include "vit_session.h"

namespace tqzvit {
namespace {

std::vector<uint16_t> WorkingCopy(const CVitSession& session, int32_t entry) {
  if (entry < 0 || std::size_t(entry) >= session.entryTables.size()) return {};
  std::vector<uint16_t> t = session.entryTables[std::size_t(entry)];
  StampSignature(t);
  return t;
}

// The pilot map lists: a user without full access keeps a current input of a restricted
// category; an abandoned choice falls back to the row chosen last. The ids are taken as the
// words hold them: one that names nothing shows "NO DATA".
fw::MapScaleLayout Layout(const CVitSession& session, std::u16string title, int32_t entry, LimitMap map) {
  fw::MapScaleLayout layout;
  layout.templateId = IDD_MAP_SCALE;
  layout.verticalComboId = IDC_MAP_VERTICAL;
  layout.horizontalComboId = IDC_MAP_HORIZONTAL;
  layout.title = std::move(title);
  layout.masks = fw::PilotMapScaleMasks(session.listMasks);
  layout.fullAccess = session.fullAccess;
  layout.noDataText = fw::LoadResStringA(IDS_NO_DATA);
  layout.abandonCode = plat::ui::CBN_SELENDCANCEL;
  layout.table = WorkingCopy(session, entry);
  layout.verticalWord = VerticalInputWord(map);
  layout.horizontalWord = HorizontalInputWord(map);
  return layout;
}

}  // namespace

CZelCalMapDialog::CZelCalMapDialog(const void* owner, CVitSession& session, std::u16string title, int32_t entry,
                                   LimitMap map)
    : MapScaleDialog(owner, session, Layout(session, std::move(title), entry, map)), session_(session) {}

void CZelCalMapDialog::OnTableEdited(const std::vector<uint16_t>& edited) { session_.StoreScaleInputs(edited); }

}  // namespace tqzvit
