// The Cylinders correction page on a live machine: the level measurement and what refuses it, the
// level values arriving through LEV, the automatic balancing of the coefficients, the corrections
// sent while the dialog stays open, and a disconnection during a measurement.
#include <gtest/gtest.h>

#include "knk_dialog_fixture.h"

namespace knktest {
namespace {

using devhost::TransmitOutcome;
using devhost::Words;
using plat::ui::IDNO;
using plat::ui::IDYES;
constexpr int kOk = plat::ui::IDOK;

constexpr int32_t kLevelRequest = 4;

// Texts of the page's boxes.
constexpr const char* kNotConfigured =
    "The ECU is not configured for the knock detection.\nPlease configure the detection and send it to the ECU by "
    "pressing the \"OK\" button.";
constexpr const char* kOneCylinder =
    "It not possible to calculate the level correction between cylinders with only one cylinder.";
constexpr const char* kSilent =
    "The ECU is switched off or does not communicate.\nSwitch it on then request the measurements again.";
constexpr const char* kNotSent =
    "You have not sent the correction coefficient modifications to the ECU by pressing the button \"Send "
    "correction\".\nThese modifications will be lost.\nProceed ?";
constexpr const char* kLonger =
    "You have to make a measurement of at least 30 seconds to perform a cylinder level correction calculation.";
constexpr const char* kSpeed =
    "The engine speed must exceed 1000 rpm and must be stable to perform a correct measurement.";
constexpr const char* kDisparate = "The knock detection does not operate properly.\nThe measurements between the cylinders";
constexpr const char* kUnusable = "The knock detection does not operate properly.\nThe measurements are not usable.";
constexpr const char* kSendConfiguration =
    "The configuration modifications on the filtering and/or on the cylinders channel selection must be sent to the "
    "ECU.\nPress button \"OK\" to send the configuration to the ECU.";
constexpr const char* kSent = "The corrections have been sent to the ECU.";
constexpr const char* kModified = "The corrections have been modified.\nExamine the results.";

class LevelTest : public KnkDialogTest {
 protected:
  // The document of an engine of `cylinders` on the live handle, running at `rpm`.
  void Engine(int32_t cylinders, int32_t rpm = 1500, KnkDocument d = KnkDocument()) {
    d.cylinderTable[1] = uint16_t(cylinders);
    Write(d);
    EngineSpeed(rpm);
    Loaded();
  }
  // "Start measurement" as the person does it on page 2, the information box answered.
  std::vector<step::Step> Start() {
    ExpectBox(Boxed(std::string(kLonger) + "\n" + kSpeed));
    return {step::SelectTab(kTabs, 2), step::Click(kStartStop)};
  }
  // `samples` level values of each cylinder, equal to its mean.
  step::Step Deliver(std::vector<int32_t> means, uint32_t samples) {
    return step::Host([this, means, samples] {
      for (std::size_t i = 0; i < means.size(); ++i) {
        Doc().At(LevelDatum(i)).value = means[i];
        for (uint32_t n = 0; n < samples; ++n) Verb("LEVSET", LevelDatum(i));
      }
    });
  }
  std::vector<std::string> LevelRequests() { return TransmittedNames(kLevelRequest); }
};

TEST_F(LevelTest, StartShowsTheInformationAndRequestsTheLevelsNobodyWatches) {
  Engine(4);
  Doc().At(LevelDatum(1)).watchA = 1;
  Seen button, automatic, send, spin, note;
  std::vector<step::Step> steps = Start();
  steps.insert(steps.end(), {See(kStartStop, button), See(kAutomatic, automatic), See(kSendCorrection, send),
                             See(CoefficientSpin(0, 256), spin), step::SelectTab(kTabs, 0), See(kNote, note),
                             step::PressOK(), step::Click(kStartStop), step::PressCancel()});
  OnKnock(steps);
  Deb();
  EXPECT_EQ(LevelRequests(), (std::vector<std::string>{LevelDatum(0), LevelDatum(2), LevelDatum(3)}));
  EXPECT_EQ(plat::ui::test::Journal::Instance().Boxes()[0].icon, plat::ui::Icon::Information);
  EXPECT_EQ(button.text, "Stop measurement");
  EXPECT_FALSE(automatic.enabled);
  EXPECT_FALSE(send.enabled);
  EXPECT_FALSE(spin.enabled);
  // No page change and no OK while measuring: the page stays, and so does the dialog.
  EXPECT_TRUE(note.text.starts_with("Once the cylinders are assigned")) << note.text;
  EXPECT_TRUE(Written().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

TEST_F(LevelTest, StoppingGivesBackTheCorrectionsAndThePages) {
  Engine(4);
  Seen button, automatic, spin, note;
  std::vector<step::Step> steps = Start();
  steps.insert(steps.end(), {step::Click(kStartStop), See(kStartStop, button), See(kAutomatic, automatic),
                             See(CoefficientSpin(3, 1), spin), step::SelectTab(kTabs, 1), See(kNote, note),
                             step::PressCancel()});
  OnKnock(steps);
  Deb();
  EXPECT_EQ(button.text, "Start measurement");
  EXPECT_TRUE(automatic.enabled);
  EXPECT_TRUE(spin.enabled);
  EXPECT_TRUE(note.text.starts_with("MEASUREMENT CHANNEL SELECTION")) << note.text;
}

struct RefusedStartCase {
  const char* name;
  uint16_t thresholdWord;  // of the document's table
  std::function<void(devhost::Document&)> spoil;
  std::vector<step::Step> before;  // on page 0, before going to page 2
  std::string box;
};

class RefusedStartTest : public LevelTest, public ::testing::WithParamInterface<RefusedStartCase> {};

TEST_P(RefusedStartTest, NothingIsRequested) {
  const RefusedStartCase& c = GetParam();
  KnkDocument d;
  d.knockTable[1] = c.thresholdWord;
  Engine(4, 1500, d);
  c.spoil(Doc());
  ExpectBox(Boxed(c.box));
  Seen button;
  std::vector<step::Step> steps = c.before;
  steps.insert(steps.end(), {step::SelectTab(kTabs, 2), step::Click(kStartStop), See(kStartStop, button),
                             step::PressCancel()});
  OnKnock(steps);
  Deb();
  EXPECT_TRUE(LevelRequests().empty());
  EXPECT_EQ(button.text, "Start measurement");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedStartTest,
    ::testing::Values(RefusedStartCase{"speed_900", 20, [](devhost::Document& doc) { doc.At(kRpm).value = 900; },
                                       {}, kSpeed},
                      RefusedStartCase{"speed_999", 20, [](devhost::Document& doc) { doc.At(kRpm).value = 999; },
                                       {}, kSpeed},
                      RefusedStartCase{"no_machine_link", 20, [](devhost::Document& doc) { doc.link = -1; }, {},
                                       kSilent},
                      // Raised in the dialog, the threshold is not yet the machine's.
                      RefusedStartCase{"no_detection_at_opening", 0, [](devhost::Document&) {}, {Up(kThresholdSpin)},
                                       kNotConfigured}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTest, AnUnreadableSpeedShowsTheHostErrorFirst) {
  Engine(4);
  host.Inject(Failing(fw::ACT_READ_DATA, kRpm));
  ExpectBox(Boxed(kDataError));
  ExpectBox(Boxed(kSpeed));
  OnKnock({step::SelectTab(kTabs, 2), step::Click(kStartStop), step::PressCancel()});
  Deb();
  EXPECT_TRUE(LevelRequests().empty());
}

class ChangedCoefficientTest : public LevelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChangedCoefficientTest, AreGivenBackBeforeAMeasurementOnlyWhenThePersonAgrees) {
  const bool yes = GetParam();
  Engine(4);
  Seen coefficient, button;
  plat::ui::test::Script::Instance().Box(Boxed(kNotSent), yes ? IDYES : IDNO);
  if (yes) ExpectBox(Boxed(std::string(kLonger) + "\n" + kSpeed));
  std::vector<step::Step> steps{step::SelectTab(kTabs, 2), Up(CoefficientSpin(0, 256)), step::Click(kStartStop),
                                See(CoefficientOf(0), coefficient), See(kStartStop, button)};
  if (yes) steps.push_back(step::Click(kStartStop));
  steps.push_back(step::PressOK());
  OnKnock(steps);
  Deb();
  EXPECT_EQ(coefficient.text, yes ? "1.000000" : "1.007812");
  EXPECT_EQ(button.text, yes ? "Stop measurement" : "Start measurement");
  EXPECT_TRUE(LevelRequests().empty() != yes);
  // Given back, the coefficient is the document's again: nothing to write.
  EXPECT_EQ(Written().size(), yes ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedCoefficientTest, ::testing::Bool());

TEST_F(LevelTest, WithAnUnknownCylinderCountNothingIsMeasuredNorBalanced) {
  Engine(4);
  WordsOf(Doc(), kCylinderTable)[1] = 7;
  Verb("ENGSET", kCylinderTable);
  std::vector<step::Step> steps = Start();
  ExpectBox(Boxed(kOneCylinder));
  steps.insert(steps.end(), {Deliver({100, 120}, 3), step::Click(kStartStop), step::Click(kAutomatic),
                             step::PressCancel()});
  OnKnock(steps);
  Deb();
  EXPECT_TRUE(LevelRequests().empty());
}

TEST_F(LevelTest, EachLevelValueAddsToTheMeanOfItsCylinderWhileTheMeasurementRuns) {
  Engine(4);
  Seen meanA, meanB, afterStop;
  std::vector<step::Step> steps = Start();
  steps.insert(steps.end(), {step::Host([&] {
                               for (int32_t v : {10, 20, 21}) {
                                 Doc().At(LevelDatum(0)).value = v;
                                 Verb("LEVSET", LevelDatum(0));
                               }
                               Doc().At(LevelDatum(1)).value = -7;  // a negative mean counts as 0
                               Verb("LEVSET", LevelDatum(1));
                               Verb("LEVSET", LevelDatum(6));  // not an engine cylinder
                               Verb("LEVSET", "KNK_OTHER");
                             }),
                             See(LevelOf(0), meanA), See(LevelOf(1), meanB), step::Click(kStartStop),
                             step::Host([&] {
                               Doc().At(LevelDatum(0)).value = 1000;
                               Verb("LEVSET", LevelDatum(0));
                             }),
                             See(LevelOf(0), afterStop), step::PressCancel()});
  OnKnock(steps);
  Deb();
  EXPECT_EQ(meanA.text, "17");
  EXPECT_EQ(meanB.text, "0");
  EXPECT_EQ(afterStop.text, "17");
  // Outside the dialog a level value is not even read.
  host.ClearLog();
  Verb("LEVSET", LevelDatum(0));
  EXPECT_TRUE(host.Calls().empty());
}

struct BalanceCase {
  const char* name;
  int32_t cylinders;
  std::vector<int32_t> means;
  uint32_t samples;
  std::vector<std::pair<std::string, int>> boxes;  // after the information box, and the person's answers
  std::vector<uint16_t> written;  // coefficients of the present cylinders OK writes; none: nothing written
};

class BalanceTest : public LevelTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(BalanceTest, AutomaticCorrection) {
  const BalanceCase& c = GetParam();
  Engine(c.cylinders);
  std::vector<step::Step> steps = Start();
  for (const auto& [box, answer] : c.boxes) plat::ui::test::Script::Instance().Box(Boxed(box), answer);
  steps.insert(steps.end(), {Deliver(c.means, c.samples), step::Click(kStartStop), step::Click(kAutomatic),
                             step::PressOK()});
  OnKnock(steps);
  Deb();
  if (c.written.empty()) {
    EXPECT_TRUE(Written().empty());
    return;
  }
  ASSERT_EQ(Written().size(), 1u);
  Words expected = ValidKnockTable();
  for (std::size_t i = 0; i < c.written.size(); ++i) expected[3 + i] = c.written[i];
  EXPECT_EQ(Written()[0], expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceTest,
    ::testing::Values(
        BalanceCase{"one_cylinder", 1, {100}, 500, {{kOneCylinder, kOk}}, {}},
        BalanceCase{"measured_too_shortly", 2, {100, 120}, 499, {{kLonger, kOk}}, {}},
        BalanceCase{"close_levels", 2, {100, 120}, 500, {{kModified, kOk}}, {0x8CCC, 0x7555}},
        BalanceCase{"equal_levels", 2, {250, 250}, 500, {{kModified, kOk}}, {}},
        BalanceCase{"unusable_levels", 2, {100, 300}, 500, {{kUnusable, kOk}}, {}},
        BalanceCase{"disparate_levels_kept", 3, {100, 130, 200}, 500, {{kDisparate, IDNO}}, {}},
        BalanceCase{"disparate_levels_forced", 3, {100, 130, 200}, 500, {{kDisparate, IDYES}, {kModified, kOk}},
                    {0xC000, 0x93B1, 0x6000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTest, OneMeasurementServesOneBalancing) {
  Engine(2);
  std::vector<step::Step> steps = Start();
  ExpectBox(Boxed(kModified));
  ExpectBox(Boxed(kLonger));  // the samples went into the first balancing
  steps.insert(steps.end(), {Deliver({100, 100}, 500), step::Click(kStartStop), step::Click(kAutomatic),
                             step::Click(kAutomatic), step::PressCancel()});
  OnKnock(steps);
  Deb();
}

TEST_F(LevelTest, SendCorrectionWritesAndTransmitsWhileTheDialogStaysOpen) {
  Engine(4);
  ExpectBox(Boxed(kSent));
  std::size_t endsWhileOpen = 99;
  OnKnock({step::SelectTab(kTabs, 2), Up(CoefficientSpin(1, 16)), step::Click(kSendCorrection), step::Host([&] {
             host.AnswerLastTransmission(TransmitOutcome::Done());
             endsWhileOpen = host.EndActions().size();
           }),
           step::PressCancel()});
  Deb();
  Words expected = ValidKnockTable();
  expected[4] = 0x8010;
  EXPECT_EQ(Written(), std::vector<Words>{expected});
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kKnockTable});
  EXPECT_EQ(endsWhileOpen, 0u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

TEST_F(LevelTest, AFailedTransmissionOfTheCorrectionsEndsTheActionAndTheDialog) {
  Engine(4);
  ExpectBox(Boxed(kSent));
  OnKnock({step::SelectTab(kTabs, 2), Up(CoefficientSpin(1, 16)), step::Click(kSendCorrection), step::Host([&] {
             ExpectBox(Boxed("Final transmission error\nBusy\nAction aborted"));
             host.AnswerLastTransmission(TransmitOutcome::Error(3, "Busy"));
           })});
  Deb();
  // The RST that answered the end closed the dialog with Cancel; the person had no more to do.
  EXPECT_EQ(Written().size(), 1u);
  EXPECT_EQ(plat::ui::test::Journal::Instance().Of("dialog-close")[0].answer, plat::ui::IDCANCEL);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

class SendAfterChangeTest : public LevelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SendAfterChangeTest, AFrequencyOrSensorChangeAsksForOkFirst) {
  const bool frequency = GetParam();
  Engine(4);
  ExpectBox(Boxed(kSendConfiguration));
  OnKnock({frequency ? Up(kFrequencySpin10) : step::SelectTab(kTabs, 1),
           frequency ? step::SelectTab(kTabs, 1) : step::Click(Sensor2(0)), step::SelectTab(kTabs, 2),
           Up(CoefficientSpin(1, 16)), step::Click(kSendCorrection), step::PressCancel()});
  Deb();
  EXPECT_TRUE(Written().empty());
  EXPECT_TRUE(host.Transmissions().empty());
}

INSTANTIATE_TEST_SUITE_P(FrequencyOrSensors, SendAfterChangeTest, ::testing::Bool());

TEST_F(LevelTest, NothingChangedIsNothingSentButTheBoxStillComes) {
  Engine(4);
  ExpectBox(Boxed(kSent));
  OnKnock({step::SelectTab(kTabs, 2), step::Click(kSendCorrection), step::PressCancel()});
  Deb();
  EXPECT_TRUE(Written().empty());
  EXPECT_TRUE(host.Transmissions().empty());
}

class CorrectionThenOkTest : public LevelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CorrectionThenOkTest, TheActionEndsOnlyOnceBothTransmissionsHaveEnded) {
  const bool okAnsweredFirst = GetParam();
  Engine(4);
  ExpectBox(Boxed(kSent));
  OnKnock({step::SelectTab(kTabs, 2), Up(CoefficientSpin(1, 16)), step::Click(kSendCorrection),
           Up(CoefficientSpin(2, 16)), step::PressOK()});
  Deb();
  ASSERT_EQ(TransmittedNames(), (std::vector<std::string>{kKnockTable, kKnockTable}));
  EXPECT_EQ(Written().size(), 2u);
  host.AnswerTransmission(okAnsweredFirst ? 1 : 0, TransmitOutcome::Done());
  EXPECT_TRUE(host.EndActions().empty());
  host.AnswerTransmission(okAnsweredFirst ? 0 : 1, TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

INSTANTIATE_TEST_SUITE_P(AnswerOrders, CorrectionThenOkTest, ::testing::Bool());

TEST_F(LevelTest, OkWithNothingMoreToWriteEndsTheActionAtTheCorrectionsFem) {
  host.settings.changeNotices = devhost::Delivery::AtOnce;  // the session's copy follows the writes
  Engine(4);
  ExpectBox(Boxed(kSent));
  OnKnock({step::SelectTab(kTabs, 2), Up(CoefficientSpin(1, 16)), step::Click(kSendCorrection), step::PressOK()});
  Deb();
  EXPECT_EQ(Written().size(), 1u);
  EXPECT_TRUE(host.EndActions().empty());
  host.AnswerLastTransmission(TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kDebKey});
}

TEST_F(LevelTest, ADisconnectionStopsARunningMeasurement) {
  Engine(4);
  Seen button, mean, note;
  std::vector<step::Step> steps = Start();
  steps.insert(steps.end(), {step::Host([&] { Verb("DECSET", ""); }), See(kStartStop, button), Deliver({40}, 3),
                             See(LevelOf(0), mean), step::SelectTab(kTabs, 0), See(kNote, note),
                             step::PressCancel()});
  OnKnock(steps);
  Deb();
  EXPECT_EQ(button.text, "Start measurement");
  EXPECT_EQ(mean.text, "");
  EXPECT_TRUE(note.text.starts_with("SENSITIVITY THRESHOLD")) << note.text;
}

}  // namespace
}  // namespace knktest
