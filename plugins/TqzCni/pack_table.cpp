#include "pack_table.h"

#include "cni_ids.h"
#include "fw/check_state.h"
#include "fw/map_table.h"

namespace tqzcni {
namespace {

// The largest byte size a uint16 table can state.
constexpr uint64_t kLargestTableBytes = 0xFFFF;

// The words of a map as the pack table holds it (from its nx word on), behind its size word; T,
// the count without the size word, is 8 + nx + ny * (nx + 1).
std::vector<uint16_t> MapAt(std::span<const uint16_t> table, uint64_t first, uint64_t count) {
  std::vector<uint16_t> map;
  map.reserve(count + 1);
  map.push_back(uint16_t(2 * (count + 1)));
  map.insert(map.end(), table.begin() + std::ptrdiff_t(first), table.begin() + std::ptrdiff_t(first + count));
  return map;
}

// T of the map whose nx word is table[first]; the table holds words first and first + 1.
uint64_t MapWordsAt(std::span<const uint16_t> table, uint64_t first) {
  return fw::MapTableWordCount(table[first], table[first + 1]) - 1;
}

}  // namespace

std::vector<uint16_t> BuildDefaultMap() { return {24, 1, 1, 0, 0, 0, 0, 0, 0xFFFF, 0, 0, 0}; }

PackFindings CheckPackTable(std::span<const uint16_t> table, int64_t maxWaitMapWords, bool machineHandle) {
  PackFindings f;
  const uint64_t count = table.size();
  auto fail = [&f](int32_t message) {
    f.message = message;
    f.ok = false;
    f.state = fw::CHECK_UNKNOWN_FORMAT;
    f.timeMap = BuildDefaultMap();
    f.waitMap = BuildDefaultMap();
    return f;
  };
  if (count == 0 || count != table[0] / 2u) return fail(IDS_UNKNOWN_STRUCTURE);

  if (count < fw::kMapHeaderWords) return fail(IDS_UNKNOWN_STRUCTURE);
  const uint64_t t = MapWordsAt(table, 1);
  if (count < t + 1) return fail(IDS_UNKNOWN_STRUCTURE);
  f.timeMap = MapAt(table, 1, t);
  if (!fw::IsValidMapTable(f.timeMap)) return fail(IDS_UNKNOWN_TIME_MAP);

  if (count < t + fw::kMapHeaderWords) return fail(IDS_UNKNOWN_STRUCTURE);
  const uint64_t w = MapWordsAt(table, t + 1);
  if (count < t + 1 + w) return fail(IDS_UNKNOWN_STRUCTURE);
  f.waitMap = MapAt(table, t + 1, w);
  if (!fw::IsValidMapTable(f.waitMap)) return fail(IDS_UNKNOWN_WAIT_MAP);
  if (int64_t(w + 1) > maxWaitMapWords) return fail(IDS_WAIT_MAP_TOO_LARGE);

  f.name = PackNameOf(table.subspan(std::size_t(t + w + 1)));
  if (f.name.empty() && machineHandle) {
    f.message = IDS_PACK_NOT_SELECTED;
    f.ok = false;
    f.state = fw::CHECK_ERRORS;
    return f;
  }
  f.state = fw::CHECK_OK;
  return f;
}

std::vector<uint16_t> PackNameWords(const std::string& name) {
  std::vector<uint16_t> words((name.size() + 1) / 2, 0);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = uint16_t(static_cast<unsigned char>(name[i]));
    words[i / 2] |= i % 2 == 0 ? byte : uint16_t(byte << 8);
  }
  return words;
}

std::string PackNameOf(std::span<const uint16_t> words) {
  std::string name;
  for (uint16_t word : words) {
    for (uint16_t byte : {uint16_t(word & 0xFF), uint16_t(word >> 8)})
      if (byte != 0) name.push_back(char(byte));
  }
  return name;
}

std::optional<std::vector<uint16_t>> BuildPackTable(std::span<const uint16_t> timeMap,
                                                    std::span<const uint16_t> waitMap, const std::string& name) {
  const std::vector<uint16_t> nameWords = PackNameWords(name);
  const uint64_t words = 1 + (timeMap.empty() ? 0 : timeMap.size() - 1) + (waitMap.empty() ? 0 : waitMap.size() - 1) +
                         nameWords.size();
  if (2 * words > kLargestTableBytes) return std::nullopt;
  std::vector<uint16_t> table{uint16_t(2 * words)};
  table.reserve(words);
  if (!timeMap.empty()) table.insert(table.end(), timeMap.begin() + 1, timeMap.end());
  if (!waitMap.empty()) table.insert(table.end(), waitMap.begin() + 1, waitMap.end());
  table.insert(table.end(), nameWords.begin(), nameWords.end());
  return table;
}

}  // namespace tqzcni
