// The configuration rules of the engine configuration: what the machine can run of a cylinder
// table and a flywheel table, given its capability words. Plain code without host calls, shared by
// the session's check and the edit dialog's check of its copies.
#pragma once

#include <cstdint>
#include <vector>

#include "emg_tables.h"

namespace tqzemg {

struct ConfigurationVerdict {
  std::vector<int32_t> findings;  // string ids, in rule order
  // The cylinder and flywheel rules found nothing: the flywheel tables can be computed and
  // compared.
  bool flywheelComparable = false;
};

// The phase, auxiliary phase, cylinder and flywheel rules on a 17-word TAB_CNFVLM and a 3-word
// TAB_CNFCYL (shorter tables read as zeros past their end).
ConfigurationVerdict JudgeConfiguration(const Table& vlm, const Table& cyl, uint16_t cylinderCaps,
                                        uint16_t phaseCaps);

// The 17-word TAB_CNFVLM of an older 18-word one.
Table ConvertOldFlywheelTable(const Table& old);

}  // namespace tqzemg
