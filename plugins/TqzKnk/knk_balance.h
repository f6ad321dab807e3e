// The balancing of the cylinders' knock levels: from the mean level measured on each cylinder,
// the level coefficients that give every cylinder of one knock sensor the same level. Plain code
// without host calls; nothing in it wraps.
#pragma once

#include <array>
#include <cstdint>

#include "knk_tables.h"

namespace tqzknk {

using CylinderWords = std::array<uint16_t, kMaxCylinders>;
using CylinderMeans = std::array<uint64_t, kMaxCylinders>;

// The mean of `count` level values summing to `sum`, truncated; 0 for a negative sum or no value.
uint64_t MeanLevel(int64_t sum, uint32_t count);

struct Balance {
  // The coefficient (1/32768) that brings each present cylinder to its sensor's mean level, the
  // sensor's coefficients scaled together when some lie outside 0x6000..0xC000.
  std::array<uint32_t, kMaxCylinders> coefficients{};
  // How far the coefficient furthest outside 0x6000..0xC000 lies out of it; 0 when all are in.
  int64_t excess = 0;
};

// The balance of the first `present` cylinders from their current coefficients, their sensors
// (bit i of `sensor2Mask` set: cylinder i is on sensor 2) and their mean levels.
Balance BalanceCylinders(const CylinderWords& current, uint16_t sensor2Mask, std::size_t present,
                         const CylinderMeans& means);

// A coefficient brought within 0x6000..0xC000.
uint16_t ClampedCoefficient(uint32_t coefficient);

}  // namespace tqzknk
