#include "snt_tables.h"

#include <algorithm>
#include <cstring>

#include "fw/check_state.h"
#include "fw/table_shape.h"
#include "snt_ids.h"

namespace tqzsnt {
namespace {

constexpr uint16_t kSignature[4] = {3, 4, 6, 8};

// The high byte of serialType.
constexpr uint16_t kAnswered = 0xFF;
constexpr uint16_t kMisfit = 0x80;

constexpr uint16_t kShortSerial = 1;
constexpr uint16_t kEnhancedC0 = 2;
constexpr uint16_t kEnhancedC1 = 3;
constexpr uint16_t kLastSerialType = 3;

bool OneOf(uint16_t v, std::initializer_list<uint16_t> allowed) {
  return std::find(allowed.begin(), allowed.end(), v) != allowed.end();
}

// The slow channel exists: a short or enhanced C1 channel with a data code, or an enhanced C0
// channel with bits.
bool SlowChannelExists(const SntTrackTable& t) {
  return ((t.serialType == kShortSerial || t.serialType == kEnhancedC1) && t.slowChannelCode != 0xFFFF) ||
         (t.serialType == kEnhancedC0 && t.slowChannelBits != 0);
}

// Each channel gives at most one finding: its message id, or 0.
int32_t FastChannel1Finding(const SntTrackTable& t, const std::function<bool(int32_t)>& hasName) {
  if (t.fastChannel1Type > 4) return IDS_FAST1_WRONG;
  if (t.fastChannel1Bits == 0) {
    if (t.fastChannel1Type != 0) return IDS_FAST1_WRONG;
    return t.fastChannel1Variable.IsSet() ? IDS_FAST1_VARIABLE_UNUSED : 0;
  }
  if (!OneOf(t.fastChannel1Bits, {12, 14, 16}) || t.fastChannel1Low == t.fastChannel1High) return IDS_FAST1_WRONG;
  if (t.fastChannel1Variable.IsSet() && !hasName(t.fastChannel1Variable.Id())) return IDS_FAST1_VARIABLE_MISSING;
  return 0;
}

int32_t FastChannel2Finding(const SntTrackTable& t, const std::function<bool(int32_t)>& hasName) {
  if (t.fastChannel2Type > 1) return IDS_FAST2_WRONG;
  // A frame of 3 or 4 data nibbles has no room for a second fast channel.
  const uint32_t code = NibbleCode(t);
  if ((code == 2 || code == 3) && t.fastChannel2Bits != 0) return IDS_FAST2_WRONG;
  if (t.fastChannel2Bits == 0) {
    if (t.fastChannel2Type != 0) return IDS_FAST2_WRONG;
    return t.fastChannel2Variable.IsSet() ? IDS_FAST2_VARIABLE_UNUSED : 0;
  }
  if (!OneOf(t.fastChannel2Bits, {8, 10, 12}) || t.fastChannel2Low == t.fastChannel2High) return IDS_FAST2_WRONG;
  if (t.fastChannel2Variable.IsSet() && !hasName(t.fastChannel2Variable.Id())) return IDS_FAST2_VARIABLE_MISSING;
  return 0;
}

int32_t SlowChannelFinding(const SntTrackTable& t, const std::function<bool(int32_t)>& hasName) {
  if (!SlowChannelExists(t)) {
    if (t.slowChannelBits != 0) return IDS_SLOW_WRONG;
    return t.slowChannelVariable.IsSet() ? IDS_SLOW_VARIABLE_UNUSED : 0;
  }
  if (!OneOf(t.slowChannelBits, {8, 10, 12, 14, 16}) || t.slowChannelLow == t.slowChannelHigh) return IDS_SLOW_WRONG;
  if (!t.slowChannelVariable.IsSet() || !hasName(t.slowChannelVariable.Id())) return IDS_SLOW_VARIABLE_MISSING;
  return 0;
}

}  // namespace

bool ParseMeasureList(const std::vector<int32_t>& words, SntMeasureList& list) {
  const std::size_t n = words.size();
  if (n <= 1 || std::size_t(uint32_t(words[0]) / 4) != n || (n - 1) % 3 != 0) return false;
  list.measures.clear();
  for (std::size_t i = 1; i + 2 < n; i += 3) list.measures.push_back({words[i], words[i + 1], words[i + 2]});
  return true;
}

bool TrackFromWords(const std::vector<uint16_t>& words, SntTrackTable& track) {
  if (words.size() != kTrackWords) return false;
  std::memcpy(&track, words.data(), sizeof track);
  return true;
}

std::vector<uint16_t> TrackWords(const SntTrackTable& track) {
  std::vector<uint16_t> words(kTrackWords);
  std::memcpy(words.data(), &track, sizeof track);
  return words;
}

bool ValidNibbleCode(uint32_t code) { return code == 2 || code == 3 || code == 5; }

TrackJudgement JudgeTrack(const std::vector<uint16_t>& words, const std::function<bool(int32_t id)>& hasName) {
  TrackJudgement j{fw::CHECK_OK, true, {}};
  auto fault = [&j](int32_t state, int32_t message) {
    j.state = state;
    j.inOrder = false;
    j.findings.push_back(message);
  };
  SntTrackTable t{};
  if (!fw::TableOfWords(words, kTrackWords) || !TrackFromWords(words, t)) {
    fault(fw::CHECK_UNKNOWN_FORMAT, IDS_TRACK_NOT_KNOWN);
    return j;
  }
  if (!std::equal(std::begin(kSignature), std::end(kSignature), std::begin(t.signature))) {
    fault(fw::CHECK_UNKNOWN_FORMAT, IDS_UNKNOWN_STRUCTURE);
    return j;
  }
  // A track that is not activated is in order whatever else it holds.
  if (t.tickTime == 0) return j;
  if (t.tickTime < kMinTick || t.tickTime > kMaxTick) {
    fault(fw::CHECK_ERRORS, IDS_TICK_OUT_OF_LIMITS);
    return j;
  }
  if (!ValidNibbleCode(NibbleCode(t))) {
    fault(fw::CHECK_ERRORS, IDS_NIBBLES_OUT_OF_RANGE);
    return j;
  }
  const uint16_t type = t.serialType & 0xFF;
  const uint16_t high = t.serialType >> 8;
  if (t.serialType != kNoSensorData && type > kLastSerialType) fault(fw::CHECK_ERRORS, IDS_SLOW_TYPE_DOES_EXIST);
  if (t.serialType != kNoSensorData && high == kAnswered) fault(fw::CHECK_ERRORS, IDS_SLOW_NOT_CONFIGURED);
  if (high == kMisfit) {
    fault(fw::CHECK_ERRORS, IDS_SLOW_TYPE_DOES_NOT_FIT);
    return j;
  }
  // The channels are judged only once the sensor configuration is made.
  if (!j.inOrder || high != 0) return j;
  if (const int32_t f = FastChannel1Finding(t, hasName)) fault(fw::CHECK_ERRORS, f);
  if (const int32_t f = FastChannel2Finding(t, hasName)) fault(fw::CHECK_ERRORS, f);
  if (const int32_t f = SlowChannelFinding(t, hasName)) fault(fw::CHECK_ERRORS, f);
  return j;
}

void ResetSensorPart(SntTrackTable& t) {
  t.serialType = kNoSensorData;
  t.fastChannel1Bits = t.fastChannel2Bits = t.slowChannelBits = 0;
  t.fastChannel1Type = t.fastChannel2Type = 0;
  t.fastChannel1Low = t.fastChannel1High = 0;
  t.fastChannel2Low = t.fastChannel2High = 0;
  t.slowChannelLow = t.slowChannelHigh = 0;
  t.sensorType = 0xFFFF;
  std::fill(std::begin(t.fastChannel1Characteristic), std::end(t.fastChannel1Characteristic), uint16_t(0xFFFF));
  std::fill(std::begin(t.fastChannel2Characteristic), std::end(t.fastChannel2Characteristic), uint16_t(0xFFFF));
  t.slowChannelCode = 0xFFFF;
  std::fill(std::begin(t.slowChannelCharacteristic), std::end(t.slowChannelCharacteristic), uint16_t(0xFFFF));
  t.fastChannel1Variable = t.fastChannel2Variable = t.slowChannelVariable = kNoVariable;
  t.auxiliaryKinds = 0;
}

void ApplyOpeningCorrections(SntTrackTable& t, int32_t checkState) {
  if (checkState == fw::CHECK_ERRORS) {
    // A usable frame keeps its timing and loses its sensor configuration; any other frame is
    // switched off.
    if (t.tickTime >= kMinTick && t.tickTime <= kMaxTick && ValidNibbleCode(NibbleCode(t))) {
      t.serialType = kNoSensorData;
    } else {
      t.tickTime = 0;
    }
  }
  if (t.tickTime == 0) {
    t.frameFormat = 0;
    t.serialType = kNoSensorData;
  }
  if (t.serialType == kNoSensorData) ResetSensorPart(t);
}

void ApplyFrameChange(SntTrackTable& working, const SntTrackTable& confirmed) {
  if (working.tickTime == confirmed.tickTime && working.frameFormat == confirmed.frameFormat) {
    working = confirmed;
  } else {
    ResetSensorPart(working);
  }
}

void RaiseTick(SntTrackTable& t, uint16_t step) {
  if (t.tickTime == 0) {
    t.tickTime = kMinTick;
    if (!ValidNibbleCode(NibbleCode(t))) t.frameFormat = uint16_t((t.frameFormat & kPauseBit) | 5);
    return;
  }
  t.tickTime = uint16_t(std::min<uint32_t>(uint32_t(t.tickTime) + step, kMaxTick));
}

void LowerTick(SntTrackTable& t, uint16_t step) {
  if (t.tickTime > kMaxTick) {
    t.tickTime = kMaxTick;
  } else if (t.tickTime > kMinTick) {
    t.tickTime = uint16_t(std::max<int32_t>(int32_t(t.tickTime) - step, kMinTick));
  } else {
    t.tickTime = 0;  // not activated
  }
}

void RaiseNibbles(SntTrackTable& t) {
  const uint32_t code = NibbleCode(t);
  const uint16_t next = code < 2 ? 2 : code == 2 ? 3 : 5;
  t.frameFormat = uint16_t((t.frameFormat & kPauseBit) | next);
}

void LowerNibbles(SntTrackTable& t) {
  const uint16_t next = NibbleCode(t) > 3 ? 3 : 2;
  t.frameFormat = uint16_t((t.frameFormat & kPauseBit) | next);
}

bool KnownSensorType(uint16_t s) {
  struct Range {
    uint16_t first, last;
  };
  static constexpr Range kKnown[] = {{1, 14},    {17, 31},   {65, 76},   {81, 87},
                                     {96, 101},  {112, 118}, {128, 133}, {177, 183}};
  for (const Range& r : kKnown)
    if (s >= r.first && s <= r.last) return true;
  return false;
}

SensorDialogKind SensorDialogFor(uint16_t serialType, uint16_t sensorType) {
  switch (serialType & 0xFF) {
    case kShortSerial: return SensorDialogKind::Short;
    case kEnhancedC0: return KnownSensorType(sensorType) ? SensorDialogKind::EnhancedC0 : SensorDialogKind::EnhancedC0Unlisted;
    case kEnhancedC1: return SensorDialogKind::EnhancedC1;
    default: return SensorDialogKind::NoSerial;
  }
}

}  // namespace tqzsnt
