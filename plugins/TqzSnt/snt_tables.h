// The SENT tables of a document, word by word, and the rules on them that need no host: the
// track check's findings, the corrections a track gets when its dialog opens, the sensor part
// that a new frame invalidates, and the steps of the frame controls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fw/variable_id.h"

namespace tqzsnt {

inline constexpr std::size_t kTrackCount = 4;

// The root table (32-bit words), named by the run key.
struct SntRootTable {
  int32_t byteSize;                // 24
  int32_t measureListId;           // host id of the SntMeasureList
  int32_t trackIds[kTrackCount];   // host ids of the SntTrackTable of tracks 1 to 4
};
static_assert(sizeof(SntRootTable) == 24);
inline constexpr std::size_t kRootWords = sizeof(SntRootTable) / 4;

// One measurement of the list: a variable a SENT channel may feed.
struct SntMeasureTriple {
  int32_t variableId;
  int32_t kindMask;         // one bit per measurement kind, non-zero and below kKindLimit
  int32_t conversionMapId;  // low 16 bits 0: no conversion map
};
static_assert(sizeof(SntMeasureTriple) == 12);
inline constexpr uint32_t kKindLimit = 0x100000;

// The measurement list (32-bit words): its byte size, then at least one triple; only the triples
// are kept.
struct SntMeasureList {
  std::vector<SntMeasureTriple> measures;
};
// The list held by the words of a table; false when they are not a list.
bool ParseMeasureList(const std::vector<int32_t>& words, SntMeasureList& list);

// The session's record of one measurement, in the list's order.
struct SntMeasure {
  uint32_t kindMask = 0;          // narrowed by the sensor dialogs to the kind an auxiliary reads
  uint32_t originalKindMask = 0;  // as loaded: exactly 1 or 2 marks an auxiliary measurement
  int32_t variableId = 0;
  std::string variableName;
  int32_t conversionMapId = -1;   // -1: none
  std::string conversionMapName;  // empty when none
};

// A variable reference in two words, low word first; only the low word tells whether one is set.
struct SntVariableWords {
  uint16_t low;
  uint16_t high;
  bool IsSet() const { return low != 0; }
  int32_t Id() const { return fw::IdOfWords(low, high); }
};
// The pair that stands for no variable.
inline constexpr SntVariableWords kNoVariable{uint16_t(fw::kNoVariableId & 0xFFFF),
                                              uint16_t(fw::kNoVariableId >> 16)};

// The table of one track: 40 unsigned 16-bit words.
struct SntTrackTable {
  uint16_t byteSize;  // 80
  uint16_t signature[4];
  SntVariableWords fastChannel1Variable;
  SntVariableWords fastChannel2Variable;
  SntVariableWords slowChannelVariable;
  uint16_t auxiliaryKinds;  // kind numbers: bits 0-4 fast channel 1, 5-9 fast channel 2, 10-14 slow
  uint16_t tickTime;        // tenths of a microsecond, 30 to 900; 0: not activated
  uint16_t frameFormat;     // bit 15: pause pulse; bits 0-14: data nibbles - 1
  uint16_t fastChannel1Bits;
  uint16_t fastChannel2Bits;
  uint16_t slowChannelBits;
  uint16_t fastChannel1Type;
  uint16_t fastChannel2Type;
  uint16_t fastChannel1Low;
  uint16_t fastChannel1High;
  uint16_t fastChannel2Low;
  uint16_t fastChannel2High;
  uint16_t slowChannelLow;
  uint16_t slowChannelHigh;
  uint16_t serialType;  // low byte: type; high byte 0 configured, 0xFF answered, 0x80 misfit
  uint16_t sensorType;
  uint16_t fastChannel1Characteristic[4];
  uint16_t fastChannel2Characteristic[4];
  uint16_t slowChannelCode;
  uint16_t slowChannelCharacteristic[4];
};
static_assert(sizeof(SntTrackTable) == 80);
inline constexpr std::size_t kTrackWords = sizeof(SntTrackTable) / 2;

inline constexpr uint16_t kNoSensorData = 0xFFFF;  // serialType before the machine answered
inline constexpr uint16_t kPauseBit = 0x8000;
inline constexpr uint16_t kNibbleMask = 0x7FFF;
inline constexpr uint16_t kMinTick = 30;
inline constexpr uint16_t kMaxTick = 900;

// The track held by exactly 40 words; false (and `track` untouched) for any other count.
bool TrackFromWords(const std::vector<uint16_t>& words, SntTrackTable& track);
std::vector<uint16_t> TrackWords(const SntTrackTable& track);

// A nibble code (frameFormat's low bits) the machine knows: 3, 4 or 6 data nibbles.
bool ValidNibbleCode(uint32_t code);
inline uint32_t NibbleCode(const SntTrackTable& t) { return t.frameFormat & kNibbleMask; }

// The verdict on one track's words: its state and the findings' message ids, in order.
struct TrackJudgement {
  int32_t state;
  bool inOrder;
  std::vector<int32_t> findings;
};
// `hasName` tells whether the host knows a name for a variable id. The state of a judgement that
// finds no fault with the words is CHECK_OK.
TrackJudgement JudgeTrack(const std::vector<uint16_t>& words, const std::function<bool(int32_t id)>& hasName);

// The sensor part of a track (the channels and what the machine sent of the sensor) back to
// "no sensor data".
void ResetSensorPart(SntTrackTable& t);
// What a track's dialog starts from, by the track's check state.
void ApplyOpeningCorrections(SntTrackTable& t, int32_t checkState);
// After a change of the frame: the confirmed sensor part when the frame is the confirmed one
// again, else none.
void ApplyFrameChange(SntTrackTable& working, const SntTrackTable& confirmed);
// The tick spin buttons, `step` tenths of a microsecond.
void RaiseTick(SntTrackTable& t, uint16_t step);
void LowerTick(SntTrackTable& t, uint16_t step);
// The nibbles spin button; the pause bit is kept.
void RaiseNibbles(SntTrackTable& t);
void LowerNibbles(SntTrackTable& t);

// The dialog that configures a sensor, by the serial type and the sensor type the machine sent.
enum class SensorDialogKind { NoSerial, Short, EnhancedC0, EnhancedC0Unlisted, EnhancedC1 };
SensorDialogKind SensorDialogFor(uint16_t serialType, uint16_t sensorType);
bool KnownSensorType(uint16_t sensorType);

}  // namespace tqzsnt
