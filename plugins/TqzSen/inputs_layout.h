// The layouts of the tables the measurement inputs plug-in reads from the document: the inputs
// descriptor named by the run key, the channel list, the inputs configuration table's records and
// the average configuration table; and the channel kinds of the ECU's channel codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fw/variable_id.h"

namespace tqzsen {

// ---- Inputs descriptor (int32): seven header words, then eleven words per input. ----
inline constexpr std::size_t kDescriptorHeaderWords = 7;
inline constexpr std::size_t kDescriptorInputWords = 11;

enum DescriptorWord : std::size_t {
  kConnectionScriptWord = 1,
  kMapInputScriptWord = 2,
  kInputsConfigWord = 3,
  kSensorConfigWord = 4,
  kChannelListWord = 5,
  kChannelAssignWord = 6,
};

enum InputWord : std::size_t {
  kMeasurementWord = 0,
  kExtraDatumWord = 1,
  kChannelVariableWord = 2,
  kConversionMapWord = 3,
  kAverageConfigWord = 4,
  kAverageMapWord = 5,
  kValueDatumWord = 6,
  kDescriptionWord = 7,
  kMainMeasureWord = 8,
  kAllowedKindsWord = 9,
  kInputFlagsWord = 10,
};

// The number of inputs of a descriptor of `words` words: at least one, and the words past the
// header a whole number of input records; nothing otherwise.
std::optional<std::size_t> DescriptorInputCount(std::size_t words);

// An optional datum id whose low half is 0 names no datum.
inline bool IsAbsentId(int32_t id) { return (uint32_t(id) & 0xFFFF) == 0; }

// The channel kinds an input may use: some, and none but these.
inline constexpr uint32_t kAllowedKindsBits = 0xF7FC;
bool AllowedKindsValid(int32_t kinds);

// Flag bits of an input.
inline constexpr uint32_t INPUT_STRATEGY = 0x0001;        // the error strategy may be configured
inline constexpr uint32_t INPUT_SEVERAL_LINES = 0x0002;   // also: the map may have several lines
inline constexpr uint32_t INPUT_LINES_SCALE = 0x0100;     // uses a lines scale variable
inline constexpr uint32_t INPUT_MAIN_MEASURE = 0x1000;
inline constexpr uint32_t INPUT_FOLLOWS_MAIN = 0x2000;
inline constexpr uint32_t INPUT_GEAR_POSITION = 0x4000;
inline constexpr uint32_t INPUT_MAY_BE_FORCED = 0x10000;
inline constexpr uint32_t kInputFlagsBits = 0x17103;
bool InputFlagsValid(int32_t flags);

// ---- Channels ----
inline constexpr uint32_t KIND_RESISTIVE_OR_ANALOG = 0x0018;  // both: the input may be forced to analogic
inline constexpr uint32_t KIND_HALL = 0x0040;
inline constexpr uint32_t KIND_INDUCTIVE = 0x0080;
inline constexpr uint32_t KIND_SPEED = 0x00C0;             // speed (teeth) channels
inline constexpr uint32_t KIND_PWM = 0x0200;
inline constexpr uint32_t CHAN_AUTOMATIC = 0x1000;         // code 0xFFFC
inline constexpr uint32_t CHAN_CALCULATION = 0x2000;       // code 0xFFFD
inline constexpr uint32_t CHAN_COMMUNICATION = 0x4000;     // code 0xFFFE
inline constexpr uint32_t CHAN_NOT_CONNECTED = 0x8000;     // code 0xFFFF
inline constexpr uint32_t KIND_NOT_PHYSICAL = CHAN_CALCULATION | CHAN_COMMUNICATION | CHAN_NOT_CONNECTED;
// Channels that one input at a time may use.
inline constexpr uint32_t KIND_PHYSICAL = 0x07FC;
// Every channel but not connected (0x800 is no channel kind).
inline constexpr uint32_t KIND_CONNECTABLE = 0x77FC;

// The codes of the channels that are no pin of the ECU.
inline constexpr uint16_t kCalculationCode = 0xFFFD;
inline constexpr uint16_t kCommunicationCode = 0xFFFE;
inline constexpr uint16_t kNotConnectedCode = 0xFFFF;

// Whether an input with `inputFlags` may be forced to analogic on a channel of `kind`: the
// channel measures either way and the input allows it.
inline bool MayBeForced(uint32_t kind, int32_t inputFlags) {
  return (kind & KIND_RESISTIVE_OR_ANALOG) == KIND_RESISTIVE_OR_ANALOG &&
         (uint32_t(inputFlags) & INPUT_MAY_BE_FORCED);
}

// PWM channel k (code 0xA00 + k, k from 0 to 3) shares its pins with the SENT channels 0xB00 + 4k
// to 0xB00 + 4k + 2. The pair a PWM or SENT code belongs to; -1 for any other code.
int32_t PinPairOf(int32_t code);
// `a` and `b` are the PWM channel and one of the SENT channels, in either order, of one pair.
bool SharePins(int32_t a, int32_t b);

// The kind mask of a channel code, as the sensor kind bits give it; 0 for a code no channel may
// have (below 0x100, 0xC00 to 0xFFFB, above 0xFFFF).
uint32_t ChannelKindOf(int32_t code);

// A channel list of `words` words holds (code, datum id) pairs after its size word.
bool ChannelListShapeValid(std::size_t words);

// ---- Inputs configuration table (uint16): offsets, then twelve words per input. ----
inline constexpr std::size_t kConfigRecordWords = 12;

enum ConfigWord : std::size_t {
  kConfigMeasurementLow = 0,
  kConfigMeasurementHigh = 1,
  kConfigChannelCode = 2,
  kConfigOptions = 3,
  kConfigScaleLow = 4,
  kConfigScaleHigh = 5,
  kConfigReplacementLow = 6,  // a variable id (words 6, 7), or word 6 = 0 and word 7 the fixed value
  kConfigReplacementHigh = 7,
  kConfigFixedValue = 7,
  kConfigActivationLow = 8,   // the activation variable id, high half at 9
  kConfigActivationHigh = 9,
  kConfigBlackOutLimit = 10,
  kConfigShortCircuitLimit = 11,
};

// Option bits of a record (word 3); the high byte is the number of teeth of a speed input.
inline constexpr uint16_t OPT_REPLACEMENT = 0x01;  // a replacement on error is defined
inline constexpr uint16_t OPT_ACTIVATION = 0x02;   // an error activation variable is set
inline constexpr uint16_t OPT_EDGES = 0x30;        // PWM: falling 0x10, rising 0x20
inline constexpr uint16_t OPT_HALL = 0x40;         // speed: Hall sensor; PWM: frequency signal
inline constexpr uint16_t OPT_INDUCTIVE = 0x80;    // speed: inductive; PWM: RCO signal; else forced to analogic
inline constexpr uint16_t OPT_SENSOR_TYPE = OPT_HALL | OPT_INDUCTIVE;

inline std::size_t ConfigRecordBase(std::size_t inputs) { return 4 * inputs + 2; }

// Input i's record in the table as it now stands; nothing when the table is too short for it.
std::optional<std::span<const uint16_t>> ConfigRecordAt(const std::vector<uint16_t>& table, std::size_t base,
                                                         std::size_t i);

// A host id kept in two words, low word first.
using fw::IdOfWords;

// ---- Conversion maps: map tables whose axis flag word (word 3) marks hysteresis maps. ----
inline constexpr uint16_t kHysteresisMap = 0x40;
// The data kind of a map datum.
inline constexpr int32_t kKindMap = 2;

// ---- Average configuration table: [10, 1, 2, variable low, variable high]. ----
inline constexpr std::size_t kAverageConfigWords = 5;
inline constexpr std::size_t kAverageVariableWord = 3;  // its low word; the high word follows
bool AverageConfigShapeValid(std::span<const uint16_t> table);
// The vertical input an average configuration names: the variable's id, or -1 for "no variable"
// (low word 0, high word 0xFFFF).
int32_t AverageVerticalInput(std::span<const uint16_t> table);

}  // namespace tqzsen
