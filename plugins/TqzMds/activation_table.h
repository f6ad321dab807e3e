// The modification activation table: three groups, each activated while one ECU variable lies
// between a minimum and a maximum. Plain rules without host calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tqzmds {

inline constexpr std::size_t kActivationWords = 17;
inline constexpr std::size_t kGroupCount = 3;

// Words 1 to 4 of a table whose structure the machine knows.
inline constexpr uint16_t kSignature[] = {3, 4, 6, 8};

// The word positions of group g (0..2): its variable id (low word, then high word) and its limits.
constexpr std::size_t IdLowWord(std::size_t g) { return 5 + 2 * g; }
constexpr std::size_t IdHighWord(std::size_t g) { return 6 + 2 * g; }
constexpr std::size_t MinWord(std::size_t g) { return 11 + 2 * g; }
constexpr std::size_t MaxWord(std::size_t g) { return 12 + 2 * g; }

// Words 5 to 16 mean something only in a table of exactly 17 words.
bool HasGroupWords(const std::vector<uint16_t>& table);
bool SignatureKnown(const std::vector<uint16_t>& table);

// The table the editor starts from when the stored one cannot be read: no group enabled.
std::vector<uint16_t> DefaultActivationTable();

// A group is enabled while the low word of its id is not 0, whatever the high word holds.
bool GroupEnabled(const std::vector<uint16_t>& table, std::size_t g);
int32_t GroupVariableId(const std::vector<uint16_t>& table, std::size_t g);
// The id of a variable (-1: none, stored as low word 0, high word 0xFFFF).
void SetGroupVariable(std::vector<uint16_t>& table, std::size_t g, int32_t id);

// Limits outside the variable's range or crossed (compared unsigned against the int32 range).
bool LimitsWrong(uint16_t min, uint16_t max, int32_t rangeMin, int32_t rangeMax);
// Brings the limits into the range: min raised to rangeMin, max lowered to rangeMax, then max
// raised to min.
void BringIntoRange(uint16_t& min, uint16_t& max, int32_t rangeMin, int32_t rangeMax);
// Group g's limits brought into the range.
void BringGroupIntoRange(std::vector<uint16_t>& table, std::size_t g, int32_t rangeMin, int32_t rangeMax);
// The maximum of group g lies below its minimum.
bool LimitsCrossed(const std::vector<uint16_t>& table, std::size_t g);

}  // namespace tqzmds
