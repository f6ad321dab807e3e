// The findings of the homogeneity control as the report shows them: one output's configuration
// against its capability, the type table, the limits and its twin; then the set of outputs.
#include <gtest/gtest.h>

#include <functional>

#include "cmd_fixture.h"
#include "fw/host_api.h"

namespace cmdtest {
namespace {

constexpr const char* kStructure = "Unknown configuration table structure";
constexpr const char* kVertical = "Map verticale scale input data not known by the ECU";
constexpr const char* kHorizontal = "Map horizontal scale input data not known by the ECU";
constexpr const char* kPidDifferential =
    "Map horizontal scale input data of PID differential not known by the ECU";
constexpr const char* kPidIntegral = "Map horizontal scale input data of PID integral not known by the ECU";
constexpr const char* kTwin = "Twin command configuration cannot work";
constexpr const char* kModeUnknown = "Piloting mode unknown by the ECU";
constexpr const char* kModesTogether = "More than one piloting modes selected together";
constexpr const char* kModeDoesNotFit = "Piloting mode does not fit with selected command";
constexpr const char* kPeakHold = "Peak and Hold tuning parameters error";
constexpr const char* kUniqueTwice = "Unique configurations selected more than once";
constexpr const char* kMainPumpTwice = "More than one fuel high pressure main pump commands are selected";

std::vector<std::string> Item(std::size_t i, const std::vector<std::string>& findings) {
  return ItemRows(ThreeOutputs(), i, findings);
}

// Outputs 1 and 2 as twins, output 1 carrying a PWM twin number (family 3, bit k).
void TwinPair(CommandDocument& d, uint16_t k) {
  d.outputs[1].familyMasks = {};
  d.outputs[1].familyMasks[3] = uint32_t(1) << k;
  d.outputs[1].twin = 2;
  d.outputs[2].twin = 1;
}

// A Peak and Hold output: output 1 offers the chosen mode and sets words 17 to 19.
void PeakHold(CommandDocument& d, uint16_t w17, uint16_t w18, uint16_t w19) {
  d.outputs[1].modeMask = 0x4000;
  auto& c = d.outputs[1].config;
  c[7] = 0x4000;
  c[17] = w17, c[18] = w18, c[19] = w19;
}

// Output 1 on 10243 and its twin output 2 on the asynchronous partner 10244, at 250 Hz and the
// given frequency.
void AsynchronousPair(CommandDocument& d, uint16_t twinFrequency) {
  TwinPair(d, 3);
  d.outputs[1].modeMask = 0x8000;
  d.outputs[1].config = Config(10243, 0x8000, 250);
  d.outputs[2].familyMasks = {};
  d.outputs[2].familyMasks[3] = 1u << 4;
  d.outputs[2].modeMask = 0x8000;
  d.outputs[2].config = Config(10244, 0x8000, twinFrequency);
}

struct FindingCase {
  const char* what;
  std::function<void(CommandDocument&, devhost::Host&)> change;
  std::vector<std::string> rows;  // what the report shows
};

class CommandFindingTest : public CmdTest, public ::testing::WithParamInterface<FindingCase> {};

TEST_P(CommandFindingTest, ReportsWhatTheOutputBreaks) {
  CommandDocument d = ThreeOutputs();
  GetParam().change(d, host);
  Install(d);
  Run();
  EXPECT_EQ(ReportRows(), GetParam().rows);
  EXPECT_EQ(ReportShown(), !GetParam().rows.empty());
  EXPECT_EQ(Save(), !GetParam().rows.empty());
}

devhost::Words& Cfg(CommandDocument& d, std::size_t i) { return d.outputs[i].config; }

// Output 1 (a PWM command at 250 Hz) changed by `set`.
FindingCase OnOutput1(const char* what, std::function<void(devhost::Words&)> set,
                      std::vector<std::string> rows) {
  return {what, [set](CommandDocument& d, devhost::Host&) { set(Cfg(d, 1)); }, std::move(rows)};
}

const std::vector<FindingCase> kFindingCases = {
    OnOutput1(
        "signature_then_parameter",
        [](devhost::Words& c) {
          c[1] = 5;
          c[16] = 5;
        },
        Item(1, {kStructure, kParameter})),
    OnOutput1(
        "number_not_allowed_stops",
        [](devhost::Words& c) {
          c[6] = 8193;
          c[16] = 5;
        },
        Item(1, {kNotAllowed})),
    OnOutput1(
        "pilot_inputs_unknown",
        [](devhost::Words& c) {
          c[8] = 0x7777, c[9] = 1;
          c[10] = 0x7778, c[11] = 1;
        },
        Item(1, {kVertical, kHorizontal})),
    OnOutput1("pilot_input_known",
              [](devhost::Words& c) {
                c[8] = 0x0003;  // the sensor table's id
                c[9] = 0x0001;
              },
              {}),
    OnOutput1("pilot_input_without_low_word_is_none", [](devhost::Words& c) { c[9] = 0x7777; }, {}),
    FindingCase{"second_inputs_of_a_synchronous_command",
                [](CommandDocument& d, devhost::Host&) {
                  Cfg(d, 2)[12] = 0x7777;
                  Cfg(d, 2)[14] = 0x7777;
                },
                Item(2, {kVertical, kHorizontal})},
    FindingCase{"pid_inputs_of_a_motorized_throttle",
                [](CommandDocument& d, devhost::Host&) {
                  TwinPair(d, 8);  // 10248
                  d.outputs[1].modeMask = 0x0800;
                  d.outputs[1].config = Config(10248, 0x0800, 250);
                  Cfg(d, 1)[12] = 0x7777;
                  Cfg(d, 1)[14] = 0x7777;
                },
                Item(1, {kPidDifferential, kPidIntegral})},
    OnOutput1("parameter_at_the_low_limit", [](devhost::Words& c) { c[16] = 10; }, {}),
    OnOutput1("parameter_at_the_high_limit", [](devhost::Words& c) { c[16] = 10000; }, {}),
    OnOutput1(
        "parameter_below", [](devhost::Words& c) { c[16] = 9; }, Item(1, {kParameter})),
    OnOutput1(
        "parameter_above", [](devhost::Words& c) { c[16] = 10001; }, Item(1, {kParameter})),
    FindingCase{"parameter_above_the_user_limit",
                [](CommandDocument&, devhost::Host& h) { h.settings.userValues["MAX_CMDPREL"] = 200; },
                Item(1, {kParameter})},
    FindingCase{"parameter_of_an_on_off_command",
                [](CommandDocument& d, devhost::Host&) { Cfg(d, 0)[16] = 1; }, Item(0, {kParameter})},
    OnOutput1(
        "mode_not_offered", [](devhost::Words& c) { c[7] = 0x8000; }, Item(1, {kModeUnknown})),
    FindingCase{"modes_together",
                [](CommandDocument& d, devhost::Host&) {
                  d.outputs[1].modeMask = 0x4800;
                  Cfg(d, 1)[7] = 0x4800;
                },
                Item(1, {kModesTogether})},
    FindingCase{"inverted_peak_and_hold_is_one_mode",
                [](CommandDocument& d, devhost::Host&) {
                  PeakHold(d, 100, 100, 100);
                  Cfg(d, 1)[7] = 0x4001;
                },
                {}},
    FindingCase{"imposed_mode_missing",
                [](CommandDocument& d, devhost::Host&) { d.outputs[1].modeMask = 0x0400; },
                Item(1, {kModeUnknown})},
    FindingCase{"imposed_mode_set",
                [](CommandDocument& d, devhost::Host&) {
                  d.outputs[1].modeMask = 0x0800;
                  Cfg(d, 1)[7] = 0x0800;
                },
                {}},
    FindingCase{"number_needing_push_pull",
                [](CommandDocument& d, devhost::Host&) {
                  TwinPair(d, 3);  // 10243
                  d.outputs[1].modeMask = 0x8000;
                  d.outputs[1].config = Config(10243, 0, 250);
                },
                Item(1, {kModeDoesNotFit})},
    FindingCase{"peak_and_hold_at_the_high_bounds",
                [](CommandDocument& d, devhost::Host&) { PeakHold(d, 1000, 500, 800); },
                {}},
    FindingCase{"peak_and_hold_at_the_low_bounds",
                [](CommandDocument& d, devhost::Host&) { PeakHold(d, 10, 20, 20); },
                {}},
    FindingCase{"peak_and_hold_flag_bit_kept_out",
                [](CommandDocument& d, devhost::Host&) { PeakHold(d, 100, 0x8000 | 500, 100); },
                {}},
    FindingCase{"peak_and_hold_first_above",
                [](CommandDocument& d, devhost::Host&) { PeakHold(d, 1001, 100, 100); },
                Item(1, {kPeakHold})},
    FindingCase{"peak_and_hold_first_below",
                [](CommandDocument& d, devhost::Host&) { PeakHold(d, 9, 100, 100); }, Item(1, {kPeakHold})},
    FindingCase{"peak_and_hold_second_above",
                [](CommandDocument& d, devhost::Host&) { PeakHold(d, 100, 510, 100); }, Item(1, {kPeakHold})},
    FindingCase{"peak_and_hold_second_below",
                [](CommandDocument& d, devhost::Host&) { PeakHold(d, 100, 10, 100); }, Item(1, {kPeakHold})},
    FindingCase{"peak_and_hold_third_above",
                [](CommandDocument& d, devhost::Host&) { PeakHold(d, 100, 100, 810); }, Item(1, {kPeakHold})},
    FindingCase{"peak_and_hold_third_below",
                [](CommandDocument& d, devhost::Host&) { PeakHold(d, 100, 100, 10); }, Item(1, {kPeakHold})},
    FindingCase{"peak_and_hold_off_the_step",
                [](CommandDocument& d, devhost::Host&) { PeakHold(d, 100, 105, 100); }, Item(1, {kPeakHold})},
    FindingCase{"peak_and_hold_without_step_rule",
                [](CommandDocument& d, devhost::Host&) {
                  d.peakHold[5] = 0;
                  PeakHold(d, 100, 105, 333);
                },
                {}},
    FindingCase{"twin_kept_as_not_used_by_an_asynchronous_pair",
                [](CommandDocument& d, devhost::Host&) {
                  TwinPair(d, 3);  // 10243, whose partner is 10244
                  d.outputs[1].modeMask = 0x8000;
                  d.outputs[1].config = Config(10243, 0x8000, 250);
                  d.outputs[2].config = Config(1);
                },
                Item(2, {kTwin})},
    FindingCase{"twins_of_the_asynchronous_pair",
                [](CommandDocument& d, devhost::Host&) { AsynchronousPair(d, 250); },
                {}},
    FindingCase{"twins_of_the_asynchronous_pair_at_other_frequencies",
                [](CommandDocument& d, devhost::Host&) { AsynchronousPair(d, 300); }, Item(2, {kTwin})},
    FindingCase{"positive_twin_with_its_plain_negative_half",
                [](CommandDocument& d, devhost::Host&) {
                  TwinPair(d, 0);  // 10240, partner 1
                  d.outputs[1].config = Config(10240, 0, 250);
                  d.outputs[2].config = Config(1);
                },
                {}},
};

INSTANTIATE_TEST_SUITE_P(Outputs, CommandFindingTest, ::testing::ValuesIn(kFindingCases),
                         [](const auto& info) { return std::string(info.param.what); });

using SetTest = CmdTest;

TEST_F(SetTest, TwoPassedMainPumpsAreReportedTwice) {
  const CommandDocument d = TwoMainPumps();
  Install(d);
  Run();
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{kUniqueTwice, kMainPumpTwice, ""}));
  // Each output passed on its own: both are listed and cleared.
  EXPECT_EQ(ListTable(), ExpectedList(d, {8198, 8198, 16384}));
  EXPECT_EQ(MarksSent("CFG_AUX_0"), (std::vector<int32_t>{0}));
  EXPECT_TRUE(Save());
}

TEST_F(SetTest, AnOutputNotReceivedSuspendsTheSetAndAllowsTheSave) {
  CommandDocument d = ThreeOutputs();
  for (std::size_t i : {0u, 2u}) {
    d.outputs[i].familyMasks = {};
    d.outputs[i].familyMasks[2] = 1u << 6;
    d.outputs[i].config = Config(8198, 0, 100);
  }
  Install(d);
  Doc().At("CFG_AUX_1").flags = devhost::kFlagsPlain;
  Run();
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(MarksSent("CFG_AUX_1").empty());
  EXPECT_EQ(ListTable(), ExpectedList(d, {8198, 1, 8198}));
  EXPECT_FALSE(Save());
}

// The camshaft of bank 1 needs its phase sensor, which the flywheel table says exists.
TEST_F(SetTest, ACamshaftCommandNeedsItsPhaseSensor) {
  CommandDocument d = ThreeOutputs();
  d.outputs[1].familyMasks[2] = 1u << 2;  // 8194
  d.outputs[1].config = Config(8194, 0, 250);
  Install(d);
  Run();
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{
                              "Bank 1 intake camshaft management without corresponding phase sensor", ""}));
  EXPECT_TRUE(Save());

  Close();
  Doc().Add(
      {.name = kEngineTable, .id = 0x00050001, .kind = 1, .value = EngineTable(4, 0x1000, {0, -1, -1, -1})});
  Run();
  EXPECT_TRUE(ReportRows().empty());
}

}  // namespace
}  // namespace cmdtest
