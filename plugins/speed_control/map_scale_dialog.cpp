#include "map_scale_dialog.h"

#include <algorithm>
#include <utility>

#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "speed_ids.h"
#include "speed_session.h"

namespace speedctl {
namespace {

// A copy of the table with the design's signature, which OK writes even when nothing else changed.
std::vector<uint16_t> RepairedCopy(const CSpeedSession& session) {
  std::vector<uint16_t> t = session.configTable;
  const std::vector<uint16_t>& signature = session.design.signature;
  if (t.size() > signature.size()) std::copy(signature.begin(), signature.end(), t.begin() + 1);
  return t;
}

fw::MapScaleLayout Layout(const CSpeedSession& session, std::u16string title, EditedMap map) {
  fw::MapScaleLayout layout;
  layout.templateId = IDD_MAP_SCALE;
  layout.verticalComboId = IDC_MAP_VERTICAL;
  layout.horizontalComboId = IDC_MAP_HORIZONTAL;
  layout.title = std::move(title);
  layout.masks = fw::PilotMapScaleMasks(session.listMasks);
  layout.fullAccess = session.highAccess != 0;
  layout.noDataText = fw::LoadResStringA(IDS_NO_DATA);
  layout.selectLastEqual = true;
  layout.table = RepairedCopy(session);
  layout.verticalWord = map.verticalWord;
  layout.horizontalWord = map.verticalWord + 2;
  return layout;
}

}  // namespace

CZelCalMapDialog::CZelCalMapDialog(const void* parent, CSpeedSession& session, std::u16string title, EditedMap map)
    : MapScaleDialog(parent, session, Layout(session, std::move(title), map)), session_(session) {}

void CZelCalMapDialog::OnTableEdited(const std::vector<uint16_t>& edited) { session_.ApplyEditedTable(edited); }

}  // namespace speedctl
