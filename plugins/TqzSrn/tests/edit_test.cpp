// The edit action of one sensor end to end: which requests it refuses and how, the write and the
// transmission after OK, and the change notices that wait for the end of the dialog.
#include <gtest/gtest.h>

#include <optional>

#include "fw/host_api.h"
#include "srn_fixture.h"

namespace srntest {
namespace {

using plat::ui::test::DialogMatch;
using plat::ui::test::Script;
namespace step = plat::ui::test;
using Rows = std::vector<std::string>;
using Keys = std::vector<std::string>;

class SensorEditTest : public SrnTest {
 protected:
  void Person(std::vector<step::Step> steps) {
    Script::Instance().OnDialog(DialogMatch::Template(kKindDialog), std::move(steps));
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const auto& t : host.Transmissions())
      if (t.mode == -1) names.push_back(t.name);
    return names;
  }
};

struct RefusalCase {
  const char* what;
  std::function<void(SrnDocument&, devhost::Host&)> prepare;  // before RUN
  std::vector<std::string> boxes;
  std::optional<devhost::Fault> fault = std::nullopt;  // from the request on
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class RefusalTest : public SensorEditTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ShowsTheSensorsLabelAndTheMessageAndEndsTheAction) {
  const RefusalCase& c = GetParam();
  SrnDocument draft;
  draft.sensors[1].config = {4, 0};
  Write(draft);
  c.prepare(draft, host);
  Run();
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  if (c.fault) host.Inject(*c.fault);
  for (const auto& text : c.boxes) ExpectBox(text);
  Begin(kPhaseConfig);
  EXPECT_EQ(BoxTexts(), c.boxes);
  EXPECT_EQ(EndKeys(), Keys{kPhaseConfig});
  EXPECT_TRUE(plat::ui::test::Journal::Instance().Of("dialog-open").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        RefusalCase{"NotReceived",
                    [](SrnDocument&, devhost::Host& h) { h.Doc(kLive).At(kPhaseConfig).flags = devhost::kFlagsPlain; },
                    {Boxed(std::string(kPhaseLabel) + "\n" + kNotReceived)}},
        RefusalCase{"Missing",
                    [](SrnDocument&, devhost::Host& h) { h.Inject(Failing(fw::ACT_DATA_ID, kPhaseConfig)); },
                    {Boxed(std::string(kPhaseLabel) + "\n" + kNotReceived)}},
        RefusalCase{"FormatUnknown",
                    [](SrnDocument&, devhost::Host& h) {
                      h.Doc(kLive).At(kPhaseConfig).value = devhost::Words{6, 1, 0};
                    },
                    {Boxed(std::string(kPhaseLabel) + "\n" + kFormatUnknown)}},
        RefusalCase{"FormatUnknownWithoutALabel",
                    [](SrnDocument&, devhost::Host& h) {
                      h.Doc(kLive).At(kPhaseConfig).value = devhost::Words{6, 1, 0};
                    },
                    {Boxed("Action canceled\nAcces rights too low"), Boxed(kFormatUnknown)},
                    Failing(fw::ACT_LABEL_TEXT, kPhaseConfig, false, 4)}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.what); });

TEST_F(SensorEditTest, AKeyThatNamesNoSensorEndsTheActionWithoutABox) {
  Loaded();
  Begin(kSpeedCode);
  EXPECT_EQ(EndKeys(), Keys{kSpeedCode});
  EXPECT_TRUE(BoxTexts().empty());
  // The action is over: the next request opens its dialog.
  Person({step::PressCancel()});
  Begin(kSpeedConfig);
  EXPECT_EQ(EndKeys(), (Keys{kSpeedCode, kSpeedConfig}));
}

TEST_F(SensorEditTest, ASensorThatARunRemovedWhileABoxWasUpIsNotEdited) {
  devhost::Document& doc = Loaded();
  host.Inject(Failing(fw::ACT_DATA_FLAGS, kPhaseConfig, true, 1));
  Script::Instance().Box("Dll data error", plat::ui::IDOK, [&] {
    SrnDocument one;
    one.sensors.resize(1);
    doc.At(kRunKey).value = one.Descriptor();
    Close();
    Run();
  });
  Begin(kPhaseConfig);
  EXPECT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(EndKeys(), Keys{kPhaseConfig});
  for (const auto& e : plat::ui::test::Journal::Instance().Of("dialog-open")) EXPECT_NE(e.id, kKindDialog);
}

TEST_F(SensorEditTest, WithoutALoadedSettingTheMajorErrorRefusesTheEdit) {
  Loaded();
  Close();
  ExpectBox(Boxed(kMajorError));
  Begin(kSpeedConfig);
  EXPECT_EQ(EndKeys(), Keys{kSpeedConfig});
}

TEST_F(SensorEditTest, ASecondRequestWhileTheDialogIsOpenIsRefusedAndOnlyAnotherKeyIsEnded) {
  Loaded();
  Keys endedWhileOpen;
  Person({step::Host([&] {
            ExpectBox(Boxed(kAnotherAction));
            Begin(kPhaseConfig);
            ExpectBox(Boxed(kAnotherAction));
            Begin(kSpeedConfig);
            endedWhileOpen = EndKeys();
          }),
          step::Click(kHall), step::PressOK()});
  Begin(kSpeedConfig);
  EXPECT_EQ(endedWhileOpen, Keys{kPhaseConfig});
  // The running action went on: its sensor was written and sent.
  EXPECT_EQ(WrittenTables(kSpeedConfig), (std::vector<devhost::Words>{{4, 2}}));
  EXPECT_EQ(Sent(), Keys{kSpeedConfig});
}

TEST_F(SensorEditTest, OkOnALiveMachineWritesAndTransmitsTheConfigurationAndTheEndComesWithItsFem) {
  devhost::Document& doc = Loaded();
  Person({step::Click(kHall), step::PressOK()});
  Begin(kSpeedConfig);
  EXPECT_EQ(doc.At(kSpeedConfig).value, devhost::Value(devhost::Words{4, 2}));
  EXPECT_EQ(Sent(), Keys{kSpeedConfig});  // the code datum is not sent
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Keys{kSpeedConfig});
  EXPECT_EQ(doc.machineResets, 0);
}

struct NoTransmissionCase {
  const char* what;
  uint32_t handle;
  int32_t link;
  std::vector<step::Step> steps;
  std::vector<devhost::Words> written;
};

void PrintTo(const NoTransmissionCase& c, std::ostream* os) { *os << c.what; }

class NoTransmissionTest : public SensorEditTest, public ::testing::WithParamInterface<NoTransmissionCase> {};

TEST_P(NoTransmissionTest, EndsTheActionAtOnce) {
  const NoTransmissionCase& c = GetParam();
  devhost::Document& doc = Loaded({}, c.handle);
  doc.link = c.link;
  Person(c.steps);
  Begin(kSpeedConfig, c.handle);
  EXPECT_EQ(WrittenTables(kSpeedConfig), c.written);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(EndKeys(), Keys{kSpeedConfig});
}

INSTANTIATE_TEST_SUITE_P(
    Ends, NoTransmissionTest,
    ::testing::Values(
        NoTransmissionCase{"OkWithoutAChange", kLive, 1, {step::PressOK()}, {}},
        NoTransmissionCase{"Cancel", kLive, 1, {step::Click(kHall), step::PressCancel()}, {}},
        NoTransmissionCase{"OkOnAHandleWithoutMachine", kOffline, 1, {step::Click(kHall), step::PressOK()},
                           {{4, 2}}},
        NoTransmissionCase{"OkWithoutMachineLink", kLive, -1, {step::Click(kHall), step::PressOK()}, {{4, 2}}}),
    [](const ::testing::TestParamInfo<NoTransmissionCase>& info) { return std::string(info.param.what); });

TEST_F(SensorEditTest, AFailedWriteEndsTheActionOnceAndSendsNothing) {
  Loaded();
  host.Inject(Failing(fw::ACT_WRITE_DATA, kSpeedConfig, true, 5));
  ExpectBox(Boxed("Action canceled\nDll transfert error"));
  Person({step::Click(kHall), step::PressOK()});
  Begin(kSpeedConfig);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(EndKeys(), Keys{kSpeedConfig});
}

TEST_F(SensorEditTest, ATransmissionErrorShowsItsTextAndEndsTheAction) {
  devhost::Document& doc = Loaded();
  Person({step::Click(kHall), step::PressOK()});
  Begin(kSpeedConfig);
  ExpectBox(Boxed("Final transmission error\nLink lost\nAction aborted"));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(3, "Link lost")));
  EXPECT_EQ(EndKeys(), Keys{kSpeedConfig});
  EXPECT_EQ(doc.At(kSpeedConfig).value, devhost::Value(devhost::Words{4, 2}));
}

TEST_F(SensorEditTest, AResetFromTheHostClosesTheDialogWithoutWriting) {
  Loaded();
  Person({step::Click(kHall), step::Host([&] { Verb("RST", kLive, kSpeedConfig); })});
  Begin(kSpeedConfig);
  EXPECT_TRUE(WrittenTables(kSpeedConfig).empty());
  EXPECT_EQ(EndKeys(), Keys{kSpeedConfig});
}

TEST_F(SensorEditTest, AChangeOfTheEditedSensorWaitsForTheResetThatEndsTheAction) {
  devhost::Document& doc = Loaded();
  Rows rowsDuringDialog{"unset"};
  std::size_t codeWritesDuringDialog = 99;
  Person({step::Host([&] {
            doc.At(kSpeedConfig).value = devhost::Words{4, 0};
            Changed(doc, kSpeedConfig);
            Changed(doc, kSpeedConfig);
            rowsDuringDialog = ReportRows();
            codeWritesDuringDialog = WrittenInts(kSpeedCode).size();
          }),
          step::PressCancel()});
  Begin(kSpeedConfig);  // the host answers the end of action with RST when the verb returns
  EXPECT_EQ(rowsDuringDialog, Rows{});
  EXPECT_EQ(codeWritesDuringDialog, 0u);
  EXPECT_EQ(ReportRows(), (Rows{"ENGINE SPEED SENSOR CONFIGURATION", kNoKind, ""}));
  EXPECT_EQ(WrittenInts(kSpeedCode), std::vector<int32_t>{kCodeFailed});  // checked once
  EXPECT_TRUE(WrittenInts(kPhaseCode).empty());
}

TEST_F(SensorEditTest, AChangeOfAnotherSensorDuringTheDialogIsCheckedAtOnce) {
  devhost::Document& doc = Loaded();
  Rows rowsDuringDialog;
  Person({step::Host([&] {
            doc.At(kPhaseConfig).value = devhost::Words{4, 3};
            Changed(doc, kPhaseConfig);
            rowsDuringDialog = ReportRows();
          }),
          step::PressCancel()});
  Begin(kSpeedConfig);
  EXPECT_EQ(rowsDuringDialog, (Rows{"PHASE SENSOR CONFIGURATION", kManyKinds, ""}));
}

TEST_F(SensorEditTest, AfterOkAChangeOfTheEditedSensorIsCheckedAtOnce) {
  devhost::Document& doc = Loaded();
  Person({step::Click(kHall), step::PressOK()});
  Begin(kSpeedConfig);
  ASSERT_TRUE(EndKeys().empty());  // waiting for the transmission
  Changed(doc, kSpeedConfig);      // the host's notice of the written datum
  EXPECT_EQ(WrittenInts(kSpeedCode), std::vector<int32_t>{1});
  doc.At(kSpeedConfig).value = devhost::Words{4, 3};
  Changed(doc, kSpeedConfig);
  EXPECT_EQ(ReportRows(), (Rows{"ENGINE SPEED SENSOR CONFIGURATION", kManyKinds, ""}));
}

TEST_F(SensorEditTest, ARunDuringTheDialogKeepsTheActionRunning) {
  devhost::Document& doc = Loaded();
  Person({step::Host([&] {
            Close();
            Run();
          }),
          step::Click(kHall), step::PressOK()});
  Begin(kSpeedConfig);
  EXPECT_EQ(doc.At(kSpeedConfig).value, devhost::Value(devhost::Words{4, 2}));
  EXPECT_EQ(Sent(), Keys{kSpeedConfig});
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Keys{kSpeedConfig});
}

}  // namespace
}  // namespace srntest
