#include "knk_balance.h"

#include <algorithm>
#include <limits>

namespace tqzknk {
namespace {

constexpr uint64_t kUnit = 32768;  // coefficient 1.0
constexpr uint64_t kMaxMean = std::numeric_limits<uint32_t>::max();
constexpr std::size_t kSensors = 2;

uint32_t Saturated32(uint64_t v) { return uint32_t(std::min<uint64_t>(v, std::numeric_limits<uint32_t>::max())); }

uint64_t SaturatedProduct(uint64_t a, uint64_t b) {
  if (a != 0 && b > std::numeric_limits<uint64_t>::max() / a) return std::numeric_limits<uint64_t>::max();
  return a * b;
}

std::size_t SensorOf(uint16_t sensor2Mask, std::size_t cylinder) { return (sensor2Mask >> cylinder) & 1; }

struct Span {
  uint32_t lo = std::numeric_limits<uint32_t>::max();
  uint32_t hi = 0;
  bool any = false;
};

std::array<Span, kSensors> Spans(const Balance& b, uint16_t sensor2Mask, std::size_t present) {
  std::array<Span, kSensors> spans{};
  for (std::size_t i = 0; i < present; ++i) {
    Span& s = spans[SensorOf(sensor2Mask, i)];
    s.lo = std::min(s.lo, b.coefficients[i]);
    s.hi = std::max(s.hi, b.coefficients[i]);
    s.any = true;
  }
  return spans;
}

int64_t Below(const Span& s) { return s.lo < kMinCoefficient ? int64_t(kMinCoefficient) - s.lo : 0; }
int64_t Above(const Span& s) { return s.hi > kMaxCoefficient ? int64_t(s.hi) - kMaxCoefficient : 0; }

}  // namespace

uint64_t MeanLevel(int64_t sum, uint32_t count) {
  if (count == 0 || sum < 0) return 0;
  return uint64_t(sum) / count;
}

Balance BalanceCylinders(const CylinderWords& current, uint16_t sensor2Mask, std::size_t present,
                         const CylinderMeans& means) {
  present = std::min(present, kMaxCylinders);
  Balance b;
  // Each cylinder's level as it would be at coefficient 1.0, summed per sensor.
  std::array<uint64_t, kMaxCylinders> levels{};
  std::array<uint64_t, kSensors> sums{};
  std::array<uint64_t, kSensors> cylinders{};
  for (std::size_t i = 0; i < present; ++i) {
    const uint64_t coefficient = std::max<uint64_t>(current[i], 1);
    levels[i] = std::max<uint64_t>(std::min(means[i], kMaxMean) * kUnit / coefficient, 1);
    const std::size_t s = SensorOf(sensor2Mask, i);
    sums[s] += levels[i];
    ++cylinders[s];
  }
  // The coefficient that brings each cylinder to its sensor's mean level.
  for (std::size_t i = 0; i < present; ++i) {
    const std::size_t s = SensorOf(sensor2Mask, i);
    const uint64_t mean = SaturatedProduct(sums[s], kUnit) / cylinders[s];
    b.coefficients[i] = Saturated32(mean / levels[i]);
  }
  // A sensor's coefficients out of range are scaled together: the side further out lands on its bound.
  const std::array<Span, kSensors> spans = Spans(b, sensor2Mask, present);
  for (std::size_t i = 0; i < present; ++i) {
    const Span& s = spans[SensorOf(sensor2Mask, i)];
    if (Below(s) == 0 && Above(s) == 0) continue;
    uint32_t& t = b.coefficients[i];
    if (Below(s) > Above(s)) {
      t = Saturated32(uint64_t(t) * kMinCoefficient / std::max<uint32_t>(s.lo, 1));
    } else {
      t = Saturated32(uint64_t(t) * kMaxCoefficient / s.hi);
    }
  }
  for (const Span& s : Spans(b, sensor2Mask, present))
    if (s.any) b.excess = std::max({b.excess, Below(s), Above(s)});
  return b;
}

uint16_t ClampedCoefficient(uint32_t coefficient) {
  return uint16_t(std::clamp<uint32_t>(coefficient, kMinCoefficient, kMaxCoefficient));
}

}  // namespace tqzknk
