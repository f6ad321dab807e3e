// The edit actions through the exports: the received-state gate, the rev-counter dialog of CTO
// and what its OK writes and transmits, the end of the action after the last FEM or an ERR, RST
// during the dialog, and NOR's clamping of a pilot map.
#include <gtest/gtest.h>

#include <algorithm>

#include "cmd_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace cmdtest {
namespace {

using plat::ui::test::DialogMatch;
using plat::ui::test::Script;
namespace step = plat::ui::test;

constexpr int32_t kRevCounterDialog = 1011;
constexpr int32_t kPulseCombo = 1069;
constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nCommand table format unknown\nAction "
    "canceled";
constexpr const char* kNoRevCounter = "No rev-counter output is known by the ECU";
constexpr const char* kTwinForbids =
    "The command paired with the rev-counter output does not allow to set the configuration.\nYou have "
    "first to unpair the twin command";
constexpr const char* kCorrectFirst =
    "The configuration has first to be corrected before operating on the map\nAction canceled";
constexpr const char* kRevTitle = "RPM counter configuration ECU-1";
constexpr const char* kCtoKey = "CTO_CFG_AUX_2";

class EditTest : public CmdTest {
 protected:
  // Output 2 may carry the rev-counter: it offers Push-Pull imposed with Peak and Hold chosen.
  CommandDocument Document() {
    CommandDocument d = ThreeOutputs();
    d.outputs[2].modeMask = 0x4800;
    d.outputs[2].config[17] = 100, d.outputs[2].config[18] = 50, d.outputs[2].config[19] = 40;
    return d;
  }
  std::vector<std::string> Written() {
    std::vector<std::string> names;
    for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA)) names.push_back(c.name);
    return names;
  }
  void PickPulses(const std::string& text) {
    Script::Instance().OnDialog(DialogMatch::Template(kRevCounterDialog),
                                {step::Pick(kPulseCombo, text), step::PressOK()});
  }
};

// ---- The received-state gate. ----

struct GateCase {
  const char* name;
  const char* verb;
  const char* key;
  bool unknownFormat;  // else not received
};

class GateTest : public EditTest, public testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, AnOutputNotReceivedOrOfUnknownFormatRefusesBeforeAnyDialog) {
  host.settings.actions["DEB_TXT"].target = "TXT_AUX_0";
  Live(Document());
  if (GetParam().unknownFormat) {
    devhost::Words other = Config(8192, 0, 250);
    other.push_back(0);  // a layout of 21 words
    other[0] = 42;
    Doc(kLive).At("CFG_AUX_1").value = other;
    Doc(kLive).At("CFG_AUX_1").changeCount = 2;
  } else {
    Doc(kLive).At("CFG_AUX_1").flags = devhost::kFlagsPlain;  // no longer received
  }
  Verb("VAL", "CFG_AUX_1", kLive);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  ExpectBox(Boxed(std::string("Auxiliary output 2\n") + (GetParam().unknownFormat ? kFormatUnknown : kNotReceived)));
  Verb(GetParam().verb, GetParam().key, kLive);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{GetParam().key});
  EXPECT_TRUE(Written().empty());
}

INSTANTIATE_TEST_SUITE_P(Verbs, GateTest,
                         testing::Values(GateCase{"deb", "DEB", "DEB_TXT", false}, GateCase{"cto", "CTO", kCtoKey, false},
                                         GateCase{"deb_format", "DEB", "DEB_TXT", true},
                                         GateCase{"cto_format", "CTO", kCtoKey, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- CTO and the rev-counter dialog. ----

TEST_F(EditTest, TheComboOffersTheDefaultPulseRangeAndTheOutputsLabel) {
  Live(Document());
  std::vector<std::u16string> items;
  std::u16string group, note;
  Script::Instance().OnDialog(DialogMatch::Title(kRevTitle),
                              {step::Inspect([&](plat::ui::Wnd& w) {
                                 items = plat::ui::Combo(*w.Child(kPulseCombo)).Items();
                                 group = w.Child(1068)->GetText();
                                 note = w.Child(1072)->GetText();
                               }),
                               step::PressCancel()});
  Verb("CTO", kCtoKey, kLive);
  EXPECT_EQ(items, (std::vector<std::u16string>{u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08"}));
  EXPECT_EQ(group, u"Auxiliary output 3");
  EXPECT_TRUE(note.starts_with(u"This command is used to manage the rev-counter")) << plat::text::ToUtf8(note);
  EXPECT_TRUE(Written().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kCtoKey});
}

TEST_F(EditTest, OkWritesTheRevCounterAndEndsAfterItsTransmission) {
  Live(Document());
  PickPulses("03");
  Verb("CTO", kCtoKey, kLive);
  const devhost::Words w = Words("CFG_AUX_2");
  ASSERT_EQ(w.size(), 20u);
  EXPECT_EQ(w[6], 12289);
  EXPECT_EQ(w[16], 3);
  EXPECT_EQ(w[7], 0x0800);  // Push-Pull imposed kept, Peak and Hold chosen dropped
  EXPECT_EQ((devhost::Words{w[1], w[2], w[3], w[4], w[5]}), (devhost::Words{4, 7, 9, 11, 13}));
  EXPECT_EQ((devhost::Words{w[8], w[9], w[14], w[15]}), (devhost::Words{0, 0xFFFF, 0, 0xFFFF}));
  EXPECT_EQ((devhost::Words{w[17], w[18], w[19]}), (devhost::Words{0, 0, 0}));
  EXPECT_EQ(Written(), std::vector<std::string>{"CFG_AUX_2"});
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{"CFG_AUX_2"});
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kCtoKey});
}

TEST_F(EditTest, AnImposedPeakAndHoldKeepsItsWords) {
  CommandDocument d = Document();
  d.outputs[2].modeMask = 0x8400;
  Live(d);
  PickPulses("05");
  Verb("CTO", kCtoKey, kLive);
  const devhost::Words w = Words("CFG_AUX_2");
  ASSERT_EQ(w.size(), 20u);
  EXPECT_EQ(w[7], 0x8400);
  EXPECT_EQ((devhost::Words{w[16], w[17], w[18], w[19]}), (devhost::Words{5, 100, 50, 40}));
}

struct StoredPulseCase {
  const char* name;
  uint16_t stored;
  int32_t chosen;
};

class StoredPulseTest : public EditTest, public testing::WithParamInterface<StoredPulseCase> {};

TEST_P(StoredPulseTest, TheStoredCountIsClampedIntoTheRange) {
  CommandDocument d = Document();
  d.outputs[2].config[16] = GetParam().stored;
  Live(d);
  int32_t chosen = -1;
  Script::Instance().OnDialog(
      DialogMatch::Template(kRevCounterDialog),
      {step::Inspect([&](plat::ui::Wnd& w) { chosen = plat::ui::Combo(*w.Child(kPulseCombo)).GetCurSel(); }),
       step::PressCancel()});
  Verb("CTO", kCtoKey, kLive);
  EXPECT_EQ(chosen, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Counts, StoredPulseTest,
                         testing::Values(StoredPulseCase{"above", 12, 7}, StoredPulseCase{"zero", 0, 0},
                                         StoredPulseCase{"inside", 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, AnOfflineHandleWritesAndEndsAtOnce) {
  Install(Document());
  Loaded();
  PickPulses("02");
  Verb("CTO", kCtoKey);
  EXPECT_EQ(Written(), std::vector<std::string>{"CFG_AUX_2"});
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kCtoKey});
}

TEST_F(EditTest, AnUnchangedConfigurationIsNeitherWrittenNorSent) {
  CommandDocument d = Document();
  d.outputs[2].modeMask = 0;
  d.outputs[2].config = Config(12289, 0, 4);
  d.outputs[2].config[8] = 0, d.outputs[2].config[9] = 0xFFFF;
  d.outputs[2].config[10] = 0, d.outputs[2].config[11] = 0xFFFF;
  d.outputs[2].config[12] = 0, d.outputs[2].config[13] = 0xFFFF;
  d.outputs[2].config[14] = 0, d.outputs[2].config[15] = 0xFFFF;
  Live(d);
  PickPulses("04");
  Verb("CTO", kCtoKey, kLive);
  EXPECT_TRUE(Written().empty());
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kCtoKey});
}

TEST_F(EditTest, AStrayFemDuringTheNextDialogDoesNotEndIt) {
  CommandDocument d = Document();
  Live(d);
  Script::Instance().OnDialog(DialogMatch::Template(kRevCounterDialog), {step::PressOK()});
  Verb("CTO", kCtoKey, kLive);  // written and sent: the mask waits for its FEM
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  host.ClearLog();
  // Nothing changes in the next action: every output needs no transmission before its OK.
  Script::Instance().OnDialog(DialogMatch::Template(kRevCounterDialog),
                              {step::Host([&] {
                                 Verb("FEM", "CFG_AUX_0", kLive);
                                 EXPECT_TRUE(EndKeys().empty());
                               }),
                               step::PressCancel()});
  Verb("CTO", kCtoKey, kLive);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kCtoKey});
}

TEST_F(EditTest, AFailedWriteEndsTheActionOnceAndSendsNothing) {
  Live(Document());
  devhost::Fault fault;
  fault.code = fw::ACT_WRITE_DATA;
  fault.name = "CFG_AUX_2";
  fault.result = -3;
  host.Inject(fault);
  Script::Instance().AllowBoxes();
  PickPulses("03");
  Verb("CTO", kCtoKey, kLive);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kCtoKey});
}

struct RefusedKeyCase {
  const char* name;
  const char* key;
};

class RefusedKeyTest : public EditTest, public testing::WithParamInterface<RefusedKeyCase> {};

TEST_P(RefusedKeyTest, AKeyNamingNoConfigurationIsRefused) {
  Live(Document());
  ExpectBox(Boxed(kNoRevCounter));
  Verb("CTO", GetParam().key, kLive);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{GetParam().key});
}

INSTANTIATE_TEST_SUITE_P(Keys, RefusedKeyTest,
                         testing::Values(RefusedKeyCase{"no_underscore", "CTOCFG"},
                                         RefusedKeyCase{"unknown_datum", "CTO_CFG_NONE"},
                                         RefusedKeyCase{"not_a_configuration", "CTO_TXT_AUX_2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, AKeyMayHoldFurtherUnderscores) {
  CommandDocument d = Document();
  Live(d);
  std::u16string group;
  Script::Instance().OnDialog(DialogMatch::Template(kRevCounterDialog),
                              {step::Inspect([&](plat::ui::Wnd& w) { group = w.Child(1068)->GetText(); }),
                               step::PressCancel()});
  Verb("CTO", "X_CFG_AUX_1", kLive);
  EXPECT_EQ(group, u"Auxiliary output 2");
}

TEST_F(EditTest, ACheckedTwinOnATwinNumberForbidsTheRevCounter) {
  CommandDocument d = Document();
  d.outputs[1].familyMasks = {};
  d.outputs[1].familyMasks[1] = 0x1;  // 6144
  d.outputs[1].config = Config(6144);
  d.outputs[1].twin = 2;
  d.outputs[2].twin = 1;
  Live(d);
  ExpectBox(std::string(kRevTitle) + "\n" + kTwinForbids);
  Verb("CTO", kCtoKey, kLive);
  EXPECT_TRUE(Written().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kCtoKey});
}

// ---- Transmission errors, requests while the dialog is open, RST. ----

TEST_F(EditTest, AnErrBoxesAndEndsTheAction) {
  Live(Document());
  PickPulses("03");
  Verb("CTO", kCtoKey, kLive);
  ExpectBox(Boxed("Final transmission error\nTimeout\nAction aborted"));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(5, "Timeout")));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kCtoKey});
}

TEST_F(EditTest, FemOfAnotherDatumDoesNotEndTheAction) {
  Live(Document());
  PickPulses("03");
  Verb("CTO", kCtoKey, kLive);
  Verb("FEM", "CFG_AUX_0", kLive);  // not sent: already counted as needing nothing
  Verb("FEM", "TXT_AUX_2", kLive);
  EXPECT_TRUE(EndKeys().empty());
}

struct BusyCase {
  const char* name;
  const char* key;
  std::vector<std::string> ended;
};

class BusyTest : public EditTest, public testing::WithParamInterface<BusyCase> {};

TEST_P(BusyTest, ARequestDuringTheDialogIsRefused) {
  Live(Document());
  Script::Instance().OnDialog(DialogMatch::Template(kRevCounterDialog),
                              {step::Host([&] {
                                 ExpectBox(Boxed(kBusy));
                                 Verb("DEB", GetParam().key, kLive);
                                 EXPECT_EQ(EndKeys(), GetParam().ended);
                               }),
                               step::PressCancel()});
  Verb("CTO", kCtoKey, kLive);
}

INSTANTIATE_TEST_SUITE_P(Keys, BusyTest,
                         testing::Values(BusyCase{"other_key", "DEB_OTHER", {"DEB_OTHER"}},
                                         BusyCase{"same_key", kCtoKey, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, RstDuringTheDialogCancelsItAndRunsTheDeferredCheckOnce) {
  Live(Document());
  Script::Instance().OnDialog(DialogMatch::Template(kRevCounterDialog),
                              {step::Host([&] {
                                 Doc(kLive).At("CFG_AUX_0").value = Config(4096);
                                 Doc(kLive).At("CFG_AUX_0").changeCount = 2;
                                 Verb("VAL", "CFG_AUX_0", kLive);
                                 EXPECT_TRUE(Written().empty());  // the check waits for the end
                                 Verb("RST", kCtoKey, kLive);
                               })});
  Verb("CTO", kCtoKey, kLive);
  // The deferred check ran once (it writes the command list table); no configuration written.
  const std::vector<std::string> written = Written();
  EXPECT_EQ(std::count(written.begin(), written.end(), kListTable), 1);
  EXPECT_EQ(std::count_if(written.begin(), written.end(), [](const std::string& n) { return n.starts_with("CFG_"); }),
            0);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kCtoKey});
  // The action's bits are gone: a new action starts.
  host.ClearLog();
  PickPulses("03");
  Verb("CTO", kCtoKey, kLive);
  EXPECT_EQ(Written(), std::vector<std::string>{"CFG_AUX_2"});
}

// ---- NOR. ----

struct NormalizeCase {
  const char* name;
  std::size_t output;
  devhost::Words config;
  devhost::Words cells;  // of a 2 x 2 map
  devhost::Words expected;  // empty: the map is not written
};

class NormalizeTest : public EditTest, public testing::WithParamInterface<NormalizeCase> {};

TEST_P(NormalizeTest, ClampsThePilotMapToWhatItsFamilyCarries) {
  const NormalizeCase& c = GetParam();
  CommandDocument d = Document();
  WithMaps(d.outputs[c.output], c.output);
  d.outputs[c.output].config = c.config;
  const std::string map = "MAP_PILOT_" + std::to_string(c.output);
  host.settings.actions["NOR_MAP"].target = map;
  Live(d);
  devhost::Words table = MapTable(2, 2, 0);
  std::copy(c.cells.begin(), c.cells.end(), table.end() - 4);
  Doc(kLive).At(map).value = table;
  Verb("NOR", "NOR_MAP", kLive);
  if (c.expected.empty()) {
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(TransmittedNames().empty());
  } else {
    const devhost::Words written = Words(map);
    EXPECT_EQ(devhost::Words(written.end() - 4, written.end()), c.expected);
    EXPECT_EQ(Written(), std::vector<std::string>{map});
    EXPECT_EQ(TransmittedNames(), std::vector<std::string>{map});
  }
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"NOR_MAP"});
}

INSTANTIATE_TEST_SUITE_P(
    Families, NormalizeTest,
    testing::Values(NormalizeCase{"pwm", 1, Config(8192, 0, 250), {0x9000, 0xFFFF, 0x8000, 0x100},
                                  {0x8000, 0x8000, 0x8000, 0x100}},
                    NormalizeCase{"on_off", 0, Config(4097), {2, 1, 0, 0xFFFF}, {1, 1, 0, 1}},
                    NormalizeCase{"pwm_in_range", 1, Config(8192, 0, 250), {0, 0x8000, 1, 2}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, NorOnAnOutputWithFindingsIsRefused) {
  CommandDocument d = Document();
  WithMaps(d.outputs[1], 1);
  d.outputs[1].config[16] = 0;  // frequency below its limit
  host.settings.actions["NOR_MAP"].target = "MAP_PILOT_1";
  Live(d);
  ExpectBox(Boxed(std::string("Auxiliary output 2\n") + kCorrectFirst));
  Verb("NOR", "NOR_MAP", kLive);
  EXPECT_TRUE(Written().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"NOR_MAP"});
}

TEST_F(EditTest, NorLeavesAMapThatClaimsMoreCellsThanItHolds) {
  CommandDocument d = Document();
  WithMaps(d.outputs[1], 1);
  host.settings.actions["NOR_MAP"].target = "MAP_PILOT_1";
  Live(d);
  devhost::Words table = MapTable(2, 2, 0xFFFF);
  table[1] = 0xFFFF, table[2] = 0xFFFF;
  Doc(kLive).At("MAP_PILOT_1").value = table;
  Verb("NOR", "NOR_MAP", kLive);
  EXPECT_TRUE(Written().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"NOR_MAP"});
}

TEST_F(EditTest, NorOnAMapOfNoOutputJustEnds) {
  host.settings.actions["NOR_MAP"].target = "TXT_AUX_1";
  Live(Document());
  Verb("NOR", "NOR_MAP", kLive);
  EXPECT_TRUE(Written().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"NOR_MAP"});
}

}  // namespace
}  // namespace cmdtest
