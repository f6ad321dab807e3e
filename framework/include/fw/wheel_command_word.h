// The wheel command word: the int datum in which the driving wheels plug-in tells the machine,
// and the speed control plug-ins (limiter, cruise control, traction control), whether wheel
// control is active and which wheel speeds it has a source for.
#pragma once

#include <cstdint>

namespace fw {

inline constexpr int32_t kWheelControlActive = 0x8000;
inline constexpr int32_t kWheelDrivingSource = 0x0001;     // a source of the driving wheels' speed
inline constexpr int32_t kWheelNonDrivingSource = 0x0002;  // a source of the non-driving wheels' speed
// Every bit a wheel command word may hold.
inline constexpr int32_t kWheelCommandBits = kWheelControlActive | kWheelDrivingSource | kWheelNonDrivingSource;

// The word for a wheel control: 0 when it is not active, else the active bit with a bit for each
// group of wheels that has a speed source.
int32_t WheelCommandWord(bool active, bool drivingSource, bool nonDrivingSource);

// The word as a reader takes it from the document: a word with any bit outside the known ones was
// not written by the driving wheels plug-in and counts as 0.
int32_t ReadableWheelCommandWord(int32_t word);

}  // namespace fw
