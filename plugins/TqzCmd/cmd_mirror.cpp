// The notices of the phase maps of the fuel pumps: the map the host shows (MAP_PHASE_MPC or
// MAP_PHASE_MPD) and the second map of the pump output mirrored to it follow each other. The echo
// bit skips the notice of the plug-in's own write.
#include "cmd_phase_map.h"
#include "cmd_session.h"
#include "fw/plugin_app.h"

namespace tqzcmd {

void CCmdSession::PhaseMapChanged(const std::string& key, int32_t mirrorIndex, const std::string& phaseMap,
                                  uint32_t echoBit) {
  if (!(flags & fw::SES_LOADED)) return;
  if (flags & echoBit) {
    flags &= ~echoBit;
    return;
  }
  if (mirrorIndex < 0 || std::size_t(mirrorIndex) >= secondMapNames.size()) return;
  const std::string secondMap = secondMapNames[std::size_t(mirrorIndex)];
  if (secondMap.empty()) return;
  const bool fromPhaseMap = key == phaseMap;
  if (!fromPhaseMap && key != secondMap) return;
  int32_t count = 0;
  if (!ReadChangeCount(key, count) || count == 0) return;
  std::vector<uint16_t> map;
  if (!ReadWordTable(key, map) || !IsMirrorablePhaseMap(map)) return;
  if (!fromPhaseMap) {
    WriteWordTableEchoed(phaseMap, map, echoBit);
    return;
  }
  if (WriteWordTableEchoed(secondMap, map, echoBit) && index >= fw::kFirstLiveHandle) TransmitData(secondMap);
}

void CCmdSession::PhaseMapStateChanged(const std::string& key, int32_t mirrorIndex, const std::string& phaseMap) {
  if (!(flags & fw::SES_LOADED) || mirrorIndex < 0 || std::size_t(mirrorIndex) >= secondMapNames.size()) return;
  if (key != secondMapNames[std::size_t(mirrorIndex)]) return;
  int32_t status = 0;
  if (GetDataStatus(key, status)) SetDataStatus(phaseMap, status);
}

void CCmdSession::MpcChanged(const std::string& key) { PhaseMapChanged(key, mpcIndex, mpcName, SES_MPC_ECHO); }
void CCmdSession::MpdChanged(const std::string& key) { PhaseMapChanged(key, mpdIndex, mpdName, SES_MPD_ECHO); }
void CCmdSession::MpcStateChanged(const std::string& key) { PhaseMapStateChanged(key, mpcIndex, mpcName); }
void CCmdSession::MpdStateChanged(const std::string& key) { PhaseMapStateChanged(key, mpdIndex, mpdName); }

}  // namespace tqzcmd
