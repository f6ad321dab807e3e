// What a check leaves in the document: each output's description text and maps, the host
// functions, actions and data of the condition script, the data asked of a live machine, and the
// phase map of the main fuel pump mirrored both ways.
#include <gtest/gtest.h>

#include "cmd_fixture.h"
#include "fw/host_api.h"
#include "fw/sensor_kind.h"

namespace cmdtest {
namespace {

std::string TextOf(devhost::Document& doc, const std::string& name) {
  const auto* text = std::get_if<std::string>(&doc.At(name).value);
  return text ? *text : "<no text>";
}

// "code name value" of each call of the given codes, in order.
std::vector<std::string> CallsOf(const devhost::Host& host, std::initializer_list<int32_t> codes) {
  std::vector<std::string> out;
  for (const auto& c : host.Calls())
    for (int32_t code : codes)
      if (c.code == code) out.push_back(std::to_string(code) + " " + c.name + " " + std::to_string(c.sent.Int(-99)));
  return out;
}

std::string Call(int32_t code, const std::string& name, int32_t value) {
  return std::to_string(code) + " " + name + " " + std::to_string(value);
}

// ---- Descriptions. ----

struct DescriptionCase {
  const char* name;
  std::size_t output;
  devhost::Words config;
  uint32_t modeMask;
  const char* text;
};

class DescriptionTest : public CmdTest, public testing::WithParamInterface<DescriptionCase> {};

TEST_P(DescriptionTest, TellsTheNumberItsParameterAndMode) {
  const DescriptionCase& c = GetParam();
  CommandDocument d = ThreeOutputs();
  d.outputs[c.output].config = c.config;
  d.outputs[c.output].modeMask = c.modeMask;
  Install(d);
  Run();
  EXPECT_EQ(TextOf(Doc(), d.outputs[c.output].textName), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, DescriptionTest,
    testing::Values(
        DescriptionCase{"pwm_inverted", 1, Config(8192, 1, 250), 0,
                        "PWM programmable command inverted (250 Hz)\nStandard command mode"},
        DescriptionCase{"pwm", 1, Config(8192, 0, 250), 0, "PWM programmable command (250 Hz)\nStandard command mode"},
        DescriptionCase{"on_off_to_ground", 0, Config(4096, 1), 0,
                        "On-Off fixed state command (to ground)\nStandard command mode"},
        DescriptionCase{"on_off_not_to_ground", 0, Config(4096, 0), 0,
                        "On-Off fixed state command (not to ground)\nStandard command mode"},
        DescriptionCase{"on_off_programmable_inverted", 0, Config(4097, 1), 0,
                        "On-Off programmable command inverted\nStandard command mode"},
        DescriptionCase{"synchronous_pulses", 2, Config(16384, 0, 4), 0,
                        "Engine synchronous programmable command (4 Pls)\nStandard command mode"},
        DescriptionCase{"push_pull", 1, Config(8192, 0x8000, 250), 0x8000,
                        "PWM programmable command (250 Hz)\nPush-Pull command mode"},
        DescriptionCase{"failed", 1, Config(8193, 0, 250), 0, "Error or unknown configuration\n"},
        DescriptionCase{"not_used", 1, Config(1), 0, "Not used command\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Map data. ----

using MapDataTest = CmdTest;

TEST_F(MapDataTest, AUsedMapIsEnabledWithTheConfiguredInputs) {
  CommandDocument d = ThreeOutputs();
  WithMaps(d.outputs[1], 1);
  devhost::Words& cfg = d.outputs[1].config;
  cfg[8] = 0x0099, cfg[9] = 0x0002;  // a known input
  Doc().Add({.name = "POS_INPUT", .id = 0x00020099, .kind = 0, .value = int32_t(0)});
  Install(d);
  Doc().At("MAP_PILOT_1").enabled = 0;
  Doc().At("VAR_PILOT_1").enabled = 0;
  Run();
  EXPECT_EQ(Doc().At("MAP_PILOT_1").enabled, 1);
  EXPECT_EQ(Doc().At("VAR_PILOT_1").enabled, 1);
  EXPECT_EQ(Doc().At("MAP_PILOT_1").verticalInput, 0x00020099);
  EXPECT_EQ(Doc().At("MAP_PILOT_1").horizontalInput, -1);
  // 8192 uses no second map.
  EXPECT_EQ(Doc().At("MAP_SECOND_1").enabled, 0);
  EXPECT_EQ(Doc().At("VAR_SECOND_1").enabled, 0);
}

TEST_F(MapDataTest, AnOutputChangedToNotUsedDisablesItsMaps) {
  CommandDocument d = ThreeOutputs();
  WithMaps(d.outputs[0], 0);
  d.outputs[0].config[8] = 0x0099, d.outputs[0].config[9] = 0x0002;
  Doc().Add({.name = "POS_INPUT", .id = 0x00020099, .kind = 0, .value = int32_t(0)});
  Install(d);
  Loaded();
  ASSERT_EQ(Doc().At("MAP_PILOT_0").enabled, 1);
  ASSERT_EQ(Doc().At("MAP_PILOT_0").verticalInput, 0x00020099);
  auto& cfg = Doc().At("CFG_AUX_0");
  cfg.value = Config(1);
  cfg.changeCount = 1;
  Verb("VAL", "CFG_AUX_0");
  EXPECT_EQ(TextOf(Doc(), "TXT_AUX_0"), "Not used command\n");
  for (const char* name : {"MAP_PILOT_0", "VAR_PILOT_0", "MAP_SECOND_0", "VAR_SECOND_0"})
    EXPECT_EQ(Doc().At(name).enabled, 0) << name;
  for (const char* name : {"MAP_PILOT_0", "MAP_SECOND_0"}) {
    EXPECT_EQ(Doc().At(name).verticalInput, -1) << name;
    EXPECT_EQ(Doc().At(name).horizontalInput, -1) << name;
  }
}

TEST_F(MapDataTest, AFailedOutputDisablesItsMapsOnly) {
  CommandDocument d = ThreeOutputs();
  WithMaps(d.outputs[1], 1);
  d.outputs[1].config = Config(8193, 0, 250);  // not allowed
  Install(d);
  Run();
  const std::vector<std::string> expected{
      Call(fw::ACT_ENABLE_DATA, "VAR_PILOT_1", 0),      Call(fw::ACT_ENABLE_DATA, "MAP_PILOT_1", 0),
      Call(fw::ACT_SET_MAP_VINPUT, "MAP_PILOT_1", -1),  Call(fw::ACT_SET_MAP_HINPUT, "MAP_PILOT_1", -1),
      Call(fw::ACT_ENABLE_DATA, "VAR_SECOND_1", 0),     Call(fw::ACT_ENABLE_DATA, "MAP_SECOND_1", 0),
      Call(fw::ACT_SET_MAP_VINPUT, "MAP_SECOND_1", -1), Call(fw::ACT_SET_MAP_HINPUT, "MAP_SECOND_1", -1)};
  EXPECT_EQ(CallsOf(host, {fw::ACT_ENABLE_DATA, fw::ACT_SET_MAP_VINPUT, fw::ACT_SET_MAP_HINPUT, fw::ACT_REFRESH_DATA}),
            expected);
}

// ---- Condition script. ----

constexpr const char* kScriptText = "CN0=8198\nFNC=F1\nSUP=S1\nDAT=D1";

class ConditionTest : public CmdTest {
 protected:
  // Output 1 may carry 8198; the script switches F1, S1 and D1.
  CommandDocument ScriptDocument(uint16_t numberOfOutput1) {
    CommandDocument d = ThreeOutputs();
    d.scriptId = kScriptId;
    d.outputs[1].familyMasks[2] = 0x41;  // 8192, 8198
    d.outputs[1].config = Config(numberOfOutput1, 0, 250);
    return d;
  }
  devhost::Document& InstallScript(const CommandDocument& d, uint32_t h = 1) {
    devhost::Document& doc = Install(d, h);
    doc.Add({.name = kScript, .id = kScriptId, .kind = 0, .value = std::string(kScriptText)});
    doc.Add({.name = "D1", .id = 0x00020077, .kind = 0, .value = int32_t(0)});
    host.settings.functions["F1"] = {};
    host.settings.actions["S1"] = {};
    return doc;
  }
  std::vector<std::string> Switches() {
    return CallsOf(host, {fw::ACT_ENABLE_FUNCTION, fw::ACT_ENABLE_ACTION, fw::ACT_ENABLE_DATA}) ;
  }
  static std::vector<std::string> Switched(int32_t on) {
    return {Call(fw::ACT_ENABLE_FUNCTION, "F1", on), Call(fw::ACT_ENABLE_ACTION, "S1", on),
            Call(fw::ACT_ENABLE_DATA, "D1", on)};
  }
};

TEST_F(ConditionTest, ANumberOfTheScriptSwitchesItsNamesOnAndOff) {
  InstallScript(ScriptDocument(8198));
  Run();
  EXPECT_EQ(Switches(), Switched(1));
  host.ClearLog();
  auto& cfg = Doc().At("CFG_AUX_1");
  cfg.value = Config(8192, 0, 250);
  cfg.changeCount = 1;
  Verb("VAL", "CFG_AUX_1");
  EXPECT_EQ(Switches(), Switched(0));
  EXPECT_EQ(Doc().At("D1").enabled, 0);
}

TEST_F(ConditionTest, AnOutputNotReceivedSwitchesNothing) {
  CommandDocument d = ScriptDocument(8198);
  InstallScript(d);
  Doc().At("CFG_AUX_0").flags = 0;  // not received
  Run();
  EXPECT_TRUE(Switches().empty());
}

// A changed sensor table switches the script again without a check; another datum does nothing.
TEST_F(ConditionTest, AChangedSensorTableSwitchesTheScriptAgain) {
  InstallScript(ScriptDocument(8198));
  Loaded();
  Verb("SEN", kListTable);
  EXPECT_TRUE(host.Calls().empty());
  Doc().At(kSensorTable).changeCount = 1;
  Verb("SEN", kSensorTable);
  EXPECT_EQ(Switches(), Switched(1));
  EXPECT_TRUE(host.CallsOf(fw::ACT_SET_DATA_ERROR).empty());  // no output checked
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());        // no machine
}

// ---- Data asked of a live machine. ----

class RequestTest : public ConditionTest {
 protected:
  // Outputs 0 and 1 with their maps, output 2 (16384, both maps used) with a second variable of
  // class 4.
  CommandDocument LiveDocument() {
    CommandDocument d = ScriptDocument(8198);
    WithMaps(d.outputs[0], 0);
    WithMaps(d.outputs[1], 1);
    WithMaps(d.outputs[2], 2);
    d.outputs[2].secondVarId = 0x00040402;
    return d;
  }
  std::vector<std::string> Requests() {
    std::vector<std::string> names;
    for (const auto& c : host.CallsOf(fw::ACT_TRANSMIT)) names.push_back(c.name + " " + std::to_string(c.sent.Int()));
    return names;
  }
};

TEST_F(RequestTest, AConnectionAsksForTheUnwatchedVariablesTheConfigurationUses) {
  InstallScript(LiveDocument(), kLive);
  Doc(kLive).At("VAR_PILOT_0").watchB = 1;  // already watched
  Loaded(kLive);
  Verb("CON", "", kLive);
  // 8198 uses no map of its own; VAR_SECOND_2 is of class 4.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"D1 3", "VAR_PILOT_2 3"}));
}

TEST_F(RequestTest, AChangedSensorTableAsksAgain) {
  InstallScript(LiveDocument(), kLive);
  Loaded(kLive);
  Doc(kLive).At(kSensorTable).changeCount = 1;
  Verb("SEN", kSensorTable, kLive);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"D1 3", "VAR_PILOT_0 3", "VAR_PILOT_2 3"}));
}

TEST_F(RequestTest, AnUnusableSensorTableMakesTheRequestsWait) {
  InstallScript(LiveDocument(), kLive);
  Doc(kLive).At(kSensorTable).flags = devhost::kFlagsPresent;
  Loaded(kLive);
  Verb("CON", "", kLive);
  EXPECT_TRUE(Requests().empty());
  Doc(kLive).At(kSensorTable).flags = devhost::kFlagsMarked;
  auto& cfg = Doc(kLive).At("CFG_AUX_1");
  cfg.changeCount = 1;
  Verb("VAL", "CFG_AUX_1", kLive);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"D1 3", "VAR_PILOT_0 3", "VAR_PILOT_2 3"}));
}

TEST_F(RequestTest, AVariableWhoseIdHasTheHighBitSetIsOfNoClassAskedFor) {
  CommandDocument d = LiveDocument();
  d.outputs[2].pilotVarId = int32_t(0x80020302);
  InstallScript(d, kLive);
  Doc(kLive).At("D1").id = int32_t(0xFFFF0077);
  Loaded(kLive);
  Verb("CON", "", kLive);
  // The class is the id's high half read unsigned: 0x8002 and 0xFFFF are above 3.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"VAR_PILOT_0 3"}));
}

TEST_F(RequestTest, AnOfflineDocumentAsksNothing) {
  InstallScript(LiveDocument(), 1);
  Loaded(1);
  Verb("CON", "", 1);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(RequestTest, RequestsWaitForAnOutputNotReceived) {
  InstallScript(LiveDocument(), kLive);
  Doc(kLive).At("CFG_AUX_1").flags = 0;  // not received
  Loaded(kLive);
  Verb("CON", "", kLive);
  EXPECT_TRUE(Requests().empty());
  auto& cfg = Doc(kLive).At("CFG_AUX_1");
  cfg.flags = devhost::kFlagsMarked;
  cfg.changeCount = 1;
  Verb("VAL", "CFG_AUX_1", kLive);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"D1 3", "VAR_PILOT_0 3", "VAR_PILOT_2 3"}));
  // Sent once: the next check asks nothing.
  host.ClearLog();
  cfg.changeCount = 1;
  Verb("VAL", "CFG_AUX_1", kLive);
  EXPECT_TRUE(Requests().empty());
}

// ---- Phase map of the main fuel pump. ----

class MirrorTest : public CmdTest {
 protected:
  // Output 2 on 16385 with its maps; the host's MAP_PHASE_MPC.
  CommandDocument PumpDocument() {
    CommandDocument d = ThreeOutputs();
    d.outputs[2].familyMasks[6] = 0x3;
    d.outputs[2].config = Config(16385, 0, 4);
    WithMaps(d.outputs[2], 2);
    return d;
  }
  devhost::Document& InstallPump(uint32_t h) {
    devhost::Document& doc = Install(PumpDocument(), h);
    doc.Add({.name = "MAP_PHASE_MPC", .id = 0x00030090, .kind = 2, .value = MapTable(2, 2, 0)});
    doc.At("MAP_SECOND_2").value = MapTable(2, 2, 0x1234);
    doc.At("MAP_SECOND_2").status = 5;
    return doc;
  }
  void Notice(const std::string& exportName, const std::string& key, uint32_t h) { plugin->Verb(exportName, h, key); }
  std::vector<std::string> Writes() {
    std::vector<std::string> names;
    for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
      if (c.name.rfind("MAP_", 0) == 0) names.push_back(c.name);
    return names;
  }
};

TEST_F(MirrorTest, TheCheckMirrorsThePumpsSecondMapAndSkipsItsEcho) {
  devhost::Document& doc = InstallPump(kLive);
  Run(kLive);
  EXPECT_EQ(Words("MAP_PHASE_MPC"), MapTable(2, 2, 0x1234));
  EXPECT_EQ(doc.At("MAP_PHASE_MPC").status, 5);
  host.ClearLog();
  Notice("VALMPCCMD", "MAP_PHASE_MPC", kLive);  // the echo of that write
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(MirrorTest, AChangedPhaseMapIsWrittenBackAndSent) {
  devhost::Document& doc = InstallPump(kLive);
  Run(kLive);
  Notice("VALMPCCMD", "MAP_PHASE_MPC", kLive);  // the echo
  host.ClearLog();
  doc.At("MAP_PHASE_MPC").value = MapTable(2, 2, 0x7777);
  doc.At("MAP_PHASE_MPC").changeCount = 1;
  Notice("VALMPCCMD", "MAP_PHASE_MPC", kLive);
  EXPECT_EQ(Words("MAP_SECOND_2"), MapTable(2, 2, 0x7777));
  EXPECT_EQ(Writes(), std::vector<std::string>{"MAP_SECOND_2"});
  ASSERT_EQ(host.CallsOf(fw::ACT_TRANSMIT).size(), 1u);
  EXPECT_EQ(host.CallsOf(fw::ACT_TRANSMIT)[0].name, "MAP_SECOND_2");
  // Its own echo is skipped.
  host.ClearLog();
  Notice("VALMPCCMD", "MAP_SECOND_2", kLive);
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(MirrorTest, AChangedSecondMapIsMirroredAndItsStateFollowed) {
  devhost::Document& doc = InstallPump(1);
  Run(1);
  Notice("VALMPCCMD", "MAP_PHASE_MPC", 1);
  doc.At("MAP_SECOND_2").value = MapTable(2, 2, 0x2222);
  doc.At("MAP_SECOND_2").changeCount = 1;
  Notice("VALMPCCMD", "MAP_SECOND_2", 1);
  EXPECT_EQ(Words("MAP_PHASE_MPC", 1), MapTable(2, 2, 0x2222));
  doc.At("MAP_SECOND_2").status = 9;
  Notice("STAMPCCMD", "MAP_SECOND_2", 1);
  EXPECT_EQ(doc.At("MAP_PHASE_MPC").status, 9);
  // An offline document sends nothing.
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
}

TEST_F(MirrorTest, ASeventeenByteMapIsNeverMirrored) {
  devhost::Document& doc = InstallPump(kLive);
  devhost::Words shortMap{17, 1, 1, 0, 0, 0, 0, 0};
  doc.At("MAP_SECOND_2").value = shortMap;
  // The host's answer is no word table.
  ExpectBox(Boxed("Action canceled\nTolmira internal error"));
  Run(kLive);
  EXPECT_EQ(Words("MAP_PHASE_MPC"), MapTable(2, 2, 0));
  EXPECT_TRUE(Writes().empty());
}

TEST_F(MirrorTest, LaterChecksLeaveThePhaseMapAloneUntilItChanges) {
  devhost::Document& doc = InstallPump(kLive);
  Run(kLive);
  Notice("VALMPCCMD", "MAP_PHASE_MPC", kLive);  // the echo of the RUN's mirror
  host.ClearLog();
  // Checks of any configuration, the pump's own included, and of a save: the pump output is the
  // same, so the phase map the host shows is not written again.
  for (const char* cfg : {"CFG_AUX_0", "CFG_AUX_2"}) {
    doc.At(cfg).changeCount = 1;
    Verb("VAL", cfg, kLive);
  }
  EXPECT_FALSE(Save(kLive));
  EXPECT_TRUE(Writes().empty());
  // A change of the phase map by the person is still followed.
  doc.At("MAP_PHASE_MPC").value = MapTable(2, 2, 0x7777);
  doc.At("MAP_PHASE_MPC").changeCount = 1;
  Notice("VALMPCCMD", "MAP_PHASE_MPC", kLive);
  EXPECT_EQ(Words("MAP_SECOND_2"), MapTable(2, 2, 0x7777));
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{"MAP_SECOND_2"});
}

TEST_F(MirrorTest, EveryPumpOutputSetsThePhaseMapsInputsTheLastOneWinning) {
  CommandDocument d = PumpDocument();
  d.outputs[1].familyMasks[6] = 0x2;  // 16385
  d.outputs[1].config = Config(16385, 0, 4);
  WithMaps(d.outputs[1], 1);
  d.outputs[1].config[12] = 0x0301, d.outputs[1].config[13] = 0x0002;  // VAR_PILOT_1
  d.outputs[2].config[12] = 0x0302, d.outputs[2].config[13] = 0x0002;  // VAR_PILOT_2
  devhost::Document& doc = Install(d, kLive);
  doc.Add({.name = "MAP_PHASE_MPC", .id = 0x00030090, .kind = 2, .value = MapTable(2, 2, 0)});
  Run(kLive);
  std::vector<int32_t> inputs;
  for (const auto& c : host.CallsOf(fw::ACT_SET_MAP_VINPUT))
    if (c.name == "MAP_PHASE_MPC") inputs.push_back(c.sent.Int());
  EXPECT_EQ(inputs, (std::vector<int32_t>{0x00020301, 0x00020302}));
  EXPECT_EQ(doc.At("MAP_PHASE_MPC").verticalInput, 0x00020302);
}

TEST_F(MirrorTest, AFailedMirrorWriteLeavesNoEchoToSkip) {
  devhost::Document& doc = InstallPump(kLive);
  devhost::Fault f;
  f.code = fw::ACT_WRITE_DATA;
  f.name = "MAP_PHASE_MPC";
  f.result = 3;
  f.once = true;
  host.Inject(f);
  ExpectBox(Boxed("Action canceled\nDll action error"));
  Run(kLive);
  // The next notice is a real change and is followed.
  doc.At("MAP_PHASE_MPC").value = MapTable(2, 2, 0x5555);
  doc.At("MAP_PHASE_MPC").changeCount = 1;
  Notice("VALMPCCMD", "MAP_PHASE_MPC", kLive);
  EXPECT_EQ(Words("MAP_SECOND_2"), MapTable(2, 2, 0x5555));
}

}  // namespace
}  // namespace cmdtest

namespace cmdtest {
namespace {

// ---- PID maps of the loops. ----

using PidMapTest = CmdTest;

// Output 1 drives electric motor 1 (10250) and output 2 its asynchronous negative output (10254):
// the motor's PID maps take the configured inputs, and the default input of the asynchronous
// form where the words give none.
TEST_F(PidMapTest, TheMotorsMapsTakeTheConfiguredOrDefaultInputs) {
  CommandDocument d = ThreeOutputs();
  for (std::size_t i : {1u, 2u}) {
    d.outputs[i].familyMasks = {};
    d.outputs[i].modeMask = 0x8000;
  }
  d.outputs[1].familyMasks[3] = 1u << 10;
  d.outputs[1].twin = 2;
  d.outputs[1].config = Config(10250, 0x8000, 250);
  d.outputs[1].config[8] = 0x0099, d.outputs[1].config[9] = 0x0002;
  d.outputs[1].config[14] = 0x0099, d.outputs[1].config[15] = 0x0002;
  d.outputs[2].familyMasks[3] = 1u << 14;
  d.outputs[2].twin = 1;
  d.outputs[2].config = Config(10254, 0x8000, 250);
  devhost::Document& doc = Install(d);
  doc.Add({.name = "POS_INPUT", .id = 0x00020099, .kind = 0, .value = int32_t(0)});
  doc.Add({.name = "POS_ELMOT_0", .id = 0x000200A0, .kind = 0, .value = int32_t(0)});
  doc.Add({.name = "DIF_ELMOT_0", .id = 0x000200A1, .kind = 0, .value = int32_t(0)});
  for (const char* map : {"MAP_ELMOT_CONS_0", "MAP_ELMOT_DERI_0", "MAP_ELMOT_INTC_0"})
    doc.Add({.name = map, .id = 0x000300A0 + int32_t(map[10]), .kind = 2, .value = MapTable(2, 2, 0)});
  doc.At("MAP_ELMOT_DERI_0").verticalInput = 0x00020099;
  Run();
  EXPECT_EQ(doc.At("MAP_ELMOT_CONS_0").verticalInput, 0x00020099);
  EXPECT_EQ(doc.At("MAP_ELMOT_CONS_0").horizontalInput, -1);
  EXPECT_EQ(doc.At("MAP_ELMOT_DERI_0").horizontalInput, 0x000200A0);  // POS_ELMOT_0
  EXPECT_EQ(doc.At("MAP_ELMOT_DERI_0").verticalInput, 0x00020099);    // left alone
  EXPECT_EQ(doc.At("MAP_ELMOT_INTC_0").horizontalInput, 0x00020099);
  // The asynchronous output puts the motor's duty cells in half-scale.
  EXPECT_EQ(plugin->Format("EL0RCOCMD", 1, 0, 0x4000, 0), "+0.00000");
  EXPECT_EQ(plugin->Format("EL1RCOCMD", 1, 0, 0x4000, 0), "0.500000");
}

// ---- Sensor kinds of the condition script. ----

struct SensorCase {
  const char* name;
  std::string script;
  bool holds;
};

class SensorConditionTest : public ConditionTest, public testing::WithParamInterface<SensorCase> {};

// The installed sensor table holds one input, id 0x00030050, of type code 0x0210.
TEST_P(SensorConditionTest, AnInputsKindBitsDecide) {
  const SensorCase& c = GetParam();
  CommandDocument d = ScriptDocument(8198);
  devhost::Document& doc = InstallScript(d);
  doc.At(kScript).value = c.script;
  Run();
  EXPECT_EQ(host.settings.functions["F1"].enabled, c.holds ? 1 : 0);
}

const std::string kInputKey = std::to_string(0x00030050);
const std::string kKindBit = std::to_string(fw::SensorKindBit(0x0210));
const std::string kOtherBits = std::to_string(~fw::SensorKindBit(0x0210) & 0x7FFFFFFF);

INSTANTIATE_TEST_SUITE_P(
    Scripts, SensorConditionTest,
    testing::Values(SensorCase{"number_only", "CN0=8198\nFNC=F1", true},
                    SensorCase{"number_absent", "CN0=8199\nFNC=F1", false},
                    SensorCase{"kind_of_the_input", "CN0=8198\nCN4=" + kInputKey + "\nCN5=" + kKindBit + "\nFNC=F1", true},
                    SensorCase{"other_kind", "CN0=8198\nCN4=" + kInputKey + "\nCN5=" + kOtherBits + "\nFNC=F1", false},
                    SensorCase{"unknown_input_has_every_kind", "CN0=8198\nCN4=12345\nCN5=1\nFNC=F1", true},
                    SensorCase{"excluded_number", "CN0=8198\nCNC=4097\nFNC=F1", false},
                    SensorCase{"second_clause", "CN0=8199\nCN6=16384\nCN9=8198\nFNC=F1", true},
                    SensorCase{"both_clauses_test", "CN0=8198\nCNG=" + kInputKey + "\nCNH=" + kOtherBits + "\nFNC=F1", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cmdtest
