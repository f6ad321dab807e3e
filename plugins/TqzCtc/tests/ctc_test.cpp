// The traction control through its exports: what differs from the speed limiter it shares its
// design with: a check that needs neither the inputs nor the wheel word, the switches that follow
// them, the gear map's input, and a map scale action without a speed source.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "plat/text.h"
#include "speed_fixture.h"

namespace speedtest {
namespace {

using plat::ui::test::Script;

constexpr const char* kTractionAgain = "Configure again the traction control";
constexpr const char* kGearMap = "MAP_CTC_GEAR";
constexpr int32_t kGearPositionId = 0x00040001;

class CtcTest : public SpeedTest {
 protected:
  CtcTest() : SpeedTest(Ctc()) {}

  devhost::Words SensorsWith(std::vector<int32_t> ids) const {
    SpeedDocument d = Draft();
    d.inputs.clear();
    for (int32_t id : ids) d.inputs.push_back({id});
    return d.SensorWords();
  }
};

TEST_F(CtcTest, TheHandshakeAnswersVersionOnePointZeroAndRegisters) {
  const devhost::HandshakeAnswer a = plugin->Handshake("TQZCTC100");
  EXPECT_EQ(a.version, 0x00010000);
  ASSERT_EQ(host.Registrations().size(), 1u);
  EXPECT_EQ(host.Registrations()[0].first, "TQZCTC");
}

TEST_F(CtcTest, AGoodRunAppliesEverythingAndSwitchesOn) {
  devhost::Document& doc = Write(Draft());
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(MarksSent(ConfigName(v)), std::vector<int32_t>{0});
  EXPECT_EQ(MapInputs(doc), (std::vector<int32_t>{kSpeedVar.id, kRpmVar.id, -1, -1, -1, -1}));
  EXPECT_EQ(doc.At(kGearMap).horizontalInput, kGearPositionId);
  EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, 1));
  EXPECT_EQ(Requested(), std::vector<std::string>{kRequestedDatum});
  // No action of its own: the script's supervision is the only one looked up and switched.
  EXPECT_EQ(CallCount(fw::ACT_ACTION_ID), 1u);
  EXPECT_EQ(CallCount(fw::ACT_ENABLE_ACTION), CallCount(fw::ACT_ENABLE_ACTION, kScriptAction));
  EXPECT_FALSE(Save());
}

TEST_F(CtcTest, TheCheckPassesWhateverTheWheelWordAndSensors) {
  struct Case {
    const char* what;
    int32_t wheelWord;
    int32_t sensorsFlags;
  };
  uint32_t h = 0;
  for (const Case c : {Case{"WheelControlInactive", 0, devhost::kFlagsMarked},
                       Case{"UnknownBit", 0x8004, devhost::kFlagsMarked},
                       Case{"SensorsNotChecked", 0x8003, devhost::kFlagsPresent}}) {
    SCOPED_TRACE(c.what);
    SpeedDocument draft = Draft();
    draft.wheelWord = c.wheelWord;
    draft.sensorsFlags = c.sensorsFlags;
    devhost::Document& doc = Write(draft, ++h);
    Run(h);
    EXPECT_EQ(MarksSent(ConfigName(v)), std::vector<int32_t>{0});
    EXPECT_EQ(MapInputs(doc), (std::vector<int32_t>{kSpeedVar.id, kRpmVar.id, -1, -1, -1, -1}));
    EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, 0));
    EXPECT_FALSE(Save(h));
  }
}

TEST_F(CtcTest, WithoutANonDrivingSourceTheNamesAreOffAndNothingIsRequested) {
  SpeedDocument draft = Draft();
  draft.wheelWord = 0x8001;
  Write(draft);
  Run();
  EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, 0));
  EXPECT_TRUE(Requested().empty());
  host.ClearLog();
  Call("CON", "");
  EXPECT_TRUE(Requested().empty());
}

TEST_F(CtcTest, TheGearMapFollowsTheGearPositionOnlyWithThePushSwitch) {
  SpeedDocument draft = Draft();
  draft.inputs = {{0x00040001}, {0x00040003}};  // no push switch
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_EQ(doc.At(kGearMap).horizontalInput, -1);
  EXPECT_EQ(ScriptSwitches(), std::vector<int32_t>(5, 1));
  ChangeSensors(SensorsWith({0x00040002, 0x00040001}));
  EXPECT_EQ(doc.At(kGearMap).horizontalInput, kGearPositionId);
  // Without the traction switch the names go off; the check is not affected.
  EXPECT_EQ(ScriptSwitches(), (std::vector<int32_t>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(Save());
}

struct CheckCase {
  const char* what;
  void (*change)(SpeedDocument&);
  Rows rows;
  bool inputsApplied;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class CtcCheckTest : public CtcTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CtcCheckTest, ReportsAndApplies) {
  const CheckCase& c = GetParam();
  SpeedDocument draft = Draft();
  c.change(draft);
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(Save(), !c.rows.empty());
  EXPECT_EQ(MarksSent(ConfigName(v)), std::vector<int32_t>{c.rows.empty() ? 0 : 1});
  const std::vector<int32_t> applied{kSpeedVar.id, kRpmVar.id, -1, -1, -1, -1}, none(6, -1);
  EXPECT_EQ(MapInputs(doc), c.inputsApplied ? applied : none);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CtcCheckTest,
    ::testing::Values(
        CheckCase{"Valid", [](SpeedDocument&) {}, {}, true},
        CheckCase{"TwentyOneWords", [](SpeedDocument& d) { d.config.push_back(1); d.config[0] = 42; },
                  Finding("Traction control configuration not known by the ECU", kTractionAgain), false},
        CheckCase{"SignatureWrong", [](SpeedDocument& d) { d.config[7] = 18; }, Finding(kSignature, kTractionAgain),
                  false},
        // The scale inputs are checked whatever the inputs and the wheel word.
        CheckCase{"InputsOfNoScaleCategory",
                  [](SpeedDocument& d) {
                    d.inputs.clear();
                    d.wheelWord = 0;
                    for (std::size_t low : {8u, 14u, 18u}) {
                      d.config[low] = Low(kPidVar.id);
                      d.config[low + 1] = High(kPidVar.id);
                    }
                  },
                  {"Vertical scale variable of slip target map unknown",
                   "Horizontal scale variable of PID Integral reset map unknown",
                   "Horizonta scale variable of PID maximum RCO map unknown"},
                  false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CtcTest, ATableOfAnotherSizeIsNotEdited) {
  SpeedDocument draft = Draft();
  draft.config.push_back(1);
  draft.config[0] = 42;
  Load(draft);
  ExpectBox(Boxed(std::string(kConfigLabel) + "\n" + kFormatUnknown));
  Call("DEB", MapKey(v, 0));
  EXPECT_EQ(EndKeys(), Keys{MapKey(v, 0)});
}

TEST_F(CtcTest, EachKeyOpensItsMapTheGearMapNone) {
  Load(Draft(), kOffline);
  std::string title;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& d) { title = plat::text::ToUtf8(d.GetText()); }),
               step::Pick(kVerticalCombo, "Engine speed"), step::PressOK()});
  Call("DEB", MapKey(v, 2), kOffline);
  EXPECT_EQ(title, "Traction control configuration ECU-1");
  devhost::Words expected = ValidTable(v);
  expected[16] = Low(kRpmVar.id);
  expected[17] = High(kRpmVar.id);
  EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{expected});

  host.ClearLog();
  Call("DEB", std::string("x") + kGearMap, kOffline);
  EXPECT_EQ(EndKeys(), Keys{std::string("x") + kGearMap});
  EXPECT_TRUE(TablesWritten().empty());
}

TEST_F(CtcTest, DuringTheDialogTheSwitchesFollowAtOnceTheCheckWaits) {
  devhost::Document& doc = Load(Draft());
  std::vector<int32_t> switchesWhileOpen;
  int32_t gearInputWhileOpen = 0;
  Rows rowsWhileOpen;
  OnMapDialog({step::Host([&] {
                 ChangeWheels(0x8001);
                 ChangeSensors(SensorsWith({0x00040003}));
                 devhost::Words w = ValidTable(v);
                 w[7] = 18;
                 ChangeTable(w);
                 switchesWhileOpen = ScriptSwitches();
                 gearInputWhileOpen = doc.At(kGearMap).horizontalInput;
                 rowsWhileOpen = ReportRows();
               }),
               step::PressCancel()});
  Call("DEB", MapKey(v, 0));
  EXPECT_EQ(switchesWhileOpen, std::vector<int32_t>(10, 0));
  EXPECT_EQ(gearInputWhileOpen, -1);
  EXPECT_TRUE(rowsWhileOpen.empty());
  // The RST after the end of action runs the check of the changed table.
  EXPECT_EQ(ReportRows(), Finding(kSignature, kTractionAgain));
  EXPECT_TRUE(Save());
}

}  // namespace
}  // namespace speedtest
