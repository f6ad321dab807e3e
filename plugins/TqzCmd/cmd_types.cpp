#include "cmd_types.h"

#include <algorithm>
#include <array>

namespace tqzcmd {
namespace {

using Limit = uint32_t CommandLimits::*;

// One row of the type table: a run of numbers with the same attributes 0 to 5 and 12.
struct NumberRow {
  uint16_t first;
  uint16_t last;
  uint16_t modeRules;
  uint8_t twinKind;
  uint16_t partner;
  uint8_t repeatable;
  Limit low;  // null: no parameter
  Limit high;
  uint32_t mapBits;
};

constexpr Limit kNone = nullptr;
constexpr Limit kMinPrel = &CommandLimits::minCmdPrel;
constexpr Limit kMaxPrel = &CommandLimits::maxCmdPrel;
constexpr Limit kMinPsft = &CommandLimits::minCmdPsft;
constexpr Limit kMaxPsft = &CommandLimits::maxCmdPsft;
constexpr Limit kMinPpit = &CommandLimits::minCmdPpit;
constexpr Limit kMaxPpit = &CommandLimits::maxCmdPpit;
constexpr Limit kMinArel = &CommandLimits::minCmdArel;
constexpr Limit kMaxArel = &CommandLimits::maxCmdArel;
constexpr Limit kMinSrel = &CommandLimits::minCmdSrel;
constexpr Limit kMaxSrel = &CommandLimits::maxCmdSrel;

// In increasing order of numbers.
constexpr NumberRow kRows[] = {
    {1, 1, 0xC001, 0, 0, 1, kNone, kNone, 0},
    {4096, 4096, 0xC001, 0, 0, 1, kNone, kNone, 0},
    {4097, 4097, 0xC001, 0, 0, 1, kNone, kNone, 0x1},
    {4098, 4099, 0xC001, 0, 0, 0, kNone, kNone, 0},
    {6144, 6144, 0xC001, 1, 1, 1, kNone, kNone, 0x1},
    {8192, 8192, 0xC001, 0, 0, 1, kMinPrel, kMaxPrel, 0x1},
    {8193, 8193, 0xC001, 0, 0, 1, kMinPsft, kMaxPsft, 0x1},
    {8194, 8197, 0xC001, 0, 0, 0, kMinPrel, kMaxPrel, 0},
    {8198, 8201, 0xC001, 0, 0, 0, kMinPsft, kMaxPsft, 0},
    {8202, 8202, 0xC001, 0, 0, 0, kMinPrel, kMaxPsft, 0},
    {8203, 8212, 0xC001, 0, 0, 0, kMinPrel, kMaxPrel, 0},
    {8213, 8216, 0xC001, 0, 0, 0, kMinPsft, kMaxPsft, 0},
    {8217, 8217, 0xC001, 0, 0, 0, kMinPrel, kMaxPsft, 0},
    {10240, 10240, 0xC001, 1, 1, 1, kMinPrel, kMaxPrel, 0x1},
    {10241, 10241, 0x4001, 1, 1, 1, kMinPpit, kMaxPpit, 0x1},
    {10242, 10242, 0xC001, 1, 1, 0, kMinPrel, kMaxPrel, 0},
    {10243, 10243, 0x0800, 1, 10244, 0, kMinPrel, kMaxPrel, 0},
    {10244, 10244, 0x0800, 3, 10243, 0, kMinPrel, kMaxPrel, 0},
    {10245, 10245, 0x0800, 1, 10246, 0, kMinPrel, kMaxPrel, 0},
    {10246, 10246, 0x0800, 3, 10245, 0, kMinPrel, kMaxPrel, 0},
    {10247, 10247, 0x4001, 1, 1, 0, kMinPpit, kMaxPpit, 0},
    {10248, 10248, 0x0800, 1, 10252, 0, kMinPrel, kMaxPrel, 0x10000},
    {10249, 10249, 0x0800, 1, 10253, 0, kMinPrel, kMaxPrel, 0x20000},
    {10250, 10250, 0x0800, 1, 10254, 0, kMinPrel, kMaxPrel, 0x1000000},
    {10251, 10251, 0x0800, 1, 10255, 0, kMinPrel, kMaxPrel, 0x2000000},
    {10252, 10252, 0x0800, 3, 10248, 0, kMinPrel, kMaxPrel, 0},
    {10253, 10253, 0x0800, 3, 10249, 0, kMinPrel, kMaxPrel, 0},
    {10254, 10254, 0x0800, 3, 10250, 0, kMinPrel, kMaxPrel, 0},
    {10255, 10255, 0x0800, 3, 10251, 0, kMinPrel, kMaxPrel, 0},
    {10256, 10256, 0x0801, 1, 10259, 0, kMinPrel, kMaxPrel, 0},
    {10257, 10257, 0x0801, 1, 10260, 0, kMinPrel, kMaxPrel, 0},
    {10258, 10258, 0x0801, 1, 10261, 0, kMinPrel, kMaxPrel, 0},
    {10259, 10259, 0x0801, 3, 10256, 0, kMinPrel, kMaxPrel, 0},
    {10260, 10260, 0x0801, 3, 10257, 0, kMinPrel, kMaxPrel, 0},
    {10261, 10261, 0x0801, 3, 10258, 0, kMinPrel, kMaxPrel, 0},
    {10262, 10262, 0x0801, 1, 10263, 0, kMinPrel, kMaxPrel, 0x1},
    {10263, 10263, 0x0801, 3, 10262, 0, kMinPrel, kMaxPrel, 0},
    {10264, 10264, 0x0801, 1, 10265, 0, kMinPrel, kMaxPrel, 0x1},
    {10265, 10265, 0x0801, 3, 10264, 0, kMinPrel, kMaxPrel, 0},
    {10266, 10266, 0x0801, 1, 10267, 0, kMinPrel, kMaxPrel, 0x40000},
    {10267, 10267, 0x0801, 3, 10266, 0, kMinPrel, kMaxPrel, 0},
    {10268, 10268, 0x0801, 1, 10269, 0, kMinPrel, kMaxPrel, 0x80000},
    {10269, 10269, 0x0801, 3, 10268, 0, kMinPrel, kMaxPrel, 0},
    {12288, 12288, 0xC001, 0, 0, 1, kMinArel, kMaxArel, 0x1},
    {12289, 12289, 0x8001, 0, 0, 0, kMinArel, kMaxArel, 0},
    {14336, 14336, 0xC001, 1, 1, 1, kMinArel, kMaxArel, 0x1},
    {16384, 16384, 0xC001, 0, 0, 1, kMinSrel, kMaxSrel, 0x3},
    {16385, 16385, 0xC001, 0, 0, 0, kMinSrel, kMaxSrel, 0x100000},
    {16386, 16386, 0xC001, 0, 0, 0, kMinSrel, kMaxSrel, 0x200000},
    {18432, 18432, 0xC001, 1, 1, 1, kMinSrel, kMaxSrel, 0x3},
};

const NumberRow* FindRow(uint32_t number) {
  auto it = std::find_if(std::begin(kRows), std::end(kRows),
                         [&](const NumberRow& r) { return number >= r.first && number <= r.last; });
  return it == std::end(kRows) ? nullptr : &*it;
}

// The text number t of base + k: 100 x (family + 1) + k.
int32_t TextNumber(uint32_t number) {
  uint32_t family = (number - FamilyBase(0)) / 0x800;
  return int32_t(100 * (family + 1) + (number - FamilyBase(family)));
}

constexpr int32_t kDescriptionBase = 20000;
constexpr int32_t kAsyncTwinDescriptionBase = 21000;
constexpr int32_t kTwinDescriptionBase = 22000;
constexpr int32_t kShortTextBase = 23000;
constexpr int32_t kTwinShortTextBase = 24000;
constexpr int32_t kUsageNoteBase = 25000;
constexpr int32_t kNegativeHalfNote = 26000;
// Number 1 has texts of its own.
constexpr int32_t kNotUsedDescription = 20002;
constexpr int32_t kNotUsedShortText = 23002;
constexpr int32_t kNotUsedNote = 25000;

int32_t TextAttribute(int32_t attribute, uint32_t number, const NumberRow& row) {
  if (attribute == ATTR_TWIN_USAGE_NOTE) return kNegativeHalfNote;
  if (number == kNotUsedCommand) {
    switch (attribute) {
      case ATTR_DESCRIPTION: return kNotUsedDescription;
      case ATTR_SHORT_TEXT: return kNotUsedShortText;
      case ATTR_USAGE_NOTE: return kNotUsedNote;
      default: return 0;
    }
  }
  const int32_t t = TextNumber(number);
  const bool twin = row.twinKind == 1 || row.twinKind == 3;
  switch (attribute) {
    case ATTR_DESCRIPTION: return kDescriptionBase + t;
    case ATTR_SHORT_TEXT: return kShortTextBase + t;
    case ATTR_USAGE_NOTE: return kUsageNoteBase + t;
    case ATTR_TWIN_SHORT_TEXT: return twin ? kTwinShortTextBase + t : 0;
    case ATTR_TWIN_DESCRIPTION:
      if (row.twinKind == 1) return kTwinDescriptionBase + t;
      // An asynchronous partner is described under the number of its positive output.
      if (row.twinKind == 3) return kAsyncTwinDescriptionBase + TextNumber(row.partner);
      return 0;
    default: return 0;
  }
}

}  // namespace

int32_t CommandAttribute(int32_t attribute, uint32_t number, const CommandLimits& limits) {
  const NumberRow* row = FindRow(number);
  if (!row) return 0;
  switch (attribute) {
    case ATTR_MODE_RULES: return row->modeRules;
    case ATTR_TWIN_KIND: return row->twinKind;
    case ATTR_PARTNER: return row->partner;
    case ATTR_REPEATABLE: return row->repeatable;
    case ATTR_PARAMETER_LOW: return row->low ? int32_t(limits.*(row->low)) : 0;
    case ATTR_PARAMETER_HIGH: return row->high ? int32_t(limits.*(row->high)) : 0;
    case ATTR_MAP_BITS: return int32_t(row->mapBits);
    default: return TextAttribute(attribute, number, *row);
  }
}

std::vector<uint16_t> AllowedNumbers(const CommandCapability& capability) {
  std::vector<uint16_t> numbers{kNotUsedCommand};
  for (std::size_t g = 0; g < kFamilyCount; ++g)
    for (uint32_t k = 0; k < 32; ++k)
      if (capability.familyMasks[g] & (uint32_t(1) << k)) numbers.push_back(uint16_t(FamilyBase(g) + k));
  return numbers;
}

bool IsAllowedNumber(const CommandCapability& capability, uint32_t number) {
  const std::vector<uint16_t> allowed = AllowedNumbers(capability);
  return std::find(allowed.begin(), allowed.end(), number) != allowed.end();
}

bool NumberUseAllowed(uint32_t number, const PassedNumbers& passed) {
  if (CommandAttribute(ATTR_REPEATABLE, number, CommandLimits{}) != 0) return true;
  auto holders = std::count_if(passed.begin(), passed.end(),
                               [&](const auto& entry) { return uint32_t(entry.second) == number; });
  return holders < 2;
}

}  // namespace tqzcmd
