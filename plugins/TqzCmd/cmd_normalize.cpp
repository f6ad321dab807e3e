// NOR: the cells of an output's pilot map clamped into what its command family can carry. The
// action ends at once; the map's transmission is not awaited.
#include <cstdint>

#include "cmd_ids.h"
#include "cmd_session.h"
#include "fw/map_table.h"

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

void CCmdSession::NormalizePilotMap(const std::string& key) {
  if (!StartAction(key)) return;
  std::string map;
  if (!ReadActionTarget(key, map)) {
    EndAction();
    return;
  }
  const int32_t i = FindPilotMapIndex(map);
  editTarget = i;
  editOpen = i != -1 ? 1 : 0;
  if (i == -1) {
    EndAction();
    return;
  }
  const auto at = std::size_t(i);
  const int32_t state = at < commandStates.size() ? commandStates[at] : fw::CHECK_UNKNOWN_FORMAT;
  if (state != fw::CHECK_OK) {
    const int32_t refusal = state == fw::CHECK_NOT_RECEIVED ? IDS_EDIT_NOT_RECEIVED
                            : state == fw::CHECK_ERRORS     ? IDS_CORRECT_BEFORE_MAP
                                                            : IDS_EDIT_FORMAT_UNKNOWN;
    RefuseOutput(at, refusal);
    EndAction();
    return;
  }
  std::vector<uint16_t> words;
  const uint16_t ceiling = at < configs.size() ? CellCeiling(NumberOf(configs[at])) : 0;
  if (ceiling != 0 && GetDataAccess(map, true) != -1 && ReadWordTable(map, words) && ClampCells(words, ceiling) &&
      WriteWordTable(map, words)) {
    TransmitData(map);
  }
  EndAction();
}

}  // namespace tqzcmd
