// The check of one track: its findings in order under the track's title, its state (seen through
// the save and the edit), and its error mark by the access the host gives the table.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "snt_fixture.h"

namespace snttest {
namespace {

using Rows = std::vector<std::string>;

inline constexpr const char* kTitle2 = "SENT TRACK 2 CONFIGURATION";
inline constexpr const char* kFast1Wrong = "The Fast channel 1 has a wrong configuration";
inline constexpr const char* kFast2Wrong = "The Fast channel 2 has a wrong configuration";
inline constexpr const char* kSlowWrong = "The Slow channel has a wrong configuration";
inline constexpr const char* kSlowVariableMissing = "The measurement variable assigned to Slow channel does not exist";

uint16_t Low(int32_t id) { return uint16_t(id & 0xFFFF); }
uint16_t High(int32_t id) { return uint16_t(uint32_t(id) >> 16); }

struct CheckCase {
  const char* what;
  std::function<void(devhost::Words&)> change;
  std::vector<std::string> findings;  // under the track's title; none: in order
  bool unknownFormat = false;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class CheckTest : public SntTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTest, FindsTheFaultsInOrderAndMarksTheTrack) {
  const CheckCase& c = GetParam();
  SntDocument draft;
  c.change(draft.tracks[1]);
  Write(draft);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  if (c.findings.empty()) {
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(MarksSent(kTracks[1]), std::vector<int32_t>{0});
    EXPECT_FALSE(Save());
    return;
  }
  Rows rows{kTitle2};
  for (const std::string& f : c.findings)
    for (const std::string& line : devhost::Lines(f)) rows.push_back(line);
  rows.push_back("");
  EXPECT_EQ(ReportRows(), rows);
  EXPECT_EQ(MarksSent(kTracks[1]), std::vector<int32_t>{1});
  EXPECT_TRUE(Save());
  // The state behind the findings: a table of unknown format is not edited.
  host.ClearLog();
  if (c.unknownFormat) {
    ExpectBox(std::string(kTitle2) + "\n" + kFormatUnknown);
  } else {
    Person({plat::ui::test::PressCancel()});
  }
  Begin(1);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKey(1)});
}

devhost::Words& Set(devhost::Words& t, std::initializer_list<std::pair<std::size_t, uint16_t>> words) {
  for (const auto& [w, v] : words) t[w] = v;
  return t;
}

void NamedVariable(devhost::Words& t, std::size_t word, int32_t id = kMeasureId) {
  t[word] = Low(id);
  t[word + 1] = High(id);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, CheckTest,
    ::testing::Values(
        CheckCase{"NotActivatedIsInOrderWhateverElse",
                  [](devhost::Words& t) { Set(t, {{word::kTick, 0}, {word::kFrame, 9}, {word::kSerialType, 0x80FF},
                                                  {word::kFast1Type, 7}, {word::kSlowBits, 3}}); },
                  {}},
        CheckCase{"ThirtyNineWords", [](devhost::Words& t) { t.resize(39); t[0] = 78; }, {kNotKnown}, true},
        CheckCase{"WrongSignature", [](devhost::Words& t) { t[4] = 9; }, {"Unknown configuration table structure"}, true},
        CheckCase{"TickBelowThreeMicroseconds", [](devhost::Words& t) { t[word::kTick] = 29; },
                  {"Tick time out of allowed limits"}},
        CheckCase{"TickAboveNinetyMicroseconds", [](devhost::Words& t) { t[word::kTick] = 901; },
                  {"Tick time out of allowed limits"}},
        CheckCase{"NibbleCodeFour", [](devhost::Words& t) { t[word::kFrame] = 0x8004; },
                  {"Number of data nibbles out of allowed value"}},
        CheckCase{"SerialTypeBeyondTheLastAndNotConfigured",
                  [](devhost::Words& t) { Set(t, {{word::kSerialType, 0xFF04}, {word::kFast1Type, 9}}); },
                  {"The configured type of Slow channel does exist", "A Slow channel exists but is not configured"}},
        CheckCase{"SerialTypeBeyondTheLastLeavesOutTheChannels",
                  [](devhost::Words& t) { Set(t, {{word::kSerialType, 0x0004}, {word::kFast1Type, 9}}); },
                  {"The configured type of Slow channel does exist"}},
        CheckCase{"AnsweredButNotConfigured", [](devhost::Words& t) { t[word::kSerialType] = 0xFF02; },
                  {"A Slow channel exists but is not configured"}},
        CheckCase{"SerialTypeThatDoesNotFitTheSensor", [](devhost::Words& t) { t[word::kSerialType] = 0x8002; },
                  {"The configured type of Slow channel does not fit with the one of the sensor"}},
        CheckCase{"NoSensorDataPassesWithAnyChannelWords",
                  [](devhost::Words& t) { Set(t, {{word::kSerialType, 0xFFFF}, {word::kFast1Type, 9}, {word::kSlowBits, 3}}); },
                  {}},
        CheckCase{"OneFindingPerChannel",
                  [](devhost::Words& t) {
                    Set(t, {{word::kFast1Type, 5}, {word::kFast2Type, 2}, {word::kSerialType, 2}, {word::kSlowBits, 9},
                            {word::kSlowLow, 0}, {word::kSlowHigh, 511}});
                  },
                  {kFast1Wrong, kFast2Wrong, kSlowWrong}},
        CheckCase{"UnusedFastChannel1WithAHighWordIsInOrder",
                  [](devhost::Words& t) { Set(t, {{word::kFast1Bits, 0}, {word::kFast1High, 0}, {word::kFast1Variable, 0},
                                                  {word::kFast1Variable + 1, 0x1234}}); },
                  {}},
        CheckCase{"UnusedFastChannel1WithAType",
                  [](devhost::Words& t) { Set(t, {{word::kFast1Bits, 0}, {word::kFast1Type, 1}}); }, {kFast1Wrong}},
        CheckCase{"UnusedFastChannel1WithAVariable", [](devhost::Words& t) { t[word::kFast1Bits] = 0; },
                  {"A measurement variable is assigned to Fast channel 1 which does not exist"}},
        CheckCase{"FastChannel1OfThirteenBits", [](devhost::Words& t) { t[word::kFast1Bits] = 13; }, {kFast1Wrong}},
        CheckCase{"FastChannel1WithEqualBounds", [](devhost::Words& t) { t[word::kFast1High] = 0; }, {kFast1Wrong}},
        CheckCase{"FastChannel1VariableWithoutName", [](devhost::Words& t) { NamedVariable(t, word::kFast1Variable, 0x00025555); },
                  {"The measurement variable assigned to Fast channel 1 does not exist"}},
        CheckCase{"FastChannel2InAFourNibbleFrame",
                  [](devhost::Words& t) { Set(t, {{word::kFrame, 3}, {word::kFast2Bits, 8}, {21, 0}, {22, 255}}); },
                  {kFast2Wrong}},
        CheckCase{"UnusedFastChannel2WithAVariable", [](devhost::Words& t) { NamedVariable(t, word::kFast2Variable); },
                  {"A measurement variable is assigned to Fast channel 2 which does not exist"}},
        CheckCase{"FastChannel2OfNineBits", [](devhost::Words& t) { Set(t, {{word::kFast2Bits, 9}, {21, 0}, {22, 255}}); },
                  {kFast2Wrong}},
        CheckCase{"FastChannel2VariableWithoutName",
                  [](devhost::Words& t) {
                    Set(t, {{word::kFast2Bits, 8}, {21, 0}, {22, 255}});
                    NamedVariable(t, word::kFast2Variable, 0x00025555);
                  },
                  {"The measurement variable assigned to Fast channel 2 does not exist"}},
        CheckCase{"ShortSlowChannelWithoutVariable",
                  [](devhost::Words& t) { Set(t, {{word::kSerialType, 1}, {word::kSlowCode, 5}, {word::kSlowBits, 8},
                                                  {word::kSlowHigh, 200}}); },
                  {kSlowVariableMissing}},
        CheckCase{"SlowChannelVariableWithoutName",
                  [](devhost::Words& t) {
                    Set(t, {{word::kSerialType, 3}, {word::kSlowCode, 5}, {word::kSlowBits, 8}, {word::kSlowHigh, 200}});
                    NamedVariable(t, word::kSlowVariable, 0x00025555);
                  },
                  {kSlowVariableMissing}},
        CheckCase{"SlowChannelOfSevenBits",
                  [](devhost::Words& t) { Set(t, {{word::kSerialType, 1}, {word::kSlowCode, 5}, {word::kSlowBits, 7},
                                                  {word::kSlowHigh, 200}}); },
                  {kSlowWrong}},
        CheckCase{"BitsOfASlowChannelWithoutDataCode",
                  [](devhost::Words& t) { Set(t, {{word::kSerialType, 3}, {word::kSlowCode, 0xFFFF}, {word::kSlowBits, 8}}); },
                  {kSlowWrong}},
        CheckCase{"VariableOfAMissingSlowChannel", [](devhost::Words& t) { NamedVariable(t, word::kSlowVariable); },
                  {"A measurement variable is assigned to Slow channel which does not exist"}},
        CheckCase{"EnhancedSlowChannelConfigured",
                  [](devhost::Words& t) {
                    Set(t, {{word::kSerialType, 2}, {word::kSlowBits, 16}, {word::kSlowHigh, 200}});
                    NamedVariable(t, word::kSlowVariable);
                  },
                  {}}));

struct AccessCase {
  const char* what;
  int32_t flags;
  bool faulty;
  std::vector<int32_t> marks;
  bool vetoed;
};

void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.what; }

class AccessTest : public SntTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AccessTest, TheMarkIsSetOnlyForLenientAccessOneAndAnUnjudgedTrackKeepsItsState) {
  const AccessCase& c = GetParam();
  SntDocument draft;
  if (c.faulty) draft.tracks[1][word::kTick] = 5;
  draft.trackFlags[1] = c.flags;
  Write(draft);
  Run();
  EXPECT_EQ(MarksSent(kTracks[1]), c.marks);
  EXPECT_EQ(Save(), c.vetoed);
  if (c.flags == devhost::kFlagsPlain) {
    EXPECT_TRUE(ReportRows().empty());
    // Never judged: its data has not been received.
    ExpectBox(std::string(kTitle2) + "\n" + kNotReceived);
    host.ClearLog();
    Begin(1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(std::string(kTitle2) + "\n" + kNotReceived)});
    EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKey(1)});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, AccessTest,
    ::testing::Values(AccessCase{"MarkedFaulty", devhost::kFlagsMarked, true, {1}, true},
                      AccessCase{"MarkedStrictFaulty", devhost::kFlagsMarkedStrict, true, {1}, true},
                      AccessCase{"PresentFaulty", devhost::kFlagsPresent, true, {}, true},
                      AccessCase{"PresentInOrder", devhost::kFlagsPresent, false, {0}, false},
                      AccessCase{"NotToJudge", devhost::kFlagsPlain, true, {}, false}));

TEST_F(SntTest, AFailedMarkShowsItsHostErrorBoxAndTheCheckGoesOn) {
  SntDocument draft;
  draft.tracks[0][word::kTick] = 5;
  Write(draft);
  host.Inject(Failing(fw::ACT_SET_DATA_ERROR, kTracks[0], true));
  ExpectBox("Action canceled\nDll data error");
  Run();
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(MarksSent(kTracks[i]), std::vector<int32_t>{0}) << i;
  EXPECT_EQ(ReportRows(), (Rows{"SENT TRACK 1 CONFIGURATION", "Tick time out of allowed limits", ""}));
}

}  // namespace
}  // namespace snttest
