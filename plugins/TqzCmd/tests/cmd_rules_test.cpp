// The plug-in's rules on their own: the type table, allowed numbers, the descriptor's shape and
// records, the flywheel limits and phase sensors, and the rules of the set of outputs.
#include <gtest/gtest.h>

#include <functional>

#include "cmd_capability.h"
#include "cmd_config.h"
#include "cmd_descriptor.h"
#include "cmd_engine_table.h"
#include "cmd_homogeneity.h"
#include "cmd_ids.h"
#include "cmd_types.h"

namespace tqzcmd {
namespace {

// Limits that tell every pair apart.
CommandLimits DistinctLimits() {
  CommandLimits l;
  l.minCmdPrel = 11, l.maxCmdPrel = 12, l.minCmdPsft = 21, l.maxCmdPsft = 22, l.minCmdPpit = 31,
  l.maxCmdPpit = 32;
  l.minCmdArel = 41, l.maxCmdArel = 42, l.minCmdSrel = 51, l.maxCmdSrel = 52;
  return l;
}

struct AttributeCase {
  uint32_t number;
  int32_t attribute;
  int32_t value;
};

class AttributeTest : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(AttributeTest, HasItsValue) {
  EXPECT_EQ(CommandAttribute(GetParam().attribute, GetParam().number, DistinctLimits()), GetParam().value);
}

const std::vector<AttributeCase> kAttributeCases = {
    // Parameter bounds: rail leaks mix the two PWM pairs.
    AttributeCase{8202, ATTR_PARAMETER_LOW, 11},
    AttributeCase{8202, ATTR_PARAMETER_HIGH, 22},
    AttributeCase{8217, ATTR_PARAMETER_LOW, 11},
    AttributeCase{8217, ATTR_PARAMETER_HIGH, 22},
    AttributeCase{8198, ATTR_PARAMETER_LOW, 21},
    AttributeCase{8201, ATTR_PARAMETER_HIGH, 22},
    AttributeCase{8203, ATTR_PARAMETER_LOW, 11},
    AttributeCase{8203, ATTR_PARAMETER_HIGH, 12},
    AttributeCase{10241, ATTR_PARAMETER_HIGH, 32},
    AttributeCase{12289, ATTR_PARAMETER_LOW, 41},
    AttributeCase{18432, ATTR_PARAMETER_HIGH, 52},
    AttributeCase{4097, ATTR_PARAMETER_HIGH, 0},
    // Numbers outside the table have nothing.
    AttributeCase{4100, ATTR_MODE_RULES, 0},
    AttributeCase{4100, ATTR_DESCRIPTION, 0},
    AttributeCase{0, ATTR_REPEATABLE, 0},
    AttributeCase{0, ATTR_TWIN_USAGE_NOTE, 0},
    AttributeCase{8218, ATTR_MAP_BITS, 0},
    AttributeCase{10270, ATTR_TWIN_KIND, 0},
    // Twin roles, repeatability, modes and maps.
    AttributeCase{10244, ATTR_TWIN_KIND, 3},
    AttributeCase{10244, ATTR_PARTNER, 10243},
    AttributeCase{10248, ATTR_PARTNER, 10252},
    AttributeCase{6144, ATTR_PARTNER, 1},
    AttributeCase{8198, ATTR_REPEATABLE, 0},
    AttributeCase{8192, ATTR_REPEATABLE, 1},
    AttributeCase{10256, ATTR_MODE_RULES, 0x0801},
    AttributeCase{12289, ATTR_MODE_RULES, 0x8001},
    AttributeCase{16385, ATTR_MAP_BITS, 0x100000},
    AttributeCase{10251, ATTR_MAP_BITS, 0x2000000},
    // Texts: by the number's text number, number 1 apart.
    AttributeCase{1, ATTR_DESCRIPTION, 20002},
    AttributeCase{1, ATTR_SHORT_TEXT, 23002},
    AttributeCase{1, ATTR_USAGE_NOTE, 25000},
    AttributeCase{1, ATTR_TWIN_USAGE_NOTE, 26000},
    AttributeCase{1, ATTR_TWIN_DESCRIPTION, 0},
    AttributeCase{8192, ATTR_DESCRIPTION, 20300},
    AttributeCase{8217, ATTR_SHORT_TEXT, 23325},
    AttributeCase{4099, ATTR_USAGE_NOTE, 25103},
    AttributeCase{8192, ATTR_TWIN_SHORT_TEXT, 0},
    AttributeCase{6144, ATTR_TWIN_DESCRIPTION, 22200},
    AttributeCase{6144, ATTR_TWIN_SHORT_TEXT, 24200},
    AttributeCase{10244, ATTR_TWIN_DESCRIPTION, 21403},
    AttributeCase{10244, ATTR_TWIN_SHORT_TEXT, 24404},
    AttributeCase{10269, ATTR_TWIN_DESCRIPTION, 21428},
    AttributeCase{18432, ATTR_TWIN_DESCRIPTION, 22800},
    AttributeCase{16386, ATTR_DESCRIPTION, 20702},
};

INSTANTIATE_TEST_SUITE_P(Table, AttributeTest, ::testing::ValuesIn(kAttributeCases));

CommandCapability Masks(std::array<uint32_t, kFamilyCount> masks) {
  CommandCapability c;
  c.familyMasks = masks;
  return c;
}

TEST(AllowedNumbersTest, FollowTheMasksFamilyByFamily) {
  EXPECT_EQ(AllowedNumbers(Masks({})), (std::vector<uint16_t>{1}));
  EXPECT_EQ(AllowedNumbers(Masks({0x3, 0, 0x5})), (std::vector<uint16_t>{1, 4096, 4097, 8192, 8194}));
  EXPECT_EQ(AllowedNumbers(Masks({0, 0, 0, 1u << 29, 0, 0, 0, 1})), (std::vector<uint16_t>{1, 10269, 18432}));
  EXPECT_TRUE(IsAllowedNumber(Masks({}), 1));
  EXPECT_FALSE(IsAllowedNumber(Masks({0x1}), 4097));
}

TEST(NumberUseTest, OnlyUniqueNumbersAreLimitedToOnePassedOutput) {
  EXPECT_FALSE(NumberUseAllowed(8198, {{0, 8198}, {3, 8198}}));
  EXPECT_TRUE(NumberUseAllowed(8198, {{0, 8198}, {3, 8199}}));
  EXPECT_TRUE(NumberUseAllowed(8192, {{0, 8192}, {3, 8192}}));
}

struct CapabilityCase {
  const char* what;
  CommandCapability capability;
  bool valid;
};

CommandCapability With(std::function<void(CommandCapability&)> change) {
  CommandCapability c;
  change(c);
  return c;
}

class CapabilityTest : public ::testing::TestWithParam<CapabilityCase> {};

TEST_P(CapabilityTest, IsAcceptedByItsWords) {
  EXPECT_EQ(IsValidCapability(GetParam().capability, 3), GetParam().valid);
}

const std::vector<CapabilityCase> kCapabilityCases = {
    CapabilityCase{"plain", With([](auto&) {}), true},
    CapabilityCase{"every_mode_of_two_pairs", With([](auto& c) { c.modeMask = 0x8400; }), true},
    CapabilityCase{"mode_bit_outside", With([](auto& c) { c.modeMask = 0x0001; }), false},
    CapabilityCase{"both_push_pull", With([](auto& c) { c.modeMask = 0x8800; }), false},
    CapabilityCase{"both_peak_and_hold", With([](auto& c) { c.modeMask = 0x4400; }), false},
    CapabilityCase{"highest_masks", With([](auto& c) {
                     c.familyMasks = {0xF, 1, 0x3FFFFFF, 0x3FFFFFFF, 3, 1, 7, 1};
                     c.twinIndex = 2;
                   }),
                   true},
    CapabilityCase{"family_2_past", With([](auto& c) { c.familyMasks[2] = 0x4000000; }), false},
    CapabilityCase{"family_3_past", With([](auto& c) {
                     c.familyMasks[3] = 0x40000000;
                     c.twinIndex = 1;
                   }),
                   false},
    CapabilityCase{"family_6_past", With([](auto& c) { c.familyMasks[6] = 8; }), false},
    CapabilityCase{"twin_family_alone", With([](auto& c) { c.familyMasks[7] = 1; }), false},
    CapabilityCase{"twin_past_the_outputs", With([](auto& c) { c.twinIndex = 3; }), false},
};

INSTANTIATE_TEST_SUITE_P(Records, CapabilityTest, ::testing::ValuesIn(kCapabilityCases),
                         [](const auto& info) { return std::string(info.param.what); });

std::vector<int32_t> DescriptorOf(std::size_t words) {
  std::vector<int32_t> w(words, 0);
  w[0] = int32_t(words * 4);
  return w;
}

TEST(DescriptorTest, HasTenWordsAndSixteenPerOutput) {
  for (std::size_t n : {26u, 42u, 58u}) {
    auto d = ParseCommandDescriptor(DescriptorOf(n));
    ASSERT_TRUE(d) << n;
    EXPECT_EQ(d->records.size(), (n - 10) / 16);
  }
  for (std::size_t n : {10u, 25u, 27u, 41u}) EXPECT_FALSE(ParseCommandDescriptor(DescriptorOf(n))) << n;
  std::vector<int32_t> lying = DescriptorOf(26);
  lying[0] = 26 * 4 + 64;
  EXPECT_FALSE(ParseCommandDescriptor(lying));
}

TEST(DescriptorTest, SplitsTheRecords) {
  std::vector<int32_t> w = DescriptorOf(42);
  w[9] = 5;                          // Peak and Hold step
  w[26] = 0x20011;                   // record 1: configuration id
  w[26 + 6] = 0x8000;                // its mode mask
  w[26 + 10] = int32_t(0x3FFFFFFF);  // its family mask 3
  w[26 + 15] = 0;                    // its twin
  auto d = ParseCommandDescriptor(w);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->bounds.step, 5u);
  EXPECT_EQ(d->records[1].configId, 0x20011);
  EXPECT_EQ(d->records[1].capability.modeMask, 0x8000u);
  EXPECT_EQ(d->records[1].capability.familyMasks[3], 0x3FFFFFFFu);
  EXPECT_EQ(d->records[1].capability.twinIndex, 0u);
}

std::vector<uint16_t> Flywheel(uint16_t highByte, uint16_t word6) {
  std::vector<uint16_t> t(kEngineTableWords, 0);
  t[0] = 34;
  t[1] = uint16_t(highByte << 8);
  t[6] = word6;
  return t;
}

TEST(FlywheelTest, LimitsTheSynchronousPulses) {
  EXPECT_EQ(SynchronousPulseLimit(Flywheel(4, 0x2000)), 4u);  // 0x10000: divisor 2
  EXPECT_EQ(SynchronousPulseLimit(Flywheel(4, 0x1000)), 8u);  // low half exactly 0x8000 adds nothing
  EXPECT_EQ(SynchronousPulseLimit(Flywheel(4, 0x1001)), 4u);
  EXPECT_EQ(SynchronousPulseLimit(Flywheel(0xFF, 0xFFFF)), 0u);
}

TEST(FlywheelTest, NamesThePhaseSensorsOfTheUsedSlots) {
  std::vector<uint16_t> t = Flywheel(4, 0);
  // Slot 0 bank 2 exhaust, slot 1 bank 1 exhaust (its byte is 0: unused), slot 3 bank 2 intake.
  t[11] = uint16_t((3 << 8) | (1 << 10) | (2 << 14));
  t[13] = 0x0101, t[14] = 0x0100, t[16] = 0x0002;
  PhaseSensors s = ReadPhaseSensors(t);
  EXPECT_TRUE(s.bank2Exhaust);
  EXPECT_FALSE(s.bank1Exhaust);
  EXPECT_TRUE(s.bank2Intake);
  EXPECT_FALSE(s.bank1Intake);

  t.push_back(0);
  t[0] = 36;
  s = ReadPhaseSensors(t);
  EXPECT_FALSE(s.bank2Exhaust || s.bank2Intake);
}

// The set of outputs: every listed number passed (state 1) unless said otherwise.
struct SetCase {
  const char* what;
  std::vector<uint16_t> numbers;
  std::vector<int32_t> messages;
  PhaseSensors sensors = {true, true, true, true};
  bool live = true;
  int32_t failedOutput = -1;  // this one in state 0
};

HomogeneityInput InputOf(const SetCase& c) {
  HomogeneityInput in;
  for (std::size_t i = 0; i < c.numbers.size(); ++i) {
    const bool failed = int32_t(i) == c.failedOutput;
    in.outputs.push_back({failed ? 0 : 1, c.numbers[i]});
    if (!failed) in.passed[int32_t(i)] = c.numbers[i];
  }
  in.sensors = c.sensors;
  in.liveHandle = c.live;
  return in;
}

class SetRuleTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetRuleTest, FindsWhatTheSetBreaks) {
  HomogeneityResult r = CheckSetOfOutputs(InputOf(GetParam()));
  EXPECT_EQ(r.messages, GetParam().messages);
  EXPECT_EQ(r.checkState, GetParam().messages.empty() ? 1 : -1);
}

constexpr PhaseSensors kNoSensor{};

const std::vector<SetCase> kSetCases = {
    SetCase{"plain", {4097, 8192, 16384}, {}},
    SetCase{"unique_twice", {8203, 8203}, {IDS_UNIQUE_MORE_THAN_ONCE}},
    SetCase{"unique_twice_one_failed",
            {8203, 8203, 8203},
            {IDS_UNIQUE_MORE_THAN_ONCE},
            {true, true, true, true},
            true,
            2},
    SetCase{"repeatable_twice", {8192, 8192}, {}},
    SetCase{"throttle_bank_2_alone", {10249, 1}, {IDS_THROTTLE_B2_WITHOUT_B1}},
    SetCase{"throttle_bank_2_alone_not_all_checked", {10249, 1}, {}, {true, true, true, true}, true, 1},
    SetCase{"throttles_of_different_types", {10248, 10252, 10249, 1}, {IDS_THROTTLES_DIFFER}},
    SetCase{"throttles_both_asynchronous", {10248, 10252, 10249, 10253}, {}},
    SetCase{"camshaft_without_sensor",
            {8194, 8196},
            {IDS_B1_INTAKE_NO_SENSOR, IDS_B1_EXHAUST_NO_SENSOR},
            kNoSensor},
    SetCase{
        "camshaft_without_sensor_not_all_checked", {8197, 1}, {IDS_B2_EXHAUST_NO_SENSOR}, kNoSensor, true, 1},
    SetCase{"double_management_completed", {8205, 8209}, {}},
    SetCase{"double_management_incomplete",
            {8205, 8207},
            {IDS_B1_INTAKE_DOUBLE_INCOMPLETE, IDS_B1_EXHAUST_DOUBLE_INCOMPLETE}},
    SetCase{"double_management_incomplete_without_machine", {8205}, {}, {true, true, true, true}, false},
    SetCase{"intake_managements_incompatible", {8205, 8209, 8195}, {IDS_INTAKE_MANAGEMENTS_INCOMPATIBLE}},
    SetCase{"exhaust_managements_incompatible", {8196, 8208, 8212}, {IDS_EXHAUST_MANAGEMENTS_INCOMPATIBLE}},
    SetCase{"intake_bank_2_alone", {8195}, {IDS_INTAKE_B2_WITHOUT_B1}},
    SetCase{"exhaust_bank_2_alone", {8208, 8212}, {IDS_EXHAUST_B2_WITHOUT_B1}},
    SetCase{"turbos_of_two_types", {8213, 8200}, {IDS_TWIN_TURBOS_DIFFER}},
    SetCase{"turbo_two_vgt", {8213, 10256}, {IDS_B1_TURBO_TWO_VGT}},
    SetCase{"turbo_mixed", {8199, 8213}, {IDS_B1_TURBO_MIXED}},
    SetCase{"turbo_mixed_the_other_way", {8214, 8200, 8213}, {IDS_B2_TURBO_MIXED}},
    SetCase{"turbo_two_standard_is_the_unique_rule", {8201, 8201}, {IDS_UNIQUE_MORE_THAN_ONCE}},
    SetCase{"sequential_turbo", {8215, 10258, 8201}, {IDS_SEQ_TURBO_TWO_VGT, IDS_SEQ_TURBO_MIXED}},
    SetCase{"turbo_bank_2_alone", {8200}, {IDS_TURBO_B2_WITHOUT_B1}},
    SetCase{"pumps_of_two_types", {8198, 16386}, {IDS_PUMPS_DIFFER}},
    SetCase{"main_pump_mixed", {16385, 8198}, {IDS_MAIN_PUMP_MIXED}},
    SetCase{"main_pump_twice", {16385, 16385}, {IDS_UNIQUE_MORE_THAN_ONCE, IDS_MAIN_PUMP_TWICE}},
    SetCase{"auxiliary_pump_mixed_and_twice",
            {8198, 8216, 16386, 8216},
            {IDS_UNIQUE_MORE_THAN_ONCE, IDS_AUX_PUMP_MIXED, IDS_AUX_PUMP_TWICE}},
    SetCase{"auxiliary_pump_alone", {16386}, {IDS_AUX_PUMP_WITHOUT_MAIN}},
    SetCase{"rail_leaks", {8202, 8217}, {IDS_RAIL_LEAK_TWICE}},
};

INSTANTIATE_TEST_SUITE_P(Rules, SetRuleTest, ::testing::ValuesIn(kSetCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SetRuleStateTest, AnOutputNotReceivedSuspendsEverything) {
  HomogeneityInput in = InputOf({"", {8203, 8203, 10249}, {}});
  in.outputs[2].state = -2;
  HomogeneityResult r = CheckSetOfOutputs(in);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(r.checkState, -2);
}

TEST(SetRuleStateTest, AnIncompleteDoubleManagementIsReportedFromTheSecondCheckWithoutMachine) {
  HomogeneityInput in = InputOf({"", {8205}, {}, {true, true, true, true}, false});
  HomogeneityResult first = CheckSetOfOutputs(in);
  EXPECT_TRUE(first.messages.empty());
  EXPECT_EQ(first.doubleManagement, (DoubleManagement{true, false, false, false}));
  in.previousDoubleManagement = first.doubleManagement;
  HomogeneityResult second = CheckSetOfOutputs(in);
  EXPECT_EQ(second.messages, (std::vector<int32_t>{IDS_B1_INTAKE_DOUBLE_INCOMPLETE}));

  // A check that is not complete keeps what the last complete one found.
  in.outputs[0].state = 0;
  in.passed.clear();
  HomogeneityResult partial = CheckSetOfOutputs(in);
  EXPECT_EQ(partial.doubleManagement, first.doubleManagement);
}

// ---- Peak and Hold currents on the step. ----

struct StepClampCase {
  uint32_t value, lowest, highest, step, expected;
};

TEST(PeakHoldCurrentTest, StaysOnAMultipleOfTheStepWithinTheBounds) {
  const StepClampCase cases[] = {
      {8100, 500, 8000, 250, 8000},  // above: the top, already a multiple
      {3999, 500, 4000, 250, 3750},  // inside: rounded down
      {4200, 500, 4000, 300, 3900},  // above a top that is no multiple: the multiple below it
      {100, 500, 4000, 300, 600},    // below a bottom that is no multiple: the multiple above it
      {777, 500, 4000, 0, 777},      // no step rule
      {9000, 500, 4000, 0, 4000},
      {10, 500, 4000, 0, 500},
      {700, 510, 590, 100, 590},     // no multiple within the bounds: the plain bounds
      {0xFFFFFFFF, 0xFFFFFFF0, 0xFFFFFFFF, 7, 0xFFFFFFFC},  // no wrap near the top of the range
  };
  for (const StepClampCase& c : cases)
    EXPECT_EQ(ClampCurrentToStep(c.value, c.lowest, c.highest, c.step), c.expected)
        << c.value << " in [" << c.lowest << ", " << c.highest << "] step " << c.step;
}

}  // namespace
}  // namespace tqzcmd
