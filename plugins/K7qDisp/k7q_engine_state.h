// The two engine state texts the engine state action keeps in the document, made from the
// machine's engine state flag word, and which changes of that word each of them shows.
#pragma once

#include <cstdint>
#include <string>

namespace k7qdisp {

// Bits of the engine state flag word.
inline constexpr int32_t kPhaseInUse = 0x0002;
inline constexpr int32_t kExhaustPhaseUsed = 0x0004;
inline constexpr int32_t kPhaseByMarks = 0x0008;
inline constexpr int32_t kUsageReady = 0x0010;
inline constexpr int32_t kExhaustMarkLost = 0x0020;
inline constexpr int32_t kExhaustMarkFound = 0x0040;
inline constexpr int32_t kExhaustTeethSeen = 0x0080;
inline constexpr int32_t kIntakeMarkLost = 0x0100;
inline constexpr int32_t kIntakeMarkFound = 0x0200;  // also: the dynamic phase was found
inline constexpr int32_t kIntakeTeethSeen = 0x0400;
inline constexpr int32_t kSyncLost = 0x0800;
inline constexpr int32_t kSyncCompleted = 0x1000;
inline constexpr int32_t kSyncSearched = 0x2000;
inline constexpr int32_t kEngineStarting = 0x4000;
inline constexpr int32_t kEngineStopped = 0x8000;

// The regime text: one "label\tvalue" line per shown state, joined by line feeds.
std::string RegimeText(int32_t flags);
// The engine usage text: one such line.
std::string MotorText(int32_t flags);

// Whether the change from `before` to `now` asks for the text to be written again: for the regime
// text a change of any bit but the lowest and the usage bit (the phase bits included, so the text
// never shows a phase state that no longer holds); for the usage text a change of the phase and
// usage bits or of the high half of the word.
bool RegimeTextChanged(int32_t before, int32_t now);
bool MotorTextChanged(int32_t before, int32_t now);

}  // namespace k7qdisp
