// The handshake, RUN with the configuration records it loads and refuses, the bus variables'
// title prefixes, and the edit requests the plug-in answers before it has a frame editor.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "xcan_fixture.h"

namespace xcantest {
namespace {

using Rows = std::vector<std::string>;

TEST_F(XcanTest, TheHandshakeRegistersTheModule) {
  const devhost::HandshakeAnswer answer = plugin->Handshake("TQZXCA100");
  EXPECT_EQ(answer.kind, 8);
  EXPECT_EQ(answer.version, 0x00010000);
  ASSERT_FALSE(host.Registrations().empty());
  EXPECT_EQ(host.Registrations().back().first, "TQZXCA");
}

struct RefusedRun {
  const char* what;
  std::function<void(XcanDocument&, devhost::Host&)> spoil;
  std::vector<std::string> hostErrors{};  // boxes before the major error
};

void PrintTo(const RefusedRun& c, std::ostream* os) { *os << c.what; }

devhost::Ints RecordOf(std::initializer_list<int32_t> words) {
  devhost::Ints r(words);
  r[0] = int32_t(r.size() * 4);
  return r;
}

class RefusedRunTest : public XcanTest, public ::testing::WithParamInterface<RefusedRun> {};

TEST_P(RefusedRunTest, FailsWithTheMajorErrorAndTheSaveIsVetoed) {
  XcanDocument draft;
  GetParam().spoil(draft, host);
  Write(draft);
  for (const auto& text : GetParam().hostErrors) ExpectBox(Boxed(text));
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_TRUE(host.CallsOf(fw::ACT_ENABLE_DATA).empty());
  plat::ui::test::Journal::Instance().Clear();
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), (Rows{"MAPFOLIO MAJOR ERROR", "This Mapfolio cannot be used and cannot be saved:",
                                "Homogeneity control of auxiliary X-CAN aborted.", "Contact Velqor", ""}));
  // A begin request of a setting that did not load ends at once.
  host.ClearLog();
  ExpectBox(Boxed(kMajorError));
  Begin("ACT_XCAN");
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"ACT_XCAN"});
}

INSTANTIATE_TEST_SUITE_P(
    Records, RefusedRunTest,
    ::testing::Values(
        RefusedRun{"six words", [](XcanDocument& d, devhost::Host&) {
                     d.record = RecordOf({0, kFramesId, kInitValuesId, 4, 0xFF00, 0});
                   }},
        RefusedRun{"seven words", [](XcanDocument& d, devhost::Host&) {
                     d.record = RecordOf({0, kFramesId, kInitValuesId, 4, 0xFF00, 0, 0x00021310});
                   }},
        RefusedRun{"no bus type allowed", [](XcanDocument& d, devhost::Host&) { d.busTypes = 0; }},
        RefusedRun{"a bus type outside the bus's", [](XcanDocument& d, devhost::Host&) { d.busTypes = 0x0080; }},
        RefusedRun{"a mask type of another bit", [](XcanDocument& d, devhost::Host&) { d.maskType = 0x1000; }},
        RefusedRun{"no information category", [](XcanDocument&, devhost::Host& h) {
                     h.settings.userValues["VALUSER_LSTINF"] = 0;
                   }},
        RefusedRun{"a variable named without an underscore",
                   [](XcanDocument& d, devhost::Host&) { d.pairs[1].name = "XCAN1F"; }},
        RefusedRun{"a second underscore before the number",
                   [](XcanDocument& d, devhost::Host&) { d.pairs[2].name = "XCAN_IN_0A"; }},
        RefusedRun{"a variable id without a name",
                   [](XcanDocument& d, devhost::Host&) {
                     d.record = d.Record();
                     (*d.record)[8] = 0x00029999;
                   }},
        RefusedRun{"a frame table that cannot be read",
                   [](XcanDocument& d, devhost::Host&) { d.frames = {12, 0, 0, 0, 0}; },
                   {"Action canceled\nTolmira internal error"}}));

TEST_F(XcanTest, ARecordOfOnePairWithEveryBusTypeAndWideIdentifiersLoads) {
  XcanDocument draft;
  draft.pairs.resize(1);
  draft.busTypes = 0xFF00;
  draft.maskType = 0x2000;
  draft.frames = {10, 0, 0x2000, 0, 0};
  Write(draft);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
}

TEST_F(XcanTest, EachTitleOfABusVariableGetsThePrefixOfItsHexadecimalNumber) {
  XcanDocument draft;
  draft.pairs[2].titles = {"Only one"};
  devhost::Document& doc = Loaded(draft);
  EXPECT_EQ(doc.At("XCAN_0A").titlePrefixes, (devhost::Names{"(XC11) ", "(XC11) "}));
  EXPECT_EQ(doc.At("XCAN_1F").titlePrefixes, (devhost::Names{"(XC32) ", "(XC32) "}));
  EXPECT_EQ(doc.At("XCAN_0").titlePrefixes, (devhost::Names{"(XC1) "}));
  EXPECT_TRUE(doc.At("XCAN_INIT_0A").titlePrefixes.empty());
}

TEST_F(XcanTest, AFailedTitleReadShowsItsErrorAndTheOtherVariablesAreStillLabelled) {
  Write({});
  host.Inject(Failing(fw::ACT_GET_TITLE_TEXTS, "XCAN_0A"));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Run();
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_TRUE(host.Doc(kLive).At("XCAN_0A").titlePrefixes.empty());
  EXPECT_EQ(host.Doc(kLive).At("XCAN_1F").titlePrefixes.size(), 2u);
}

TEST_F(XcanTest, ABeginBeforeTheTableIsCheckedIsRefusedAsNotReceived) {
  XcanDocument draft;
  draft.frameFlags = devhost::kFlagsPlain;  // a table the host does not check
  Loaded(draft);
  ExpectBox(Boxed(kNotReceived));
  Begin("ACT_XCAN");
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"ACT_XCAN"});
}

TEST_F(XcanTest, ABeginOnATableOfUnknownLayoutIsNotRefused) {
  XcanDocument draft;
  draft.frames = {10, 0, 0x2000, 0, 0};  // a mask type the record does not have
  Loaded(draft);
  // The editor opens on the empty table after announcing it.
  ExpectBox(std::string(build.editorTitle) +
            "\nAuxiliary X-CAN bus original configuration have been canceled due to some some irrecoverable "
            "configuration errors\nThe machine or other devices connected on the auxiliary CAN bus could not work "
            "as desired");
  CancelNextEditor();
  Begin("ACT_XCAN");
  EXPECT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"ACT_XCAN"});
}

TEST_F(XcanTest, ABusyBeginWithTheRunningKeyGetsTheBoxAloneAndWithAnotherKeyItsEnd) {
  host.settings.endActions = devhost::Delivery::Held;  // the action runs until its RST comes
  Loaded({});
  CancelNextEditor();
  Begin("ACT_XCAN");
  ASSERT_EQ(EndKeys(), std::vector<std::string>{"ACT_XCAN"});
  ExpectBox(Boxed(kAnotherAction));
  Begin("ACT_XCAN");
  ExpectBox(Boxed(kAnotherAction));
  Begin("ACT_OTHER");
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"ACT_XCAN", "ACT_OTHER"}));
}

TEST_F(XcanTest, CloseDropsTheSettingAndASaveAfterAFaultyCloseIsVetoed) {
  XcanDocument draft;
  draft.frames = {10, 0, 0x2000, 0, 0};
  Loaded(draft);
  Close();
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(Save());
  // A good table loads again on the next RUN.
  host.Doc(kLive).At(kFrames).value = devhost::Words{10, 0, 0, 0, 0};
  host.ClearLog();
  Run();
  EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace xcantest
