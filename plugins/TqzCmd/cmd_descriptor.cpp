#include "cmd_descriptor.h"

namespace tqzcmd {
namespace {

constexpr std::size_t kHeaderWords = 10;
constexpr std::size_t kRecordWords = 16;

CommandRecord RecordAt(const std::vector<int32_t>& w, std::size_t first) {
  auto u = [&](std::size_t i) { return uint32_t(w[first + i]); };
  CommandRecord r;
  r.configId = w[first];
  r.pilotMapId = w[first + 1];
  r.secondMapId = w[first + 2];
  r.pilotVarId = w[first + 3];
  r.secondVarId = w[first + 4];
  r.textId = w[first + 5];
  r.capability.modeMask = u(6);
  for (std::size_t g = 0; g < kFamilyCount; ++g) r.capability.familyMasks[g] = u(7 + g);
  r.capability.twinIndex = u(15);
  return r;
}

}  // namespace

std::optional<CommandDescriptor> ParseCommandDescriptor(const std::vector<int32_t>& w) {
  if (w.empty() || w[0] < 0 || std::size_t(w[0]) / 4 != w.size()) return std::nullopt;
  const std::size_t count = w.size();
  if (count <= kHeaderWords || (count - kHeaderWords) % kRecordWords != 0) return std::nullopt;
  CommandDescriptor d;
  d.scriptId = w[1];
  d.listTableId = w[2];
  d.sensorTableId = w[3];
  d.bounds = {uint32_t(w[4]), uint32_t(w[5]), uint32_t(w[6]), uint32_t(w[7]), uint32_t(w[8]), uint32_t(w[9])};
  for (std::size_t first = kHeaderWords; first < count; first += kRecordWords)
    d.records.push_back(RecordAt(w, first));
  return d;
}

}  // namespace tqzcmd
