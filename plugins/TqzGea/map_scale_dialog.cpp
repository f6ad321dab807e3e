#include "map_scale_dialog.h"

#include <utility>

#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "gea_ids.h"
#include "gea_session.h"
#include "gearbox_table.h"

namespace tqzgea {
namespace {

fw::MapScaleLayout Layout(const CGeaSession& session, std::u16string title, int32_t mapIndex) {
  const MapInputWords& words = kMapInputs[std::size_t(mapIndex)];
  fw::MapScaleLayout layout;
  layout.templateId = IDD_MAP_SCALE;
  layout.verticalComboId = IDC_MAP_VERTICAL;
  layout.horizontalComboId = IDC_MAP_HORIZONTAL;
  layout.title = std::move(title);
  layout.masks = fw::PidMapScaleMasks(session.listMasks);
  layout.fullAccess = session.highAccess != 0;
  layout.noDataText = fw::LoadResStringA(IDS_NO_DATA);
  layout.abandonCode = plat::ui::CBN_SELENDCANCEL;
  layout.table = session.gearboxTable;
  layout.verticalWord = words.vertical;
  layout.horizontalWord = words.horizontal;
  layout.fixedHorizontalName = session.gearInputName;
  return layout;
}

}  // namespace

CZelCalMapDialog::CZelCalMapDialog(const void* owner, CGeaSession& session, std::u16string title, int32_t mapIndex)
    : MapScaleDialog(owner, session, Layout(session, std::move(title), mapIndex)), session_(session) {}

void CZelCalMapDialog::OnTableEdited(const std::vector<uint16_t>& edited) { session_.ApplyMapScales(edited); }

}  // namespace tqzgea
