// How the host shows the auxiliary outputs' values: duty ratios, signed duty and PID gains, with
// truncated decimals. Plain text functions, without host calls.
#pragma once

#include <cstdint>
#include <string>

namespace tqzcmd {

inline constexpr const char* kBlankValue = "        ";

// A pilot map cell or pilot variable value of an output whose command number is `number`;
// `stateOk` false (the output did not pass its last check) shows the raw word. The ON, OFF and
// ERROR texts are the plug-in's strings 18500 to 18502.
std::string PilotValueText(int32_t raw, bool relative, bool stateOk, uint32_t number);

// A duty-cycle cell: raw / 32768, signed around 32768 when relative, or signed around 16384 in
// half-scale (which ignores the relative flag).
std::string RcoValueText(int32_t raw, bool halfScale, bool relative);

// A PID gain cell: (raw - 32768) / 32768, doubled in half-scale.
std::string PidGainText(int32_t raw, bool halfScale);

}  // namespace tqzcmd
