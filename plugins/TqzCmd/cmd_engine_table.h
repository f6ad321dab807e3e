// What the plug-in reads of the engine configuration's flywheel table (TAB_CNFVLM): the highest
// pulse count the engine synchronous commands can have, and which camshaft phase sensors exist.
#pragma once

#include <cstdint>
#include <vector>

namespace tqzcmd {

inline constexpr const char* kEngineTableName = "TAB_CNFVLM";
inline constexpr std::size_t kEngineTableWords = 17;

// The pulse count per engine cycle that the flywheel allows a synchronous command: twice the
// high byte of word 1, divided by one more than the 16.16 product of that and word 6 rounded to
// the nearest unit (exactly half rounds down). The table must hold 17 words.
uint32_t SynchronousPulseLimit(const std::vector<uint16_t>& engineTable);

struct PhaseSensors {
  bool bank1Intake = false;
  bool bank1Exhaust = false;
  bool bank2Intake = false;
  bool bank2Exhaust = false;
};

// The sensors of the four phase slots (bits 8, 10, 12, 14 of word 11, each present when the low
// byte of word 13, 14, 15 or 16 is non-zero); none from a table of another size.
PhaseSensors ReadPhaseSensors(const std::vector<uint16_t>& engineTable);

}  // namespace tqzcmd
