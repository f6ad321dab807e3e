// The speed measurement entries as the command table lists them and their configuration tables:
// plain rules without host calls, shared by the session, the dialog and the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tqzvit {

// The fields of one entry in the command table, in their order there (eleven host ids).
enum EntryField : std::size_t {
  kMeasurement,  // the measurement input: the entry's data are enabled only for a speed input
  kLiveVarA,
  kLiveVarB,
  kEntryTable,
  kMinLimitMap,
  kMaxLimitMap,
  kAcm,
  kDcm,
  kTvd,
  kTmd,
  kTvf,
  kFieldCount
};

// The command table: word 0 the byte size, word 1 the sensor configuration table's id, then
// eleven words per entry.
inline constexpr std::size_t kSensorTableWord = 1;
inline constexpr std::size_t kFirstEntryWord = 2;
inline constexpr std::size_t kEntryWords = kFieldCount;

// The word count matches word 0 and holds at least one whole entry.
bool CommandTableValid(const std::vector<int32_t>& table);
// The number of entries of a valid table.
std::size_t EntryCount(const std::vector<int32_t>& table);
// The host id of field f of entry e of a valid table.
int32_t EntryFieldId(const std::vector<int32_t>& table, std::size_t e, EntryField f);

// An entry's configuration table: 19 words, a fixed signature in words 1 to 5, four scale inputs
// of the two limit maps (two words each, low word first) and the five parameter words.
inline constexpr std::size_t kEntryTableWords = 19;
inline constexpr uint16_t kSignature[] = {4, 5, 7, 9, 11};
inline constexpr std::size_t kFirstSignatureWord = 1;

// The table holds 19 words, and word 0 / 2 is 19 (so 38 and 39 both pass).
bool EntryTableSized(const std::vector<uint16_t>& table);
// Words 1 to 5 are the signature (false for a shorter table).
bool EntrySignatureRight(const std::vector<uint16_t>& table);
// Sets words 1 to 5 to the signature (nothing for a shorter table).
void StampSignature(std::vector<uint16_t>& table);

// The four scale inputs, in the order they are checked and applied.
struct ScaleInputWord {
  std::size_t lowWord;
  int32_t unknownMessage;  // the finding when its variable is unknown
  bool vertical;
  bool minimumMap;
};
extern const ScaleInputWord kScaleInputs[4];

// Which limit map an edit is about, and the words of its vertical and horizontal inputs.
enum class LimitMap { Minimum, Maximum };
std::size_t VerticalInputWord(LimitMap map);
std::size_t HorizontalInputWord(LimitMap map);

// The id a scale input stands for: -1 for none (low word 0, whatever the high word) or for a
// table too short to hold it.
int32_t ScaleInputId(const std::vector<uint16_t>& table, std::size_t lowWord);

// A parameter variable and the table word it mirrors, in the order a check writes them.
struct ParameterWord {
  EntryField field;
  std::size_t word;
};
inline constexpr ParameterWord kParameterWords[] = {{kDcm, 14}, {kAcm, 15}, {kTvd, 16}, {kTmd, 17}, {kTvf, 18}};
// The word that parameter field f mirrors (f one of the five).
std::size_t ParameterWordOf(EntryField f);

}  // namespace tqzvit
