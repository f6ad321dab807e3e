// The command test datum: word 0 its byte size (8), word 1 the command word (bit 15 the machine's
// test mode, the low bits the command under test, 0x2000 + n for injection channel n), words 2
// and 3 the run parameters (1000 while a test runs). The plug-in writes three forms only: normal
// operation, test mode without a test, and the test of one channel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tqztmo {

using TestDatum = std::vector<uint16_t>;

inline constexpr std::size_t kDatumWords = 4;
inline constexpr uint16_t kDatumBytes = 8;
inline constexpr uint16_t kTestMode = 0x8000;
inline constexpr uint16_t kChannelCommand = 0x2000;  // + the channel
inline constexpr int32_t kChannels = 8;              // injection channels A to H
inline constexpr int32_t kRunParameter = 1000;

inline TestDatum NormalForm() { return {kDatumBytes, 0, 0, 0}; }
inline TestDatum TestModeForm() { return {kDatumBytes, kTestMode, 0, 0}; }

// The forms in which no channel test runs.
inline bool IsIdleForm(const TestDatum& datum) { return datum == NormalForm() || datum == TestModeForm(); }

}  // namespace tqztmo
