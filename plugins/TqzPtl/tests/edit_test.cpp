// The two edit actions of the speed limiter: the map scale dialog's lists and what OK stores, the
// speed source dialog, the refusals, busy requests, the transmission and its ends.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "plat/text.h"
#include "speed_fixture.h"

namespace speedtest {
namespace {

using plat::ui::test::Script;

constexpr const char* kTitle = "Vehicle speed control configuration ECU-1";

void SetInput(SpeedDocument& d, std::size_t i, int32_t id) {
  d.config[InputWord(Ptl(), i)] = Low(id);
  d.config[InputWord(Ptl(), i) + 1] = High(id);
}

class PtlEditTest : public SpeedTest {
 protected:
  PtlEditTest() : SpeedTest(Ptl()) {}

  // The table with the words of input i replaced.
  devhost::Words WithInput(devhost::Words w, std::size_t i, uint16_t low, uint16_t high) const {
    w[InputWord(v, i)] = low;
    w[InputWord(v, i) + 1] = high;
    return w;
  }
};

TEST_F(PtlEditTest, TheMapDialogOffersEveryCandidateToFullAccessAndStoresTheChoice) {
  Load(Draft());
  Rows vertical, horizontal;
  std::string title, shownV, shownH;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& d) {
                 title = plat::text::ToUtf8(d.GetText());
                 vertical = ComboRows(d, kVerticalCombo);
                 horizontal = ComboRows(d, kHorizontalCombo);
                 shownV = Selected(d, kVerticalCombo);
                 shownH = Selected(d, kHorizontalCombo);
               }),
               step::Pick(kVerticalCombo, "Wheel slip"), step::PressOK()});
  Call("DEB", MapKey(v, 0));
  EXPECT_EQ(title, kTitle);
  const Rows all{"NO DATA", "Vehicle speed", "Engine speed", "Wheel slip", "Torque request", "Pedal position"};
  EXPECT_EQ(vertical, all);
  EXPECT_EQ(horizontal, all);
  EXPECT_EQ(shownV, "Vehicle speed");
  EXPECT_EQ(shownH, "Engine speed");
  EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{WithInput(ValidTable(v), 0, Low(kSlipVar.id), High(kSlipVar.id))});
  EXPECT_EQ(Transmitted(), std::vector<std::string>{ConfigName(v)});
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Keys{MapKey(v, 0)});
}

TEST_F(PtlEditTest, EachKeyOpensItsMapAndStoresIntoItsWords) {
  for (std::size_t m = 0; m < 3; ++m) {
    SCOPED_TRACE(m);
    Call("CLS", RunKey(v));
    Load(Draft());
    OnMapDialog({step::Pick(kVerticalCombo, "Engine speed"), step::Pick(kHorizontalCombo, "NO DATA"), step::PressOK()});
    Call("DEB", MapKey(v, m));
    devhost::Words expected = WithInput(ValidTable(v), 2 * m, Low(kRpmVar.id), High(kRpmVar.id));
    expected = WithInput(expected, 2 * m + 1, 0, 0xFFFF);
    EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{expected});
    ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  }
}

TEST_F(PtlEditTest, WithoutFullAccessTheRestrictedVariablesAreLeftOutOrLocked) {
  SpeedDocument draft = Draft();
  SetInput(draft, 1, kSlipVar.id);  // the current horizontal input is of a restricted category
  devhost::Document& doc = Write(draft, kOffline);
  doc.accessLevel = 5;
  Loaded(kOffline);
  Rows vertical, horizontal;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& d) {
                 vertical = ComboRows(d, kVerticalCombo);
                 horizontal = ComboRows(d, kHorizontalCombo);
               }),
               step::Pick(kHorizontalCombo, 0), step::PressOK()});
  Call("DEB", MapKey(v, 0), kOffline);
  EXPECT_EQ(vertical, (Rows{"NO DATA", "Vehicle speed", "Engine speed", "Torque request"}));
  EXPECT_EQ(horizontal, Rows{"Wheel slip"});
  // Choosing the locked entry keeps the input: nothing changed, nothing written.
  EXPECT_TRUE(TablesWritten().empty());
  EXPECT_EQ(EndKeys(), Keys{MapKey(v, 0)});
}

TEST_F(PtlEditTest, AStoredIdThatNamesNoDatumShowsNoDataAndOkStoresNoVariable) {
  SpeedDocument draft = Draft();
  SetInput(draft, 0, 0x00059999);
  Write(draft, kOffline);
  Loaded(kOffline);
  std::string shown;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& d) { shown = Selected(d, kVerticalCombo); }), step::PressOK()});
  Script::Instance().AllowBoxes();  // the check of the written table reports the unknown input
  Call("DEB", MapKey(v, 0), kOffline);
  EXPECT_EQ(shown, "NO DATA");
  ASSERT_EQ(TablesWritten().size(), 1u);
  EXPECT_EQ(TablesWritten()[0], WithInput(ValidTable(v), 0, 0, 0xFFFF));
}

TEST_F(PtlEditTest, OkRepairsAWrongSignatureWithoutAnyChoice) {
  SpeedDocument draft = Draft();
  draft.config[2] = 99;
  Load(draft, kOffline);
  EXPECT_TRUE(Save(kOffline));
  OnMapDialog({step::PressOK()});
  Call("DEB", MapKey(v, 2), kOffline);
  EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{ValidTable(v)});
  EXPECT_EQ(EndKeys(), Keys{MapKey(v, 2)});
}

TEST_F(PtlEditTest, AKeyNamingNoMapEndsAtOnce) {
  Load(Draft());
  for (const std::string key : {"xMAP_OTHER", "MAP_PTL_TARGET", "", "x"}) {
    host.ClearLog();
    Call("DEB", key);
    EXPECT_EQ(EndKeys(), Keys{key});
  }
}

TEST_F(PtlEditTest, TheSpeedDialogOffersOnlyTheMeasuredSources) {
  struct Case {
    int32_t wheelWord;
    bool nonDriving, driving;
  };
  uint32_t h = 0;  // a handle of its own for each case
  for (const Case c : {Case{0x8000, false, false}, Case{0x8001, false, true}, Case{0x8002, true, false},
                       Case{0x8003, true, true}}) {
    SCOPED_TRACE(c.wheelWord);
    SpeedDocument draft = Draft();
    draft.wheelWord = c.wheelWord;
    draft.config[20] = 0;
    Load(draft, ++h);
    bool nonDriving = false, driving = false;
    std::string title, note;
    OnSpeedDialog({step::Inspect([&](plat::ui::Wnd& d) {
                     title = plat::text::ToUtf8(d.GetText());
                     note = devhost::ControlText(d, kSpeedNote);
                     nonDriving = devhost::ControlEnabled(d, kNonDrivingSpeed);
                     driving = devhost::ControlEnabled(d, kDrivingSpeed);
                   }),
                   step::PressCancel()});
    Call("SPD", kSpeedKey, h);
    EXPECT_EQ(title, kTitle);
    EXPECT_EQ(note, "To perform the vehicle speed control, the ECU needs to know how the vehicle speed to be limited "
                    "is measured, either by the speed of the driving wheels or by the speed of the non-driving wheels.");
    EXPECT_EQ(nonDriving, c.nonDriving);
    EXPECT_EQ(driving, c.driving);
    EXPECT_EQ(EndKeys(), Keys{kSpeedKey});
  }
}

TEST_F(PtlEditTest, TheSpeedDialogShowsAndStoresTheChosenSource) {
  SpeedDocument draft = Draft();
  draft.wheelWord = 0x8003;
  Load(draft, kOffline);
  std::vector<int32_t> checks;
  OnSpeedDialog({step::Inspect([&](plat::ui::Wnd& d) {
                   for (int32_t id : {kNoSpeed, kNonDrivingSpeed, kDrivingSpeed}) checks.push_back(devhost::ButtonCheck(d, id));
                 }),
                 step::Click(kNonDrivingSpeed), step::PressOK()});
  Call("SPD", kSpeedKey, kOffline);
  EXPECT_EQ(checks, (std::vector<int32_t>{0, 0, 1}));
  devhost::Words expected = ValidTable(v);
  expected[20] = 2;
  EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{expected});
}

TEST_F(PtlEditTest, AfterAFailedSourceCheckTheDialogStartsFromNoSource) {
  SpeedDocument draft = Draft();
  draft.config[20] = 3;
  Load(draft, kOffline);
  std::vector<int32_t> checks;
  OnSpeedDialog({step::Inspect([&](plat::ui::Wnd& d) {
                   for (int32_t id : {kNoSpeed, kNonDrivingSpeed, kDrivingSpeed}) checks.push_back(devhost::ButtonCheck(d, id));
                 }),
                 step::PressOK()});
  Call("SPD", kSpeedKey, kOffline);
  EXPECT_EQ(checks, (std::vector<int32_t>{1, 0, 0}));
  devhost::Words expected = ValidTable(v);
  expected[20] = 0;
  EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{expected});
}

TEST_F(PtlEditTest, OkWithoutChangeEndsAtOnceUntilAWriteThenTransmitsAgain) {
  Load(Draft());
  OnSpeedDialog({step::PressOK()});
  Call("SPD", kSpeedKey);
  EXPECT_TRUE(TablesWritten().empty());
  EXPECT_TRUE(Transmitted().empty());
  EXPECT_EQ(EndKeys(), Keys{kSpeedKey});

  // A write, its transmission and its end.
  host.ClearLog();
  OnMapDialog({step::Pick(kHorizontalCombo, "Vehicle speed"), step::PressOK()});
  Call("DEB", MapKey(v, 1));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Keys{MapKey(v, 1)});

  // Once written, every OK transmits the table again, changed or not.
  host.ClearLog();
  OnSpeedDialog({step::PressOK()});
  Call("SPD", kSpeedKey);
  EXPECT_TRUE(TablesWritten().empty());
  EXPECT_EQ(Transmitted(), std::vector<std::string>{ConfigName(v)});
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Keys{kSpeedKey});

  // Until the next RUN.
  Call("CLS", RunKey(v));
  Loaded();
  OnMapDialog({step::PressOK()});
  Call("DEB", MapKey(v, 0));
  EXPECT_TRUE(Transmitted().empty());
  EXPECT_EQ(EndKeys(), Keys{MapKey(v, 0)});
}

TEST_F(PtlEditTest, ATransmissionErrorShowsItsTextAndEndsTheAction) {
  Load(Draft());
  OnSpeedDialog({step::Click(kNoSpeed), step::PressOK()});
  Call("SPD", kSpeedKey);
  ExpectBox(Boxed("Final transmission error\nMachine did not answer\nAction aborted"));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(5, "Machine did not answer")));
  EXPECT_EQ(EndKeys(), Keys{kSpeedKey});
}

TEST_F(PtlEditTest, ATableNotReceivedIsRefusedWithItsLabel) {
  SpeedDocument draft = Draft();
  draft.wheelWord = 0x8004;
  Load(draft);
  EXPECT_FALSE(Save());
  for (const char* verb : {"DEB", "SPD"}) {
    host.ClearLog();
    ExpectBox(Boxed(std::string(kConfigLabel) + "\n" + kNotReceived));
    Call(verb, verb == std::string("DEB") ? MapKey(v, 0) : kSpeedKey);
    EXPECT_EQ(EndKeys().size(), 1u);
  }
}

TEST_F(PtlEditTest, ATableOfAnotherSizeIsRefusedEvenInAStateThatAllowsEditing) {
  Load(Draft());
  // The wheel word no longer lets the check run: the state stays 1 with a ten-word table.
  ChangeWheels(0);
  devhost::Words shortTable(10, 0);
  shortTable[0] = 20;
  ChangeTable(shortTable);
  EXPECT_FALSE(Save());
  host.ClearLog();
  for (const char* verb : {"DEB", "SPD"}) {
    ExpectBox(Boxed(std::string(kConfigLabel) + "\n" + kFormatUnknown));
    Call(verb, verb == std::string("DEB") ? MapKey(v, 0) : kSpeedKey);
  }
  EXPECT_EQ(EndKeys(), (Keys{MapKey(v, 0), kSpeedKey}));
  EXPECT_EQ(InputsSent(), std::vector<int32_t>());
}

TEST_F(PtlEditTest, ATableOfTheRightSizeInAnUnknownFormatOpensBothDialogs) {
  SpeedDocument draft = Draft();
  draft.config[7] = 0;
  Load(draft, kOffline);
  OnMapDialog({step::PressCancel()});
  Call("DEB", MapKey(v, 0), kOffline);
  OnSpeedDialog({step::PressCancel()});
  Call("SPD", kSpeedKey, kOffline);
  EXPECT_EQ(EndKeys(), (Keys{MapKey(v, 0), kSpeedKey}));
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(PtlEditTest, ABusyRequestWithAnotherKeyIsEndedTheSameKeyIsNot) {
  Load(Draft());
  OnMapDialog({step::Host([&] {
                 ExpectBox(Boxed(kAnotherAction));
                 Call("SPD", kSpeedKey);
                 ExpectBox(Boxed(kAnotherAction));
                 Call("DEB", "yOTHER");
                 ExpectBox(Boxed(kAnotherAction));
                 Call("DEB", MapKey(v, 0));
               }),
               step::PressCancel()});
  Call("DEB", MapKey(v, 0));
  EXPECT_EQ(EndKeys(), (Keys{kSpeedKey, "yOTHER", MapKey(v, 0)}));
}

TEST_F(PtlEditTest, AFailedWriteEndsTheActionOnce) {
  Load(Draft());
  host.Inject(devhost::Failing(fw::ACT_WRITE_DATA, ConfigName(v)));
  OnSpeedDialog({step::Click(kNoSpeed), step::PressOK()});
  Script::Instance().AllowBoxes();
  Call("SPD", kSpeedKey);
  Script::Instance().AllowBoxes(false);
  EXPECT_TRUE(Transmitted().empty());
  EXPECT_EQ(EndKeys(), Keys{kSpeedKey});
}

}  // namespace
}  // namespace speedtest
