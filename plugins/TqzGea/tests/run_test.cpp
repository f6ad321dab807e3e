// The plug-in as the host finds it, and RUN: the handshake, a document that loads with a right
// table, and every descriptor, user value or datum that makes the load fail.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "gea_fixture.h"

namespace geatest {
namespace {

TEST(GeaHandshakeTest, AnswersVersionOnePointOneAndTheHostLanguageAndRegisters) {
  devhost::Host host;
  devhost::Plugin* plugin = host.Load(devhost::PluginPath("TqzGea"));
  ASSERT_NE(plugin, nullptr) << host.LoadError();
  host.settings.language = 1033;

  devhost::HandshakeAnswer answer = plugin->Handshake("TQZGEA100");

  EXPECT_EQ(answer.kind, 8);
  EXPECT_EQ(answer.version, 0x00010001);
  EXPECT_EQ(answer.language, 1033);
  ASSERT_EQ(host.Registrations().size(), 1u);
  EXPECT_EQ(host.Registrations()[0].first, "TQZGEA");
  host.UnloadAll();
  devhost::ExpectClean(host);
}

// Every verb of the plug-in but RUN, by export name.
const char* const kVerbs[] = {"CLSSETGEA", "SAVSETGEA", "VALSETGEA", "SENSETGEA", "DEBSETGEA", "RSTSETGEA",
                              "FEMSETGEA", "ERRSETGEA", "NIVSETGEA", "TIMSETGEA", "DECSETGEA", "CONSETGEA",
                              "DEBECHGEA", "RSTECHGEA", "FEMECHGEA", "ERRECHGEA"};

class VerbWithoutSettingTest : public GeaTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VerbWithoutSettingTest, DoesNothingAboveTheLastHandleNorBeforeRun) {
  Write(GeaDocument());
  for (uint32_t handle : {1024u, 0xFFFFFFFFu, kLive}) plugin->Verb(GetParam(), handle, kRunKey);
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Verbs, VerbWithoutSettingTest, ::testing::ValuesIn(kVerbs));

TEST_F(GeaTest, ARightTableLoadsWithoutFindingAndEveryMapTakesItsStoredInputs) {
  devhost::Document& doc = Write(GeaDocument());
  doc.At(kGearbox).errorMark = true;
  Run();
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_EQ(MarksSent(kGearbox), std::vector<int32_t>{0});
  EXPECT_FALSE(doc.At(kGearbox).errorMark);
  for (std::size_t m = 0; m < 6; ++m) {
    const auto stored = StoredInputs(m);
    // Maps 1 and 2 keep the horizontal input the host gave them: the gear position.
    const int32_t horizontal = m < 2 ? kUnsetInput : stored.second;
    EXPECT_EQ(MapInputs(doc, m), std::make_pair(stored.first, horizontal)) << Map(m);
  }
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_FALSE(Save());
  EXPECT_EQ(host.VetoCount(), 0u);
}

// The report and the rows a person sees after a failed RUN.
TEST_F(GeaTest, AFailedRunIsAMajorErrorUntilTheNextRun) {
  GeaDocument draft;
  draft.descriptor.push_back(0);
  draft.descriptor[0] = 64;
  Write(draft);
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), devhost::Lines(kMajorError));
  EXPECT_EQ(host.Doc(kLive).vetoes, std::vector<int32_t>{-3});
  // A begin of action finds nothing loaded.
  ExpectBox(Boxed(kMajorError));
  Call("DEBSETGEA", kSetKey);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kRunKey, kSetKey}));
}

struct RunFailure {
  const char* what;
  void (*spoil)(GeaDocument&, devhost::Host&);
};

void PrintTo(const RunFailure& c, std::ostream* os) { *os << c.what; }

class RunFailureTest : public GeaTest, public ::testing::WithParamInterface<RunFailure> {};

TEST_P(RunFailureTest, ShowsTheMajorErrorAndEndsTheRunKey) {
  GeaDocument draft;
  GetParam().spoil(draft, host);
  devhost::Document& doc = Write(draft);
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_TRUE(Save());
  EXPECT_EQ(doc.vetoes, std::vector<int32_t>{-3});
  EXPECT_EQ(ReportRows(), devhost::Lines(kMajorError));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, RunFailureTest,
    ::testing::Values(
        RunFailure{"SixteenWords",
                   [](GeaDocument& d, devhost::Host&) {
                     d.descriptor.push_back(0);
                     d.descriptor[0] = 64;
                   }},
        RunFailure{"FourteenWords",
                   [](GeaDocument& d, devhost::Host&) {
                     d.descriptor.pop_back();
                     d.descriptor[0] = 56;
                   }},
        RunFailure{"NoSwitchTypeAllowed", [](GeaDocument& d, devhost::Host&) { d.descriptor[14] = 0; }},
        RunFailure{"SwitchTypesFour", [](GeaDocument& d, devhost::Host&) { d.descriptor[14] = 4; }},
        RunFailure{"SwitchTypesNegative", [](GeaDocument& d, devhost::Host&) { d.descriptor[14] = -1; }},
        RunFailure{"NoGearAllowed", [](GeaDocument& d, devhost::Host&) { d.descriptor[13] = 0; }},
        RunFailure{"NoPidList", [](GeaDocument& d, devhost::Host&) { d.userValues.erase("VALUSER_LSTPID"); }},
        RunFailure{"SelListZero", [](GeaDocument& d, devhost::Host&) { d.userValues["VALUSER_LSTSEL"] = 0; }},
        RunFailure{"UnknownMap", [](GeaDocument& d, devhost::Host&) { d.descriptor[12] = 0x00039999; }},
        RunFailure{"UnknownPotentiometer", [](GeaDocument& d, devhost::Host&) { d.descriptor[6] = 0x00029999; }},
        RunFailure{"UnknownInputsTable", [](GeaDocument& d, devhost::Host&) { d.descriptor[3] = 0x00019999; }},
        RunFailure{"UnparsableScript", [](GeaDocument& d, devhost::Host&) { d.script = "CN0=2\nBAD=1"; }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GeaTest, TheListMasksAreReadInTheirOrderAndOnlyTheSix) {
  Write(GeaDocument());
  Run();
  std::vector<std::string> names;
  for (const auto& c : host.CallsOf(fw::ACT_READ_USER_INT)) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTSZC",
                                             "VALUSER_LSTPIL", "VALUSER_LSTPID"}));
}

TEST_F(GeaTest, AnUnreadableGearboxTableFailsTheRunAfterItsHostErrorBox) {
  Write(GeaDocument());
  host.Inject(devhost::Failing(fw::ACT_READ_DATA, kGearbox));
  ExpectBox(Boxed(kDataError));
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
}

TEST_F(GeaTest, ASecondRunOfALoadedSettingDoesNothing) {
  Load(GeaDocument());
  Run();
  EXPECT_TRUE(host.Calls().empty());
}

// CLS drops the setting: the next SAV has nothing to judge, the next RUN loads again.
TEST_F(GeaTest, CloseDropsTheSettingAndTheReport) {
  GeaDocument draft;
  draft.gearbox = GearboxWords({});
  Load(draft);
  ASSERT_TRUE(ReportShown());
  Call("CLSSETGEA", kRunKey);
  EXPECT_FALSE(ReportShown());
  // A setting closed in error is a failed one: the save stays refused.
  EXPECT_TRUE(Save());
  host.ClearLog();
  Call("CLSSETGEA", "OTHER_KEY");
  EXPECT_TRUE(host.Calls().empty());
  Run();
  EXPECT_TRUE(ReportShown());
}

}  // namespace
}  // namespace geatest
