// The sensor dialogs' rules without a host: the channel choices of a sensor type, the measures a
// channel carries, the default bounds, the sensor's words as physical values and the linear map.
#include <gtest/gtest.h>

#include <vector>

#include "snt_sensor_rules.h"

namespace tqzsnt {
namespace {

SntTrackTable SensorTrack(uint16_t sensorType, uint16_t fast1Word2 = 0x100, uint16_t fast2Word1 = 0x100,
                          uint16_t slowCode = 0) {
  SntTrackTable t{};
  t.sensorType = sensorType;
  t.fastChannel1Characteristic[0] = 0x100;
  t.fastChannel1Characteristic[1] = fast1Word2;
  t.fastChannel2Characteristic[0] = fast2Word1;
  t.fastChannel2Characteristic[1] = 0x100;
  t.slowChannelCode = slowCode;
  return t;
}

struct ChoiceCase {
  SntTrackTable track;
  uint32_t fast1Kinds;
  uint16_t fast1Bits;
  uint16_t fast1Type;
  uint32_t fast2Kinds;
  uint16_t fast2Bits;
  uint32_t slowKinds;
  uint16_t slowBits;
};

TEST(SensorTypeChoices, GiveEachChannelItsKindsBitsAndType) {
  const ChoiceCase cases[] = {
      {SensorTrack(1), 0x5803, 12, 0, 0, 0, 0, 0},
      {SensorTrack(1, 0x800), 0x2003, 12, 0, 0, 0, 0, 0},     // a characteristic word at the limit
      {SensorTrack(4), 0x5803, 12, 4, 0, 0, 0, 0},
      {SensorTrack(6), 0x5803, 12, 0, 0x4803, 12, 0, 0},
      {SensorTrack(9, 0x100, 0x900), 0x5803, 12, 0, 0x2003, 12, 0, 0},
      {SensorTrack(14), 0x5803, 12, 3, 0, 0, 0, 0},
      {SensorTrack(17), 0x20000, 16, 0, 0, 0, 0, 0},
      {SensorTrack(19), 0x20000, 16, 0, 0x4003, 8, 0, 0},
      {SensorTrack(22), 0x20000, 14, 0, 0x4003, 10, 0, 0},
      {SensorTrack(28), 0x20000, 16, 0, 0x8003, 8, 0, 0},
      {SensorTrack(31), 0x20000, 12, 0, 0x8003, 12, 0, 0},
      {SensorTrack(65, 0x100, 0x100, 16), 0x8003, 12, 0, 0, 0, 0x8003, 12},
      {SensorTrack(70, 0x100, 0x100, 16), 0x10003, 12, 4, 0, 0, 0x10003, 12},
      {SensorTrack(71, 0x100, 0x100, 15), 0x10003, 12, 0, 0x10003, 12, 0, 0},
      {SensorTrack(84), 0x5AF, 12, 0, 0x653, 12, 0, 0},
      {SensorTrack(118), 0x487, 12, 0, 0x80003, 12, 0, 0},
      {SensorTrack(99), 0x405AF, 12, 0, 0x40653, 12, 0, 0},
      {SensorTrack(180), 0x805AF, 12, 0, 0x80653, 12, 0, 0},
      {SensorTrack(183), 0x80487, 12, 0, 0x803, 12, 0, 0},
      {SensorTrack(183, 0x100, 0xFFFF), 0x80487, 12, 0, 0x2003, 12, 0, 0},
      // Codes the table does not hold admit nothing, whatever the slow channel code.
      {SensorTrack(68, 0x100, 0x100, 16), 0, 0, 0, 0, 0, 0, 0},
      {SensorTrack(72), 0, 0, 0, 0, 0, 0, 0},
      {SensorTrack(76), 0, 0, 0, 0, 0, 0, 0},
      {SensorTrack(15, 0x100, 0x100, 16), 0, 0, 0, 0, 0, 0, 0},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "sensor type " << c.track.sensorType);
    const SntSensorChoices choices = Ec0ChoicesFor(c.track);
    EXPECT_EQ(choices.fast1.kinds, c.fast1Kinds);
    EXPECT_EQ(choices.fast1.bits, c.fast1Bits);
    EXPECT_EQ(choices.fast1Type, c.fast1Type);
    EXPECT_EQ(choices.fast2.kinds, c.fast2Kinds);
    EXPECT_EQ(choices.fast2.bits, c.fast2Bits);
    EXPECT_EQ(choices.slow.kinds, c.slowKinds);
    EXPECT_EQ(choices.slow.bits, c.slowBits);
  }
}

struct FitCase {
  SntChannel channel;
  uint32_t allowed;
  uint32_t kindMask;
  bool fits;
};

TEST(ChannelCandidates, CarryOneAdmittedKindThatTheChannelCanHold) {
  const FitCase cases[] = {
      {SntChannel::Fast1, 0x5803, 0x800, true},     {SntChannel::Fast1, 0x5803, 0x1, true},
      {SntChannel::Fast1, 0x5803, 0x2000, false},   {SntChannel::Fast1, 0x20000, 0x1, false},
      {SntChannel::Fast1, 0x5803, 0x801, false},    // several kinds: never a candidate
      {SntChannel::Fast1, 0x653, 0x10, false},      // a track 2 kind on fast channel 1
      {SntChannel::Fast1, 0x5AF, 0x8, true},        {SntChannel::Fast2, 0x5AF, 0x8, false},
      {SntChannel::Fast2, 0x653, 0x10, true},       {SntChannel::Fast2, 0x653, 0x200, true},
      {SntChannel::Slow, 0x8003, 0x8000, true},     {SntChannel::Slow, 0x8003, 0x2, true},
      {SntChannel::Slow, 0xFFFFF, 0x800, false},    {SntChannel::Fast1, 0x5803, 0, false},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.channel) << " " << std::hex << c.allowed << " " << c.kindMask);
    EXPECT_EQ(CandidateFits(c.channel, c.allowed, c.kindMask), c.fits);
  }
}

TEST(AuxiliaryKinds, StoreOneKindNumberPerChannel) {
  EXPECT_EQ(AuxiliaryKindsWord(kKindAbsolutePressure, 0, 0), 12);
  EXPECT_EQ(AuxiliaryKindsWord(kKindAtmosphericPressure, kKindStandardTemperature, kKindHighTemperature),
            15 + 32 * 16 + 1024 * 17);
  const uint16_t word = 15 + 32 * 16 + 1024 * 17;
  EXPECT_EQ(KindOfNumber(StoredKindNumber(word, SntChannel::Fast1)), kKindAtmosphericPressure);
  EXPECT_EQ(KindOfNumber(StoredKindNumber(word, SntChannel::Fast2)), kKindStandardTemperature);
  EXPECT_EQ(KindOfNumber(StoredKindNumber(word, SntChannel::Slow)), kKindHighTemperature);
  EXPECT_EQ(KindOfNumber(0), 0u);
}

struct LimitCase {
  uint32_t kind;
  uint16_t s3;
  uint16_t s4;
  uint16_t bits;
  uint16_t low;
  uint16_t high;
};

TEST(DefaultLimits, FollowTheKindTheReportedWordsAndTheBits) {
  const LimitCase cases[] = {
      {0x8, 300, 3700, 12, 300, 3700},
      {kKindLinearPosition, kNotReported, 3700, 12, 193, 3896},
      {kKindAngularPosition, 300, kNotReported, 12, 193, 3896},
      {kKindAbsolutePressure, 200, 3800, 12, 200, 3800},
      {kKindAbsolutePressure, kNotReported, kNotReported, 12, 193, 3896},
      {kKindHighPressure, kNotReported, kNotReported, 8, 12, 237},
      {kKindDifferentialPressure, kNotReported, kNotReported, 10, 48, 969},
      {kKindStandardTemperature, kNotReported, kNotReported, 12, 1, 4088},
      {kKindHighTemperature, kNotReported, 5, 10, 1, 1016},
      {kKindStandardTemperature, kNotReported, kNotReported, 8, 1, 248},
      {kKindStandardTemperature, 20, 200, 8, 20, 200},
      {kKindAirFlow, 100, 3000, 16, 1600, 48000},
      {kKindAirFlow, 100, 5000, 16, 1600, uint16_t(80000)},  // the low 16 bits
      {kKindAirFlow, 100, 3000, 14, 400, 12000},
      {kKindAirFlow, 100, 3000, 12, 100, 3000},
      {kKindAirFlow, kNotReported, 3000, 16, 3080, 62449},
      {kKindAirFlow, kNotReported, 3000, 14, 770, 15607},
      {kKindAirFlow, kNotReported, 3000, 12, 193, 3896},
      {kKindRatio, 100, 200, 12, 444, 3644},
      {kKindAnalogAuxiliary, 100, 200, 12, 0, 0},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " " << c.s3 << " " << c.bits);
    const SntBounds bounds = DefaultLimits(c.kind, c.s3, c.s4, c.bits);
    EXPECT_EQ(bounds.low, c.low);
    EXPECT_EQ(bounds.high, c.high);
  }
}

TEST(ReportedValues, TurnTheSensorWordsIntoMapUnits) {
  EXPECT_DOUBLE_EQ(ReportedPressure(100, 100), 1200.0);  // 12 x 10^4 / 100
  EXPECT_DOUBLE_EQ(ReportedPressure(900, 100), 11200.0);
  EXPECT_DOUBLE_EQ(ReportedPressure((5 << 3) | 1, 10000), 0.005);
  EXPECT_DOUBLE_EQ(ReportedTemperature((300 << 1) | 1), 30.0);
  EXPECT_DOUBLE_EQ(ReportedTemperature(600), 300.0);
  EXPECT_DOUBLE_EQ(ReportedDifferentialPressure((10 << 3) | 2), 10.0 + 32768);
  EXPECT_DOUBLE_EQ(ReportedDifferentialPressure((300 << 3) | 2), -212.0 + 32768);  // a negative mantissa
  EXPECT_DOUBLE_EQ(ReportedAirFlow((100 << 2) | 1), 1000.0);
  EXPECT_DOUBLE_EQ(ReportedAirFlow((600 << 2) | 0), -424.0);
  EXPECT_EQ(StandardTemperatureAt(1, 12), 200);
  EXPECT_EQ(StandardTemperatureAt(4088, 12), 711);
  EXPECT_EQ(StandardTemperatureAt(20, 8), 240);
  EXPECT_EQ(StandardTemperatureAt(120, 10), 250);
  EXPECT_EQ(HighTemperatureAt(300), 300);
}

const std::vector<uint16_t> kExisting = {28, 1, 2, 0, 11, 12, 13, 14, 15, 0, 0, 65535, 5, 6};

std::vector<uint16_t> Expected(uint16_t a1, uint16_t a2, uint16_t v1, uint16_t v2) {
  return {28, 1, 2, 0, 11, 12, 13, 14, 15, 0, a1, a2, v1, v2};
}

struct LineCase {
  double p1;
  double p2;
  std::vector<uint16_t> map;  // empty: refused
};

TEST(LinearMapFit, KeepsTheRisingPartOfTheLineThatTheMapCanHold) {
  const LineCase cases[] = {
      {1200, 11200, Expected(0, 65535, 1200, 11200)},
      {11200, 1200, Expected(0, 65535, 11200, 1200)},  // a falling line, on a rising axis
      {-1000, 9000, Expected(6553, 65535, 0, 9000)},   // the low point moves to the zero crossing
      {9000, -1000, Expected(0, 58981, 9000, 0)},
      {60000, 70000, Expected(0, 36273, 60000, 65535)},
      {5000, 5000, {}},
      {-1, -5, {}},
      {65536, 70000, {}},
      {0.2, 0.7, {}},                                  // both values truncate to the same word
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p1 << " " << c.p2);
    EXPECT_EQ(FitLinearMap(kExisting, c.p1, c.p2), c.map);
  }
}

TEST(LinearMapFit, TwoHighPressuresOfOneValueGiveNoMap) {
  const double p1 = ReportedPressure((1 << 3) | 1, 10000) + kSignedOffset;
  const double p2 = ReportedPressure((10 << 3) | 0, 10000) + kSignedOffset;
  EXPECT_TRUE(FitLinearMap(kExisting, p1, p2).empty());
}

struct FlowCase {
  int32_t r1;
  int32_t r2;
  std::vector<uint16_t> map;
  bool clipped;
};

TEST(AirFlowMap, MovesANegativeFlowToTheZeroCrossingAndRefusesWhatCannotRise) {
  const FlowCase cases[] = {
      {100, 900, Expected(0, 65535, 100, 900), false},
      {-100, 900, Expected(6554, 65535, 0, 900), true},
      {900, -100, Expected(0, 58981, 900, 0), true},
      {-100, -900, {}, false},
      {-100, 0, {}, false},
      {0, -100, {}, false},
      {-65535, 65535, Expected(32768, 65535, 0, 65535), true},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r1 << " " << c.r2);
    bool clipped = true;
    EXPECT_EQ(AirFlowMap(kExisting, c.r1, c.r2, clipped), c.map);
    EXPECT_EQ(clipped, c.clipped);
  }
}

TEST(AirFlowMap, LinearMetersAreTheOddCodesUpTo27) {
  for (uint16_t code = 16; code <= 32; ++code) {
    const bool linear = code == 17 || code == 19 || code == 21 || code == 23 || code == 25 || code == 27;
    EXPECT_EQ(LinearAirFlowMeter(code), linear) << code;
  }
}

}  // namespace
}  // namespace tqzsnt
