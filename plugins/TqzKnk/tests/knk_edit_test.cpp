// DEB: what refuses the knock calibration, the table the dialog opens on, what its Configuration
// and Channels selection pages make of the table, and what OK and Cancel write and transmit.
#include <gtest/gtest.h>

#include "knk_dialog_fixture.h"

namespace knktest {
namespace {

using devhost::TransmitOutcome;
using devhost::Words;

const Words kDefaultTable{26, 0, 910, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 2048, 0};

// ---- Refusals ----

TEST_F(KnkDialogTest, ASettingThatIsNotLoadedRefusesWithTheMajorError) {
  Loaded(KnkDocument());
  Close();
  ExpectBox(Boxed(kMajorError));
  Deb();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
  EXPECT_TRUE(plat::ui::test::Journal::Instance().Of("dialog-open").empty());
}

TEST_F(KnkDialogTest, ATableNotReceivedRefusesTheEdit) {
  KnkDocument d;
  d.cylinderTable[1] = 7;  // no cylinder count: the table is neither passed nor failed
  Loaded(d);
  ExpectBox(Boxed(kNotReceived));
  Deb();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
  EXPECT_TRUE(Written().empty());
}

TEST_F(KnkDialogTest, AnotherRequestWhileTheDialogIsOpenIsRefusedAndEndedTheSameKeyOnlyRefused) {
  Loaded(KnkDocument());
  std::vector<std::string> endsWhileOpen;
  OnKnock({step::Host([&] {
             ExpectBox(Boxed(kBusy));
             Deb(kLive, "DEB_OTHER");
             ExpectBox(Boxed(kBusy));
             Deb();
             endsWhileOpen = EndKeys();
           }),
           step::PressCancel()});
  Deb();
  EXPECT_EQ(endsWhileOpen, std::vector<std::string>{"DEB_OTHER"});
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"DEB_OTHER", kDebKey}));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Boxed(kBusy), Boxed(kBusy)}));
}

// ---- The table the dialog opens on ----

TEST_F(KnkDialogTest, AnUnusableTableOpensTheDefaultTableWithOnlyTheThresholdToSet) {
  KnkDocument d;
  d.knockTable.resize(12);
  d.knockTable[0] = 24;
  Loaded(d);
  std::string title;
  Seen threshold, thresholdSpin;
  std::vector<Seen> off;
  OnKnock({step::Inspect([&](plat::ui::Wnd& w) {
             title = plat::text::ToUtf8(w.GetText());
             threshold = Seen::Of(w, kThresholdText);
             thresholdSpin = Seen::Of(w, kThresholdSpin);
             for (int32_t id : {kFrequencyText, kFrequencySpin1000, kFrequencySpin100, kFrequencySpin10, kAngleText,
                                kAngleSpin100, kAngleSpin10, kCalculate, kMaximumMap, kPhaseMap})
               off.push_back(Seen::Of(w, id));
           }),
           Up(kThresholdSpin), step::PressOK()});
  Deb();
  EXPECT_EQ(title, kKnockTitle);
  EXPECT_EQ(threshold.text, "NOT ACTIVATED");
  EXPECT_TRUE(thresholdSpin.enabled);
  for (const Seen& s : off) {
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.check, 0);
  }
  EXPECT_EQ(off[0].text, "");  // no frequency shown
  EXPECT_EQ(off[4].text, "");  // no angle shown
  // The default table with the threshold raised to 1.
  Words written = kDefaultTable;
  written[1] = 1;
  EXPECT_EQ(Written(), std::vector<Words>{written});
}

TEST_F(KnkDialogTest, AFourCylinderEngineShowsOnlyItsCylindersAndTheOthersCoefficientsBecomeNeutral) {
  KnkDocument d;
  for (std::size_t w = 7; w <= 10; ++w) d.knockTable[w] = 0x9000;  // cylinders E to H
  d.knockTable[12] = 2;
  Loaded(d);
  std::vector<Seen> channels, coefficients;
  auto look = [](std::vector<Seen>& out, std::function<int32_t(std::size_t)> id) {
    return step::Inspect([&out, id](plat::ui::Wnd& w) {
      for (std::size_t i = 0; i < 8; ++i) out.push_back(Seen::Of(w, id(i)));
    });
  };
  OnKnock({step::SelectTab(kTabs, 1), look(channels, Sensor1), look(channels, Sensor2), step::SelectTab(kTabs, 2),
           look(coefficients, CoefficientOf), look(coefficients, LevelOf),
           look(coefficients, [](std::size_t i) { return CoefficientSpin(i, 16); }), step::PressOK()});
  Deb();
  ASSERT_EQ(channels.size(), 16u);
  ASSERT_EQ(coefficients.size(), 24u);
  for (std::size_t i = 0; i < 8; ++i) {
    const bool present = i < 4;
    EXPECT_EQ(channels[i].enabled, present) << i;
    EXPECT_EQ(channels[8 + i].enabled, present) << i;
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(coefficients[8 * k + i].enabled, present) << i << " " << k;
  }
  // Cylinder B is on sensor 2.
  EXPECT_EQ(channels[1].check, 0);
  EXPECT_EQ(channels[9].check, 1);
  EXPECT_EQ(channels[0].check, 1);
  EXPECT_EQ(coefficients[0].text, "1.000000");
  // The copy was brought in line when the dialog opened: OK writes it.
  Words written = d.knockTable;
  for (std::size_t w = 7; w <= 10; ++w) written[w] = 0x8000;
  EXPECT_EQ(Written(), std::vector<Words>{written});
}

TEST_F(KnkDialogTest, ATableOfAnotherSizeOpensTheDefaultTableWhateverTheState) {
  Loaded(KnkDocument());
  // The host no longer checks the table: its new copy of 14 words leaves the state as it was.
  Doc().At(kKnockTable).flags = devhost::kFlagsPlain;
  Words& table = WordsOf(Doc(), kKnockTable);
  table.push_back(0);
  table[0] = 28;
  Verb("VALSET", kKnockTable);
  Seen threshold;
  OnKnock({See(kThresholdText, threshold), step::PressOK()});
  Deb();
  EXPECT_EQ(threshold.text, "NOT ACTIVATED");
  EXPECT_EQ(Written(), std::vector<Words>{kDefaultTable});
}

TEST_F(KnkDialogTest, AnUnknownCylinderCountShowsNoCylinder) {
  KnkDocument d;
  d.knockTable[12] = 3;
  d.knockTable[3] = 0x7000;
  Loaded(d);
  WordsOf(Doc(), kCylinderTable)[1] = 7;  // the check keeps its state, the count is unknown
  Verb("ENGSET", kCylinderTable);
  std::vector<Seen> seen;
  auto look = [&seen](int32_t id) { return step::Inspect([&seen, id](plat::ui::Wnd& w) { seen.push_back(Seen::Of(w, id)); }); };
  OnKnock({step::SelectTab(kTabs, 1), look(Sensor1(0)), look(Sensor2(1)), step::SelectTab(kTabs, 2),
           look(CoefficientOf(0)), look(CoefficientSpin(0, 256)), step::PressOK()});
  Deb();
  for (const Seen& s : seen) EXPECT_FALSE(s.enabled);
  // No cylinder on sensor 2, every coefficient neutral.
  Words written = d.knockTable;
  written[12] = 0;
  written[3] = 0x8000;
  EXPECT_EQ(Written(), std::vector<Words>{written});
}

// ---- The Configuration page ----

struct PageCase {
  const char* name;
  std::function<void(Words&)> table;       // the document's table
  std::vector<step::Step> steps;            // in the dialog, before OK
  int32_t seenId;                            // the control looked at after the steps
  std::string seen;                          // its text, or for a radio "checked" or "unchecked"
  std::function<void(Words&)> written;     // what OK writes, from the document's table
};

class PageTest : public KnkDialogTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageTest, TheStepsShowAndWriteTheirWord) {
  const PageCase& c = GetParam();
  KnkDocument d;
  c.table(d.knockTable);
  Loaded(d);
  Seen seen;
  std::vector<step::Step> steps = c.steps;
  steps.push_back(See(c.seenId, seen));
  steps.push_back(step::PressOK());
  OnKnock(steps);
  Deb();
  if (c.seen == "checked" || c.seen == "unchecked") {
    EXPECT_EQ(seen.check, c.seen == "checked" ? 1 : 0);
  } else {
    EXPECT_EQ(seen.text, c.seen);
  }
  Words expected = d.knockTable;
  c.written(expected);
  EXPECT_EQ(Written(), std::vector<Words>{expected});
}

void Keep(Words&) {}

INSTANTIATE_TEST_SUITE_P(
    Controls, PageTest,
    ::testing::Values(
        PageCase{"frequency_up_to_20k", [](Words& t) { t[11] = 40141; }, {Up(kFrequencySpin1000)}, kFrequencyText,
                 "20.000", [](Words& t) { t[11] = 40960; }},
        PageCase{"frequency_down_to_1k", [](Words& t) { t[11] = 3072; }, {Down(kFrequencySpin1000)}, kFrequencyText,
                 "1.000", [](Words& t) { t[11] = 2048; }},
        PageCase{"frequency_by_100_and_10", Keep, {Up(kFrequencySpin100), Down(kFrequencySpin10)}, kFrequencyText,
                 "8.090", [](Words& t) { t[11] = 16568; }},
        PageCase{"angle_up_to_15_then_no_more", [](Words& t) { t[2] = 1319; },
                 {Up(kAngleSpin100), Up(kAngleSpin100), Up(kAngleSpin10)}, kAngleText, "15.00",
                 [](Words& t) { t[2] = 1365; }},
        PageCase{"angle_down_by_a_tenth", Keep, {Down(kAngleSpin10)}, kAngleText, "9.90", [](Words& t) { t[2] = 901; }},
        PageCase{"threshold_up_keeps_the_reaction", [](Words& t) { t[1] = 0x8014; }, {Up(kThresholdSpin)}, kThresholdText,
                 "21", [](Words& t) { t[1] = 0x8015; }},
        PageCase{"threshold_stops_at_50", [](Words& t) { t[1] = 49; }, {Up(kThresholdSpin), Up(kThresholdSpin)},
                 kThresholdText, "50", [](Words& t) { t[1] = 50; }},
        PageCase{"reaction_phase_map", Keep, {step::Click(kPhaseMap)}, kThresholdText, "20",
                 [](Words& t) { t[1] = 0x8014; }},
        PageCase{"reaction_maximum_map", [](Words& t) { t[1] = 0x8014; }, {step::Click(kMaximumMap)}, kThresholdText,
                 "20", [](Words& t) { t[1] = 20; }},
        PageCase{"coefficient_stops_at_1_5",
                 [](Words& t) { t[3] = 0xBF80; },
                 {step::SelectTab(kTabs, 2), Up(CoefficientSpin(0, 256)), Up(CoefficientSpin(0, 1))},
                 CoefficientOf(0), "1.500000", [](Words& t) { t[3] = 0xC000; }},
        PageCase{"coefficient_stops_at_0_75",
                 [](Words& t) { t[4] = 0x6080; },
                 {step::SelectTab(kTabs, 2), Down(CoefficientSpin(1, 256)), Down(CoefficientSpin(1, 16))},
                 CoefficientOf(1), "0.750000", [](Words& t) { t[4] = 0x6000; }},
        PageCase{"coefficient_by_16_and_1",
                 Keep,
                 {step::SelectTab(kTabs, 2), Up(CoefficientSpin(3, 16)), Down(CoefficientSpin(3, 1))},
                 CoefficientOf(3), "1.000457", [](Words& t) { t[6] = 0x800F; }},
        PageCase{"cylinder_on_sensor_2",
                 Keep,
                 {step::SelectTab(kTabs, 1), step::Click(Sensor2(2))},
                 Sensor1(2), "unchecked", [](Words& t) { t[12] = 4; }},
        PageCase{"cylinder_back_on_sensor_1",
                 [](Words& t) { t[12] = 9; },
                 {step::SelectTab(kTabs, 1), step::Click(Sensor1(3))},
                 Sensor2(3), "unchecked", [](Words& t) { t[12] = 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KnkDialogTest, LoweringTheThresholdFromOneClearsTheReactionAndRaisingItFromZeroChoosesTheMaximumMap) {
  KnkDocument d;
  d.knockTable[1] = 0x8001;
  Loaded(d);
  Seen afterDown, afterUp, maximum, phase, frequency;
  OnKnock({Down(kThresholdSpin), See(kThresholdText, afterDown), See(kFrequencyText, frequency), Up(kThresholdSpin),
           See(kThresholdText, afterUp), See(kMaximumMap, maximum), See(kPhaseMap, phase), step::PressCancel()});
  Deb();
  EXPECT_EQ(afterDown.text, "NOT ACTIVATED");
  EXPECT_FALSE(frequency.enabled);
  EXPECT_EQ(afterUp.text, "1");
  EXPECT_EQ(maximum.check, 1);
  EXPECT_TRUE(maximum.enabled);
  EXPECT_EQ(phase.check, 0);
  EXPECT_TRUE(Written().empty());
}

TEST_F(KnkDialogTest, EachPageShowsItsNoteAndAChannelsPageWithoutDetectionChecksNothing) {
  KnkDocument d;
  d.knockTable[12] = 1;
  Loaded(d);
  std::vector<std::string> notes;
  Seen sensor2;
  auto note = step::Inspect([&](plat::ui::Wnd& w) { notes.push_back(Seen::Of(w, kNote).text); });
  std::vector<step::Step> steps{note, step::SelectTab(kTabs, 1), note, step::SelectTab(kTabs, 2), note,
                                step::SelectTab(kTabs, 0)};
  Press(steps, kThresholdSpin, false, 20);  // down to no detection
  steps.insert(steps.end(), {step::SelectTab(kTabs, 1), See(Sensor2(0), sensor2), step::PressCancel()});
  OnKnock(steps);
  Deb();
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_TRUE(notes[0].starts_with("SENSITIVITY THRESHOLD:\nFirst select")) << notes[0];
  EXPECT_TRUE(notes[1].starts_with("MEASUREMENT CHANNEL SELECTION :\n")) << notes[1];
  EXPECT_TRUE(notes[2].starts_with("Once the cylinders are assigned to the sensors")) << notes[2];
  EXPECT_FALSE(sensor2.enabled);
  EXPECT_EQ(sensor2.check, 0);
}

}  // namespace
}  // namespace knktest
