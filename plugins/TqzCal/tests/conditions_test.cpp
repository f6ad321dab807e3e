// The condition script: which records the commands of the command list and the measured sensors
// of the sensor configuration switch on, when the scans apply it, and again after either table
// changed.
#include <gtest/gtest.h>

#include <optional>

#include "cal_fixture.h"
#include "fw/host_api.h"

namespace caltest {
namespace {

using Words = std::vector<uint16_t>;

constexpr uint16_t kCode = 8198;     // a command number, or the id of a sensor's datum
constexpr uint16_t kMeasured = 0x150;  // a type code of a measured kind
constexpr uint16_t kUnmeasured = 0xFFFF;

struct ConditionCase {
  const char* what;
  std::string script;
  Words sensorTable;
  Words commandTable;
  std::vector<int32_t> switched;  // the values ACT_ENABLE_FUNCTION sent for F1, in order
  std::optional<int32_t> sensorFlags = std::nullopt;
};

Words Sensors(int32_t id, uint16_t type) { return Table({SensorRecord(ItemInputId(0), kMeasured), SensorRecord(id, type)}); }
Words NoSensor() { return Table({SensorRecord(ItemInputId(0), kMeasured)}); }
// A table of `words` words that are all 0 but its size.
Words Blank(std::size_t words) {
  Words w(words, 0);
  w[0] = uint16_t(words * 2);
  return w;
}

const ConditionCase kConditionCases[] = {
    {"CN5 a command number", "CN5=8198\nFNC=F1", NoSensor(), CommandList({0x2001, kCode}), {0, 1}},
    {"CN5 only a sensor id", "CN5=8198\nFNC=F1", Sensors(kCode, kMeasured), CommandList({0x2001}), {0, 0}},
    {"all keys 0", "CN0=0\nFNC=F1", NoSensor(), CommandList({0x2001}), {1, 1}},
    {"CN0 a command number", "CN0=0x2001\nFNC=F1", NoSensor(), CommandList({0x2001}), {0, 1}},
    {"CN4 a command number", "CN4=0x2001\nFNC=F1", NoSensor(), CommandList({0x2001}), {0, 1}},
    {"CN1 no command number", "CN1=0x2002\nFNC=F1", NoSensor(), CommandList({0x2001}), {0, 0}},
    {"CN0 with a command list of 5 words", "CN0=0x2001\nFNC=F1", NoSensor(), {10, 0x2001, 0, 0, 0}, {0}},
    {"CN0 with a command list of 1 word", "CN0=0x2001\nFNC=F1", NoSensor(), {2}, {0}},
    {"a sensor table of 1 word", "CN0=0\nFNC=F1", {2}, CommandList({0x2001}), {1}},
    {"a sensor table of 18 words", "CN0=0\nFNC=F1", Blank(18), CommandList({0x2001}), {1}},
    {"a sensor table of strict marks only", "CN0=0\nFNC=F1", NoSensor(), CommandList({0x2001}), {1},
     devhost::kFlagsMarkedStrict},
    {"CN2 a measured sensor", "CN2=8198\nFNC=F1", Sensors(kCode, kMeasured), CommandList({0x2001}), {1, 1}},
    {"CN3 a measured sensor", "CN3=8198\nFNC=F1", Sensors(kCode, kMeasured), CommandList({0x2001}), {1, 1}},
    {"CN2 a sensor of no measured kind", "CN2=8198\nFNC=F1", Sensors(kCode, kUnmeasured), CommandList({0x2001}),
     {0, 0}},
    {"CN2 a sensor without type", "CN2=8198\nFNC=F1", Sensors(kCode, 0xFF), CommandList({0x2001}), {0, 0}},
    {"CN2 only a command number", "CN2=8198\nFNC=F1", NoSensor(), CommandList({kCode}), {0, 0}},
    {"a command and a sensor", "CN0=0x2001 CN2=8198\nFNC=F1", Sensors(kCode, kMeasured), CommandList({0x2001}),
     {0, 1}},
    // A key is compared whole: the OR of its values is what must be present.
    {"two commands joined", "CN0=0x2001|0x2002\nFNC=F1", NoSensor(), CommandList({0x2001, 0x2002}), {0, 0}},
    {"their OR present", "CN0=0x2001|0x2002\nFNC=F1", NoSensor(), CommandList({0x2003}), {0, 1}},
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.what; }

class CalConditionTest : public CalTest, public ::testing::WithParamInterface<ConditionCase> {
 protected:
  void SetUp() override {
    CalTest::SetUp();
    host.settings.functions["F1"] = {};
  }
};

TEST_P(CalConditionTest, EachScanOfAUsableTableSwitchesTheRecords) {
  const ConditionCase& c = GetParam();
  CalDocument draft(1);
  draft.script = c.script;
  draft.sensorTable = c.sensorTable;
  draft.commandTable = c.commandTable;
  devhost::Document& doc = Write(draft);
  if (c.sensorFlags) doc.At(kSensorTable).flags = *c.sensorFlags;
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_FUNCTION, "F1"), c.switched);
  EXPECT_EQ(host.settings.functions["F1"].enabled, c.switched.back());
}

INSTANTIATE_TEST_SUITE_P(Cases, CalConditionTest, ::testing::ValuesIn(kConditionCases), [](const auto& info) {
  std::string name;
  for (char ch : std::string(info.param.what)) name += std::isalnum(uint8_t(ch)) ? ch : '_';
  return name;
});

class CalScanTest : public CalTest {
 protected:
  void SetUp() override {
    CalTest::SetUp();
    host.settings.functions["F1"] = {};
    host.settings.actions["A1"] = {};
  }
  // Loaded with "CN5=8198" over a command list that has 8198; F1 is on.
  devhost::Document& LoadedWithTheCommand() {
    CalDocument draft(2);
    draft.script = "CN5=8198\nFNC=F1\nSUP=A1\nDAT=" + std::string(kPedalPosition);
    draft.commandTable = CommandList({0x2001, kCode});
    devhost::Document& doc = Write(draft);
    Loaded();
    return doc;
  }
  // The position of the first call of `code` on `name` in the log, or the log's size.
  std::size_t FirstCall(int32_t code, const std::string& name) const {
    const auto& calls = host.Calls();
    for (std::size_t k = 0; k < calls.size(); ++k)
      if (calls[k].code == code && calls[k].name == name) return k;
    return calls.size();
  }
};

TEST_F(CalScanTest, TheSensorScanAppliesTheScriptBeforeTheCommandScanAndTheItemsAreCheckedLast) {
  CalDocument draft(1);
  draft.script = "CN5=8198\nFNC=F1";
  draft.commandTable = CommandList({kCode});
  Write(draft);
  Run();
  std::vector<std::size_t> switches;
  const auto& calls = host.Calls();
  for (std::size_t k = 0; k < calls.size(); ++k)
    if (calls[k].code == fw::ACT_ENABLE_FUNCTION) switches.push_back(k);
  ASSERT_EQ(switches.size(), 2u);
  const std::size_t commandFlags = FirstCall(fw::ACT_DATA_FLAGS, kCommandTable);
  EXPECT_LT(FirstCall(fw::ACT_DATA_FLAGS, kSensorTable), switches[0]);
  EXPECT_LT(switches[0], commandFlags);
  EXPECT_LT(commandFlags, switches[1]);
  EXPECT_LT(switches[1], FirstCall(fw::ACT_SET_DATA_ERROR, ItemTable(0)));
}

TEST_F(CalScanTest, FunctionsThenSupervisionsThenDataAreSwitchedAtEachScan) {
  CalDocument draft(1);
  draft.script = "CN5=8198\nFNC=F1\nSUP=A1\nDAT=" + std::string(kPedalPosition);
  draft.commandTable = CommandList({kCode});
  devhost::Document& doc = Write(draft);
  Run();
  std::vector<std::pair<int32_t, int32_t>> switches;
  for (const auto& c : host.Calls())
    if (c.code == fw::ACT_ENABLE_FUNCTION || c.code == fw::ACT_ENABLE_ACTION || c.code == fw::ACT_ENABLE_DATA)
      switches.push_back({c.code, c.sent.Int()});
  const std::vector<std::pair<int32_t, int32_t>> expected{
      {fw::ACT_ENABLE_FUNCTION, 0}, {fw::ACT_ENABLE_ACTION, 0}, {fw::ACT_ENABLE_DATA, 0},
      {fw::ACT_ENABLE_FUNCTION, 1}, {fw::ACT_ENABLE_ACTION, 1}, {fw::ACT_ENABLE_DATA, 1}};
  EXPECT_EQ(switches, expected);
  EXPECT_EQ(host.settings.actions["A1"].enabled, 1);
  EXPECT_EQ(doc.At(kPedalPosition).enabled, 1);
}

TEST_F(CalScanTest, ACommandListWithoutTheCommandSwitchesItsRecordsOffWithoutACheckOfTheItems) {
  devhost::Document& doc = LoadedWithTheCommand();
  doc.At(kCommandTable).value = CommandList({0x2001});
  doc.At(kCommandTable).changeCount = 1;
  Verb("CMD", kCommandTable);
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_FUNCTION, "F1"), std::vector<int32_t>{0});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_ACTION, "A1"), std::vector<int32_t>{0});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, kPedalPosition), std::vector<int32_t>{0});
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
  EXPECT_FALSE(ReportShown());
}

TEST_F(CalScanTest, ASensorTableChangeAppliesTheScriptOnceWithoutACheckOfTheItems) {
  devhost::Document& doc = LoadedWithTheCommand();
  doc.At(kSensorTable).value = Sensors(kCode, kMeasured);
  Verb("SEN", kSensorTable);
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_FUNCTION, "F1"), std::vector<int32_t>{1});
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kCommandTable), 0u);
}

TEST_F(CalScanTest, ChangeNoticesActOnlyOnTheirOwnTableWithAChangeCount) {
  devhost::Document& doc = LoadedWithTheCommand();
  // Each verb with the other table's name, an item's name or nothing.
  for (const std::string& name : {std::string(kCommandTable), ItemTable(0), std::string()}) Verb("SEN", name);
  for (const std::string& name : {std::string(kSensorTable), ItemTable(0), std::string()}) Verb("CMD", name);
  EXPECT_TRUE(host.Calls().empty());
  doc.At(kCommandTable).changeCount = 0;
  Verb("CMD", kCommandTable);
  EXPECT_EQ(CallCount(fw::ACT_CHANGE_COUNT, kCommandTable), 1u);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_EQ(CallCount(fw::ACT_ENABLE_FUNCTION), 0u);
}

TEST_F(CalScanTest, ATableThatCannotBeReadAgainShowsItsBoxAndSwitchesNothing) {
  LoadedWithTheCommand();
  host.Inject(Failing(fw::ACT_READ_DATA, kCommandTable));
  ExpectBox(Boxed(kDataError));
  Verb("CMD", kCommandTable);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kDataError)});
  EXPECT_EQ(CallCount(fw::ACT_ENABLE_FUNCTION), 0u);
}

TEST_F(CalScanTest, AFailedSwitchShowsItsBoxAndTheNextNameIsSwitched) {
  CalDocument draft(1);
  draft.script = "CN0=0\nFNC=F1\nSUP=A1";
  Write(draft);
  host.Inject(Failing(fw::ACT_ENABLE_FUNCTION, "F1"));
  for (int k = 0; k < 2; ++k) ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_EQ(BoxTexts().size(), 2u);
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_ACTION, "A1"), (std::vector<int32_t>{1, 1}));
  EXPECT_TRUE(host.EndActions().empty());
}

}  // namespace
}  // namespace caltest
