// The verdict the inputs configuration dialog gives each input, as the person sees it: the
// commentary of the input's row, red while the input is in error. One case per rule, each on a
// document that is valid but for what the case is about.
#include <gtest/gtest.h>

#include <functional>

#include "inputs_dialog_view.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

using plat::ui::test::DialogMatch;
using plat::ui::test::Script;
namespace step = plat::ui::test;

// Variables of the document beyond the measurements, with the lists their categories put them in.
struct ExtraVariable {
  const char* name;
  int32_t id;
  const char* label;
  const char* list;  // the user mask of its category; nullptr: no list
};
constexpr ExtraVariable kReplacementA{"VAR_11", 0x00020A01, "Replacement A", "VALUSER_LSTPIL"};
constexpr ExtraVariable kReplacementB{"VAR_12", 0x00020A02, "Replacement B", "VALUSER_LSTPIL"};
constexpr ExtraVariable kBusSpeed{"VAR_13", 0x00020A03, "Bus speed", "VALUSER_LSTSIC"};
constexpr ExtraVariable kPlain{"VAR_14", 0x00020A04, "Plain variable", nullptr};
constexpr ExtraVariable kTrigger{"VAR_15", 0x00020A05, "Trigger", "VALUSER_LSTRME"};
constexpr ExtraVariable kExtraVariables[] = {kReplacementA, kReplacementB, kBusSpeed, kPlain, kTrigger};

constexpr std::array<uint16_t, 8> kEmptyTail{0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF};
constexpr const char* kComment0 = "Sensor supply 1";  // the comment of input 0's channel
constexpr const char* kComment1 = "Sensor supply 2";

void SetPair(InputDraft& in, std::size_t word, int32_t id) {
  in.recordTail[word - 4] = uint16_t(uint32_t(id) & 0xFFFF);
  in.recordTail[word - 4 + 1] = uint16_t(uint32_t(id) >> 16);
}
// Input i on a channel of that code, the list's entry i made to hold it.
void OnChannel(SenDocument& d, std::size_t i, int32_t code, int32_t allowedKinds) {
  d.channels[i].code = code;
  d.inputs[i].channelCode = uint16_t(code);
  d.inputs[i].allowedKinds = allowedKinds;
}
// Input i on one of the four shared channels (automatic, calculation, communication, none).
void OnShared(SenDocument& d, std::size_t i, uint16_t code, int32_t allowedKinds) {
  d.inputs[i].channelCode = code;
  d.inputs[i].allowedKinds = allowedKinds;
}
void Speed(SenDocument& d, std::size_t i, int32_t code, uint16_t options) {
  OnChannel(d, i, code, 0x80C0);
  d.inputs[i].options = options;
}
void Replacement(SenDocument& d, std::size_t i, int32_t id) {
  d.inputs[i].inputFlags |= 1;
  d.inputs[i].options |= 0x01;
  SetPair(d.inputs[i], 6, id);
}

struct Verdict {
  std::size_t input;
  std::string comment;
  bool red;
};

struct RuleCase {
  const char* what;
  std::function<void(SenDocument&)> change;
  std::vector<Verdict> verdicts;
};

class InputsValidationTest : public SenTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(InputsValidationTest, CommentsEachInputWithItsVerdict) {
  const RuleCase& c = GetParam();
  SenDocument draft(3);
  for (auto& in : draft.inputs) in.recordTail = kEmptyTail;
  draft.inputs[2].channelCode = 0xFFFF;
  c.change(draft);
  devhost::Document& doc = Write(draft);
  for (const ExtraVariable& v : kExtraVariables)
    doc.Add(SenDocument::Variable(v.name, v.id, 0, v.label, v.list ? UserMaskBit(v.list) : 0));
  Loaded();
  DialogLook view;
  Script::Instance().OnDialog(DialogMatch::Template(kInputsDialog), {Look(view), step::PressCancel()});
  plugin->Verb("DEBSETSEN", kLive, kSetKey);
  for (const Verdict& v : c.verdicts) {
    const ListLook* list = view.ListHolding(MeasurementLabel(v.input));
    ASSERT_NE(list, nullptr) << v.input;
    const int32_t row = list->RowOf(MeasurementLabel(v.input));
    EXPECT_EQ(list->Comment(row), v.comment) << "input " << v.input;
    EXPECT_EQ(list->CommentColor(row) == kRed, v.red) << "input " << v.input;
  }
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
}

INSTANTIATE_TEST_SUITE_P(
    Rules, InputsValidationTest,
    ::testing::Values(
        RuleCase{"Valid", [](SenDocument&) {}, {{0, kComment0, false}, {1, kComment1, false}, {2, "", false}}},
        RuleCase{"UnknownChannel", [](SenDocument& d) { d.inputs[0].channelCode = 0x1FF; },
                 {{0, "Unknown measurement channel", true}}},
        RuleCase{"KindNotAllowed", [](SenDocument& d) { OnChannel(d, 0, 0xA00, 0x8004); },
                 {{0, "Input channel type not allowed by the measurement type", true}}},
        RuleCase{"MainListedAfterItsFollower", [](SenDocument& d) { d.inputs[0].mainMeasure = 1; },
                 {{0, "Cylinders bank 2 measurement activated without bank 1 measurement", true}, {1, kComment1, false}}},
        RuleCase{"MainNotConnected", [](SenDocument& d) { d.inputs[1].mainMeasure = 2; },
                 {{1, "Cylinders bank 2 measurement activated without bank 1 measurement", true}}},
        RuleCase{"MainIsAGearPosition",
                 [](SenDocument& d) {
                   d.inputs[1].mainMeasure = 2;
                   d.inputs[2].inputFlags = 0x4000;
                 },
                 {{1, "Sequential gearbox switch cannot be activated without a gear position measurement", true}}},
        RuleCase{"MainIsAGearPositionInTheSpeedList",
                 [](SenDocument& d) {
                   d.inputs[1].mainMeasure = 2;
                   d.inputs[1].allowedKinds = 0x8044;
                   d.inputs[2].inputFlags = 0x4000;
                 },
                 {{1, "Cylinders bank 2 measurement activated without bank 1 measurement", true}}},
        RuleCase{"FollowerConnectedWhileMainIsManual",
                 [](SenDocument& d) {
                   d.inputs[0].inputFlags = 0x1000;
                   d.inputs[1].inputFlags = 0x2000;
                 },
                 {{0, kComment0, false}, {1, "Must not be activated when its main measure is not in automatic mode", true}}},
        RuleCase{"FollowerNotConnectedWhileMainIsAutomatic",
                 [](SenDocument& d) {
                   OnShared(d, 0, 0xFFFC, 0x9004);
                   d.inputs[0].inputFlags = 0x1000;
                   d.inputs[2].inputFlags = 0x2000;
                 },
                 {{0, "", false}, {2, "Must be activated when its main measure is in automatic mode", true}}},
        RuleCase{"Pwm1AndSent1BothInError",
                 [](SenDocument& d) {
                   OnChannel(d, 0, 0xA00, 0x8200);
                   d.inputs[0].options = 0x50;
                   OnChannel(d, 1, 0xB01, 0x8400);
                 },
                 {{0, "Measurent chanels PWM1 and SENT1 cannot be used together", true},
                  {1, "Measurent chanels PWM1 and SENT1 cannot be used together", true}}},
        RuleCase{"Pwm2AndSent2",
                 [](SenDocument& d) {
                   OnChannel(d, 0, 0xB06, 0x8400);
                   OnChannel(d, 1, 0xA01, 0x8200);
                   d.inputs[1].options = 0x50;
                 },
                 {{0, "Measurent chanels PWM2 and SENT2 cannot be used together", true},
                  {1, "Measurent chanels PWM2 and SENT2 cannot be used together", true}}},
        RuleCase{"SentPinsPastTheThirdAreNotShared",
                 [](SenDocument& d) {
                   OnChannel(d, 0, 0xB07, 0x8400);
                   OnChannel(d, 1, 0xA01, 0x8200);
                   d.inputs[1].options = 0x50;
                 },
                 {{0, kComment0, false}, {1, kComment1, false}}},
        RuleCase{"PwmWithoutEdge",
                 [](SenDocument& d) {
                   OnChannel(d, 0, 0xA00, 0x8200);
                   d.inputs[0].options = 0x40;
                 },
                 {{0, "PWM measurement channel incorrectly configured", true}}},
        RuleCase{"PwmWithBothSignals",
                 [](SenDocument& d) {
                   OnChannel(d, 0, 0xA00, 0x8200);
                   d.inputs[0].options = 0xD0;
                 },
                 {{0, "PWM measurement channel incorrectly configured", true}}},
        RuleCase{"ForcedAnalogOnADirectChannel", [](SenDocument& d) { d.inputs[0].options = 0x80; },
                 {{0, "Measurement channel does not accept to be forced to analogic", true}}},
        RuleCase{"ForcedAnalogInTheSpeedListShowsTheChannelComment",
                 [](SenDocument& d) {
                   d.inputs[0].allowedKinds = 0x8044;
                   d.inputs[0].options = 0x80;
                 },
                 {{0, kComment0, true}}},
        RuleCase{"ForcedAnalogWhereAllowed",
                 [](SenDocument& d) {
                   OnChannel(d, 0, 0x500, 0x8018);
                   d.inputs[0].inputFlags = 0x10000;
                   d.inputs[0].options = 0x80;
                 },
                 {{0, kComment0, false}}},
        RuleCase{"CalculationVariableNotACandidate",
                 [](SenDocument& d) {
                   OnShared(d, 0, 0xFFFD, 0xA004);
                   SetPair(d.inputs[0], 4, kPlain.id);
                 },
                 {{0, "Calculation variable does not exist (with measurement on calculation)", true}}},
        RuleCase{"CalculationWithoutVariable", [](SenDocument& d) { OnShared(d, 0, 0xFFFD, 0xA004); },
                 {{0, "Calculation variable does not exist (with measurement on calculation)", true}}},
        RuleCase{"CalculationOnACandidate",
                 [](SenDocument& d) {
                   OnShared(d, 0, 0xFFFD, 0xA004);
                   SetPair(d.inputs[0], 4, kAverageVariableId);
                 },
                 {{0, "", false}}},
        RuleCase{"CommunicationVariableNotACandidate",
                 [](SenDocument& d) {
                   OnShared(d, 0, 0xFFFE, 0xC004);
                   SetPair(d.inputs[0], 4, kAverageVariableId);
                 },
                 {{0, "Communication variable does not exist (with measurement on transmission)", true}}},
        RuleCase{"CommunicationVariableUsedTwice",
                 [](SenDocument& d) {
                   for (std::size_t i : {0u, 1u}) {
                     OnShared(d, i, 0xFFFE, 0xC004);
                     SetPair(d.inputs[i], 4, kBusSpeed.id);
                   }
                 },
                 {{0, "", false}, {1, "Communication variable already used", true}}},
        RuleCase{"SpeedChannelUsedTwice",
                 [](SenDocument& d) {
                   Speed(d, 0, 0x700, 0x0140);
                   Speed(d, 1, 0x700, 0x0140);
                 },
                 {{0, kComment0, false}, {1, "Speed channel already used", true}}},
        RuleCase{"SpeedValid", [](SenDocument& d) { Speed(d, 0, 0x700, 0x0440); }, {{0, kComment0, false}}},
        RuleCase{"SpeedBothSensorTypes", [](SenDocument& d) { Speed(d, 0, 0x700, 0x04C0); },
                 {{0, "Channel configuration type not declared or not allowed (Inductive - Hall)", true}}},
        RuleCase{"SpeedInductiveOnAHallChannel", [](SenDocument& d) { Speed(d, 0, 0x700, 0x0480); },
                 {{0, "Channel configuration type not declared or not allowed (Inductive - Hall)", true}}},
        RuleCase{"SpeedWithoutTeeth", [](SenDocument& d) { Speed(d, 0, 0x700, 0x0040); },
                 {{0, "Incorrect number of teeth on target wheel", true}}},
        RuleCase{"SpeedWithTooManyTeeth", [](SenDocument& d) { Speed(d, 0, 0x700, 0x8140); },
                 {{0, "Incorrect number of teeth on target wheel", true}}},
        RuleCase{"MeasurementChannelUsedTwice", [](SenDocument& d) { d.inputs[1].channelCode = d.inputs[0].channelCode; },
                 {{0, kComment0, false}, {1, "Measurement channel already used", true}}},
        RuleCase{"ReplacementNotACandidate", [](SenDocument& d) { Replacement(d, 0, kPlain.id); },
                 {{0, "Error replacement variable not correct", true}}},
        RuleCase{"ReplacementUsedTwice",
                 [](SenDocument& d) {
                   Replacement(d, 0, kReplacementA.id);
                   Replacement(d, 1, kReplacementA.id);
                 },
                 {{0, kComment0, false}, {1, "Error replacement variable already used", true}}},
        RuleCase{"TwoReplacements",
                 [](SenDocument& d) {
                   Replacement(d, 0, kReplacementA.id);
                   Replacement(d, 1, kReplacementB.id);
                 },
                 {{0, kComment0, false}, {1, kComment1, false}}},
        RuleCase{"FixedReplacement",
                 [](SenDocument& d) {
                   Replacement(d, 0, 0);
                   d.inputs[0].recordTail[3] = 77;  // the fixed value
                 },
                 {{0, kComment0, false}}},
        RuleCase{"ActivationNotACandidate",
                 [](SenDocument& d) {
                   Replacement(d, 0, kReplacementA.id);
                   d.inputs[0].options |= 0x02;
                   SetPair(d.inputs[0], 8, kPlain.id);
                 },
                 {{0, "Error activation variable not correct", true}}},
        RuleCase{"ActivationOnATrigger",
                 [](SenDocument& d) {
                   Replacement(d, 0, kReplacementA.id);
                   d.inputs[0].options |= 0x02;
                   SetPair(d.inputs[0], 8, kTrigger.id);
                 },
                 {{0, kComment0, false}}},
        RuleCase{"LinesScaleNotACandidate",
                 [](SenDocument& d) {
                   Speed(d, 0, 0x800, 0x0140);
                   d.inputs[0].inputFlags = 0x100;
                   SetPair(d.inputs[0], 4, kPlain.id);
                 },
                 {{0, "Vertical variable of speed conversion map not correct", true}}},
        RuleCase{"ReplacementWhereNoStrategyIsAllowed",
                 [](SenDocument& d) {
                   Replacement(d, 0, 0);
                   d.inputs[0].inputFlags = 0;
                 },
                 {{0, "Requested error replacement is not allowed", true}}},
        RuleCase{"NotConnectedSkipsTheRecordChecks",
                 [](SenDocument& d) {
                   d.inputs[2].options = 0x00C1;
                   SetPair(d.inputs[2], 6, kPlain.id);
                 },
                 {{2, "", false}}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace sentest
