// The check of the speed limiter table at RUN: its findings, the error mark and the refused save,
// the maps' scale inputs, the condition script's names and the pit-lane action, as a table of
// documents.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "speed_fixture.h"

namespace speedtest {
namespace {

constexpr const char* kNotKnown = "Vehicle speed control configuration not known by the ECU";

struct CheckCase {
  const char* what;
  void (*change)(SpeedDocument&);
  Rows rows;
  bool vetoed;
  bool inputsApplied;  // the first map's two inputs; otherwise every input -1
  int32_t namesOn;
  int32_t actionOn;
  std::vector<int32_t> marks;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

Rows Major(const char* line) { return {kHeading1, kHeading2, line, kSpeedAgain}; }

void SetInput(SpeedDocument& d, std::size_t i, int32_t id) {
  d.config[InputWord(Ptl(), i)] = Low(id);
  d.config[InputWord(Ptl(), i) + 1] = High(id);
}

class PtlCheckTest : public SpeedTest, public ::testing::WithParamInterface<CheckCase> {
 protected:
  PtlCheckTest() : SpeedTest(Ptl()) {}
};

TEST_P(PtlCheckTest, ReportsMarksAppliesAndSwitches) {
  const CheckCase& c = GetParam();
  SpeedDocument draft = Draft();
  c.change(draft);
  Write(draft);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(ReportShown(), !c.rows.empty());
  EXPECT_EQ(MarksSent(ConfigName(v)), c.marks);
  const std::vector<int32_t> applied{kSpeedVar.id, kRpmVar.id, -1, -1, -1, -1};
  const std::vector<int32_t> none(6, -1);
  EXPECT_EQ(InputsSent(), c.inputsApplied ? applied : none);
  EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, c.namesOn));
  EXPECT_EQ(ActionSwitches(), std::vector<int32_t>{c.actionOn});
  EXPECT_EQ(Requested().empty(), c.namesOn == 0);
  EXPECT_EQ(Save(), c.vetoed);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PtlCheckTest,
    ::testing::Values(
        CheckCase{"Valid", [](SpeedDocument&) {}, {}, false, true, 1, 1, {0}},
        CheckCase{"NonDrivingSourceMeasured", [](SpeedDocument& d) { d.config[20] = 2; d.wheelWord = 0x8002; },
                  {}, false, true, 1, 1, {0}},
        CheckCase{"BothSources", [](SpeedDocument& d) { d.config[20] = 3; }, Major(kSeveralSources), true, false, 0, 1,
                  {1}},
        CheckCase{"SourceBitOutsideTheTwo", [](SpeedDocument& d) { d.config[20] = 4; }, Major(kUnknownSource), true,
                  false, 0, 1, {1}},
        CheckCase{"SourceBitOutsideAndBoth", [](SpeedDocument& d) { d.config[20] = 7; }, Major(kUnknownSource), true,
                  false, 0, 1, {1}},
        CheckCase{"DrivingSourceNotMeasured", [](SpeedDocument& d) { d.wheelWord = 0x8002; }, Major(kNotMeasured),
                  true, false, 0, 1, {1}},
        CheckCase{"NonDrivingSourceNotMeasured", [](SpeedDocument& d) { d.config[20] = 2; }, Major(kNotMeasured),
                  true, false, 0, 1, {1}},
        CheckCase{"TwentyWords", [](SpeedDocument& d) { d.config.pop_back(); d.config[0] = 40; }, Major(kNotKnown),
                  true, false, 0, 0, {1}},
        CheckCase{"TwentyTwoWords", [](SpeedDocument& d) { d.config.push_back(1); d.config[0] = 44; },
                  Major(kNotKnown), true, false, 0, 0, {1}},
        CheckCase{"SignatureWrong", [](SpeedDocument& d) { d.config[4] = 12; }, Major(kSignature), true, false, 0, 1,
                  {1}},
        // The source is right, so the names follow it; the scale inputs make the state 0.
        CheckCase{"TwoInputsOfNoScaleCategory",
                  [](SpeedDocument& d) { SetInput(d, 0, kPidVar.id); SetInput(d, 5, 0x00059999); },
                  {"Vertical scale variable of vehicle speed limit target map unknown",
                   "Horizonta scale variable of PID maximum RCO map unknown"},
                  true, false, 1, 1, {1}},
        CheckCase{"NoSource", [](SpeedDocument& d) { d.config[20] = 0; SetInput(d, 1, kPidVar.id); }, {}, false,
                  false, 0, 1, {0}},
        // Without the pit-lane input the inputs are neither checked nor applied.
        CheckCase{"PitLaneOfNoKind",
                  [](SpeedDocument& d) { d.inputs[0].type = kNoKind; SetInput(d, 0, kPidVar.id); }, {}, false, false,
                  0, 0, {0}},
        CheckCase{"PitLaneNotUsed", [](SpeedDocument& d) { d.inputs[0].type = kNotUsed; }, {}, false, false, 0, 0,
                  {0}},
        CheckCase{"PitLaneNotUsedSignatureWrong",
                  [](SpeedDocument& d) { d.inputs[0].type = kNotUsed; d.config[1] = 0; }, Major(kSignature), true,
                  false, 0, 1, {1}},
        CheckCase{"PitLaneNotUsedTwentyWords",
                  [](SpeedDocument& d) { d.inputs[0].type = kNotUsed; d.config.pop_back(); d.config[0] = 40; },
                  Major(kNotKnown), true, false, 0, 0, {1}},
        CheckCase{"PitLaneNotUsedSourceWrong", [](SpeedDocument& d) { d.inputs[0].type = kNotUsed; d.config[20] = 3; },
                  Major(kSeveralSources), true, false, 0, 0, {1}},
        // Only the first record of the pit-lane input counts.
        CheckCase{"FirstPitLaneRecordOfNoKind",
                  [](SpeedDocument& d) { d.inputs.insert(d.inputs.begin(), InputDraft{0x00040001, kNoKind}); }, {},
                  false, false, 0, 0, {0}},
        CheckCase{"PitLaneCalculated", [](SpeedDocument& d) { d.inputs[0].type = 0xFFFD; }, {}, false, true, 1, 1,
                  {0}},
        CheckCase{"PitLaneAbsentFromTheSensors", [](SpeedDocument& d) { d.inputs[0].id = 0x00040099; }, {}, false,
                  false, 0, 0, {0}},
        // No check: the table stays not received.
        CheckCase{"WheelWordWithUnknownBit", [](SpeedDocument& d) { d.wheelWord = 0x8004; d.config[20] = 3; }, {},
                  false, false, 0, 0, {}},
        CheckCase{"WheelControlInactive", [](SpeedDocument& d) { d.wheelWord = 0x0001; d.config[20] = 3; }, {}, false,
                  false, 0, 0, {}},
        CheckCase{"SensorsNotCheckedByTheirOwner",
                  [](SpeedDocument& d) { d.sensorsFlags = devhost::kFlagsPresent; d.config[20] = 3; }, {}, false,
                  false, 0, 0, {}},
        CheckCase{"SensorsWithoutRecords", [](SpeedDocument& d) { d.inputs.clear(); d.config[20] = 3; }, {}, false,
                  false, 0, 0, {}},
        CheckCase{"TableNotMarkable", [](SpeedDocument& d) { d.configFlags = devhost::kFlagsPlain; d.config[20] = 3; },
                  {}, false, false, 0, 0, {}},
        // The mark is set only for the classes that carry one.
        CheckCase{"TablePresentOnly", [](SpeedDocument& d) { d.configFlags = devhost::kFlagsPresent; d.config[20] = 3; },
                  Major(kSeveralSources), true, false, 0, 1, {}},
        CheckCase{"TableMarkedStrictly",
                  [](SpeedDocument& d) { d.configFlags = devhost::kFlagsMarkedStrict; d.config[20] = 3; },
                  Major(kSeveralSources), true, false, 0, 1, {1}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace speedtest
