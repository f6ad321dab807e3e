// RUN's loading: the descriptor named by the run key, the machine's capability tables, the six
// engine tables and the condition script.
#include "emg_session.h"

namespace tqzemg {

bool CEmgSession::LoadTables(const std::string& key) {
  std::vector<int32_t> descriptor;
  if (!ReadIntTable(key, descriptor) || descriptor.size() != kDescriptorWords) return false;
  if (!LoadCapabilities(descriptor)) return false;
  for (std::size_t i = 0; i < kTableCount; ++i) {
    if (!GetDataNameById(descriptor[kFirstTableWord + i], tableNames[i]) ||
        !ReadWordTable(tableNames[i], tables[i]))
      return false;
  }
  // The script is optional: an id that names no datum means there is none.
  std::string script;
  if (GetDataNameById(descriptor[kScriptWord], script) &&
      !fw::LoadConditionScript(*this, script, conditions, fw::kEngineConditionKeys))
    return false;
  checkState = fw::CHECK_NOT_RECEIVED;
  return true;
}

bool CEmgSession::LoadCapabilities(const std::vector<int32_t>& descriptor) {
  std::string name;
  std::vector<int32_t> caps;
  if (!GetDataNameById(descriptor[kCylinderCapsWord], name) || !ReadIntTable(name, caps) ||
      caps.size() != kCapabilityWords || (uint32_t(caps[1]) & ~kCylinderCapsMask) != 0)
    return false;
  cylinderCaps = {4, uint16_t(uint32_t(caps[1]) & 0xFFFF)};
  if (!GetDataNameById(descriptor[kPhaseCapsWord], name) || !ReadIntTable(name, caps) ||
      caps.size() != kCapabilityWords || (uint32_t(caps[1]) & kPhaseCapsForbidden) != 0)
    return false;
  phaseCaps = {4, uint16_t(uint32_t(caps[1]) & 0xFFFF)};
  phaseCapsHigh = {4, uint16_t(uint32_t(caps[1]) >> 16)};
  return true;
}

}  // namespace tqzemg
