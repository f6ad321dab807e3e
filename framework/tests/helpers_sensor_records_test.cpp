// The records of the sensor configuration table as its readers take them: a table of the right
// shape holds them, each with its fields, and only a usable table gives any.
#include <gtest/gtest.h>

#include <optional>

#include "devhost/document.h"
#include "fw/sensor_table.h"
#include "helpers_session_fixture.h"

namespace {

using Words = std::vector<uint16_t>;

// A record of input `id` with type code `type`, variable `variable` and word 12 `w12`; the other
// words hold values no reader takes, so that a field read from the wrong word shows.
Words Record(int32_t id, uint16_t type, int32_t variable, uint16_t w12) {
  Words r(fw::kSensorRecordWords);
  for (std::size_t k = 0; k < r.size(); ++k) r[k] = uint16_t(0x7700 + k);
  r[0] = uint16_t(uint32_t(id) & 0xFFFF);
  r[1] = uint16_t(uint32_t(id) >> 16);
  r[6] = type;
  r[8] = uint16_t(uint32_t(variable) & 0xFFFF);
  r[9] = uint16_t(uint32_t(variable) >> 16);
  r[12] = w12;
  return r;
}

Words Table(std::initializer_list<Words> records, std::size_t extraWords = 0) {
  Words t{0};
  for (const Words& r : records) t.insert(t.end(), r.begin(), r.end());
  t.resize(t.size() + extraWords, 0);
  t[0] = uint16_t(2 * t.size());
  return t;
}

struct ShapeCase {
  const char* what;
  Words table;
  std::optional<std::size_t> records;  // nothing: the table is not read
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }

class SensorRecordsShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SensorRecordsShapeTest, OnlyWholeRecordsAfterTheSizeWordAreRead) {
  const auto records = fw::SensorRecords(GetParam().table);
  ASSERT_EQ(records.has_value(), GetParam().records.has_value());
  if (records) {
    EXPECT_EQ(records->size(), *GetParam().records);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SensorRecordsShapeTest,
    ::testing::Values(ShapeCase{"SizeWordAlone", Table({}), std::nullopt}, ShapeCase{"Empty", Words{}, std::nullopt},
                      ShapeCase{"OneRecord", Table({Record(1, 0x100, -1, 0)}), 1u},
                      ShapeCase{"TwoRecords", Table({Record(1, 0x100, -1, 0), Record(2, 0x200, -1, 0)}), 2u},
                      ShapeCase{"OneWordShort", Words(16, 32), std::nullopt},
                      ShapeCase{"OneWordOver", Table({Record(1, 0x100, -1, 0)}, 1), std::nullopt},
                      ShapeCase{"HalfARecordOver", Table({Record(1, 0x100, -1, 0)}, 8), std::nullopt}));

struct FieldCase {
  uint16_t type;
  uint32_t kind;
};

TEST(SensorRecordFieldsTest, IdsLowWordFirstAndTheKindFromItsFirstCode) {
  // Below 0x100 a code has no kind, whatever SensorKindBit would give it.
  for (const FieldCase& c : {FieldCase{0x00FF, 0}, FieldCase{0x0000, 0}, FieldCase{0x0100, 0x4}, FieldCase{0x0300, 0x10},
                             FieldCase{0xFFFD, 0x2000}, FieldCase{0xFFFF, 0x8000}, FieldCase{0x0C00, 0}}) {
    const auto records = fw::SensorRecords(Table({Record(0x00230045, c.type, int32_t(0xFFFF0001u), 0x1234)}));
    ASSERT_TRUE(records.has_value());
    const fw::SensorRecord& r = records->front();
    EXPECT_EQ(r.inputId, 0x00230045) << c.type;
    EXPECT_EQ(r.typeCode, c.type);
    EXPECT_EQ(r.kind, c.kind) << c.type;
    EXPECT_EQ(r.flags, 0x7707);
    EXPECT_EQ(r.variableId, int32_t(0xFFFF0001u));
    EXPECT_EQ(r.word12, 0x1234);
  }
}

TEST(SensorRecordFieldsTest, RecordsKeepTheirOrder) {
  const auto records = fw::SensorRecords(Table({Record(7, 0x100, 70, 0), Record(5, 0x200, 50, 1)}));
  ASSERT_TRUE(records.has_value());
  ASSERT_EQ(records->size(), 2u);
  EXPECT_EQ((*records)[0].inputId, 7);
  EXPECT_EQ((*records)[0].variableId, 70);
  EXPECT_EQ((*records)[1].inputId, 5);
  EXPECT_EQ((*records)[1].word12, 1);
}

struct AccessCase {
  const char* what;
  bool exists;
  int32_t flags;
  bool usable;
};

void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.what; }

class SensorRecordsTest : public helpers_test::SessionTest {};
class SensorRecordsAccessTest : public SensorRecordsTest, public ::testing::WithParamInterface<AccessCase> {};

// Only a table the host marks for checking, and marks strictly, is one the inputs plug-in wrote.
TEST_P(SensorRecordsAccessTest, TheHostMustMarkTheTableForChecking) {
  const AccessCase& c = GetParam();
  const Words table = Table({Record(1, 0x100, -1, 0)});
  if (c.exists) AddDatum("TAB_SENCFG", 0x10001).flags = c.flags;
  EXPECT_EQ(fw::UsableSensorRecords(*session, "TAB_SENCFG", table).has_value(), c.usable);
}

INSTANTIATE_TEST_SUITE_P(Flags, SensorRecordsAccessTest,
                         ::testing::Values(AccessCase{"Marked", true, devhost::kFlagsMarked, true},
                                           AccessCase{"MarkedStrict", true, devhost::kFlagsMarkedStrict, false},
                                           AccessCase{"Present", true, devhost::kFlagsPresent, false},
                                           AccessCase{"Plain", true, devhost::kFlagsPlain, false},
                                           AccessCase{"Missing", false, 0, false}));

TEST_F(SensorRecordsTest, AUsableTableOfTheWrongShapeGivesNoRecord) {
  AddDatum("TAB_SENCFG", 0x10001);
  EXPECT_FALSE(fw::UsableSensorRecords(*session, "TAB_SENCFG", Words{2}).has_value());
}

}  // namespace
