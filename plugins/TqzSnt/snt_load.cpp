// The load of a document's SENT tables: the root table named by the run key, the measurement
// list and the four track tables it names. Nothing of a load that fails stays in the session.
#include <cstring>

#include "fw/check_state.h"
#include "snt_session.h"

namespace tqzsnt {

bool CSntSession::LoadConfiguration(const std::string& runKey) {
  FreeConfiguration();
  std::vector<int32_t> rootWords;
  if (!ReadIntTable(runKey, rootWords) || rootWords.size() != kRootWords ||
      std::size_t(uint32_t(rootWords[0]) / 4) != rootWords.size())
    return false;
  SntRootTable root{};
  std::memcpy(&root, rootWords.data(), sizeof root);
  std::string listName;
  std::vector<int32_t> listWords;
  SntMeasureList list;
  if (!GetDataNameById(root.measureListId, listName) || !ReadIntTable(listName, listWords) ||
      !ParseMeasureList(listWords, list)) {
    FreeConfiguration();
    return false;
  }
  if (!ReadTracks(root) || !ReadMeasures(list)) {
    FreeConfiguration();
    return false;
  }
  return true;
}

bool CSntSession::ReadTracks(const SntRootTable& root) {
  trackNames.assign(kTrackCount, std::string());
  trackIds.assign(kTrackCount, 0);
  trackTables.assign(kTrackCount, {});
  trackStates.assign(kTrackCount, fw::CHECK_NOT_RECEIVED);
  for (std::size_t i = 0; i < kTrackCount; ++i) {
    trackIds[i] = root.trackIds[i];
    std::string name;
    std::vector<uint16_t> words;
    if (!GetDataNameById(root.trackIds[i], name) || !ReadWordTable(name, words)) return false;
    // A box of the read may have let the host in; the lists are this load's only while it lasts.
    if (trackNames.size() != kTrackCount) return false;
    trackNames[i] = name;
    trackTables[i] = std::move(words);
  }
  return true;
}

bool CSntSession::ReadMeasures(const SntMeasureList& list) {
  for (const SntMeasureTriple& triple : list.measures) {
    SntMeasure m;
    m.kindMask = m.originalKindMask = uint32_t(triple.kindMask);
    if (m.kindMask == 0 || m.kindMask >= kKindLimit) return false;
    m.variableId = triple.variableId;
    if (!GetDataNameById(m.variableId, m.variableName)) return false;
    if ((triple.conversionMapId & 0xFFFF) != 0) {
      m.conversionMapId = triple.conversionMapId;
      if (!GetDataNameById(m.conversionMapId, m.conversionMapName)) return false;
    }
    measures.push_back(std::move(m));
  }
  return true;
}

}  // namespace tqzsnt
