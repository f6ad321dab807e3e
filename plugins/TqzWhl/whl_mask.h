// The wheel mask: where the machine takes the speed of the driving wheels and of the non-driving
// wheels, one bit per source, at most one source per group. The rules here make no host call; the
// check and the dialog apply them.
#pragma once

#include <cstdint>

namespace tqzwhl {

// Driving wheels.
inline constexpr int32_t kDrivingRear = 0x001;
inline constexpr int32_t kDrivingFront = 0x002;
inline constexpr int32_t kDrivingFrontRear = 0x004;
inline constexpr int32_t kDrivingVehicleSpeed = 0x008;
inline constexpr int32_t kDrivingEngineGear = 0x010;  // engine speed and the engaged gear
// Non-driving wheels.
inline constexpr int32_t kNonDrivingRear = 0x020;
inline constexpr int32_t kNonDrivingFront = 0x040;
inline constexpr int32_t kNonDrivingVehicleSpeed = 0x080;
inline constexpr int32_t kNonDrivingCalculated = 0x100;  // calculated from the driving wheels

inline constexpr int32_t kDrivingGroup = 0x01F;
inline constexpr int32_t kNonDrivingGroup = 0x1E0;
inline constexpr int32_t kMaskBits = 0x1FF;
// The first value the machine does not know.
inline constexpr uint32_t kMaskLimit = 512;

// What the sensor configuration says is measured.
struct Measured {
  bool front = false;
  bool rear = false;
  bool vehicleSpeed = false;
};

// Why a mask is refused, in the order the rules are tried.
enum class MaskFault {
  None,
  Unknown,          // a bit the machine does not know (a negative value too)
  SeveralDriving,
  SeveralNonDriving,
  NotMeasured,      // a source whose measurement is not configured
  Incompatible,     // two sources that read the same wheels, or a calculation without a source
};

MaskFault CheckMask(int32_t mask, const Measured& measured);

inline bool HasDriving(int32_t mask) { return (mask & kDrivingGroup) != 0; }
inline bool HasNonDriving(int32_t mask) { return (mask & kNonDrivingGroup) != 0; }

// The mask after a person chose `source` (one bit of either group) in the dialog, or, for 0 with
// `driving`, chose that the group's wheels do not exist. A choice removes the other sources of its
// group and those of the other group that read the same wheels; nothing else is kept in its group.
int32_t ChooseSource(int32_t mask, int32_t source);
int32_t ChooseNone(int32_t mask, bool driving);

// What the dialog keeps of a mask: without a driving source nothing can be calculated from it.
int32_t WithoutOrphanCalculation(int32_t mask);

}  // namespace tqzwhl
