// The homogeneity control on a loaded document: its findings in rule order, the check state as the
// save and the edit meet it, the error mark of TAB_CNFCYL, and the condition script it switches.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "emg_fixture.h"
#include "fw/host_api.h"

namespace emgtest {
namespace {

constexpr const char* kAngleImpossible = "The requested specific angle between cylinders is impossible";
constexpr const char* kAngleCount =
    "Selected number of cylinders does not allow requested specific angles between cylinders";
constexpr const char* kAngleRefused = "The ECU does not allow specific angles selected between cylinders";
constexpr const char* kPhaseTeeth = "The ECU does not allow the selected phase teeth number";
constexpr const char* kNoPhase =
    "Sequential injection cannot be executed without engine phased configuration";
constexpr const char* kPhaseFlywheel = "Selected phase type does not match with flywheel teeth configuration";
constexpr const char* kTeethReferences =
    "The number of teeth of the flywheel cannot fit with the selected number of references";
constexpr const char* kFlywheelReferences =
    "The flywheel type cannot fit with the selected number of references";
constexpr const char* kTeethRefused = "The ECU does not allow the selected teeth number for the flywheel";
constexpr const char* kGeneral = "FlyWheel tables configuration general error";
constexpr const char* kNoCylinder = "The ecu cannot manage en engine with 0 cylinder";
constexpr const char* kTypeUnknown = "Selected phase type mark is not known";
constexpr const char* kAssignment = "The phase assignment is not correct";
constexpr const char* kAuxPhase = "The ECU cannot manage auxiliary phase";
constexpr const char* kRounds = "The ECU does not allow the synchronization engine rounds number selected";
constexpr const char* kTypeReferences =
    "Selected phase type does not match with a flywheel with more than one reference";
constexpr const char* kMark = "Phase mark is not identified by the ECU";
constexpr const char* kStartTooth = "Camshaft tooth of phase measurement not correct";

struct CheckCase {
  const char* what;
  std::function<void(EmgDocument&)> change;
  std::vector<std::string> rows;  // empty: the configuration passes
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

void Cylinders(EmgDocument& d, uint16_t count, uint16_t angle) { d.cylinders = {6, count, angle}; }
void Phase(EmgDocument& d, uint16_t type, uint16_t cam, uint16_t markTooth) {
  d.flywheel[11] = type;
  d.flywheel[12] = markTooth;
  d.flywheel[13] = cam;
}
// Flywheel word: N teeth, R references, T positions.
void Wheel(EmgDocument& d, uint16_t n, uint16_t r, uint16_t t) {
  d.flywheel[1] = uint16_t(t << 8 | (r - 1) << 6 | n);
}

const CheckCase kChecks[] = {
    // 65536 / 4: the angle within a pair must stay below the spacing of the cylinders.
    {"a_specific_angle_of_180_degrees_on_4_cylinders",
     [](EmgDocument& d) { Cylinders(d, 4, 16384); },
     {kAngleImpossible}},
    {"a_specific_angle_just_below_180_degrees", [](EmgDocument& d) { Cylinders(d, 4, 16383); }, {}},
    {"a_specific_angle_on_5_cylinders", [](EmgDocument& d) { Cylinders(d, 5, 8000); }, {kAngleCount}},
    {"a_specific_angle_on_5_cylinders_the_machine_refuses",
     [](EmgDocument& d) {
       Cylinders(d, 5, 8000);
       d.cylinderCaps = 0x01FF;
     },
     {kAngleRefused, kAngleCount}},
    {"seven_cylinders", [](EmgDocument& d) { Cylinders(d, 7, 0); }, {kNoCylinder}},
    {"four_cylinders_the_machine_cannot_manage",
     [](EmgDocument& d) { d.cylinderCaps = 0x81F7; },
     {kNoCylinder}},
    // 60 - 2 with one supplementary camshaft tooth: at most 60 / 5 + 1 = 13 teeth.
    {"a_supplementary_tooth_phase_on_13_camshaft_teeth", [](EmgDocument& d) { Phase(d, 5, 13, 7); }, {}},
    {"a_supplementary_tooth_phase_on_14_camshaft_teeth",
     [](EmgDocument& d) { Phase(d, 5, 14, 7); },
     {kPhaseTeeth}},
    {"a_supplementary_tooth_phase_with_a_wrong_mark_tooth",
     [](EmgDocument& d) { Phase(d, 5, 13, 8); },
     {kMark}},
    // 2 x 60 / 5 - 1 = 23 teeth, at most 16.
    {"a_missing_tooth_phase_on_16_camshaft_teeth", [](EmgDocument& d) { Phase(d, 4, 16, 11); }, {}},
    {"a_missing_tooth_phase_on_17_camshaft_teeth",
     [](EmgDocument& d) { Phase(d, 4, 17, 10); },
     {kPhaseTeeth}},
    {"no_phase_on_teeth_all_the_same",
     [](EmgDocument& d) {
       d.flywheel[1] = kWheel36Same;
       Phase(d, kPhaseNone, 0, 0);
     },
     {kNoPhase, kPhaseFlywheel}},
    {"a_phase_on_marks_state_on_teeth_all_the_same",
     [](EmgDocument& d) {
       d.flywheel[1] = kWheel36Same;
       Phase(d, 1, 1, 36);
     },
     {kPhaseFlywheel}},
    {"a_phase_type_the_machine_does_not_manage", [](EmgDocument& d) { d.phaseCaps = 0x3D; }, {kTypeUnknown}},
    {"a_phase_type_above_6", [](EmgDocument& d) { Phase(d, 7, 1, 58); }, {kTypeUnknown}},
    {"a_phase_type_with_a_high_byte", [](EmgDocument& d) { Phase(d, 0x102, 1, 58); }, {kAssignment}},
    {"a_phase_measurement_starting_past_the_cycle",
     [](EmgDocument& d) { Phase(d, 2, 116 << 8 | 1, 58); },
     {kStartTooth}},
    {"a_phase_on_marks_state_starting_past_the_revolution",
     [](EmgDocument& d) { Phase(d, 1, 58 << 8 | 1, 58); },
     {kStartTooth}},
    {"an_auxiliary_phase", [](EmgDocument& d) { d.flywheel[15] = 0x0001; }, {kAuxPhase}},
    {"dynamic_synchronisation_on_100_rounds", [](EmgDocument& d) { Phase(d, 6, 100, 0); }, {}},
    {"dynamic_synchronisation_on_odd_rounds", [](EmgDocument& d) { Phase(d, 6, 5, 0); }, {kRounds}},
    {"a_regular_teeth_phase_with_two_references",
     [](EmgDocument& d) {
       Wheel(d, 56, 2, 60);
       Phase(d, 3, 2, 56);
     },
     {kTypeReferences}},
    {"14_teeth_with_4_references",
     [](EmgDocument& d) { Wheel(d, 14, 4, 18), Phase(d, 2, 1, 14); },
     {kTeethReferences}},
    {"12_teeth_with_4_references", [](EmgDocument& d) { Wheel(d, 12, 4, 16), Phase(d, 2, 1, 12); }, {}},
    {"teeth_all_the_same_with_two_references",
     [](EmgDocument& d) { Wheel(d, 36, 2, 36), Phase(d, 2, 1, 36); },
     {kFlywheelReferences}},
    {"60_teeth", [](EmgDocument& d) { Wheel(d, 60, 1, 60), Phase(d, 2, 1, 60); }, {kTeethRefused}},
    {"a_one_word_flywheel_description_table", [](EmgDocument& d) { d.description[2] = {2}; }, {kGeneral}},
};

class CheckTest : public EmgTest, public ::testing::WithParamInterface<CheckCase> {};

// On a live machine's handle, with the description tables made current after the change, so that
// nothing is rewritten and a stale table would show.
TEST_P(CheckTest, FindingsComeInRuleOrderAndDecideTheMarkAndTheSave) {
  const CheckCase& c = GetParam();
  EmgDocument d = Wheel60Minus2();
  c.change(d);
  if (c.rows.empty() || c.rows.front() != kGeneral) WithCurrentDescription(d);
  Write(d, kLive);
  Run(kLive);
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(ReportShown(), !c.rows.empty());
  EXPECT_EQ(MarksSent(kCylinders), std::vector<int32_t>{c.rows.empty() ? 0 : 1});
  EXPECT_TRUE(WrittenNames().empty());
  EXPECT_EQ(Save(kLive), !c.rows.empty());
  // A configuration in error may be edited: the action ends as on Cancel, without a box.
  Edit(kLive);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckTest, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(EmgTest, AFindingLeavesTheMarkOfATableItCannotMarkAlone) {
  EmgDocument d = Wheel60Minus2();
  d.cylinders = {6, 7, 0};
  devhost::Document& doc = Write(d);
  doc.At(kCylinders).flags = devhost::kFlagsPresent;
  Run();
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kNoCylinder});
  EXPECT_TRUE(MarksSent(kCylinders).empty());
  EXPECT_TRUE(Save());
}

// Data not yet received: no finding, the mark of an earlier check set again, the state kept.
TEST_F(EmgTest, AnAccessTestThatFailsKeepsTheStateOfTheEarlierCheck) {
  EmgDocument d = Wheel60Minus2();
  d.cylinders = {6, 7, 0};
  devhost::Document& doc = Write(d);
  Loaded();
  doc.At(kSegments).flags = devhost::kFlagsPlain;
  doc.At(kCylinders).value = Words{6, 4, 0};
  Verb("VAL", kOffline, kCylinders);
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(ReportShown());
  EXPECT_EQ(MarksSent(kCylinders), std::vector<int32_t>{1});
  EXPECT_TRUE(Save());
}

TEST_F(EmgTest, ADocumentNotYetReceivedIsNeitherJudgedNorRefusedTheSave) {
  devhost::Document& doc = Write(Wheel60Minus2());
  doc.At(kCylinders).flags = devhost::kFlagsPlain;
  Run();
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_TRUE(MarksSent(kCylinders).empty());
  EXPECT_FALSE(Save());
}

// CN0 names cylinder counts by their place in the list 1, 2, 3, 4, 5, 6, 8, 10, 12 and CN1 phase
// types 1 to 6.
struct ConditionCase {
  const char* what;
  uint16_t cylinders;
  uint16_t phaseType;
  int32_t fourCylinders;     // CN0=8
  int32_t sixOnMarks;        // CN0=32 CN1=2
  int32_t onMarksState;      // CN1=1
  int32_t anyConfiguration;  // no condition
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.what; }

const ConditionCase kConditions[] = {
    {"four_cylinders_phase_on_marks_position", 4, 2, 1, 0, 0, 1},
    {"six_cylinders_phase_on_marks_position", 6, 2, 0, 1, 0, 1},
    {"six_cylinders_dynamic_synchronisation", 6, 6, 0, 0, 0, 1},
};

class ConditionTest : public EmgTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, ThePassingCheckSwitchesTheRecordsByCylinderCountAndPhaseType) {
  const ConditionCase& c = GetParam();
  EmgDocument d = Wheel60Minus2();
  d.cylinders = {6, c.cylinders, 0};
  if (c.phaseType == 6) d.flywheel[12] = 0, d.flywheel[13] = 4;
  d.flywheel[11] = c.phaseType;
  WithCurrentDescription(d);
  d.script = "CN0=8 FNC=F_FOUR CN0=32 CN1=2 SUP=S_SIX CN1=1 DAT=D_STATE CN0=0 FNC=F_ANY";
  for (const char* f : {"F_FOUR", "F_ANY"}) host.settings.functions[f].enabled = -1;
  host.settings.actions["S_SIX"].enabled = -1;
  devhost::Document& doc = Write(d);
  devhost::Datum state;
  state.name = "D_STATE";
  state.id = 0x00020001;
  state.value = int32_t(0);
  state.enabled = -1;
  doc.Add(state);
  Run();
  ASSERT_TRUE(ReportRows().empty());
  EXPECT_EQ(host.settings.functions["F_FOUR"].enabled, c.fourCylinders);
  EXPECT_EQ(host.settings.actions["S_SIX"].enabled, c.sixOnMarks);
  EXPECT_EQ(doc.At("D_STATE").enabled, c.onMarksState);
  EXPECT_EQ(host.settings.functions["F_ANY"].enabled, c.anyConfiguration);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionTest, ::testing::ValuesIn(kConditions),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(EmgTest, AFaultyConfigurationSwitchesNothing) {
  EmgDocument d = Wheel60Minus2();
  d.cylinders = {6, 7, 0};
  d.script = "CN0=8 FNC=F_FOUR";
  host.settings.functions["F_FOUR"].enabled = -1;
  Write(d);
  Run();
  EXPECT_EQ(host.settings.functions["F_FOUR"].enabled, -1);
  EXPECT_EQ(CallCount(fw::ACT_ENABLE_FUNCTION), 0u);
}

}  // namespace
}  // namespace emgtest
