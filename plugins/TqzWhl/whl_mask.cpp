#include "whl_mask.h"

#include <bit>

namespace tqzwhl {
namespace {

bool SeveralOf(int32_t mask, int32_t group) { return std::popcount(uint32_t(mask & group)) > 1; }

bool Unmeasured(int32_t mask, const Measured& m) {
  return ((mask & kDrivingRear) && !m.rear) || ((mask & kDrivingFront) && !m.front) ||
         ((mask & kDrivingFrontRear) && !(m.front && m.rear)) || ((mask & kDrivingVehicleSpeed) && !m.vehicleSpeed) ||
         ((mask & kNonDrivingRear) && !m.rear) || ((mask & kNonDrivingFront) && !m.front) ||
         ((mask & kNonDrivingVehicleSpeed) && !m.vehicleSpeed);
}

bool Both(int32_t mask, int32_t a, int32_t b) { return (mask & a) && (mask & b); }

bool Incompatible(int32_t mask) {
  return Both(mask, kDrivingRear, kNonDrivingRear) || Both(mask, kDrivingFrontRear, kNonDrivingRear) ||
         Both(mask, kDrivingFront, kNonDrivingFront) || Both(mask, kDrivingFrontRear, kNonDrivingFront) ||
         ((mask & kNonDrivingCalculated) && !HasDriving(mask));
}

// The sources of the other group that read the same wheels as a source.
int32_t Conflicting(int32_t source) {
  switch (source) {
    case kDrivingFront: return kNonDrivingFront;
    case kDrivingRear: return kNonDrivingRear;
    case kDrivingFrontRear: return kNonDrivingFront | kNonDrivingRear;
    case kDrivingVehicleSpeed: return kNonDrivingVehicleSpeed;
    case kNonDrivingFront: return kDrivingFront | kDrivingFrontRear;
    case kNonDrivingRear: return kDrivingRear | kDrivingFrontRear;
    case kNonDrivingVehicleSpeed: return kDrivingVehicleSpeed;
    default: return 0;
  }
}

}  // namespace

MaskFault CheckMask(int32_t mask, const Measured& measured) {
  if (uint32_t(mask) >= kMaskLimit) return MaskFault::Unknown;
  if (SeveralOf(mask, kDrivingGroup)) return MaskFault::SeveralDriving;
  if (SeveralOf(mask, kNonDrivingGroup)) return MaskFault::SeveralNonDriving;
  if (Unmeasured(mask, measured)) return MaskFault::NotMeasured;
  if (Incompatible(mask)) return MaskFault::Incompatible;
  return MaskFault::None;
}

int32_t ChooseSource(int32_t mask, int32_t source) {
  const int32_t group = (source & kDrivingGroup) ? kDrivingGroup : kNonDrivingGroup;
  return (mask & ~(group | Conflicting(source))) | source;
}

int32_t ChooseNone(int32_t mask, bool driving) { return mask & ~(driving ? kDrivingGroup : kNonDrivingGroup); }

int32_t WithoutOrphanCalculation(int32_t mask) {
  return HasDriving(mask) ? mask : mask & ~kNonDrivingCalculated;
}

}  // namespace tqzwhl
