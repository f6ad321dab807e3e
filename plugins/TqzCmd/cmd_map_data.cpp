// Each output's maps follow its number: enabled with the scale inputs of its configuration, or
// disabled with no inputs; the PID maps of its loop get their inputs, and the phase map of a fuel
// pump output is mirrored to the phase map the host shows.
#include <array>

#include "cmd_phase_map.h"
#include "cmd_session.h"
#include "fw/check_state.h"

namespace tqzcmd {
namespace {

constexpr uint32_t kUsesPilotMap = 0x1;
constexpr uint32_t kUsesSecondMap = 0x2;
constexpr uint32_t kMainPumpPhase = 0x100000;
constexpr uint32_t kAuxPumpPhase = 0x200000;

// The scale input id of configuration words low and low + 1; -1 when the low word is 0.
int32_t InputId(const CommandConfig& config, std::size_t low) {
  if (config.size() <= low + 1 || config[low] == 0) return -1;
  return int32_t(uint32_t(config[low]) | uint32_t(config[low + 1]) << 16);
}

constexpr std::size_t kNoWord = 0;

// The default input of a PID map row, chosen from what the check found configured.
using DefaultInputFn = const char* (*)(const PresenceFlags&);

struct PidMapRow {
  uint32_t bit;
  const char* map;
  std::size_t verticalWord;  // low word of the input id; kNoWord: the vertical input is left alone
  std::size_t horizontalWord;
  DefaultInputFn defaultInput;  // of the horizontal input
};

const char* NoDefault(const PresenceFlags&) { return nullptr; }
const char* Motor0Input(const PresenceFlags& p) { return p.motor1Async ? "POS_ELMOT_0" : "DIF_ELMOT_0"; }
const char* Motor1Input(const PresenceFlags& p) { return p.motor2Async ? "POS_ELMOT_1" : "DIF_ELMOT_1"; }
const char* Throttle0Input(const PresenceFlags& p) {
  if (p.bothThrottleBanks) return p.throttle1Async ? "PAP_BANK_0" : "DIF_PAPBANK_0";
  return p.throttle1Async ? "POS_THROTTLE_0" : "DIF_THROTTLE_0";
}
const char* Throttle1Input(const PresenceFlags& p) { return p.throttle2Async ? "PAP_BANK_1" : "DIF_PAPBANK_1"; }
const char* Lift0Input(const PresenceFlags&) { return "POS_VVLIFT_0"; }
const char* Lift1Input(const PresenceFlags&) { return "POS_VVLIFT_1"; }

// The derivative and integral maps take their horizontal input from words 12-13 and 14-15.
constexpr std::size_t kDerivative = cfg::kSecondVertical;
constexpr std::size_t kIntegral = cfg::kSecondHorizontal;

constexpr std::array<PidMapRow, 14> kPidMaps{{
    {0x1000000, "MAP_ELMOT_CONS_0", cfg::kPilotVertical, cfg::kPilotHorizontal, NoDefault},
    {0x1000000, "MAP_ELMOT_DERI_0", kNoWord, kDerivative, Motor0Input},
    {0x1000000, "MAP_ELMOT_INTC_0", kNoWord, kIntegral, Motor0Input},
    {0x2000000, "MAP_ELMOT_CONS_1", cfg::kPilotVertical, cfg::kPilotHorizontal, NoDefault},
    {0x2000000, "MAP_ELMOT_DERI_1", kNoWord, kDerivative, Motor1Input},
    {0x2000000, "MAP_ELMOT_INTC_1", kNoWord, kIntegral, Motor1Input},
    {0x10000, "MAP_ELTHR_DERI_0", kNoWord, kDerivative, Throttle0Input},
    {0x10000, "MAP_ELTHR_INTC_0", kNoWord, kIntegral, Throttle0Input},
    {0x20000, "MAP_ELPBN_DERI_0", kNoWord, kDerivative, Throttle1Input},
    {0x20000, "MAP_ELPBN_INTC_0", kNoWord, kIntegral, Throttle1Input},
    {0x40000, "MAP_VVLFT_DERI_0", kNoWord, kDerivative, Lift0Input},
    {0x40000, "MAP_VVLFT_INTC_0", kNoWord, kIntegral, Lift0Input},
    {0x80000, "MAP_VVLFT_DERI_1", kNoWord, kDerivative, Lift1Input},
    {0x80000, "MAP_VVLFT_INTC_1", kNoWord, kIntegral, Lift1Input},
}};

// The input of words low and low + 1, or the default named when they give none (low word 0 or
// the full id -1).
int32_t InputOrDefault(CCmdSession& s, const CommandConfig& config, std::size_t low, const char* fallback) {
  int32_t id = InputId(config, low);
  if (id != -1 || !fallback) return id;
  return s.GetDataId(fallback, id) ? id : -1;
}

}  // namespace

void CCmdSession::DisableMap(const std::string& map, const std::string& variable) {
  if (!variable.empty()) EnableData(variable, 0);
  EnableData(map, 0);
  SetMapVerticalInput(map, -1);
  SetMapHorizontalInput(map, -1);
}

void CCmdSession::UpdateOutputMap(const std::string& map, const std::string& variable, bool used,
                                  const CommandConfig& config, std::size_t verticalWord) {
  if (used) {
    int32_t enabled = 0;
    if (IsDataEnabled(map, enabled) && enabled) {
      RefreshData(map);
      if (!variable.empty()) RefreshData(variable);
    } else {
      EnableData(map, 1);
      if (!variable.empty()) EnableData(variable, 1);
    }
    SetMapVerticalInput(map, InputId(config, verticalWord));
    SetMapHorizontalInput(map, InputId(config, verticalWord + 2));
  } else {
    EnableData(map, 0);
    SetMapVerticalInput(map, -1);
    SetMapHorizontalInput(map, -1);
    if (!variable.empty()) EnableData(variable, 0);
  }
  // A map may come without a variable of its own.
  if (!variable.empty()) RefreshDisplay(variable);
}

void CCmdSession::SetPidMapInputs(uint32_t mapBits, const CommandConfig& config) {
  for (const PidMapRow& row : kPidMaps) {
    if (!(mapBits & row.bit)) continue;
    if (row.verticalWord != kNoWord) SetMapVerticalInput(row.map, InputId(config, row.verticalWord));
    SetMapHorizontalInput(row.map, InputOrDefault(*this, config, row.horizontalWord, row.defaultInput(presence)));
  }
}

void CCmdSession::MirrorPhaseMap(std::size_t i, int32_t& mirrorIndex, const std::string& phaseMap,
                                 uint32_t echoBit) {
  const std::string source = secondMapNames[i];
  const CommandConfig config = configs[i];
  // The map is mirrored when the pump output changes; it stays mirrored from one check to the next.
  if (mirrorIndex != int32_t(i)) {
    mirrorIndex = int32_t(i);
    std::vector<uint16_t> map;
    if (!source.empty() && ReadWordTable(source, map) && IsMirrorablePhaseMap(map))
      WriteWordTableEchoed(phaseMap, map, echoBit);
    int32_t status = 0;
    if (!source.empty() && GetDataStatus(source, status)) SetDataStatus(phaseMap, status);
  }
  // Every pump output of the check sets the inputs: the last one wins.
  SetMapVerticalInput(phaseMap, InputId(config, cfg::kSecondVertical));
  SetMapHorizontalInput(phaseMap, InputId(config, cfg::kSecondHorizontal));
}

void CCmdSession::UpdateMapData(std::size_t i) {
  if (!HasOutput(i) || i >= pilotMapIds.size() || i >= secondMapIds.size()) return;
  const std::string pilotMap = pilotMapNames[i], pilotVar = pilotVarNames[i];
  const std::string secondMap = secondMapNames[i], secondVar = secondVarNames[i];
  const bool hasPilot = pilotMapIds[i] != -1, hasSecond = secondMapIds[i] != -1;
  if (commandStates[i] != fw::CHECK_OK) {
    if (hasPilot) DisableMap(pilotMap, pilotVar);
    if (hasSecond) DisableMap(secondMap, secondVar);
    return;
  }
  const CommandConfig config = configs[i];
  const uint32_t a12 = uint32_t(CommandAttribute(ATTR_MAP_BITS, NumberOf(config)));
  if (hasPilot) UpdateOutputMap(pilotMap, pilotVar, a12 & kUsesPilotMap, config, cfg::kPilotVertical);
  if (hasSecond) UpdateOutputMap(secondMap, secondVar, a12 & kUsesSecondMap, config, cfg::kSecondVertical);
  SetPidMapInputs(a12, config);
  // A box above may have let the host close the document.
  if (!HasOutput(i)) return;
  // The phase maps the host shows exist only where the load required them.
  if ((a12 & kMainPumpPhase) && mpcLoaded) MirrorPhaseMap(i, mpcIndex, mpcName, SES_MPC_ECHO);
  if (!HasOutput(i)) return;
  if ((a12 & kAuxPumpPhase) && mpdLoaded) MirrorPhaseMap(i, mpdIndex, mpdName, SES_MPD_ECHO);
}

}  // namespace tqzcmd
