// The frame steps of the track dialog, the corrections a track gets when its dialog opens and the
// choice of the sensor dialog, without a host.
#include <gtest/gtest.h>

#include "fw/check_state.h"
#include "snt_tables.h"

namespace tqzsnt {
namespace {

SntTrackTable Track(uint16_t tick, uint16_t frame) {
  SntTrackTable t{};
  t.byteSize = 80;
  t.tickTime = tick;
  t.frameFormat = frame;
  t.serialType = 0;
  t.fastChannel1Bits = 12;
  t.fastChannel1High = 4095;
  t.fastChannel1Variable = {0x1310, 2};
  return t;
}

struct TickCase {
  uint16_t tick;
  uint16_t frame;
  bool raise;
  uint16_t step;
  uint16_t tickAfter;
  uint16_t frameAfter;
};

TEST(TickSteps, StayWithinTheTicksTheMachineKnowsOrSwitchTheTrackOff) {
  const TickCase cases[] = {
      {0, 0, true, 100, 30, 5},            // from not activated: 3 us and, without a valid code, 6 nibbles
      {0, 0x8001, true, 10, 30, 0x8005},   // the pause bit stays
      {0, 0x0003, true, 100, 30, 0x0003},  // a valid code stays
      {850, 5, true, 100, 900, 5},         {890, 5, true, 10, 900, 5},   {30, 5, true, 10, 40, 5},
      {100, 5, false, 100, 30, 5},         {35, 5, false, 10, 30, 5},    {30, 5, false, 10, 0, 5},
      {20, 5, false, 100, 0, 5},           {950, 5, false, 10, 900, 5},  {900, 5, false, 100, 800, 5},
  };
  for (const TickCase& c : cases) {
    SntTrackTable t = Track(c.tick, c.frame);
    if (c.raise) {
      RaiseTick(t, c.step);
    } else {
      LowerTick(t, c.step);
    }
    EXPECT_EQ(t.tickTime, c.tickAfter) << c.tick << (c.raise ? " raised by " : " lowered by ") << c.step;
    EXPECT_EQ(t.frameFormat, c.frameAfter) << c.tick;
  }
}

TEST(NibbleSteps, GoThroughThreeFourAndSixNibblesKeepingThePause) {
  const struct {
    uint16_t frame;
    uint16_t raised;
    uint16_t lowered;
  } cases[] = {{0, 2, 2}, {0x8001, 0x8002, 0x8002}, {2, 3, 2}, {3, 5, 2}, {5, 5, 3}, {0x8007, 0x8005, 0x8003}};
  for (const auto& c : cases) {
    SntTrackTable up = Track(30, c.frame);
    RaiseNibbles(up);
    EXPECT_EQ(up.frameFormat, c.raised) << c.frame;
    SntTrackTable down = Track(30, c.frame);
    LowerNibbles(down);
    EXPECT_EQ(down.frameFormat, c.lowered) << c.frame;
  }
}

TEST(SensorPart, ResetLeavesTheFrameAndClearsEveryChannelAndWhatTheSensorSent) {
  SntTrackTable t = Track(30, 0x8005);
  t.auxiliaryKinds = 7;
  t.sensorType = 3;
  t.slowChannelCode = 2;
  t.fastChannel1Characteristic[2] = 9;
  ResetSensorPart(t);
  const std::vector<uint16_t> w = TrackWords(t);
  EXPECT_EQ(w[12], 30);
  EXPECT_EQ(w[13], 0x8005);
  EXPECT_EQ(w[11], 0);
  for (std::size_t i : {5u, 7u, 9u}) {
    EXPECT_EQ(w[i], 0) << i;
    EXPECT_EQ(w[i + 1], 0xFFFF) << i;
  }
  for (std::size_t i = 14; i <= 24; ++i) EXPECT_EQ(w[i], 0) << i;
  for (std::size_t i = 25; i < 40; ++i) EXPECT_EQ(w[i], 0xFFFF) << i;
}

TEST(OpeningCorrections, FollowTheTracksState) {
  const struct {
    const char* what;
    int32_t state;
    uint16_t tick;
    uint16_t frame;
    uint16_t serial;
    uint16_t tickAfter;
    uint16_t frameAfter;
    bool sensorReset;
  } cases[] = {
      {"in order, configured", fw::CHECK_OK, 30, 0x8005, 0, 30, 0x8005, false},
      {"in error with a usable frame", fw::CHECK_ERRORS, 30, 0x8005, 0x8002, 30, 0x8005, true},
      {"in error with a tick below 3 us", fw::CHECK_ERRORS, 29, 0x8005, 0, 0, 0, true},
      {"in error with a bad nibble code", fw::CHECK_ERRORS, 30, 0x0004, 0, 0, 0, true},
      {"in order and not activated", fw::CHECK_OK, 0, 0x8005, 0, 0, 0, true},
      {"no sensor data yet", fw::CHECK_OK, 40, 0x0003, 0xFFFF, 40, 0x0003, true},
  };
  for (const auto& c : cases) {
    SntTrackTable t = Track(c.tick, c.frame);
    t.serialType = c.serial;
    ApplyOpeningCorrections(t, c.state);
    EXPECT_EQ(t.tickTime, c.tickAfter) << c.what;
    EXPECT_EQ(t.frameFormat, c.frameAfter) << c.what;
    EXPECT_EQ(t.serialType == kNoSensorData && t.fastChannel1Bits == 0, c.sensorReset) << c.what;
  }
}

TEST(FrameChange, BackToTheConfirmedFrameRestoresItsSensorPart) {
  const SntTrackTable confirmed = Track(30, 0x8005);
  SntTrackTable working = confirmed;
  working.tickTime = 40;
  ApplyFrameChange(working, confirmed);
  EXPECT_EQ(working.serialType, kNoSensorData);
  working.tickTime = 30;
  ApplyFrameChange(working, confirmed);
  EXPECT_EQ(TrackWords(working), TrackWords(confirmed));
}

TEST(SensorDialogChoice, FollowsTheSerialTypeAndTheSensorTypeOfAnEnhancedC0Channel) {
  const struct {
    uint16_t serial;
    uint16_t sensor;
    SensorDialogKind kind;
  } cases[] = {
      {0xFF01, 0, SensorDialogKind::Short},        {0xFF02, 1, SensorDialogKind::EnhancedC0},
      {0xFF02, 14, SensorDialogKind::EnhancedC0},  {0xFF02, 15, SensorDialogKind::EnhancedC0Unlisted},
      {0xFF02, 183, SensorDialogKind::EnhancedC0}, {0xFF02, 184, SensorDialogKind::EnhancedC0Unlisted},
      {0xFF02, 0, SensorDialogKind::EnhancedC0Unlisted}, {0x0003, 0, SensorDialogKind::EnhancedC1},
      {0xFF00, 0, SensorDialogKind::NoSerial},     {0x0004, 0, SensorDialogKind::NoSerial},
  };
  for (const auto& c : cases) EXPECT_EQ(SensorDialogFor(c.serial, c.sensor), c.kind) << c.serial << "/" << c.sensor;
}

TEST(KnownSensorTypes, AreTheListedRanges) {
  const std::vector<uint16_t> known = {1, 14, 17, 31, 65, 76, 81, 87, 96, 101, 112, 118, 128, 133, 177, 183};
  const std::vector<uint16_t> unknown = {0, 15, 16, 32, 64, 77, 80, 88, 95, 102, 111, 119, 127, 134, 176, 184, 0xFFFF};
  for (uint16_t s : known) EXPECT_TRUE(KnownSensorType(s)) << s;
  for (uint16_t s : unknown) EXPECT_FALSE(KnownSensorType(s)) << s;
}

TEST(MeasureList, IsASizeWordAndWholeTriples) {
  SntMeasureList list;
  EXPECT_TRUE(ParseMeasureList({16, 1, 2, 3}, list));
  ASSERT_EQ(list.measures.size(), 1u);
  EXPECT_EQ(list.measures[0].kindMask, 2);
  EXPECT_TRUE(ParseMeasureList({28, 1, 2, 3, 4, 5, 6}, list));
  EXPECT_EQ(list.measures.size(), 2u);
  for (const std::vector<int32_t>& bad : std::vector<std::vector<int32_t>>{{4}, {20, 1, 2, 3, 4}, {12, 1, 2}, {}})
    EXPECT_FALSE(ParseMeasureList(bad, list)) << bad.size();
}

}  // namespace
}  // namespace tqzsnt
