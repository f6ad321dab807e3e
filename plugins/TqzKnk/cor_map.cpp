#include "cor_map.h"

#include "fw/messages.h"
#include "knk_ids.h"
#include "knk_tables.h"
#include "plat/text.h"

namespace tqzknk {
namespace {

// "With <count> <what> <limit>".
std::u16string LimitLine(uint32_t count, int32_t whatId, uint32_t limit) {
  return fw::LoadResString(IDS_MAP_SIZE_WITH) + u" " + plat::text::FormatW("%d", int32_t(count)) + u" " +
         fw::LoadResString(whatId) + u" " + plat::text::FormatW("%d", int32_t(limit));
}

}  // namespace

CCorMap::CCorMap(const void* parent, std::u16string title_, uint32_t maxCells_)
    : Dialog(IDD_MAP_SIZE, parent), title(std::move(title_)), maxCells(maxCells_), parent_(parent) {}

bool CCorMap::Create() { return Dialog::Create(parent_); }

bool CCorMap::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  // Out of the way of the host's map editor; its size stays.
  GetWnd()->SetPos(0, 0);
  return true;
}

void CCorMap::Update(const std::vector<uint16_t>& map) {
  if (!Exists() || map == lastMap) return;
  lastMap = map;
  const uint32_t lines = MapLines(map);
  const uint32_t columns = MapColumns(map);
  // A map without a line or a column tells no limit.
  if (map.size() < 3 || lines == 0 || columns == 0 || (maxCells / columns >= lines && maxCells / lines >= columns)) {
    GetWnd()->Show(false);
    return;
  }
  Item(IDC_MAP_SIZE_LINES).SetText(LimitLine(lines, IDS_MAP_SIZE_LINES, maxCells / lines));
  Item(IDC_MAP_SIZE_COLUMNS).SetText(LimitLine(columns, IDS_MAP_SIZE_COLUMNS, maxCells / columns));
  GetWnd()->Show(true);
}

}  // namespace tqzknk
