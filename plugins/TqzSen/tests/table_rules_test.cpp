// The shape test of the inputs configuration table, the records of the sensor configuration
// table, and the value texts, without a host.
#include <gtest/gtest.h>

#include "sensor_config.h"
#include "value_text.h"

namespace tqzsen {
namespace {

// A well-formed inputs configuration table of n records, all zero past the offsets.
std::vector<uint16_t> ConfigTable(std::size_t n) {
  std::vector<uint16_t> t{uint16_t(32 * n + 4), uint16_t(4 * n)};
  const std::size_t base = 4 * n + 2;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t off : {0u, 4u, 6u, 8u}) t.push_back(uint16_t(base + 12 * i + off - 1));
  t.resize(16 * n + 2, 0);
  return t;
}

TEST(InputsConfigShapeTest, CountOffsetsAndSize) {
  EXPECT_TRUE(InputsConfigShapeValid(ConfigTable(1), 1));
  EXPECT_TRUE(InputsConfigShapeValid(ConfigTable(3), 3));
  EXPECT_FALSE(InputsConfigShapeValid(ConfigTable(3), 2));
  auto longer = ConfigTable(2);
  longer.push_back(0);
  EXPECT_FALSE(InputsConfigShapeValid(longer, 2));
  auto countBits = ConfigTable(2);
  countBits[1] |= 1;
  EXPECT_FALSE(InputsConfigShapeValid(countBits, 2));
  for (std::size_t w = 2; w < 10; ++w) {
    auto offset = ConfigTable(2);
    offset[w]++;
    EXPECT_FALSE(InputsConfigShapeValid(offset, 2)) << "offset word " << w;
  }
  EXPECT_FALSE(InputsConfigShapeValid(std::vector<uint16_t>{}, 1));
}

TEST(SensorRecordTest, EveryRecordIsSixteenWordsAndTheSizeCountsThem) {
  const std::vector<uint16_t> config{1, 2, 0x100, 0x0301, 4, 5, 6, 7, 8, 9, 10, 11};
  std::vector<uint16_t> table = StartSensorTable();
  AppendNotConnectedRecord(table, config, -1, 0x00030005);
  SensorRecordDraft draft;
  draft.valueDatumId = 0x00020001;
  draft.scalePair = true;
  draft.strategy = true;
  draft.activationPair = true;
  AppendSensorRecord(table, config, draft);
  FinishSensorTable(table);
  EXPECT_EQ(table, (std::vector<uint16_t>{66,
                                          1, 2, 0, 0xFFFF, 5, 3, 0xFFFF, 0, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF,
                                          1, 2, 1, 2, 0, 0xFFFF, 0x100, 0x0301, 4, 5, 0, 0xFFFF, 8, 9, 10, 11}));
}

TEST(ValueTextTest, FixedPointInSixtyFourBits) {
  struct Case {
    uint16_t raw;
    bool relative;
    const char* text;
  };
  for (const Case& c : {Case{0x4000, false, "0.500000"}, Case{0x7FFF, false, "0.999969"}, Case{0x8000, false, "1.000000"},
                        Case{0xFFFF, false, "1.999969"}, Case{0, false, "0.000000"}, Case{0xC000, true, "+0.50000"},
                        Case{0, true, "-1.00000"}, Case{0x8000, true, "+0.00000"}, Case{0xFFFF, true, "+0.99996"}})
    EXPECT_EQ(FixedPointText(c.raw, c.relative), c.text) << c.raw << (c.relative ? " relative" : "");
}

TEST(ValueTextTest, NumbersAreEightWide) {
  EXPECT_EQ(SignedText(0), "  -32768");
  EXPECT_EQ(SignedText(0xFFFF), "  +32767");
  EXPECT_EQ(UnsignedText(0xFFFF), "   65535");
  EXPECT_EQ(PlainText(0x8001, true), "      +1");
  EXPECT_EQ(PlainText(0x8001, false), "   32769");
}

TEST(ValueTextTest, HysteresisStates) {
  struct Case {
    uint16_t raw;
    bool relative;
    bool strict;
    int32_t id;
  };
  for (const Case& c : {Case{0, false, false, IDS_STATE_OFF}, Case{5, false, false, IDS_STATE_ON},
                        Case{1, false, true, IDS_STATE_ON}, Case{5, false, true, IDS_STATE_UNKNOWN},
                        Case{0x7FFF, true, true, IDS_STATE_TOWARDS_OFF}, Case{0x8000, true, false, IDS_STATE_STABLE},
                        Case{0x8001, true, true, IDS_STATE_TOWARDS_ON}})
    EXPECT_EQ(HysteresisStateId(c.raw, c.relative, c.strict), c.id) << c.raw;
}

}  // namespace
}  // namespace tqzsen
