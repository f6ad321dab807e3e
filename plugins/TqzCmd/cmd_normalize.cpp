// NOR: the cells of an output's pilot map clamped into what its command family can carry. The
// action has no dialog and ends at once; the map's transmission is not awaited.
#include <cstdint>

#include "cmd_session.h"
#include "fw/map_table.h"
#include "fw/name_list.h"

namespace tqzcmd {
namespace {

// The largest cell value of a pilot map of that command number; 0 when the map is left alone.
uint16_t CellCeiling(uint16_t number) {
  if (number >= 0x2000) return 0x8000;
  if (number >= 0x1000) return 1;  // the On-Off families
  return 0;
}

// Whether a cell was lowered.
bool ClampCells(std::vector<uint16_t>& words, uint16_t ceiling) {
  if (words.size() < 3) return false;
  const uint64_t nx = words[1], ny = words[2];
  const uint64_t first = fw::kMapHeaderWords + nx + ny;
  // In 64 bits: a table that claims more cells than it holds is left untouched.
  if (uint64_t(words.size()) < first + nx * ny) return false;
  bool changed = false;
  for (uint64_t k = first; k < first + nx * ny; ++k) {
    if (words[k] > ceiling) {
      words[k] = ceiling;
      changed = true;
    }
  }
  return changed;
}

}  // namespace

void CCmdSession::ActWithoutDialog(const fw::ActionKind& kind) {
  if (kind.id != kNormalizeAction.id) return;
  const auto at = std::size_t(editTarget);
  const std::string map = fw::GetNameAt(pilotMapNames, editTarget);
  std::vector<uint16_t> words;
  const uint16_t ceiling = at < configs.size() ? CellCeiling(NumberOf(configs[at])) : 0;
  // The action ends once the map is written: its transmission is not awaited.
  if (ceiling != 0 && GetDataAccess(map, true) != -1 && ReadWordTable(map, words) && ClampCells(words, ceiling) &&
      WriteWordTable(map, words)) {
    TransmitData(map);
  }
}

}  // namespace tqzcmd
