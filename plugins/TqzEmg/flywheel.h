// The flywheel description that the machine reads while the engine runs: four tables describing
// every tooth of the crankshaft flywheel over one engine cycle (two revolutions), and the header
// words of TAB_CNFVLM, all derived from the flywheel word and the cylinder table. Pure integer
// arithmetic without state.
#pragma once

#include <cstdint>
#include <vector>

namespace tqzemg {

// What the flywheel word (TAB_CNFVLM word 1) says.
struct FlywheelWord {
  int32_t teeth = 0;       // N: actual teeth per revolution
  int32_t references = 1;  // R: reference marks per revolution
  int32_t positions = 0;   // T: tooth positions (regular pitches) per revolution
  int32_t excess = 0;      // D = (N - T) / R: teeth excess per mark

  static FlywheelWord Of(uint16_t word);
};

// Accepted teeth per revolution.
inline constexpr int32_t kMinTeeth = 10;
inline constexpr int32_t kMaxTeeth = 58;
// Accepted teeth excess per mark: one to four missing teeth, all the same teeth, one extra tooth.
inline constexpr int32_t kMinExcess = -4;
inline constexpr int32_t kMaxExcess = 1;

// Replaces the four tables with the description of the flywheel of `vlm` (word 1) on the
// cylinders of `cyl` (words 1 and 2), and writes the header words 2, 5, 6, 7-8 and 9-10 into
// `vlm`. False, with the four tables emptied and `vlm` untouched, when the flywheel cannot be
// described: tables too short to hold those words, teeth outside 10..58, an excess outside -4..1,
// teeth not shared equally by the marks, or no cylinder segment (fewer than one cylinder, or
// fewer than two with a specific angle).
bool ComputeFlywheelTables(std::vector<uint16_t>& vlm, const std::vector<uint16_t>& cyl,
                           std::vector<uint16_t>& segment, std::vector<uint16_t>& angle,
                           std::vector<uint16_t>& position, std::vector<uint16_t>& previous);

// TAB_CNFVLM word 12, the phase mark tooth, for phase type e + 1 on a flywheel of n teeth, t tooth
// positions and excess d with `camTeeth` phase marks on the camshaft.
int32_t ComputePhaseMarkTooth(int32_t n, int32_t camTeeth, int32_t t, int32_t d, int32_t e);

}  // namespace tqzemg
