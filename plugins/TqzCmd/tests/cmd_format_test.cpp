// The value formatters through their exports: pilot map cells and variables by the output's
// number and state, the duty and PID cells by the scale the last check found, and the blanks of
// whatever names no output.
#include <gtest/gtest.h>

#include "cmd_fixture.h"
#include "fw/host_api.h"

namespace cmdtest {
namespace {

constexpr const char* kBlanks = "        ";

// Outputs 0 (On-Off 4097) and 1 (PWM 8192) with their maps and variables; output 2 without.
CommandDocument MappedOutputs() {
  CommandDocument d = ThreeOutputs();
  WithMaps(d.outputs[0], 0);
  WithMaps(d.outputs[1], 1);
  return d;
}

class FormatTest : public CmdTest {
 protected:
  std::string Text(const char* exportName, int32_t id, int32_t raw, int32_t relative = 0, uint32_t h = 1) {
    return plugin->Format(exportName, h, id, raw, relative);
  }
};

struct CellCase {
  const char* name;
  std::size_t output;
  bool failed;  // the output's configuration is faulty
  int32_t raw;
  int32_t relative;
  const char* text;
};

class PilotCellTest : public FormatTest, public testing::WithParamInterface<CellCase> {};

TEST_P(PilotCellTest, FollowsTheOutputsNumberAndState) {
  const CellCase& c = GetParam();
  CommandDocument d = MappedOutputs();
  if (c.failed) d.outputs[c.output].config = Config(8193, 0, 250);  // not allowed there
  Install(d);
  Loaded();
  const OutputSetup& o = d.outputs[c.output];
  EXPECT_EQ(Text("VALAUXCMD", o.pilotMapId, c.raw, c.relative), c.text);
  // The variable of the map reads the same.
  EXPECT_EQ(Text("VARAUXCMD", o.pilotVarId, c.raw, c.relative), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PilotCellTest,
    testing::Values(CellCase{"pwm_half", 1, false, 0x4000, 0, "0.500000"},
                    CellCase{"pwm_three_quarters", 1, false, 0x6000, 0, "0.750000"},
                    CellCase{"pwm_full", 1, false, 0x8000, 0, "1.000000"},
                    CellCase{"pwm_smallest", 1, false, 1, 0, "0.000030"},
                    CellCase{"pwm_above_full", 1, false, 0x8001, 0, "  ERROR+"},
                    CellCase{"on_off_off", 0, false, 0, 0, "     OFF"},
                    CellCase{"on_off_on", 0, false, 1, 0, "      ON"},
                    CellCase{"on_off_other", 0, false, 2, 0, "  ERROR+"},
                    CellCase{"failed_output_raw", 1, true, 1234, 0, "    1234"},
                    CellCase{"relative", 1, false, 0x7000, 1, "   -4096"},
                    CellCase{"relative_of_on_off", 0, false, 0x7000, 1, "   -4096"},
                    // The text is as long as the value needs.
                    CellCase{"relative_wide", 1, false, int32_t(0x80000000u), 1, "-2147516416"},
                    CellCase{"failed_output_wide", 1, true, -1, 0, "4294967295"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScaleCase {
  const char* name;
  const char* exportName;
  int32_t raw;
  int32_t relative;
  const char* text;
};

class ScaleTest : public FormatTest, public testing::WithParamInterface<ScaleCase> {};

// Every phase sensor, so that camshaft commands pass.
void AddPhaseSensors(devhost::Document& doc) {
  doc.Add({.name = kEngineTable, .id = 0x00050001, .kind = 1, .value = EngineTable(4, 0x1000, {0, 1, 2, 3})});
}

// Without a delaying camshaft command or an asynchronous output, every loop is full-scale.
TEST_P(ScaleTest, ShowsTheCellOnTheLoopsScale) {
  const ScaleCase& c = GetParam();
  Install(ThreeOutputs());
  Loaded();
  EXPECT_EQ(Text(c.exportName, kUnknownId, c.raw, c.relative), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ScaleTest,
    testing::Values(ScaleCase{"rco_zero", "CA0RCOCMD", 0, 0, "0.000000"},
                    ScaleCase{"rco_top", "EL1RCOCMD", 0xFFFF, 0, "1.999969"},
                    ScaleCase{"rco_relative_zero", "CAMRCMCMD", 0, 1, "-1.00000"},
                    ScaleCase{"rco_relative_below_middle", "ET0RCOCMD", 0x7FFF, 1, "-0.00003"},
                    ScaleCase{"rco_relative_middle", "CEMRCMCMD", 0x8000, 1, "+0.00000"},
                    ScaleCase{"rco_relative_top", "CE1RCOCMD", 0xFFFF, 1, "+0.99996"},
                    ScaleCase{"pid_quarter", "CA0PIDCMD", 0x4000, 0, "-0.50000"},
                    ScaleCase{"pid_three_quarters", "ET1PIDCMD", 0xC000, 0, "+0.50000"},
                    ScaleCase{"pid_zero", "EL0PIDCMD", 0, 0, "-1.00000"},
                    // PID cells ignore the relative flag.
                    ScaleCase{"pid_relative", "CE0PIDCMD", 0x4000, 1, "-0.50000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HalfScaleCase {
  const char* name;
  uint16_t number;  // added as a fourth output
  const char* exportName;
  int32_t raw;
  const char* fullScale;
  const char* halfScale;
};

class HalfScaleTest : public FormatTest, public testing::WithParamInterface<HalfScaleCase> {};

// A check that adds the loop's number switches its cells to half-scale; the relative flag is then
// not read.
TEST_P(HalfScaleTest, FollowsTheNumbersTheCheckFound) {
  const HalfScaleCase& c = GetParam();
  CommandDocument d = ThreeOutputs();
  d.outputs.push_back(Output(3, Config(1)));
  d.outputs.back().familyMasks[2] = 0x3FFFFFF;
  AddPhaseSensors(Install(d));
  Loaded();
  EXPECT_EQ(Text(c.exportName, 0, c.raw), c.fullScale);
  auto& cfg = Doc().At("CFG_AUX_3");
  cfg.value = Config(c.number, 0, 250);
  cfg.changeCount = 1;
  Verb("VAL", "CFG_AUX_3");
  EXPECT_EQ(Text(c.exportName, 0, c.raw, 1), c.halfScale);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, HalfScaleTest,
    testing::Values(HalfScaleCase{"intake_bank1_rco", 8209, "CA0RCOCMD", 0x4000, "0.500000", "+0.00000"},
                    HalfScaleCase{"intake_rco_top", 8209, "CAMRCMCMD", 0xFFFF, "1.999969", "+2.99993"},
                    HalfScaleCase{"intake_bank2_rco", 8210, "CA1RCOCMD", 0x2000, "0.250000", "-0.50000"},
                    HalfScaleCase{"intake_bank2_both", 8210, "CAMRCMCMD", 0x8000, "1.000000", "+1.00000"},
                    HalfScaleCase{"exhaust_bank1_pid", 8211, "CE0PIDCMD", 0x4000, "-0.50000", "-1.00000"},
                    HalfScaleCase{"exhaust_bank2_pid", 8212, "CE1PIDCMD", 0xC000, "+0.50000", "+1.00000"},
                    HalfScaleCase{"exhaust_both", 8212, "CEMRCMCMD", 0, "0.000000", "-1.00000"},
                    HalfScaleCase{"intake_pid_zero", 8209, "CA0PIDCMD", 0, "-1.00000", "-2.00000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormatTest, ALoopOfAnotherNumberKeepsItsScale) {
  CommandDocument d = ThreeOutputs();
  d.outputs.push_back(Output(3, Config(8209, 0, 250)));
  d.outputs.back().familyMasks[2] = 0x3FFFFFF;
  AddPhaseSensors(Install(d));
  Loaded();
  EXPECT_EQ(Text("CA0RCOCMD", 0, 0x4000), "+0.00000");
  EXPECT_EQ(Text("CA1RCOCMD", 0, 0x4000), "0.500000");
  EXPECT_EQ(Text("CE0RCOCMD", 0, 0x4000), "0.500000");
  EXPECT_EQ(Text("CEMRCMCMD", 0, 0x4000), "0.500000");
}

TEST_F(FormatTest, WhatNamesNoOutputShowsBlanks) {
  CommandDocument d = MappedOutputs();
  Install(d);
  Loaded();
  // Output 2 has no maps: its -1 entries never match.
  EXPECT_EQ(Text("VALAUXCMD", -1, 1), kBlanks);
  EXPECT_EQ(Text("VARAUXCMD", -1, 1), kBlanks);
  EXPECT_EQ(Text("VALAUXCMD", kUnknownId, 1), kBlanks);
  EXPECT_EQ(Text("VARAUXCMD", kUnknownId, 1), kBlanks);
  // A map cell is no pilot map's by its variable's id, nor a variable by its map's.
  EXPECT_EQ(Text("VALAUXCMD", d.outputs[1].pilotVarId, 1), kBlanks);
  // A datum that is no map.
  EXPECT_EQ(Text("VARAUXCMD", d.outputs[0].textId, 1), kBlanks);
}

TEST_F(FormatTest, WithoutASessionEveryFormatterShowsBlanks) {
  Install(ThreeOutputs());
  Loaded();
  for (const char* name : {"VALAUXCMD", "VARAUXCMD", "CAMRCMCMD", "CEMRCMCMD", "CA0RCOCMD", "CA1RCOCMD",
                           "CE0RCOCMD", "CE1RCOCMD", "EL0RCOCMD", "EL1RCOCMD", "ET0RCOCMD", "ET1RCOCMD",
                           "CA0PIDCMD", "CA1PIDCMD", "CE0PIDCMD", "CE1PIDCMD", "EL0PIDCMD", "EL1PIDCMD",
                           "ET0PIDCMD", "ET1PIDCMD"}) {
    EXPECT_EQ(Text(name, 0, 0x4000, 0, 2), kBlanks) << name;     // a handle without a session
    EXPECT_EQ(Text(name, 0, 0x4000, 0, 1024), kBlanks) << name;  // beyond the session table
  }
}

struct BreakpointCase {
  const char* name;
  int32_t cellPosition;
  bool underEdit;
  const char* text;
};

class BreakpointTest : public FormatTest, public testing::WithParamInterface<BreakpointCase> {};

// A breakpoint of a map whose scale input is a pilot variable reads as that output's values.
TEST_P(BreakpointTest, FollowsTheMapsScaleInput) {
  const BreakpointCase& c = GetParam();
  CommandDocument d = MappedOutputs();
  Install(d);
  Loaded();
  devhost::Datum& map = Doc().Add({.name = "MAP_OTHER", .id = 0x00030099, .kind = 2, .value = MapTable(2, 2, 0)});
  const int32_t pwmVar = d.outputs[1].pilotVarId, onOffVar = d.outputs[0].pilotVarId;
  map.verticalInput = c.underEdit ? onOffVar : pwmVar;
  map.horizontalInput = c.underEdit ? onOffVar : kUnknownId;
  map.editState = c.underEdit ? 1 : 0;
  map.editVerticalInput = c.underEdit ? pwmVar : onOffVar;
  map.editHorizontalInput = c.underEdit ? kUnknownId : onOffVar;
  map.cellPosition = c.cellPosition;
  EXPECT_EQ(Text("VARAUXCMD", 0x00030099, 0x4000), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, BreakpointTest,
    testing::Values(BreakpointCase{"vertical", int32_t(0xFFFF0001u), false, "0.500000"},
                    BreakpointCase{"vertical_under_edit", int32_t(0xFFFF0001u), true, "0.500000"},
                    BreakpointCase{"horizontal_of_no_variable", 0x0001FFFF, false, kBlanks},
                    BreakpointCase{"horizontal_under_edit_of_no_variable", 0x0001FFFF, true, kBlanks},
                    BreakpointCase{"a_cell", 0x00010001, false, kBlanks},
                    BreakpointCase{"no_cell", int32_t(0xFFFFFFFFu), false, kBlanks}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormatTest, AFailedReadShowsBlanksWithoutABox) {
  CommandDocument d = MappedOutputs();
  Install(d);
  Loaded();
  devhost::Datum& map = Doc().Add({.name = "MAP_OTHER", .id = 0x00030099, .kind = 2, .value = MapTable(2, 2, 0)});
  map.verticalInput = d.outputs[1].pilotVarId;
  map.cellPosition = int32_t(0xFFFF0001u);
  devhost::Fault f;
  f.code = fw::ACT_GET_MAP_VINPUT;
  f.name = "MAP_OTHER";
  f.result = 3;
  host.Inject(f);
  EXPECT_EQ(Text("VARAUXCMD", 0x00030099, 0x4000), kBlanks);
}

}  // namespace
}  // namespace cmdtest
