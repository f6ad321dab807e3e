// The command numbers an output can carry and what each number means: its texts, its twin role
// and partner, whether several outputs may share it, the bounds of its parameter, the piloting
// mode it needs and the maps it uses.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "cmd_capability.h"

namespace tqzcmd {

inline constexpr uint16_t kNotUsedCommand = 1;

// The first number of each family; a family spans 0x800 numbers.
inline constexpr uint16_t FamilyBase(std::size_t family) { return uint16_t(0x1000 + 0x800 * family); }

// The parameter bounds read from the host's user values (the NREL pair is kept but bounds
// nothing).
struct CommandLimits {
  uint32_t minCmdNrel = 0;
  uint32_t maxCmdNrel = 0xFFFF;
  uint32_t minCmdPrel = 10;
  uint32_t maxCmdPrel = 10000;
  uint32_t minCmdPsft = 10;
  uint32_t maxCmdPsft = 1000;
  uint32_t minCmdPpit = 10;
  uint32_t maxCmdPpit = 1000;
  uint32_t minCmdArel = 1;
  uint32_t maxCmdArel = 8;
  uint32_t minCmdSrel = 1;
  uint32_t maxCmdSrel = 8;
};

enum CommandAttributeId : int32_t {
  ATTR_MODE_RULES = 0,     // 0x1 inversion offered, 0x800 needs Push-Pull, 0x400 needs Peak and Hold
  ATTR_TWIN_KIND = 1,      // 0 single, 1 twin positive output, 3 asynchronous partner
  ATTR_PARTNER = 2,        // the number the twin output carries, or the positive number
  ATTR_REPEATABLE = 3,     // 1: several passed outputs may hold it
  ATTR_PARAMETER_LOW = 4,  // bounds of configuration word 16
  ATTR_PARAMETER_HIGH = 5,
  ATTR_SHORT_TEXT = 6,  // string ids from here to 11
  ATTR_TWIN_SHORT_TEXT = 7,
  ATTR_USAGE_NOTE = 8,
  ATTR_TWIN_USAGE_NOTE = 9,
  ATTR_DESCRIPTION = 10,
  ATTR_TWIN_DESCRIPTION = 11,
  ATTR_MAP_BITS = 12,  // which scale inputs and which special maps the number uses
};

// Attribute 12 bits under which the scale inputs of the pilot map (words 8-11) and of the second
// map (words 12-15) are used.
inline constexpr uint32_t kMapBitsPilotInputs = 0x3000001;
inline constexpr uint32_t kMapBitsSecondInputs = 0x33F0002;

// Attribute 0 to 12 of a number; 0 for a number the table does not hold and for an attribute
// that is not given for it. The parameter bounds are read from `limits` at the call.
int32_t CommandAttribute(int32_t attribute, uint32_t number, const CommandLimits& limits);

// 1, then base + k for every set bit k of every family mask, family by family: increasing order.
std::vector<uint16_t> AllowedNumbers(const CommandCapability& capability);
bool IsAllowedNumber(const CommandCapability& capability, uint32_t number);

// Output index -> command number, for the outputs whose last check passed.
using PassedNumbers = std::map<int32_t, int32_t>;

// True when the number is repeatable or fewer than two passed outputs hold it.
bool NumberUseAllowed(uint32_t number, const PassedNumbers& passed);

}  // namespace tqzcmd
