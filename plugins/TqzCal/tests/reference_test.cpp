// The reference tunings: the modeless dialog of each, its angle arithmetic in hundredths of a
// degree, every change written and sent to a live machine, OK and Cancel, the fixed injection
// phase of the top-dead-centre tuning, and the host's reset that destroys the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cal_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace caltest {
namespace {

namespace step = plat::ui::test;
using step::SpinDirection;

constexpr const char* kTdc = "AVANCE_RPMH_0";
constexpr const char* kIntake = "AVANCE_RPHA_0";
constexpr const char* kExhaust = "AVANCE_RPHE_0";
constexpr const char* kFixedPhase = "FIXED_PHASE_0";
constexpr const char* kPmhKey = "ACT_SETPMH";
constexpr const char* kPhaKey = "ACT_SETPHA";
constexpr const char* kPheKey = "ACT_SETPHE";
constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";

class RefTest : public CalTest {
 protected:
  devhost::Document& Scene(int32_t start = 0x8000, bool fixedPhase = true, int32_t link = 0, uint32_t h = kLive) {
    devhost::Document& doc = Write(CalDocument(1), h);
    doc.link = link;
    doc.Add({.name = kTdc, .id = 0x00020010, .value = start});
    doc.Add({.name = kIntake, .id = 0x00020011, .value = start});
    doc.Add({.name = kExhaust, .id = 0x00020012, .value = start});
    if (fixedPhase) doc.Add({.name = kFixedPhase, .id = 0x00020013, .value = int32_t(0)});
    Loaded(h);
    return doc;
  }
  void Ref(const std::string& verb, const std::string& code, const std::string& key, uint32_t h = kLive) {
    plugin->Verb(verb + "SET" + code, h, key);
  }
  // The person acts in the open modeless dialog at the next idle point; what the host posted
  // meanwhile is then delivered.
  void Act(int32_t templateId, std::vector<step::Step> steps) {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(templateId), std::move(steps));
    step::Idle();
    host.DeliverPosted();
  }
  std::vector<int32_t> Written(const std::string& name) { return SentInts(fw::ACT_WRITE_DATA, name); }
  std::size_t Transmitted(const std::string& name) {
    const auto names = TransmittedNames();
    return std::size_t(std::count(names.begin(), names.end(), name));
  }
  std::string Text(int32_t templateId, int32_t id) {
    plat::ui::Wnd* w = step::Desktop::FindByTemplate(templateId);
    return w ? TextOf(*w, id) : "<no dialog>";
  }
};

TEST_F(RefTest, IntakeTuningOpensModelessWritesEachStepAndEndsAtOkUntilItsReset) {
  Scene();
  Ref("DEB", "PHA", kPhaKey);
  plat::ui::Wnd* d = step::Desktop::FindByTemplate(1012);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(devhost::WindowShown(d));
  EXPECT_EQ(plat::text::ToUtf8(d->GetText()), std::string("Intake camshaft phase mark tuning ") + kMachine);
  EXPECT_EQ(Text(1012, 1090), " 360");
  EXPECT_EQ(Text(1012, 1092), "00");
  EXPECT_TRUE(host.EndActions().empty());

  Act(1012, {step::Spin(1093, SpinDirection::Up)});
  EXPECT_EQ(Written(kIntake), std::vector<int32_t>{32777});
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kIntake});
  EXPECT_EQ(Text(1012, 1092), "10");
  // The end of that transmission does not end the tuning while the dialog is open.
  Ref("FEM", "PHA", kIntake);
  EXPECT_TRUE(host.EndActions().empty());

  Act(1012, {step::PressOK()});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kPhaKey});
  EXPECT_EQ(step::Desktop::FindByTemplate(1012), nullptr) << "the host's reset destroyed the dialog";
  // Another tuning starts without the busy box: the reset cleared both bits.
  Ref("DEB", "PHE", kPheKey);
  EXPECT_NE(step::Desktop::FindByTemplate(1013), nullptr);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(RefTest, TheResetDestroysTheDialogAndWithoutOneOnlyClearsTheBits) {
  Scene();
  host.settings.endActions = devhost::Delivery::Held;
  Ref("DEB", "PHA", kPhaKey);
  Act(1012, {step::PressOK()});
  EXPECT_NE(step::Desktop::FindByTemplate(1012), nullptr) << "the dialog stays until the reset";
  Ref("RST", "PHA", kPhaKey);
  EXPECT_EQ(step::Desktop::FindByTemplate(1012), nullptr);
  // A reset with the key of a tuning whose dialog was never created.
  ExpectBox(kNotReceived);
  host.Doc(kLive).At(kExhaust).flags = 0x20000000;
  Ref("DEB", "PHE", kPheKey);
  EXPECT_EQ(step::Desktop::FindByTemplate(1013), nullptr);
  Ref("RST", "PHE", kPheKey);
  Ref("DEB", "PHA", kPhaKey);
  EXPECT_NE(step::Desktop::FindByTemplate(1012), nullptr) << "no busy bit left";
}

struct AngleCase {
  int32_t startRaw;
  std::vector<step::Step> steps;
  std::string degree;
  std::string hundredths;
  std::vector<int32_t> written;
};

TEST_F(RefTest, AngleStepsWrapAroundTheCycle) {
  const int32_t raw71950 = 65490;  // 719.50 degrees
  const std::vector<AngleCase> cases{
      {raw71950, {step::Spin(1091, SpinDirection::Up)}, "   0", "00", {0}},
      {0, {step::Spin(1091, SpinDirection::Down)}, " 719", "00", {65444}},
      {0, {step::Spin(1093, SpinDirection::Down)}, " 719", "90", {65526}},
      {0x8000, {step::MoveTrack(1089, 720)}, "   0", "00", {0}},
      {0x8000, {step::MoveTrack(1089, 100)}, " 100", "00", {9102}},
      {0x8000, {step::Spin(1091, SpinDirection::Up), step::Spin(1091, SpinDirection::Down)}, " 360", "00",
       {32859, 32768}},
      // A repaint of the slider at the degree shown keeps the tuned fraction.
      {0x8000, {step::Spin(1093, SpinDirection::Up), step::MoveTrack(1089, 360)}, " 360", "10", {32777}},
      // Start values far beyond the cycle step from where they fall in it.
      {INT32_MIN, {step::Spin(1093, SpinDirection::Down)}, " 603", "40", {54924}},
      {INT32_MAX, {step::Spin(1093, SpinDirection::Up)}, " 116", "60", {10610}},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const AngleCase& c = cases[k];
    Scene(c.startRaw);
    Ref("DEB", "PHA", kPhaKey);
    Act(1012, c.steps);
    EXPECT_EQ(Text(1012, 1090), c.degree) << k;
    EXPECT_EQ(Text(1012, 1092), c.hundredths) << k;
    EXPECT_EQ(Written(kIntake), c.written) << k;
    Act(1012, {step::PressOK()});
  }
}

TEST_F(RefTest, TheSliderSpansTheCycleAndFollowsTheWholeDegreeOfTheSpins) {
  const auto slider = [](int32_t pos) {
    return step::Inspect([pos](plat::ui::Wnd& d) {
      plat::ui::Wnd* c = d.Child(1097);
      ASSERT_NE(c, nullptr);
      const plat::ui::TrackBar bar(*c);
      EXPECT_EQ(bar.GetRangeMin(), 0);
      EXPECT_EQ(bar.GetRangeMax(), 720);
      EXPECT_EQ(bar.GetTicFreq(), 10);
      EXPECT_EQ(bar.GetPos(), pos);
    });
  };
  Scene();
  Ref("DEB", "PHE", kPheKey);
  Act(1013, {slider(360), step::Spin(1099, SpinDirection::Up), slider(361), step::Spin(1101, SpinDirection::Down),
             slider(360), step::Spin(1101, SpinDirection::Up), slider(361), step::PressOK()});
  EXPECT_EQ(Written(kExhaust), (std::vector<int32_t>{32859, 32849, 32859}));
}

TEST_F(RefTest, CancelRestoresTheStartValueAndEndsWithItsTransmissionOrAtOnceOffline) {
  for (const int32_t link : {0, -1}) {
    Scene(0x8000, true, link);
    host.settings.endActions = devhost::Delivery::Held;
    Ref("DEB", "PMH", kPmhKey);
    host.ClearLog();
    const std::size_t before = Transmitted(kTdc);
    Act(1003, {step::Spin(1017, SpinDirection::Up), step::PressCancel()});
    EXPECT_EQ(Written(kTdc), (std::vector<int32_t>{32859, 0x8000})) << link;
    if (link == 0) {
      EXPECT_EQ(Transmitted(kTdc) - before, 2u);
      EXPECT_TRUE(host.EndActions().empty());
      Ref("FEM", "PMH", kTdc);
    } else {
      EXPECT_EQ(Transmitted(kTdc) - before, 0u);
    }
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kPmhKey}) << link;
    Ref("RST", "PMH", kPmhKey);
  }
}

TEST_F(RefTest, TheFixedPhaseIsSetFromItsSpinAndReleasedAtOkOrByTheReset) {
  Scene();
  host.settings.endActions = devhost::Delivery::Held;
  Ref("DEB", "PMH", kPmhKey);
  EXPECT_EQ(Written(kFixedPhase), std::vector<int32_t>{0});
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kFixedPhase});
  Act(1003, {step::Spin(1018, SpinDirection::Down)});
  EXPECT_EQ(Text(1003, 1023), "+  0");
  Act(1003, {step::Spin(1018, SpinDirection::Down)});
  EXPECT_EQ(Text(1003, 1023), "-  1");
  EXPECT_EQ(Written(kFixedPhase), (std::vector<int32_t>{0, 0x8000, 32676}));
  // The reset while the phase is fixed releases it first.
  Ref("RST", "PMH", kPmhKey);
  EXPECT_EQ(Written(kFixedPhase), (std::vector<int32_t>{0, 0x8000, 32676, 0}));
  EXPECT_EQ(step::Desktop::FindByTemplate(1003), nullptr);

  host.ClearLog();
  Ref("DEB", "PMH", kPmhKey);
  std::vector<step::Step> down{step::Spin(1018, SpinDirection::Up)};
  for (int k = 0; k < 360; ++k) down.push_back(step::Spin(1018, SpinDirection::Down));
  Act(1003, down);
  EXPECT_EQ(Text(1003, 1023), "-360");
  EXPECT_EQ(Written(kFixedPhase).back(), 1) << "0 degrees is sent as 1: 0 means no fixed phase";
  Act(1003, {step::PressOK()});
  EXPECT_EQ(Written(kFixedPhase).back(), 0);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kPmhKey});
}

TEST_F(RefTest, WithoutTheFixedPhaseDatumItsControlsAreDisabledAndNothingIsWritten) {
  for (const step::Step& end : {step::PressCancel(), step::PressOK()}) {
    Scene(0x8000, false);
    Ref("DEB", "PMH", kPmhKey);
    plat::ui::Wnd* d = step::Desktop::FindByTemplate(1003);
    ASSERT_NE(d, nullptr);
    for (int32_t id : {1121, 1122, 1018, 1023}) EXPECT_FALSE(devhost::ControlEnabled(*d, id)) << id;
    Act(1003, {end});
    EXPECT_TRUE(Written(kFixedPhase).empty());
    Ref("RST", "PMH", kPmhKey);
  }
}

TEST_F(RefTest, AfterOkTheFixedPhaseSpinStepsOnFromItsLastValueAndTheResetReleasesIt) {
  Scene();
  host.settings.endActions = devhost::Delivery::Held;
  Ref("DEB", "PMH", kPmhKey);
  Act(1003, {step::Spin(1018, SpinDirection::Up), step::PressOK()});
  EXPECT_EQ(Written(kFixedPhase), (std::vector<int32_t>{0, 0x8000, 0}));
  // The dialog waits for the host's reset; a use of the spin meanwhile fixes the phase again.
  Act(1003, {step::Spin(1018, SpinDirection::Down)});
  EXPECT_EQ(Text(1003, 1023), "-  1");
  EXPECT_EQ(Written(kFixedPhase), (std::vector<int32_t>{0, 0x8000, 0, 32676}));
  Ref("RST", "PMH", kPmhKey);
  EXPECT_EQ(Written(kFixedPhase), (std::vector<int32_t>{0, 0x8000, 0, 32676, 0}));
  EXPECT_EQ(step::Desktop::FindByTemplate(1003), nullptr);
  // Released at OK and not fixed again since: the reset writes nothing more.
  host.ClearLog();
  Ref("DEB", "PMH", kPmhKey);
  Act(1003, {step::Spin(1018, SpinDirection::Up), step::PressOK()});
  Ref("RST", "PMH", kPmhKey);
  EXPECT_EQ(Written(kFixedPhase), (std::vector<int32_t>{0, 0x8000, 0}));
}

struct LiveCase {
  const char* what;
  uint32_t handle;
  int32_t link;
  std::vector<std::string> transmitted;
};

TEST_F(RefTest, TheMarkIsSentToALiveMachineAndTheFixedPhaseOnEveryMachineHandle) {
  // The fixed phase at the start, a fraction step of the mark, the fixed phase's first use and
  // its release by the reset.
  const LiveCase cases[] = {
      {"a live machine", kLive, 0, {kFixedPhase, kTdc, kFixedPhase, kFixedPhase}},
      {"a machine handle without a link", kLive, -1, {kFixedPhase, kFixedPhase, kFixedPhase}},
      {"a document with a link", kOffline, 0, {}},
  };
  for (const LiveCase& c : cases) {
    Scene(0x8000, true, c.link, c.handle);
    host.settings.endActions = devhost::Delivery::Held;
    // Transmissions stay in the host's log from one case to the next.
    const std::size_t before = TransmittedNames().size();
    Ref("DEB", "PMH", kPmhKey, c.handle);
    Act(1003, {step::Spin(1019, SpinDirection::Up), step::Spin(1018, SpinDirection::Up)});
    Ref("RST", "PMH", kPmhKey, c.handle);
    EXPECT_EQ(Written(kTdc), std::vector<int32_t>{32777}) << c.what;
    EXPECT_EQ(Written(kFixedPhase), (std::vector<int32_t>{0, 0x8000, 0})) << c.what;
    const std::vector<std::string> sent = TransmittedNames();
    EXPECT_EQ(std::vector<std::string>(sent.begin() + std::ptrdiff_t(before), sent.end()), c.transmitted) << c.what;
    EXPECT_EQ(step::Desktop::FindByTemplate(1003), nullptr) << c.what;
  }
}

struct FailureCase {
  const char* what;
  int32_t code;
  int32_t failedRead;  // the host call that fails; 0: none
  std::vector<std::string> boxes;  // none: the tuning goes on
};

TEST_F(RefTest, ATransmissionErrorIsShownWithWhatCanBeReadAndEndsTheTuning) {
  const FailureCase cases[] = {
      {"code and text", 3, 0, {Boxed("Final transmission error\nLink lost\nAction aborted")}},
      // The failed read shows its own box first.
      {"a text that cannot be read", 3, fw::ACT_ERROR_TEXT,
       {Boxed("Action canceled\nDll data error"), Boxed("Final transmission error\nAction aborted")}},
      {"a code that cannot be read", 3, fw::ACT_ERROR_CODE, {Boxed("Action canceled\nDll data error")}},
      {"code 0", 0, 0, {}},
  };
  for (const FailureCase& c : cases) {
    Scene();
    Ref("DEB", "PHE", kPheKey);
    Act(1013, {step::Spin(1101, SpinDirection::Up)});
    if (c.failedRead != 0) host.Inject(Failing(c.failedRead, kExhaust, true));
    for (const std::string& box : c.boxes) ExpectBox(box);
    ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(c.code, "Link lost"))) << c.what;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.what;
    EXPECT_TRUE(AllBoxesAreErrors()) << c.what;
    if (c.boxes.empty()) {
      EXPECT_TRUE(host.EndActions().empty()) << c.what;
      EXPECT_NE(step::Desktop::FindByTemplate(1013), nullptr) << c.what;
      Act(1013, {step::PressOK()});
    }
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kPheKey}) << c.what;
    step::Journal::Instance().Clear();
  }
}

TEST_F(RefTest, CancelsRestoreEndsOnlyWithTheEndOfTheMarksOwnTransmission) {
  Scene();
  host.settings.endActions = devhost::Delivery::Held;
  Ref("DEB", "PHA", kPhaKey);
  Act(1012, {step::Spin(1091, SpinDirection::Up), step::PressCancel()});
  EXPECT_EQ(Written(kIntake), (std::vector<int32_t>{32859, 0x8000}));
  Ref("FEM", "PHA", kExhaust);
  Ref("FEM", "PHE", kIntake);
  EXPECT_TRUE(host.EndActions().empty());
  Ref("FEM", "PHA", kIntake);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kPhaKey});
}

struct HelpCase {
  const char* code;
  int32_t templateId;
  std::vector<int32_t> controls;
  int32_t none;  // a control without help
  const char* text;
};

TEST_F(RefTest, EachControlOfATuningShowsItsHelpText) {
  const HelpCase cases[] = {
      {"PMH", 1003, {1011, 1012, 1017, 1019}, 1021,
       "First approch the TDC mark advance with the slider,\nthen tune it finer with the strong spin,\nfinally, if you "
       "need it, use the weak spin.\nPress OK when the tuning is fine.\nThe ECU records it and releases fixed "
       "ignition."},
      {"PMH", 1003, {1018, 1023, 1121, 1122}, 1016,
       "Injection phase fixing is very usefull to tune the TDC mark.\nWhen you fix the phase, even if the ECU is able "
       "to make many injections (pilots, main and post injections), it will only execute the main injection.\nMore "
       "than this, you are certain that the injection phase done by the ECU is the one you set here, whatever can be "
       "the result of the base and corrections injection phase maps.\nSo you can verify you perfectly get the correct "
       "phase with a stroboscopic light:\nYou must obtain this fixed phase by tuning the TDC mark angle."},
      {"PHA", 1012, {1088, 1089, 1091, 1093}, 1090,
       "First approch the intake camshaft phase mark advance with the slider,\nthen tune it finer with the strong "
       "spin,\nfinally, if you need it, use the weak spin.\nPress OK when the tuning is fine."},
      {"PHE", 1013, {1096, 1097, 1099, 1101}, 1100,
       "First approch the exhaust camshaft phase mark advance with the slider,\nthen tune it finer with the strong "
       "spin,\nfinally, if you need it, use the weak spin.\nPress OK when the tuning is fine."},
  };
  for (const HelpCase& c : cases) {
    Scene();
    Ref("DEB", c.code, std::string("ACT_SET") + c.code);
    step::Journal::Instance().Clear();
    std::vector<step::Step> asks;
    for (int32_t id : c.controls) asks.push_back(step::Help(id, {id, 7}));
    asks.push_back(step::Help(c.none, {1, 1}));
    asks.push_back(step::PressOK());
    Act(c.templateId, asks);
    const auto popups = step::Journal::Instance().Of("help-popup");
    ASSERT_EQ(popups.size(), c.controls.size()) << c.code << " " << c.none;
    for (std::size_t k = 0; k < popups.size(); ++k) {
      EXPECT_EQ(plat::text::ToUtf8(popups[k].text), c.text) << c.controls[k];
      EXPECT_EQ(popups[k].x, c.controls[k]);
      EXPECT_EQ(popups[k].y, 7);
    }
  }
}

TEST_F(RefTest, BusyRequestsAndHelp) {
  Scene();
  Ref("DEB", "PHA", kPhaKey);
  ExpectBox(kAnotherCalibration);
  Ref("DEB", "PHE", kPheKey);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kPheKey});
  EXPECT_EQ(step::Desktop::FindByTemplate(1013), nullptr);
  // The same tuning asked again under a new key while its dialog exists.
  ExpectBox(kAnotherCalibration);
  Ref("DEB", "PHA", "ACT_SETPHA_2");
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kPheKey, "ACT_SETPHA_2"}));
  EXPECT_EQ(step::Journal::Instance().Of("dialog-open").size(), 1u) << "no second dialog";
  Act(1012, {step::PressOK()});

  Ref("DEB", "PMH", kPmhKey);
  step::Journal::Instance().Clear();
  Act(1003, {step::Help(1012, {40, 50}), step::Help(1018, {41, 51}), step::Help(plat::ui::IDOK, {42, 52})});
  const auto popups = step::Journal::Instance().Of("help-popup");
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(plat::text::ToUtf8(popups[0].text).substr(0, 30), "First approch the TDC mark adv");
  EXPECT_EQ(popups[0].x, 40);
  EXPECT_EQ(popups[0].y, 50);
  EXPECT_EQ(plat::text::ToUtf8(popups[1].text).substr(0, 30), "Injection phase fixing is very");
}

TEST_F(RefTest, TheTdcTuningAskedAgainUnderANewKeyKeepsItsOneDialogAndItsFixedPhase) {
  Scene();
  Ref("DEB", "PMH", kPmhKey);
  Act(1003, {step::Spin(1018, SpinDirection::Up)});
  ExpectBox(Boxed(kAnotherCalibration));
  Ref("DEB", "PMH", "ACT_SETPMH_2");
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"ACT_SETPMH_2"});
  EXPECT_TRUE(AllBoxesAreErrors());
  EXPECT_EQ(step::Journal::Instance().Of("dialog-open").size(), 1u) << "no second dialog";
  EXPECT_EQ(Written(kFixedPhase), (std::vector<int32_t>{0, 0x8000})) << "the phase stays fixed";
  // The running tuning goes on under its own key.
  Act(1003, {step::Spin(1017, SpinDirection::Up), step::PressOK()});
  EXPECT_EQ(Written(kTdc), std::vector<int32_t>{32859});
  EXPECT_EQ(Written(kFixedPhase), (std::vector<int32_t>{0, 0x8000, 0}));
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"ACT_SETPMH_2", kPmhKey}));
}

TEST_F(RefTest, AResetUnderAnotherKeyAndALostConnectionLeaveTheTuningRunning) {
  Scene();
  Ref("DEB", "PHA", kPhaKey);
  Ref("RST", "PHA", "ACT_SETPHA_OTHER");
  Ref("RST", "PHE", kPhaKey);
  Verb("DEC", kPhaKey);
  EXPECT_NE(step::Desktop::FindByTemplate(1012), nullptr);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.EndActions().empty());
  // Still tuning: a step is written and sent.
  Act(1012, {step::Spin(1093, SpinDirection::Up)});
  EXPECT_EQ(Written(kIntake), std::vector<int32_t>{32777});
  Ref("RST", "PHA", kPhaKey);
  EXPECT_EQ(step::Desktop::FindByTemplate(1012), nullptr);
}

TEST_F(RefTest, UnloadingWithAnOpenDialogLeavesNoWindow) {
  Scene();
  Ref("DEB", "PHE", kPheKey);
  ASSERT_NE(step::Desktop::FindByTemplate(1013), nullptr);
  host.UnloadAll();
  plugin = nullptr;
  EXPECT_EQ(step::Desktop::LiveWindows(), 0u);
}

TEST_F(RefTest, AFailedTransmissionShowsItsErrorAndEndsTheTuning) {
  Scene();
  Ref("DEB", "PHE", kPheKey);
  Act(1013, {step::Spin(1101, SpinDirection::Up)});
  ExpectBox(Boxed("Final transmission error\nLink lost\nAction aborted"));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(3, "Link lost")));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kPheKey});
}

TEST_F(RefTest, ADatumNotReceivedFromTheMachineRefusesTheTuning) {
  Scene();
  host.Doc(kLive).At(kTdc).flags = 0x20000000;
  ExpectBox(Boxed(kNotReceived));
  Ref("DEB", "PMH", kPmhKey);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kPmhKey});
  EXPECT_EQ(step::Desktop::FindByTemplate(1003), nullptr);
  EXPECT_TRUE(Written(kFixedPhase).empty());
}

}  // namespace
}  // namespace caltest
