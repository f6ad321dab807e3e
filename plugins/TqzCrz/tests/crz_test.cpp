// The cruise control through its exports: what differs from the speed limiter it shares its design
// with: its descriptor, its four inputs, its table of one map, its action, texts and dialogs.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "plat/text.h"
#include "speed_fixture.h"

namespace speedtest {
namespace {

using plat::ui::test::Script;

constexpr const char* kCruiseAgain = "Configure again the Cruise control";
constexpr const char* kTitle = "Cruise control configuration ECU-1";

class CrzTest : public SpeedTest {
 protected:
  CrzTest() : SpeedTest(Crz()) {}
};

TEST_F(CrzTest, TheHandshakeAnswersVersionOnePointZeroAndRegisters) {
  const devhost::HandshakeAnswer a = plugin->Handshake("TQZCRZ100");
  EXPECT_EQ(a.version, 0x00010000);
  ASSERT_EQ(host.Registrations().size(), 1u);
  EXPECT_EQ(host.Registrations()[0].first, "TQZCRZ");
}

TEST_F(CrzTest, AGoodRunAppliesTheMapsInputsAndSwitchesOn) {
  devhost::Document& doc = Write(Draft());
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(MarksSent(ConfigName(v)), std::vector<int32_t>{0});
  EXPECT_EQ(MapInputs(doc), (std::vector<int32_t>{kSpeedVar.id, kRpmVar.id}));
  EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, 1));
  EXPECT_EQ(ActionSwitches(), std::vector<int32_t>{1});
  EXPECT_EQ(Requested(), std::vector<std::string>{kRequestedDatum});
  EXPECT_FALSE(Save());
}

class CrzRunFailureTest : public CrzTest, public ::testing::WithParamInterface<RunFailure> {};

TEST_P(CrzRunFailureTest, ShowsTheMajorErrorAndRefusesTheSave) {
  SpeedDocument draft = Draft();
  GetParam().change(draft);
  Write(draft);
  Script::Instance().AllowBoxes();
  Run();
  Script::Instance().AllowBoxes(false);
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().back(),
            Boxed("MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of "
                  "cruise control configuration aborted.\nContact Velqor"));
  EXPECT_EQ(EndKeys(), Keys{RunKey(v)});
  EXPECT_TRUE(Save());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CrzRunFailureTest,
    ::testing::Values(
        RunFailure{"TwelveWords", [](SpeedDocument& d) { d.descriptor.resize(12, 0x00020005); d.descriptor[0] = 48; }},
        RunFailure{"BrakePedalMissing", [](SpeedDocument& d) { d.missingInputs = {"POS_BREAKPED_0"}; }},
        RunFailure{"DecreaseMissing", [](SpeedDocument& d) { d.missingInputs = {"CRUIZE_DEC_0"}; }},
        RunFailure{"ActionUnknown", [](SpeedDocument& d) { d.actionKnown = false; }},
        RunFailure{"MapUnknown", [](SpeedDocument& d) { d.descriptor[7] = 0x00039999; }}),
    [](const auto& info) { return std::string(info.param.what); });

struct CheckCase {
  const char* what;
  void (*change)(SpeedDocument&);
  Rows rows;
  bool inputsApplied;
  int32_t namesOn;
  int32_t actionOn;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class CrzCheckTest : public CrzTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CrzCheckTest, ReportsAppliesAndSwitches) {
  const CheckCase& c = GetParam();
  SpeedDocument draft = Draft();
  c.change(draft);
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(Save(), !c.rows.empty());
  const std::vector<int32_t> applied{kSpeedVar.id, kRpmVar.id}, none{-1, -1};
  EXPECT_EQ(MapInputs(doc), c.inputsApplied ? applied : none);
  EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, c.namesOn));
  EXPECT_EQ(ActionSwitches(), std::vector<int32_t>{c.actionOn});
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CrzCheckTest,
    ::testing::Values(
        CheckCase{"Valid", [](SpeedDocument&) {}, {}, true, 1, 1},
        // Three of the four inputs: the scale input of no scale category is not even checked.
        CheckCase{"ThreeInputs",
                  [](SpeedDocument& d) {
                    d.inputs.pop_back();
                    d.config[4] = Low(kPidVar.id);
                    d.config[5] = High(kPidVar.id);
                  },
                  {}, false, 0, 0},
        CheckCase{"ThreeInputsSignatureWrong", [](SpeedDocument& d) { d.inputs[1].type = kNotUsed; d.config[3] = 6; },
                  Finding(kSignature, kCruiseAgain), false, 0, 1},
        CheckCase{"ThreeInputsEightWords",
                  [](SpeedDocument& d) { d.inputs[2].type = kNoKind; d.config.pop_back(); d.config[0] = 16; },
                  Finding("Cruise control configuration not known by the ECU", kCruiseAgain), false, 0, 0},
        CheckCase{"SignatureWrong", [](SpeedDocument& d) { d.config[3] = 6; }, Finding(kSignature, kCruiseAgain), false,
                  0, 1},
        CheckCase{"BothSources", [](SpeedDocument& d) { d.config[8] = 3; }, Finding(kSeveralSources, kSpeedAgain), false,
                  0, 1},
        CheckCase{"SourceNotMeasured", [](SpeedDocument& d) { d.config[8] = 2; }, Finding(kNotMeasured, kSpeedAgain),
                  false, 0, 1},
        CheckCase{"InputsOfNoScaleCategory",
                  [](SpeedDocument& d) {
                    d.config[4] = Low(kPidVar.id);
                    d.config[5] = High(kPidVar.id);
                    d.config[6] = Low(0x00059999);
                    d.config[7] = High(0x00059999);
                  },
                  {"Vertical scale variable of PID Integral reset map unknown",
                   "Horizontal scale variable of PID Integral reset map unknown"},
                  false, 1, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CrzTest, AnyKeyOpensTheIntegralResetMapOnItsWords) {
  Load(Draft(), kOffline);
  std::string title, shownV, shownH;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& d) {
                 title = plat::text::ToUtf8(d.GetText());
                 shownV = Selected(d, kVerticalCombo);
                 shownH = Selected(d, kHorizontalCombo);
               }),
               step::Pick(kHorizontalCombo, "NO DATA"), step::PressOK()});
  Call("DEB", "ANY_KEY", kOffline);
  EXPECT_EQ(title, kTitle);
  EXPECT_EQ(shownV, "Vehicle speed");
  EXPECT_EQ(shownH, "Engine speed");
  devhost::Words expected = ValidTable(v);
  expected[6] = 0;
  expected[7] = 0xFFFF;
  EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{expected});
  EXPECT_EQ(EndKeys(), Keys{"ANY_KEY"});
}

TEST_F(CrzTest, BothDialogsRepairAWrongSignature) {
  SpeedDocument draft = Draft();
  draft.config[3] = 6;
  Load(draft, kOffline);
  OnMapDialog({step::PressOK()});
  Call("DEB", "K1", kOffline);
  EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{ValidTable(v)});

  host.ClearLog();
  std::string note;
  std::vector<int32_t> checks;
  OnSpeedDialog({step::Inspect([&](plat::ui::Wnd& d) {
                   note = devhost::ControlText(d, kSpeedNote);
                   for (int32_t id : {kNoSpeed, kNonDrivingSpeed, kDrivingSpeed}) checks.push_back(devhost::ButtonCheck(d, id));
                 }),
                 step::PressOK()});
  Call("SPD", "K2", kOffline);
  EXPECT_EQ(note, "To perform the Cruise control, the ECU needs to know how the cruise vehicle speed is measured, "
                  "either by the speed of the driving wheels or by the speed of the non-driving wheels.");
  // The check failed on the signature: the source starts as none.
  EXPECT_EQ(checks, (std::vector<int32_t>{1, 0, 0}));
  devhost::Words expected = ValidTable(v);
  expected[8] = 0;
  EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{expected});
}

TEST_F(CrzTest, ABusyRequestIsRefused) {
  Load(Draft());
  OnSpeedDialog({step::Host([&] {
                   ExpectBox(Boxed(kAnotherAction));
                   Call("DEB", "K_OTHER");
                 }),
                 step::PressCancel()});
  Call("SPD", kSpeedKey);
  EXPECT_EQ(EndKeys(), (Keys{"K_OTHER", kSpeedKey}));
}

}  // namespace
}  // namespace speedtest
