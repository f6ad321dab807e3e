// The gearbox table of the document: one uint16 table holding the gear-change settings, the
// gear-shift switch, the scale inputs of the six intervention maps and one record per gear
// position. Ids of host variables take two words, low word first; a low word of 0 is no variable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tqzgea {

inline constexpr std::size_t kHeaderWords = 39;
inline constexpr std::size_t kGearWords = 3;
inline constexpr std::array<uint16_t, 11> kSignature{10, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36};

// Gear-change settings.
inline constexpr std::size_t kPostShiftGap = 12;    // ms, at most 10000; 0: a robotized gearbox
inline constexpr std::size_t kDownshiftRpm = 13;    // rpm, at most 60000
inline constexpr std::size_t kUpshiftRpm = 14;      // rpm, at most 60000
inline constexpr std::size_t kUpshiftPedal = 15;    // at most 1000
inline constexpr std::size_t kSwitchType = 16;      // bit 0 logic switch, bit 1 analog switch
inline constexpr std::size_t kDownshiftLevel = 17;  // switch level beyond which it is down shifting
inline constexpr std::size_t kUpshiftLevel = 18;    // switch level beyond which it is up shifting
inline constexpr uint16_t kMaxPostShiftGap = 10000;
inline constexpr uint16_t kMaxShiftRpm = 60000;
inline constexpr uint16_t kMaxUpshiftPedal = 1000;
inline constexpr uint16_t kLogicSwitch = 0x1;
inline constexpr uint16_t kAnalogSwitch = 0x2;

// Gear record i from word 39 + 3i: minimum position, maximum position, name code.
inline constexpr std::size_t kGearMinimum = 0;
inline constexpr std::size_t kGearMaximum = 1;
inline constexpr std::size_t kGearName = 2;
inline constexpr uint16_t kReverseGear = 0x7FFF;
inline constexpr uint16_t kNeutralGear = 0x8000;  // 0x8000 + n: forward gear n

// The six intervention maps: where each stores its scale inputs, and the message of a wrong one.
// Maps 1 and 2 store only their vertical input: their horizontal scale is the gear position.
inline constexpr std::size_t kMapCount = 6;
struct MapInputWords {
  std::size_t vertical;
  std::optional<std::size_t> horizontal;
  int32_t message;
};
inline constexpr std::array<MapInputWords, kMapCount> kMapInputs{{
    {19, std::nullopt, 18022},  // upshift intervention time
    {21, std::nullopt, 18023},  // downshift intervention time
    {23, 25, 18024},            // upshift injection quantity
    {27, 29, 18025},            // upshift back slope
    {31, 33, 18026},            // downshift injection quantity
    {35, 37, 18027},            // downshift back slope
}};

// A closed range of positions or switch levels.
struct ValueRange {
  int32_t min = 0;
  int32_t max = 0;
  bool Holds(int32_t v) const { return v >= min && v <= max; }
};
// The millivolts of a potentiometer, for an input that is not calculated.
inline constexpr ValueRange kMillivoltRange{0, 5000};
// What a table word can hold.
inline constexpr ValueRange kWordRange{0, 0xFFFF};

// The table of a new configuration: the header with its defaults and one neutral gear.
std::vector<uint16_t> DefaultGearboxTable();

// The size word matches the word count, the signature stands, and whole gear records follow the
// header.
bool GearboxLayoutValid(std::span<const uint16_t> table);
// The gear records of a table of valid layout.
std::size_t GearCount(std::span<const uint16_t> table);

// The message of the first gear with a name code outside reverse .. forward `maxGears`
// (18020), or with a position outside `range` or a minimum above its maximum (18021); 0 when
// every gear is right.
int32_t GearFinding(std::span<const uint16_t> table, int32_t maxGears, ValueRange range);
// The gap time, the two RPMs and the pedal value within their limits.
bool GearChangeValuesValid(std::span<const uint16_t> table);

// What the editors' repair needs to know of the inputs and the descriptor.
struct RepairContext {
  int32_t maxGears = 0;
  uint16_t allowedSwitchTypes = 0;
  bool switchPresent = false;
  uint32_t switchKind = 0;   // SensorKindBit of the switch input
  ValueRange positions;      // of the gear-position input
  ValueRange levels;         // of the switch input
};
// Brings a table of valid layout that the check did not accept within what the editors can show:
// at most `maxGears` gears (one whole-range neutral gear when there is none), gear limits and names
// within their ranges, a switch type the switch input allows with its levels in range, and the
// gear-change values at most their limits.
void RepairGearboxTable(std::vector<uint16_t>& table, const RepairContext& context);

// Sets the number of gears: new gears after the last one, each over `range` and named after the one
// before it (code + 1); fewer gears drop the last ones. Word 0 follows.
void SetGearCount(std::vector<uint16_t>& table, std::size_t gears, ValueRange range);

// Each gear's position window derived from its recorded average (in gear order): 40 % of the way
// to the neighbouring averages, the outermost gears as far outwards as their inner gap, a single
// gear 40 % of the way to each end of `range`. Every gear with the same average as all the others
// gets the window of its average alone. Computed in 64 bits, then clamped into `range`.
struct GearWindow {
  int32_t low = 0;
  int32_t high = 0;
  friend bool operator==(const GearWindow&, const GearWindow&) = default;
};
std::vector<GearWindow> ComputeGearWindows(std::span<const uint32_t> averages, ValueRange range);

// The id stored at `lowWord` as it stands; -1 when the table does not hold its words.
int32_t StoredInputId(std::span<const uint16_t> table, std::size_t lowWord);
// The stored input is none: a low word of 0, or -1 itself.
bool InputIsNone(std::span<const uint16_t> table, std::size_t lowWord);

}  // namespace tqzgea
