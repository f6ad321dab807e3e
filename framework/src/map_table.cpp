#include "fw/map_table.h"

namespace fw {
namespace {

bool RisesStrictly(std::span<const uint16_t> axis) {
  for (std::size_t i = 1; i < axis.size(); ++i)
    if (axis[i] <= axis[i - 1]) return false;
  return true;
}

// The word count announced by the header agrees with the table's and both axes have points.
bool LayoutFits(std::span<const uint16_t> words) {
  return MapSizesFit(words) && words[1] != 0 && words[2] != 0;
}

}  // namespace

uint64_t MapTableWordCount(uint64_t nx, uint64_t ny) { return kMapHeaderWords + nx + ny * (nx + 1); }

bool MapSizesFit(std::span<const uint16_t> words) {
  return words.size() >= kMapHeaderWords && words.size() == MapTableWordCount(words[1], words[2]);
}

std::optional<CmdMap> CmdMap::FromWords(std::span<const uint16_t> words) {
  if (!LayoutFits(words)) return std::nullopt;
  CmdMap map;
  map.byteSize = words[0];
  map.nx = words[1];
  map.ny = words[2];
  map.axisFlags = words[3];
  for (std::size_t i = 0; i < map.header.size(); ++i) map.header[i] = words[4 + i];
  auto x = words.subspan(kMapHeaderWords, map.nx);
  auto y = words.subspan(kMapHeaderWords + map.nx, map.ny);
  auto v = words.subspan(kMapHeaderWords + map.nx + map.ny);
  map.xAxis.assign(x.begin(), x.end());
  map.yAxis.assign(y.begin(), y.end());
  map.values.assign(v.begin(), v.end());
  return map;
}

std::vector<uint16_t> CmdMap::ToWords() const {
  std::vector<uint16_t> words{byteSize, nx, ny, axisFlags};
  words.insert(words.end(), header.begin(), header.end());
  words.insert(words.end(), xAxis.begin(), xAxis.end());
  words.insert(words.end(), yAxis.begin(), yAxis.end());
  words.insert(words.end(), values.begin(), values.end());
  return words;
}

bool IsValidMapTable(std::span<const uint16_t> words) {
  if (words.empty() || words.size() != words[0] / 2u) return false;
  if (!LayoutFits(words)) return false;
  const std::size_t nx = words[1];
  const std::size_t ny = words[2];
  const uint16_t flags = words[3];
  if (!(flags & kMapXMayFall) && !RisesStrictly(words.subspan(kMapHeaderWords, nx))) return false;
  if (!(flags & kMapYMayFall) && !RisesStrictly(words.subspan(kMapHeaderWords + nx, ny))) return false;
  return true;
}

}  // namespace fw
