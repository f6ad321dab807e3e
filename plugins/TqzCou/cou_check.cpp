// The checks of the deceleration cut-off data: the scale table (its size, its signature, the two
// scale variables) with the map's scale inputs set from it, and the fuel quantity coefficient map
// (its structure and every value within the datum's range). Map faults only mark the map and
// refuse the save: the report holds the scale table's findings alone.
#include "cou_ids.h"
#include "cou_session.h"
#include "cou_table.h"
#include "fw/map_table.h"
#include "fw/variable_id.h"

namespace tqzcou {
namespace {

// A map shorter than its header (in bytes) has no structure to test.
constexpr std::size_t kMapMinBytes = 18;
// The range of a map the host cannot give one for: any raw word.
constexpr int32_t kWholeWordMax = 0xFFFF;

}  // namespace

bool CCouSession::CheckScaleTable() {
  static constexpr fw::ScaleIdEntry kIds[] = {{kWordVerticalLow, IDS_VERTICAL_UNKNOWN},
                                              {kWordHorizontalLow, IDS_HORIZONTAL_UNKNOWN}};
  static constexpr fw::ScaleIdTableLayout kLayout{kCouTableWords, kSignature, IDS_FORMAT_NOT_KNOWN,
                                                  IDS_STRUCTURE_UNKNOWN, kIds};
  return RunCheck(
      tableName, [this](fw::CheckFindings& findings) { CheckScaleIdTable(findings, kLayout); },
      [this] { LinkScales(); });
}

void CCouSession::LinkScales() {
  int32_t vertical = -1, horizontal = -1;
  if (checkState == fw::CHECK_OK && table.size() == kCouTableWords) {
    vertical = fw::InputIdOfWords(table[kWordVerticalLow], table[kWordVerticalHigh]);
    horizontal = fw::InputIdOfWords(table[kWordHorizontalLow], table[kWordHorizontalHigh]);
  }
  // A copy: a box of the first call may let the host change the session's names.
  const std::string map = mapName;
  SetMapVerticalInput(map, vertical);
  SetMapHorizontalInput(map, horizontal);
}

void CCouSession::CheckMapValues() {
  const std::string map = mapName;
  if (map.empty() || !DatumUsable(map)) return;
  std::vector<uint16_t> words;
  int32_t state = fw::CHECK_UNKNOWN_FORMAT;
  if (ReadWordTable(map, words) && words.size() * 2 >= kMapMinBytes && fw::IsValidMapTable(words)) {
    int32_t min = 0, max = kWholeWordMax;
    if (!ReadDataRange(map, min, max)) {
      min = 0;
      max = kWholeWordMax;
    }
    const std::size_t nx = words[1], ny = words[2];
    const std::size_t first = fw::kMapHeaderWords + nx + ny;
    state = fw::CHECK_OK;
    for (std::size_t i = first; i < first + nx * ny && i < words.size(); ++i) {
      if (int32_t(words[i]) < min || int32_t(words[i]) > max) {
        state = fw::CHECK_ERRORS;
        break;
      }
    }
  }
  mapCheckState = state;
  if (state == fw::CHECK_OK)
    SetDataError(map, 0);
  else
    SetDataError(map, 1, true);
}

}  // namespace tqzcou
