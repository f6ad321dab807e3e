// RUN, SAV and CLS through the exports: a document's outputs loaded, listed for the importation
// watch, marked and reported; the save of a faulty one refused; refused RUNs.
#include <gtest/gtest.h>

#include <functional>

#include "cmd_fixture.h"
#include "fw/host_api.h"

namespace cmdtest {
namespace {

using RunTest = CmdTest;

TEST_F(RunTest, ValidOutputsAreListedClearedAndMayBeSaved) {
  CommandDocument d = ThreeOutputs();
  Install(d);
  for (const auto& o : d.outputs) Doc().At(o.configName).errorMark = true;
  Run();

  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 8192, 16384}));
  for (const auto& o : d.outputs) {
    EXPECT_EQ(MarksSent(o.configName), (std::vector<int32_t>{0})) << o.configName;
    EXPECT_FALSE(Doc().At(o.configName).errorMark) << o.configName;
  }
  EXPECT_TRUE(ReportExists());
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.EndActions().empty());

  EXPECT_FALSE(Save());
  EXPECT_TRUE(host.CallsOf(fw::ACT_VETO_SAVE).empty());
  EXPECT_FALSE(ReportShown());
}

TEST_F(RunTest, AConfigurationOfAnotherSizeIsUnknownAndVetoesTheSave) {
  CommandDocument d = ThreeOutputs();
  d.outputs[1].config.push_back(0);
  d.outputs[1].config[0] = 42;
  Install(d);
  Run();

  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), ItemRows(d, 1, {kConfigNotKnown}));
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 1, 16384}));
  EXPECT_EQ(MarksSent("CFG_AUX_1"), (std::vector<int32_t>{1}));
  EXPECT_TRUE(Doc().At("CFG_AUX_1").errorMark);

  EXPECT_TRUE(Save());
  auto vetoes = host.CallsOf(fw::ACT_VETO_SAVE);
  ASSERT_EQ(vetoes.size(), 1u);
  EXPECT_EQ(vetoes[0].sent.kind, -1);
  EXPECT_EQ(vetoes[0].sent.Int(), -3);

  // The closed document keeps refusing its save.
  Close();
  EXPECT_FALSE(ReportExists());
  EXPECT_TRUE(Save());
  EXPECT_EQ(Doc().vetoes, (std::vector<int32_t>{-3, -3}));
}

TEST_F(RunTest, ADocumentClosedWithoutFindingsMayBeSaved) {
  Install(ThreeOutputs());
  Run();
  Close();
  EXPECT_FALSE(Save());
  // After CLS the document loads again.
  host.ClearLog();
  Run();
  // The check ran again: one command list table written (the descriptions are written too).
  std::size_t listWrites = 0;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA)) listWrites += c.name == kListTable ? 1 : 0;
  EXPECT_EQ(listWrites, 1u);
}

TEST_F(RunTest, ARunWhileLoadedDoesNothing) {
  Install(ThreeOutputs());
  Loaded();
  Run();
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(RunTest, OneOutputLoads) {
  CommandDocument d = ThreeOutputs();
  d.outputs.resize(1);
  ASSERT_EQ(d.DescriptorWords().size(), 26u);
  Install(d);
  Run();
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097}));
  EXPECT_FALSE(Save());
}

// A document RUN refuses: the change made to the consistent document, before and after it is
// installed.
struct RefusalCase {
  const char* what;
  std::function<void(CommandDocument&)> change;
  std::function<void(devhost::Host&, devhost::Document&)> after = {};
};

// The descriptor of one output with a word less or more, its size word kept true.
std::vector<int32_t> ResizedDescriptor(int delta) {
  CommandDocument one = ThreeOutputs();
  one.outputs.resize(1);
  std::vector<int32_t> w = one.DescriptorWords();
  if (delta < 0) w.pop_back();
  if (delta > 0) w.push_back(0);
  w[0] = int32_t(w.size() * 4);
  return w;
}

class RunRefusalTest : public CmdTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RunRefusalTest, ShowsTheMajorErrorOnceEndsTheRunAndVetoesLaterSaves) {
  CommandDocument d = ThreeOutputs();
  GetParam().change(d);
  Install(d);
  if (GetParam().after) GetParam().after(host, Doc());
  ExpectBox(Boxed(kMajorError));
  Run();

  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Boxed(kMajorError)}));
  ASSERT_EQ(host.EndActions().size(), 1u);
  EXPECT_EQ(host.EndActions()[0].handle, 1);
  EXPECT_EQ(host.EndActions()[0].key, kRunKey);
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_FALSE(ReportExists());

  EXPECT_TRUE(Save());
  EXPECT_EQ(Doc().vetoes, (std::vector<int32_t>{-3}));
  EXPECT_TRUE(ReportShown());
  std::vector<std::string> rows = Lines(kMajorError);
  rows.push_back("");
  EXPECT_EQ(ReportRows(), rows);
}

const std::vector<RefusalCase> kRefusalCases = {
    RefusalCase{"descriptor_of_25_words",
                [](CommandDocument& d) { d.descriptorOverride = ResizedDescriptor(-1); }},
    RefusalCase{"descriptor_of_27_words",
                [](CommandDocument& d) { d.descriptorOverride = ResizedDescriptor(1); }},
    RefusalCase{"descriptor_of_10_words",
                [](CommandDocument& d) {
                  d.descriptorOverride = d.DescriptorWords();
                  d.descriptorOverride.resize(10);
                  d.descriptorOverride[0] = 40;
                }},
    RefusalCase{"twin_without_its_return",
                [](CommandDocument& d) {
                  d.outputs[0].twin = 1;
                  d.outputs[1].twin = 0xFFFF;
                }},
    RefusalCase{"twin_answered_by_a_twin_of_itself",
                [](CommandDocument& d) {
                  d.outputs[0].twin = 1;
                  d.outputs[1].twin = 1;
                }},
    RefusalCase{"twin_family_without_twin", [](CommandDocument& d) { d.outputs[1].familyMasks[3] = 0x1; }},
    RefusalCase{"twin_index_past_the_outputs", [](CommandDocument& d) { d.outputs[2].twin = 3; }},
    RefusalCase{"mode_mask_with_both_push_pull_bits",
                [](CommandDocument& d) { d.outputs[0].modeMask = 0x8800; }},
    RefusalCase{"family_mask_above_its_numbers",
                [](CommandDocument& d) { d.outputs[0].familyMasks[0] = 0x10; }},
    RefusalCase{"list_mask_missing", [](CommandDocument&) {},
                [](devhost::Host& h, devhost::Document&) { h.settings.userValues.erase("VALUSER_LSTPID"); }},
    RefusalCase{"list_mask_zero", [](CommandDocument&) {},
                [](devhost::Host& h, devhost::Document&) { h.settings.userValues["VALUSER_LSTSEL"] = 0; }},
    RefusalCase{"configuration_id_unknown", [](CommandDocument&) {},
                [](devhost::Host&, devhost::Document& doc) { doc.At("CFG_AUX_2").id = kUnknownId; }},
    RefusalCase{"text_id_unknown", [](CommandDocument&) {},
                [](devhost::Host&, devhost::Document& doc) { doc.At("TXT_AUX_0").id = kUnknownId; }},
    RefusalCase{"list_table_id_unknown", [](CommandDocument& d) { d.listTableId = kUnknownId; }},
    RefusalCase{"variable_without_its_map",
                [](CommandDocument& d) { d.outputs[1].pilotVarId = kSensorTableId; }},
    RefusalCase{"map_id_unknown",
                [](CommandDocument& d) {
                  d.outputs[1].pilotMapId = kUnknownId;
                  d.outputs[1].pilotVarId = kSensorTableId;
                }},
    RefusalCase{"phase_map_missing", [](CommandDocument& d) { d.outputs[2].familyMasks[6] = 0x3; }},
    RefusalCase{"script_rejected", [](CommandDocument& d) { d.scriptId = kScriptId; },
                [](devhost::Host&, devhost::Document& doc) {
                  doc.Add({.name = kScript, .id = kScriptId, .value = std::string("FNC=A")});
                }},
};

INSTANTIATE_TEST_SUITE_P(Causes, RunRefusalTest, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RunTest, AnUnreadableSensorTableShowsItsHostErrorFirst) {
  Install(ThreeOutputs());
  Doc().At(kSensorTable).value = devhost::Words{12, 1, 2};  // word 0 lies
  ExpectBox(Boxed("Action canceled\nTolmira internal error"));
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(BoxTexts().size(), 2u);
}

// Without edit access the map and variable ids of the records are not looked at. A negative
// level is no level at all, not the highest right.
class NoEditAccessTest : public RunTest, public testing::WithParamInterface<int32_t> {};

TEST_P(NoEditAccessTest, MapsAreIgnoredWithoutEditAccess) {
  CommandDocument d = ThreeOutputs();
  d.outputs[1].pilotMapId = kUnknownId;
  d.outputs[1].pilotVarId = kUnknownId;
  d.outputs[2].familyMasks[6] = 0x3;  // 16385 allowed, no MAP_PHASE_MPC
  Install(d);
  Doc().accessLevel = GetParam();
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 8192, 16384}));
}

INSTANTIATE_TEST_SUITE_P(Levels, NoEditAccessTest, testing::Values(6, -1));

TEST_F(RunTest, MapsAndThePhaseMapResolveWithEditAccess) {
  CommandDocument d = ThreeOutputs();
  d.outputs[1].pilotMapId = kSensorTableId;
  d.outputs[1].pilotVarId = kListTableId;
  d.outputs[2].familyMasks[6] = 0x3;
  Install(d);
  Doc().Add({.name = "MAP_PHASE_MPC", .id = 0x00030001, .kind = 2, .value = devhost::Words{2}});
  Doc().accessLevel = 5;
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 8192, 16384}));
}

TEST_F(RunTest, WithoutEditAccessThePumpsPhaseMapIsNeverAskedFor) {
  CommandDocument d = ThreeOutputs();
  d.outputs[2].familyMasks[6] = 0x3;
  d.outputs[2].config = Config(16385, 0, 4);  // the main pump, and no MAP_PHASE_MPC
  WithMaps(d.outputs[2], 2);
  Install(d);
  Doc().accessLevel = 6;
  Run();
  Doc().At("CFG_AUX_2").changeCount = 1;
  Verb("VAL", "CFG_AUX_2");
  EXPECT_FALSE(Save());
  EXPECT_TRUE(BoxTexts().empty());
  for (const auto& c : host.Calls()) EXPECT_NE(c.name, "MAP_PHASE_MPC") << "code " << c.code;
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 8192, 16385}));
}

TEST_F(RunTest, CloseBringsTheDocumentInLineWithItsCheck) {
  CommandDocument d = ThreeOutputs();
  WithMaps(d.outputs[1], 1);
  Install(d);
  Loaded();
  Close();
  // The check of the close writes the descriptions and sets the maps as every check does.
  std::vector<std::string> written;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA)) written.push_back(c.name);
  EXPECT_EQ(written, (std::vector<std::string>{kListTable, "TXT_AUX_0", "TXT_AUX_1", "TXT_AUX_2"}));
  std::vector<std::string> maps;
  for (const auto& c : host.CallsOf(fw::ACT_SET_MAP_VINPUT)) maps.push_back(c.name);
  EXPECT_EQ(maps, (std::vector<std::string>{"MAP_PILOT_1", "MAP_SECOND_1"}));
  EXPECT_FALSE(Save());
}

TEST_F(RunTest, AScriptThatParsesLoads) {
  CommandDocument d = ThreeOutputs();
  d.scriptId = kScriptId;
  Install(d);
  Doc().Add({.name = kScript, .id = kScriptId, .value = std::string("CN0=8192\nDAT=CFG_AUX_1\n")});
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 8192, 16384}));
}

TEST_F(RunTest, TwinsNamingEachOtherLoad) {
  CommandDocument d = ThreeOutputs();
  d.outputs[0].twin = 1;
  d.outputs[1].twin = 0;
  Install(d);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 8192, 16384}));
}

// The host closes the document while the host error box of RUN's check is up: the close checks
// and lists it again, and RUN's own check then stops on what the close freed.
TEST_F(RunTest, ADocumentClosedWhileItsCheckShowsABoxIsLeftAsTheCloseLeftIt) {
  CommandDocument d = ThreeOutputs();
  Install(d);
  devhost::Fault f;
  f.code = fw::ACT_DATA_FLAGS;
  f.name = "CFG_AUX_0";
  f.result = 3;
  f.once = true;
  host.Inject(f);
  plat::ui::test::Script::Instance().Box(Boxed("Action canceled\nDll action error"), plat::ui::IDOK,
                                         [&] { Close(); });
  Run();
  // Only the close's own check wrote: the list table and the descriptions it brings in line; the
  // interrupted check wrote nothing after it.
  std::vector<std::string> written;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA)) written.push_back(c.name);
  EXPECT_EQ(written, (std::vector<std::string>{kListTable, "TXT_AUX_0", "TXT_AUX_1", "TXT_AUX_2"}));
  EXPECT_EQ(ListTable(), ExpectedList(d, {4097, 8192, 16384}));
  EXPECT_FALSE(ReportExists());
  EXPECT_FALSE(Save());
}

TEST_F(RunTest, DisconnectionAndTicksDoNothing) {
  EXPECT_NE(plugin->Symbol("DECSETCMD"), nullptr);
  EXPECT_NE(plugin->Symbol("TIMSETCMD"), nullptr);
  Install(ThreeOutputs(), 9);
  Doc(9).link = 1;
  Loaded(9);
  Verb("DEC", "any", 9);
  Verb("TIM", "", 9);
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(RunTest, VerbsForAHandleWithoutSessionDoNothing) {
  Install(ThreeOutputs());
  for (const char* verb : {"CLS", "SAV", "VAL", "MOT", "RST"}) Verb(verb, kRunKey);
  Verb("CLS", kRunKey, 1024);
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace cmdtest
