// The tick-over tuning: the three data read into the dialog, the pedal target recorded on the
// action's ticks from the live pedal position, the data written and transmitted, and the end of the
// action after the last end of transmission.
#include <gtest/gtest.h>

#include "rac_scene.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace caltest {
namespace {

constexpr const char* kTickOverData[] = {kTickOverBase, kCutoffOffset, kPedalOffset};

TEST_F(RacTest, TheDialogShowsTheThreeDataThePedalPositionAndItsTexts) {
  LoadedOn(kLive);
  InRacDialog({step::Inspect([](plat::ui::Wnd& d) {
                 EXPECT_EQ(plat::text::ToUtf8(d.GetText()), "Tick over tuning ECU-1");
                 EXPECT_EQ(TextOf(d, kBaseEdit), "800");
                 EXPECT_EQ(TextOf(d, kCutoffEdit), "900");
                 EXPECT_EQ(TextOf(d, kPedalEdit), "20");
                 EXPECT_EQ(TextOf(d, kPositionDisplay), "7");
                 EXPECT_EQ(TextOf(d, 1071), "Pedal position tuning");
                 EXPECT_EQ(TextOf(d, 1073), "Actual accelerator pedal position");
                 EXPECT_EQ(TextOf(d, 1075), "Tick over pedal position target");
                 EXPECT_EQ(TextOf(d, 1077), "Analyse and record actual pedal position");
                 EXPECT_EQ(TextOf(d, 1080).substr(0, 23), "TICK OVER RPM TARGET :\n");
                 plat::ui::Progress bar(*d.Child(kProgress));
                 EXPECT_EQ(bar.GetRangeMin(), 0);
                 EXPECT_EQ(bar.GetRangeMax(), 5000);
                 EXPECT_EQ(bar.GetPos(), 0);
               }),
               step::PressCancel()});
  Rac("DEB", kRacKey);
  std::vector<std::string> reads;
  for (const auto& c : host.CallsOf(fw::ACT_READ_DATA)) reads.push_back(c.name);
  EXPECT_EQ(reads, (std::vector<std::string>{kTickOverBase, kCutoffOffset, kPedalOffset, kPedalPosition}));
  EXPECT_EQ(DialogResults(), std::vector<int>{plat::ui::IDCANCEL});
  EXPECT_TRUE(Written(kPedalOffset).empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
}

TEST_F(RacTest, ARecordingTakesTheHighestPositionOfFiveSecondsAndOkTransmitsTheDataInOrder) {
  devhost::Document& doc = LoadedOn(kLive);
  InRacDialog({ClockAt(1000), step::Click(kRecordButton), Shows("10", 0),
               Position(120), TickAt(2000), Shows("130", 1000),
               Position(340), TickAt(3500), Shows("350", 2500),
               Position(200), TickAt(5999), Shows("350", 4999),
               step::Inspect([](plat::ui::Wnd& d) { EXPECT_EQ(TextOf(d, kPositionDisplay), "200"); }),
               TickAt(6000), Shows("350", 0),
               // The recording is over: neither positions nor ticks change the target any more.
               Position(800), TickAt(7000), Shows("350", 0),
               step::PressOK()});
  Rac("DEB", kRacKey);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(WrittenNames(), (std::vector<std::string>{kTickOverBase, kCutoffOffset, kPedalOffset}));
  EXPECT_EQ(Written(kTickOverBase), std::vector<int32_t>{800});
  EXPECT_EQ(Written(kCutoffOffset), std::vector<int32_t>{900});
  EXPECT_EQ(Written(kPedalOffset), std::vector<int32_t>{350});
  EXPECT_EQ(std::get<int32_t>(doc.At(kPedalOffset).value), 350);
  EXPECT_EQ(TransmittedNames(), (std::vector<std::string>{kTickOverBase, kCutoffOffset, kPedalOffset}));
  EXPECT_TRUE(host.EndActions().empty());
}

TEST_F(RacTest, TheEndOfActionFollowsTheLastOfTheThreeEndsOfTransmissionInAnyOrder) {
  const std::vector<std::vector<std::size_t>> orders{{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
  for (const auto& order : orders) {
    LoadedOn(kLive);
    InRacDialog({step::PressOK()});
    Rac("DEB", kRacKey);
    const std::size_t first = host.Transmissions().size() - 3;
    for (std::size_t k = 0; k < order.size(); ++k) {
      EXPECT_TRUE(host.EndActions().empty()) << k;
      host.AnswerTransmission(first + order[k], devhost::TransmitOutcome::Done());
    }
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
    // The host's RST has ended the action: a new tuning starts without the busy box.
    host.ClearLog();
    InRacDialog({step::PressCancel()});
    Rac("DEB", "ACT_NEXT");
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(EndKeys(), std::vector<std::string>{"ACT_NEXT"});
    Close();
    host.ClearLog();
  }
}

TEST_F(RacTest, AnEndOfTransmissionOfAnotherDatumOrTwiceOfOneDoesNotEndTheAction) {
  LoadedOn(kLive);
  InRacDialog({step::PressOK()});
  Rac("DEB", kRacKey);
  const std::size_t first = host.Transmissions().size() - 3;
  Rac("FEM", kPedalPosition);
  Rac("FEM", kTickOverBase);
  Rac("FEM", kTickOverBase);
  host.AnswerTransmission(first + 2, devhost::TransmitOutcome::Done());
  EXPECT_TRUE(host.EndActions().empty());
  host.AnswerTransmission(first + 1, devhost::TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
}

TEST_F(RacTest, RecordingAnUnmovedPedalGivesTen) {
  devhost::Document& doc = Write(CalDocument(1));
  doc.At(kPedalPosition).value = 0;
  Loaded();
  InRacDialog({ClockAt(100), step::Click(kRecordButton), TickAt(2000), Shows("10", 1900), TickAt(5100),
               Shows("10", 0), step::PressOK()});
  Rac("DEB", kRacKey);
  EXPECT_EQ(Written(kPedalOffset), std::vector<int32_t>{10});
}

TEST_F(RacTest, ASecondRecordStartsAgainFromNothing) {
  LoadedOn(kLive);
  InRacDialog({ClockAt(1000), step::Click(kRecordButton), Position(300), TickAt(2000), Shows("310", 1000),
               ClockAt(2500), step::Click(kRecordButton), Shows("10", 1000),
               // The last position is still the pedal's: the next tick takes it again.
               TickAt(3000), Shows("310", 500), TickAt(6000), Shows("310", 3500), TickAt(7500), Shows("310", 0),
               step::PressOK()});
  Rac("DEB", kRacKey);
  EXPECT_EQ(Written(kPedalOffset), std::vector<int32_t>{310});
}

TEST_F(RacTest, ARecordedTargetAbove1000IsRefusedUntilCorrected) {
  LoadedOn(kLive);
  ExpectBox("Enter an integer between 0 and 1000.");
  InRacDialog({ClockAt(0), step::Click(kRecordButton), Position(995), TickAt(10), TickAt(5000), Shows("1005", 0),
               step::PressOK(), step::SetText(kPedalEdit, "1000"), step::PressOK()});
  Rac("DEB", kRacKey);
  // The box of the class library has no machine line.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Enter an integer between 0 and 1000."});
  EXPECT_EQ(DialogResults(), std::vector<int>{plat::ui::IDOK});
  EXPECT_EQ(Written(kPedalOffset), std::vector<int32_t>{1000});
}

struct EntryCase {
  int32_t edit;
  const char* text;
  const char* refusal;  // the box of the typed text; none when it is taken
  const char* written;  // the datum written with it
  int32_t value;
};

const EntryCase kEntryCases[] = {
    {kBaseEdit, "65535", nullptr, kTickOverBase, 65535},
    {kBaseEdit, "0", nullptr, kTickOverBase, 0},
    {kBaseEdit, "65536", "Enter an integer between 0 and 65535.", nullptr, 0},
    {kBaseEdit, "12a", "Enter an integer.", nullptr, 0},
    {kCutoffEdit, "65535", nullptr, kCutoffOffset, 65535},
    {kCutoffEdit, "-1", "Enter an integer between 0 and 65535.", nullptr, 0},
    {kCutoffEdit, "", "Enter an integer.", nullptr, 0},
    {kPedalEdit, "1000", nullptr, kPedalOffset, 1000},
    {kPedalEdit, "1001", "Enter an integer between 0 and 1000.", nullptr, 0},
    {kPedalEdit, "-5", "Enter an integer between 0 and 1000.", nullptr, 0},
};

class RacEntryTest : public RacTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RacEntryTest, OkTakesATypedValueWithinItsRangeOrKeepsTheDialogOpen) {
  const EntryCase& c = GetParam();
  LoadedOn(kOffline);
  std::vector<Step> steps{step::SetText(c.edit, c.text), step::PressOK()};
  if (c.refusal) {
    ExpectBox(c.refusal);
    steps.push_back(step::PressCancel());
  }
  InRacDialog(steps);
  Rac("DEB", kRacKey, kOffline);
  if (c.refusal) {
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.refusal});
    EXPECT_EQ(DialogResults(), std::vector<int>{plat::ui::IDCANCEL});
    EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  } else {
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Written(c.written), std::vector<int32_t>{c.value});
  }
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
}

INSTANTIATE_TEST_SUITE_P(Cases, RacEntryTest, ::testing::ValuesIn(kEntryCases));

TEST_F(RacTest, RecordWithoutAMachineLinkChangesNothingAndOkEndsTheActionAtOnce) {
  LoadedOn(kLive, -1);
  InRacDialog({ClockAt(0), step::Click(kRecordButton), Position(500), TickAt(1000), Shows("20", 0),
               TickAt(6000), Shows("20", 0), step::PressOK()});
  Rac("DEB", kRacKey);
  EXPECT_EQ(Written(kPedalOffset), std::vector<int32_t>{20});
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
}

TEST_F(RacTest, OnAHandleWithoutMachineOkWritesTheDataAndEndsTheActionAtOnce) {
  LoadedOn(kOffline);
  InRacDialog({step::SetText(kBaseEdit, "750"), step::PressOK()});
  Rac("DEB", kRacKey, kOffline);
  EXPECT_EQ(WrittenNames(), (std::vector<std::string>{kTickOverBase, kCutoffOffset, kPedalOffset}));
  EXPECT_EQ(Written(kTickOverBase), std::vector<int32_t>{750});
  EXPECT_EQ(CallCount(fw::ACT_MACHINE_LINK), 0u);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
}

TEST_F(RacTest, ALinkThatCannotBeReadAfterOkShowsItsBoxAndEndsTheAction) {
  LoadedOn(kLive);
  host.Inject(Failing(fw::ACT_MACHINE_LINK));
  ExpectBox(Boxed(kDataError));
  InRacDialog({step::PressOK()});
  Rac("DEB", kRacKey);
  EXPECT_EQ(Written(kPedalOffset).size(), 1u);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
}

class RacReadFailureTest : public RacTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RacReadFailureTest, ADatumThatCannotBeReadEndsTheActionWithoutDialog) {
  const std::size_t failing = GetParam();
  LoadedOn(kLive);
  host.Inject(Failing(fw::ACT_READ_DATA, kTickOverData[failing]));
  ExpectBox(Boxed(kDataError));
  Rac("DEB", kRacKey);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kDataError)});
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), failing + 1);
  EXPECT_TRUE(DialogResults().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
}

INSTANTIATE_TEST_SUITE_P(EachDatum, RacReadFailureTest, ::testing::Values(0, 1, 2));

TEST_F(RacTest, APedalPositionThatCannotBeReadStartsAtZero) {
  LoadedOn(kLive);
  host.Inject(Failing(fw::ACT_READ_DATA, kPedalPosition, true));
  ExpectBox(Boxed(kDataError));
  InRacDialog({step::Inspect([](plat::ui::Wnd& d) { EXPECT_EQ(TextOf(d, kPositionDisplay), "0"); }),
               step::PressCancel()});
  Rac("DEB", kRacKey);
  EXPECT_EQ(DialogResults(), std::vector<int>{plat::ui::IDCANCEL});
}

TEST_F(RacTest, AValueTextThatCannotBeReadLeavesThePositionDisplayEmpty) {
  LoadedOn(kLive);
  host.Inject(Failing(fw::ACT_VALUE_TEXT, kPedalPosition));
  ExpectBox(Boxed(kDataError));
  InRacDialog({Position(300), step::Inspect([](plat::ui::Wnd& d) { EXPECT_EQ(TextOf(d, kPositionDisplay), ""); }),
               step::PressCancel()});
  Rac("DEB", kRacKey);
}

TEST_F(RacTest, AFailedWriteEndsTheActionOnceAndSkipsTheRest) {
  LoadedOn(kLive);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kCutoffOffset));
  ExpectBox(Boxed(kDataError));
  InRacDialog({step::PressOK()});
  Rac("DEB", kRacKey);
  EXPECT_EQ(WrittenNames(), (std::vector<std::string>{kTickOverBase, kCutoffOffset}));
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(DialogResults(), std::vector<int>{plat::ui::IDOK});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
}

TEST_F(RacTest, AFailedTransmissionEndsTheActionOnceAndSkipsTheRest) {
  LoadedOn(kLive);
  host.Inject(Failing(fw::ACT_TRANSMIT, kCutoffOffset));
  ExpectBox(Boxed(kDataError));
  InRacDialog({step::PressOK()});
  Rac("DEB", kRacKey);
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kTickOverBase});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
  // The end of the first datum's transmission comes after the action has ended.
  host.ClearLog();
  Rac("FEM", kTickOverBase);
  EXPECT_TRUE(host.EndActions().empty());
}

struct ErrorCase {
  const char* what;
  int32_t code;
  bool textReadable;
  std::vector<std::string> boxes;
  bool ends;
};

const ErrorCase kErrorCases[] = {
    {"no error", 0, true, {}, false},
    {"an error with its text", 7, true, {Boxed("Final transmission error\nLink lost\nAction aborted")}, true},
    {"an error without readable text", 7, false,
     {Boxed(kDataError), Boxed("Final transmission error\nAction aborted")}, true},
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.what; }

class RacErrorTest : public RacTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RacErrorTest, ATransmissionErrorWithACodeShowsItsBoxAndEndsTheAction) {
  const ErrorCase& c = GetParam();
  LoadedOn(kLive);
  InRacDialog({step::PressOK()});
  Rac("DEB", kRacKey);
  ASSERT_EQ(TransmittedNames().size(), 3u);
  host.ClearLog();
  if (!c.textReadable) host.Inject(Failing(fw::ACT_ERROR_TEXT, kCutoffOffset));
  for (const auto& box : c.boxes) ExpectBox(box);
  host.AnswerTransmission(host.Transmissions().size() - 2, devhost::TransmitOutcome::Error(c.code, "Link lost"));
  EXPECT_EQ(BoxTexts(), c.boxes);
  EXPECT_EQ(host.EndActions().size(), c.ends ? 1u : 0u);
  if (c.ends) return;
  // Not an error: the transmissions go on to the end of the action.
  for (std::size_t k : {std::size_t(1), std::size_t(3)})
    host.AnswerTransmission(host.Transmissions().size() - k, devhost::TransmitOutcome::Done());
  EXPECT_TRUE(host.EndActions().empty());
  host.AnswerTransmission(host.Transmissions().size() - 2, devhost::TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRacKey});
}

INSTANTIATE_TEST_SUITE_P(Cases, RacErrorTest, ::testing::ValuesIn(kErrorCases), [](const auto& info) {
  std::string name;
  for (char ch : std::string(info.param.what)) name += std::isalnum(uint8_t(ch)) ? ch : '_';
  return name;
});

}  // namespace
}  // namespace caltest
