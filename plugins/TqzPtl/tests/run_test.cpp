// The handshake, a good RUN with everything it applies and asks for, the RUN failures with their
// box, end of action and refused save, and CLS.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "speed_fixture.h"

namespace speedtest {
namespace {

using plat::ui::test::Script;

class PtlRunTest : public SpeedTest {
 protected:
  PtlRunTest() : SpeedTest(Ptl()) {}
};

TEST_F(PtlRunTest, TheHandshakeAnswersVersionOnePointZeroAndRegisters) {
  const devhost::HandshakeAnswer a = plugin->Handshake("TQZPTL100");
  EXPECT_EQ(a.kind, 8);
  EXPECT_EQ(a.version, 0x00010000);
  ASSERT_EQ(host.Registrations().size(), 1u);
  EXPECT_EQ(host.Registrations()[0].first, "TQZPTL");
}

TEST_F(PtlRunTest, AGoodRunChecksAppliesSwitchesOnAndRequestsTheConditionData) {
  SpeedDocument draft = Draft();
  // Map 1's vertical input: a low word 0 is no input, whatever its high word.
  draft.config[InputWord(v, 2)] = 0;
  draft.config[InputWord(v, 2) + 1] = 0x1234;
  draft.config[InputWord(v, 5)] = Low(kSlipVar.id);
  draft.config[InputWord(v, 5) + 1] = High(kSlipVar.id);
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(MarksSent(ConfigName(v)), std::vector<int32_t>{0});
  EXPECT_FALSE(ReportShown());
  EXPECT_EQ(InputsSent(), (std::vector<int32_t>{kSpeedVar.id, kRpmVar.id, -1, -1, -1, kSlipVar.id}));
  EXPECT_EQ(MapInputs(doc), (std::vector<int32_t>{kSpeedVar.id, kRpmVar.id, -1, -1, -1, kSlipVar.id}));
  EXPECT_EQ(ScriptSwitches(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
  EXPECT_EQ(ActionSwitches(), std::vector<int32_t>{1});
  // Only the plain variable of a class the machine sends on request.
  EXPECT_EQ(Requested(), std::vector<std::string>{kRequestedDatum});
  EXPECT_FALSE(Save());
}

TEST_F(PtlRunTest, TheConnectionRequestsTheConditionDataUnlessWatchedOrOffline) {
  devhost::Document& doc = Load(Draft());
  Call("CON", "");
  EXPECT_EQ(Requested(), std::vector<std::string>{kRequestedDatum});
  host.ClearLog();
  doc.At(kRequestedDatum).watchB = 1;
  Call("CON", "");
  EXPECT_TRUE(Requested().empty());

  Load(Draft(), kOffline);
  Call("CON", "", kOffline);
  EXPECT_TRUE(Requested().empty());
}

TEST_F(PtlRunTest, ARunOfflineRequestsNothing) {
  Write(Draft(), kOffline);
  Run(kOffline);
  EXPECT_TRUE(Requested().empty());
  EXPECT_EQ(ScriptSwitches(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
}

TEST_F(PtlRunTest, WithoutScriptOnlyTheActionIsSwitched) {
  SpeedDocument draft = Draft();
  draft.script.reset();
  Write(draft);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(ScriptSwitches().empty());
  EXPECT_EQ(ActionSwitches(), std::vector<int32_t>{1});
  EXPECT_FALSE(Save());
}

class PtlRunFailureTest : public PtlRunTest, public ::testing::WithParamInterface<RunFailure> {};

TEST_P(PtlRunFailureTest, ShowsTheMajorErrorEndsTheRunAndRefusesTheSave) {
  SpeedDocument draft = Draft();
  GetParam().change(draft);
  Write(draft);
  Script::Instance().AllowBoxes();  // the host error box of a failed read comes first
  Run();
  Script::Instance().AllowBoxes(false);
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().back(), Boxed(MajorError()));
  EXPECT_EQ(EndKeys(), Keys{RunKey(v)});
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), devhost::Lines(MajorError()));
  // An edit of a setting that failed to load is refused with the same text.
  ExpectBox(Boxed(MajorError()));
  Call("DEB", MapKey(v, 0));
  EXPECT_EQ(EndKeys(), (Keys{RunKey(v), MapKey(v, 0)}));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PtlRunFailureTest,
    ::testing::Values(RunFailure{"ThirteenWords", [](SpeedDocument& d) { d.descriptor.push_back(0); d.descriptor[0] = 52; }},
                      RunFailure{"ElevenWords", [](SpeedDocument& d) { d.descriptor.pop_back(); d.descriptor[0] = 44; }},
                      RunFailure{"SizeWordWrong", [](SpeedDocument& d) { d.descriptor[0] = 44; }},
                      RunFailure{"PitLaneMissing", [](SpeedDocument& d) { d.missingInputs = {"PIT_LANE_0"}; }},
                      RunFailure{"ActionUnknown", [](SpeedDocument& d) { d.actionKnown = false; }},
                      RunFailure{"PidMaskZero", [](SpeedDocument& d) { d.userValues["VALUSER_LSTPID"] = 0; }},
                      RunFailure{"SelMaskMissing", [](SpeedDocument& d) { d.userValues.erase("VALUSER_LSTSEL"); }},
                      RunFailure{"SpareDatumUnknown", [](SpeedDocument& d) { d.descriptor[9] = 0x00029999; }},
                      RunFailure{"MapUnknown", [](SpeedDocument& d) { d.descriptor[10] = 0x00039999; }},
                      RunFailure{"ScriptNotParsed", [](SpeedDocument& d) { d.script = "CN0=1\nXYZ=2\n"; }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PtlRunTest, TheRMasksMayBeZero) {
  SpeedDocument draft = Draft();
  for (const char* name : {"VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC", "VALUSER_LSTRZC"})
    draft.userValues.erase(name);
  Write(draft);
  Run();
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_FALSE(Save());
}

TEST_F(PtlRunTest, CloseOfAFaultySettingKeepsItsSaveRefused) {
  SpeedDocument draft = Draft();
  draft.config[20] = 3;
  Load(draft);
  EXPECT_TRUE(Save());
  Call("CLS", RunKey(v));
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(Save());
  // A closed setting edits nothing.
  ExpectBox(Boxed(MajorError()));
  Call("SPD", kSpeedKey);
  EXPECT_EQ(EndKeys(), Keys{kSpeedKey});
}

}  // namespace
}  // namespace speedtest
