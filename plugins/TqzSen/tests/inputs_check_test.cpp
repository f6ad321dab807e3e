// The inputs configuration check through the exports: what each input's record is judged, the
// sensor configuration table the other plug-ins read, the description texts and the marks that
// decide the save.
#include <gtest/gtest.h>

#include <cctype>

#include "fw/host_api.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

constexpr uint16_t kNoneHigh = 0xFFFF;
constexpr const char* kConfigError = "Configuration error or unknown configuration";
constexpr int32_t kCommVariableId = 0x00020050;
constexpr const char* kCommVariable = "TNT_1A";
constexpr int32_t kReplacementId = 0x00020060;
constexpr const char* kReplacement = "SEN_RPL_0";

// Record i of a sensor configuration table.
devhost::Words SensorRecord(const devhost::Words& table, std::size_t i) {
  const std::size_t at = 1 + 16 * i;
  if (table.size() < at + 16) return {};
  return devhost::Words(table.begin() + long(at), table.begin() + long(at + 16));
}

// The first ten words every record of input i in the default document begins with.
devhost::Words RecordHead(std::size_t i, uint16_t channel, uint16_t options) {
  return {Low(MeasurementId(i)), High(MeasurementId(i)), Low(ValueDatumId(i)), High(ValueDatumId(i)),
          Low(ConversionMapId(i)), High(ConversionMapId(i)), channel, options};
}

devhost::Words WithNonePairs(devhost::Words head, std::size_t pairs) {
  for (std::size_t k = 0; k < pairs; ++k) head.insert(head.end(), {0, kNoneHigh});
  return head;
}

class InputsCheckTest : public SenTest {
 protected:
  const devhost::Words& SensorTable(devhost::Document& doc) { return WordsOf(doc, kSensorConfig); }
  std::vector<std::string> Rows() { return ReportRows(kInputsReport); }
};

TEST_F(InputsCheckTest, ThreeInputsWithTheSecondNotConnected) {
  SenDocument draft(3);
  draft.inputs[1].channelCode = 0xFFFF;
  devhost::Document& doc = Write(draft);
  Run();
  const devhost::Words& table = SensorTable(doc);
  ASSERT_EQ(table.size(), 49u);
  EXPECT_EQ(table[0], 98u);
  EXPECT_EQ(SensorRecord(table, 0), WithNonePairs(RecordHead(0, 0x100, 0), 4));
  EXPECT_EQ(SensorRecord(table, 1), WithNonePairs(RecordHead(1, 0xFFFF, 0), 4));
  EXPECT_EQ(SensorRecord(table, 2), WithNonePairs(RecordHead(2, 0x102, 0), 4));
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(doc.At(kInputsConfig).errorMark);
  EXPECT_FALSE(Save());
}

TEST_F(InputsCheckTest, AbsentValueDatumAndConversionMapAreNonePairs) {
  SenDocument draft(1);
  draft.inputs[0].valueDatum = false;
  draft.inputs[0].conversionMap.reset();
  devhost::Document& doc = Write(draft);
  Run();
  const devhost::Words record = SensorRecord(SensorTable(doc), 0);
  ASSERT_EQ(record.size(), 16u);
  EXPECT_EQ(devhost::Words(record.begin() + 2, record.begin() + 6), (devhost::Words{0, kNoneHigh, 0, kNoneHigh}));
}

struct StrategyCase {
  const char* what;
  int32_t inputFlags;
  uint16_t options;
  std::array<uint16_t, 8> tail;          // record words 4 to 11
  devhost::Words words10to15;
  const char* finding;                   // null: valid
};

void PrintTo(const StrategyCase& c, std::ostream* os) { *os << c.what; }

class StrategyTest : public InputsCheckTest, public ::testing::WithParamInterface<StrategyCase> {};

TEST_P(StrategyTest, WordsTenToFifteen) {
  SenDocument draft(1);
  draft.inputs[0].inputFlags = GetParam().inputFlags;
  draft.inputs[0].options = GetParam().options;
  draft.inputs[0].recordTail = GetParam().tail;
  devhost::Document& doc = Write(draft);
  doc.Add(SenDocument::Variable(kReplacement, kReplacementId, 0, "Replacement", UserMaskBit("VALUSER_LSTPIL")));
  Run();
  const devhost::Words record = SensorRecord(SensorTable(doc), 0);
  ASSERT_EQ(record.size(), 16u);
  EXPECT_EQ(record[6], 0x100u) << "a bad variable keeps the channel";
  EXPECT_EQ(devhost::Words(record.begin() + 10, record.end()), GetParam().words10to15);
  if (GetParam().finding) {
    EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(0), GetParam().finding, ""}));
    EXPECT_TRUE(doc.At(kInputsConfig).errorMark);
  } else {
    EXPECT_TRUE(Rows().empty());
  }
  EXPECT_EQ(Save(), GetParam().finding != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrategyTest,
    ::testing::Values(
        StrategyCase{"a fixed replacement value", 0x1, 0x01, {0, 0, 0, 1234, 0, 0, 7, 9},
                     {0, 1234, 0, kNoneHigh, 7, 9}, nullptr},
        StrategyCase{"a replacement variable", 0x2, 0x01, {0, 0, Low(kReplacementId), High(kReplacementId), 0, 0, 7, 9},
                     {Low(kReplacementId), High(kReplacementId), 0, kNoneHigh, 7, 9}, nullptr},
        StrategyCase{"a replacement variable the document lacks", 0x1, 0x01, {0, 0, 0x77, 0x2, 0, 0, 7, 9},
                     {0, kNoneHigh, 0, kNoneHigh, 7, 9}, "Error replacement variable not correct"},
        StrategyCase{"an activation variable of the wrong list", 0x1, 0x03,
                     {0, 0, 0, 5, Low(kReplacementId), High(kReplacementId), 7, 9},
                     {0, 5, 0, kNoneHigh, 7, 9}, "Error activation variable not correct"},
        StrategyCase{"an activation variable of a measurement list", 0x1, 0x03,
                     {0, 0, 0, 5, Low(kAverageVariableId), High(kAverageVariableId), 7, 9},
                     {0, 5, Low(kAverageVariableId), High(kAverageVariableId), 7, 9}, nullptr},
        StrategyCase{"no strategy without a custom replacement", 0x1, 0, {0, 0, 0, 5, 0, 0, 7, 9},
                     {0, kNoneHigh, 0, kNoneHigh, 0, kNoneHigh}, nullptr},
        StrategyCase{"a replacement the input does not allow", 0, 0x01, {0, 0, 0, 5, 0, 0, 7, 9},
                     {0, kNoneHigh, 0, kNoneHigh, 0, kNoneHigh}, "Requested error replacement is not allowed"}),
    [](const auto& info) {
      std::string name;
      for (char c : std::string(info.param.what)) name += std::isalnum(uint8_t(c)) ? c : '_';
      return name;
    });

TEST_F(InputsCheckTest, OneReplacementVariableInTwoInputs) {
  SenDocument draft(2);
  for (auto& in : draft.inputs) {
    in.inputFlags = 0x1;
    in.options = 0x01;
    in.recordTail = {0, 0, Low(kReplacementId), High(kReplacementId), 0, 0, 0, 0};
  }
  devhost::Document& doc = Write(draft);
  doc.Add(SenDocument::Variable(kReplacement, kReplacementId, 0, "Replacement", UserMaskBit("VALUSER_LSTPIL")));
  Run();
  EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(1), "Error replacement variable already used", ""}));
  EXPECT_EQ(SensorRecord(SensorTable(doc), 1)[10], 0u);
  EXPECT_EQ(SensorRecord(SensorTable(doc), 1)[11], kNoneHigh);
}

TEST_F(InputsCheckTest, ACommunicationInputCarriesItsVariable) {
  SenDocument draft(1);
  draft.inputs[0].channelCode = 0xFFFE;
  draft.inputs[0].allowedKinds = 0x4 | 0x4000;
  draft.inputs[0].recordTail = {Low(kCommVariableId), High(kCommVariableId), 0, 0, 0, 0, 0, 0};
  devhost::Document& doc = Write(draft);
  doc.Add(SenDocument::Variable(kCommVariable, kCommVariableId, 0, "Wheel speed", UserMaskBit("VALUSER_LSTSIC")));
  Run();
  const devhost::Words record = SensorRecord(SensorTable(doc), 0);
  ASSERT_EQ(record.size(), 16u);
  EXPECT_EQ(record[6], 0xFFFEu);
  EXPECT_EQ(record[8], Low(kCommVariableId));
  EXPECT_EQ(record[9], High(kCommVariableId));
  EXPECT_EQ(doc.At(Description(0)).comment, "Measurement from external TolmNet sensor");
  EXPECT_EQ(std::get<std::string>(doc.At(Description(0)).value), "Wheel speed");
  // The variable's new title reaches the description.
  doc.At(kCommVariable).label = "Front wheel speed";
  Verb("TIT", kLive, kCommVariable);
  EXPECT_EQ(std::get<std::string>(doc.At(Description(0)).value), "Front wheel speed");
}

TEST_F(InputsCheckTest, TwoInputsOnOneMeasurementChannel) {
  SenDocument draft(2);
  draft.inputs[1].channelCode = 0x100;
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(1), "Measurement channel already used", ""}));
  EXPECT_EQ(SensorRecord(SensorTable(doc), 0)[6], 0x100u);
  EXPECT_EQ(SensorRecord(SensorTable(doc), 1)[6], 0xFFFFu);
  EXPECT_EQ(doc.At(Description(1)).comment, kConfigError);
  EXPECT_EQ(doc.At(Description(0)).comment, "Analog input 1");
  EXPECT_EQ(std::get<std::string>(doc.At(Description(0)).value), "Sensor supply 1");
  EXPECT_TRUE(doc.At(kInputsConfig).errorMark);
  EXPECT_TRUE(Save());

  WordsOf(doc, kInputsConfig)[4 * 2 + 2 + 12 + 2] = 0x101;
  doc.At(kInputsConfig).changeCount++;
  Verb("TAB", kLive, kInputsConfig);
  EXPECT_FALSE(doc.At(kInputsConfig).errorMark);
  EXPECT_EQ(SensorRecord(SensorTable(doc), 1)[6], 0x101u);
  EXPECT_FALSE(Save());
}

TEST_F(InputsCheckTest, AConfigurationTableOneWordTooLongIsUnknown) {
  SenDocument draft(2);
  devhost::Document& doc = Write(draft);
  devhost::Words& config = WordsOf(doc, kInputsConfig);
  config.push_back(0);
  config[0] = uint16_t(2 * config.size());
  const devhost::Words before = SensorTable(doc);
  Run();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"MAPFOLIO MAJOR ERROR", "This Mapfolio cannot be used and cannot be saved:",
                                              "Unknown inputs configuration", ""}));
  EXPECT_EQ(SensorTable(doc), before);
  EXPECT_TRUE(doc.At(kInputsConfig).errorMark);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA, Description(0)), 0u);
  EXPECT_TRUE(Save());
}

TEST_F(InputsCheckTest, ARecordOfAnotherMeasurementIsUnknown) {
  devhost::Document& doc = Write(SenDocument(1));
  WordsOf(doc, kInputsConfig)[6] ^= 1;  // record 0, measurement id low word
  Run();
  EXPECT_EQ(Rows().size(), 4u);
  EXPECT_TRUE(Save());
}

// A speed channel of kind 0xC0 added to the default channels.
SenDocument SpeedDocument(std::size_t inputs) {
  SenDocument draft(inputs);
  draft.channels.push_back({0x800, "Crank speed", "Crank sensor"});
  for (auto& in : draft.inputs) {
    in.allowedKinds = 0xC0;
    in.channelCode = 0x800;
  }
  return draft;
}

TEST_F(InputsCheckTest, SpeedInputsDescribeTheirSensorAndTeeth) {
  SenDocument draft = SpeedDocument(2);
  draft.channels.push_back({0x801, "Cam speed", "Cam sensor"});
  draft.inputs[0].options = uint16_t(0x80 | (1 << 8));
  draft.inputs[1].channelCode = 0x801;
  draft.inputs[1].options = uint16_t(0x40 | (60 << 8));
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(doc.At(Description(0)).comment, "Crank speed");
  EXPECT_EQ(std::get<std::string>(doc.At(Description(0)).value), "Crank sensor (inductive - 1 tooth)");
  EXPECT_EQ(std::get<std::string>(doc.At(Description(1)).value), "Cam sensor (Hall - 60 teeth)");
  EXPECT_EQ(SensorRecord(SensorTable(doc), 1)[7], uint16_t(0x40 | (60 << 8)));
}

TEST_F(InputsCheckTest, ASharedSpeedChannelWithBadTypeAndNoTeethGivesThreeLines) {
  SenDocument draft = SpeedDocument(2);
  draft.inputs[0].options = uint16_t(0x80 | (60 << 8));
  draft.inputs[1].options = 0xC0;
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(1), "Speed channel already used",
                                              "Channel configuration type not declared or not allowed (Inductive - Hall)",
                                              "Incorrect number of teeth on target wheel", ""}));
  EXPECT_EQ(SensorRecord(SensorTable(doc), 1)[6], 0xFFFFu);
  EXPECT_EQ(doc.At(Description(1)).comment, kConfigError);
}

TEST_F(InputsCheckTest, TeethAboveTheMaximum) {
  SenDocument draft = SpeedDocument(1);
  draft.userValues["NBMAX_DNTVIT"] = 59;
  draft.inputs[0].options = uint16_t(0x80 | (60 << 8));
  Write(draft);
  Run();
  EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(0), "Incorrect number of teeth on target wheel", ""}));
}

struct ChannelCase {
  const char* what;
  ChannelDraft channel;  // added to the default channels
  int32_t allowedKinds;
  int32_t inputFlags;
  uint16_t options;
  const char* finding;     // null: valid
  const char* textSuffix;  // of the valid description
};

void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.what; }

class ChannelRuleTest : public InputsCheckTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelRuleTest, JudgesTheChosenChannel) {
  SenDocument draft(1);
  draft.channels.push_back(GetParam().channel);
  draft.inputs[0].channelCode = uint16_t(GetParam().channel.code);
  draft.inputs[0].allowedKinds = GetParam().allowedKinds;
  draft.inputs[0].inputFlags = GetParam().inputFlags;
  draft.inputs[0].options = GetParam().options;
  devhost::Document& doc = Write(draft);
  doc.At(Description(0)).comment = "before";
  Run();
  if (GetParam().finding) {
    EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(0), GetParam().finding, ""}));
    EXPECT_EQ(SensorRecord(SensorTable(doc), 0)[6], 0xFFFFu);
    EXPECT_TRUE(Save());
  } else {
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(std::get<std::string>(doc.At(Description(0)).value), GetParam().channel.comment + GetParam().textSuffix);
    EXPECT_FALSE(Save());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelRuleTest,
    ::testing::Values(
        ChannelCase{"a PWM duty cycle on the rising edge", {0xA00, "PWM 1", "Pwm pin"}, 0x200, 0, 0xA0, nullptr, ""},
        ChannelCase{"a PWM on both edges", {0xA00, "PWM 1", "Pwm pin"}, 0x200, 0, 0xB0, "PWM measurement channel incorrectly configured", ""},
        ChannelCase{"a PWM of both measures", {0xA00, "PWM 1", "Pwm pin"}, 0x200, 0, 0xE0, "PWM measurement channel incorrectly configured", ""},
        ChannelCase{"forced to analogic", {0x500, "Dual 1", "Dual pin"}, 0x18, 0x10000, 0x80, nullptr,
                    " (Input forced to Analogic for this measurement)"},
        ChannelCase{"left resistive", {0x500, "Dual 1", "Dual pin"}, 0x18, 0x10000, 0, nullptr,
                    " (Input forced to Resistive for this measurement)"},
        ChannelCase{"forced on a channel that cannot be", {0x400, "Temp 1", "Temp pin"}, 0x28, 0x10000, 0x80,
                    "Measurement channel does not accept to be forced to analogic", ""},
        ChannelCase{"a kind the input does not allow", {0x300, "Volt 1", "Volt pin"}, 0x4, 0, 0,
                    "Input channel type not allowed by the measurement type", ""},
        ChannelCase{"following a main measure that is not automatic", {0x300, "Volt 1", "Volt pin"}, 0x10, 0x2000, 0,
                    "Must not be activated when its main measure is not in automatic mode", ""}),
    [](const auto& info) {
      std::string name;
      for (char c : std::string(info.param.what)) name += std::isalnum(uint8_t(c)) ? c : '_';
      return name;
    });

TEST_F(InputsCheckTest, AnUnknownChannelLeavesTheErrorComment) {
  SenDocument draft(1);
  draft.inputs[0].channelCode = 0x1FF;
  devhost::Document& doc = Write(draft);
  doc.At(Description(0)).value = std::string("old text");
  Run();
  EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(0), "Unknown measurement channel", ""}));
  EXPECT_EQ(doc.At(Description(0)).comment, kConfigError);
  EXPECT_EQ(std::get<std::string>(doc.At(Description(0)).value), "");
}

TEST_F(InputsCheckTest, PwmAndSentSharingPinsRefuseTheLaterOne) {
  SenDocument draft(2);
  draft.channels.push_back({0xA00, "PWM 1", "Pwm pin"});
  draft.channels.push_back({0xB01, "SENT 1", "Sent pin"});
  draft.inputs[0] = {};
  draft.inputs[0].channelCode = 0xB01;
  draft.inputs[0].allowedKinds = 0x600;
  draft.inputs[1].channelCode = 0xA00;
  draft.inputs[1].allowedKinds = 0x600;
  draft.inputs[1].options = 0xA0;
  Write(draft);
  Run();
  EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(1), "Measurent chanels PWM1 and SENT1 cannot be used together", ""}));
}

TEST_F(InputsCheckTest, AMainMeasureLaterInTheTableDoesNotCount) {
  SenDocument draft(2);
  draft.inputs[0].mainMeasure = 1;
  Write(draft);
  Run();
  EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(0), "Cylinders bank 2 measurement activated without bank 1 measurement", ""}));
}

TEST_F(InputsCheckTest, AMissingGearPositionMeasurement) {
  SenDocument draft(2);
  draft.inputs[0].mainMeasure = 1;
  draft.inputs[1].inputFlags = 0x4000;
  Write(draft);
  Run();
  EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(0),
                                              "Sequential gearbox switch cannot be activated without a gear position measurement", ""}));
}

TEST_F(InputsCheckTest, AnInputNotConnectedWhileItsMainMeasureIsAutomatic) {
  SenDocument draft(2);
  draft.inputs[0].channelCode = 0xFFFC;
  draft.inputs[0].allowedKinds = 0x1004;
  draft.inputs[0].inputFlags = 0x1000;
  draft.inputs[1].channelCode = 0xFFFF;
  draft.inputs[1].inputFlags = 0x2000;
  Write(draft);
  Run();
  EXPECT_EQ(Rows(), (std::vector<std::string>{MeasurementHeading(1), "Must be activated when its main measure is in automatic mode", ""}));
}

TEST_F(InputsCheckTest, ErrorStateTextsFollowTheInputsKind) {
  SenDocument draft = SpeedDocument(3);
  draft.inputs[0].options = uint16_t(0x80 | (60 << 8));
  draft.inputs[1] = {};
  draft.inputs[1].channelCode = 0x100;
  draft.inputs[1].inputFlags = 0x2;
  draft.inputs[2] = {};
  draft.inputs[2].channelCode = 0xFFFF;
  draft.inputs[2].inputFlags = 0x2;
  devhost::Document& doc = Write(draft);
  Run();
  ASSERT_TRUE(Rows().empty());
  const auto& speed = doc.At(Measurement(0)).textList;
  ASSERT_EQ(speed.size(), 16u);
  EXPECT_EQ(speed[0], "No error");
  EXPECT_EQ(speed[15], "Intermittent  invalid input and accel-decel and speed exceeded");
  const auto& sensor = doc.At(Measurement(1)).textList;
  ASSERT_EQ(sensor.size(), 16u);
  EXPECT_EQ(sensor[1], "Sensor missing");
  EXPECT_EQ(sensor[15], "Sensor missing or damaged intermittenly");
  EXPECT_TRUE(doc.At(Measurement(2)).textListCleared);
}

TEST_F(InputsCheckTest, OfflineAnOutsideChangeIsTakenForTheInputsItNames) {
  SenDocument draft(2);
  devhost::Document& doc = Write(draft, kOffline);
  Loaded(kOffline);
  // A table of one record for input 1 only: its channel is taken, input 0 keeps its own.
  const uint32_t id = uint32_t(MeasurementId(1));
  devhost::Words outside{36, 4, 5, 9, 11, 13, Low(int32_t(id)), High(int32_t(id)), 0x101, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  WordsOf(doc, kInputsConfig) = outside;
  doc.At(kInputsConfig).changeCount++;
  Verb("TAB", kOffline, kInputsConfig);
  devhost::Words expected = draft.InputsConfig();
  expected[0] = uint16_t(2 * expected.size());
  expected[4 * 2 + 2 + 12 + 2] = 0x101;
  EXPECT_EQ(WordsOf(doc, kInputsConfig), expected);
  EXPECT_EQ(SensorRecord(SensorTable(doc), 1)[6], 0x101u);
  // The notice of that write only clears the echo.
  host.ClearLog();
  Verb("TAB", kOffline, kInputsConfig);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

}  // namespace
}  // namespace sentest

namespace sentest {
namespace {

TEST_F(InputsCheckTest, ACalculationVariableOfTwoInputsRetitlesBoth) {
  SenDocument draft(3);
  for (std::size_t i : {std::size_t(0), std::size_t(2)}) {
    draft.inputs[i].channelCode = 0xFFFD;
    draft.inputs[i].allowedKinds = 0x2000;
    draft.inputs[i].recordTail = {Low(kAverageVariableId), High(kAverageVariableId), 0, 0, 0, 0, 0, 0};
  }
  devhost::Document& doc = Write(draft);
  Run();
  ASSERT_TRUE(Rows().empty());
  EXPECT_EQ(doc.At(Description(2)).comment, "Mesurement from calculation");
  doc.At(kAverageVariable).label = "Engine speed filtered";
  Verb("TIT", kLive, kAverageVariable);
  for (std::size_t i : {std::size_t(0), std::size_t(2)})
    EXPECT_EQ(std::get<std::string>(doc.At(Description(i)).value), "Engine speed filtered") << i;
  EXPECT_EQ(std::get<std::string>(doc.At(Description(1)).value), "Sensor supply 2");
}

TEST_F(InputsCheckTest, OfflineAnUnreadableTableIsReplacedByTheLastAccepted) {
  devhost::Document& doc = Write(SenDocument(2), kOffline);
  Loaded(kOffline);
  const devhost::Words accepted = WordsOf(doc, kInputsConfig);
  WordsOf(doc, kInputsConfig) = {6, 1, 2};
  doc.At(kInputsConfig).changeCount++;
  Verb("TAB", kOffline, kInputsConfig);
  EXPECT_EQ(WordsOf(doc, kInputsConfig), accepted);
  EXPECT_TRUE(Rows().empty());
}

}  // namespace
}  // namespace sentest
