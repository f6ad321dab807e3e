// Opening the document: what fails the setting, the check of the stored test datum (report,
// error mark, save, and the check state a test action then meets), and its re-check on a change.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "tmo_fixture.h"

namespace tmotest {
namespace {

namespace step = plat::ui::test;

inline constexpr const char* kDataError = "Action canceled\nDll data error";

// ---- RUN fails ----

struct FailCase {
  const char* what;
  void (*spoil)(TmoDocument& d, devhost::Host& host);
  std::vector<std::string> boxes;  // before the major error
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.what; }

class RunFailTest : public TmoTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(RunFailTest, EndsTheRunKeyAndTheSaveIsRefusedWithTheMajorError) {
  const FailCase& c = GetParam();
  TmoDocument d;
  c.spoil(d, host);
  Write(d);
  for (const std::string& box : c.boxes) ExpectBox(Boxed(box));
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(BoxTexts().size(), c.boxes.size() + 1);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), devhost::Lines(kMajorError));
  // Nothing to test on: the action is refused as for a document never opened.
  host.ClearLog();
  ExpectBox(Boxed(kMajorError));
  Begin();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunFailTest,
    ::testing::Values(
        FailCase{"ChannelCountZero", [](TmoDocument& d, devhost::Host&) { d.channelCount = 0; }, {}},
        FailCase{"ChannelCountNotAnswered", [](TmoDocument& d, devhost::Host&) { d.channelCount.reset(); }, {}},
        FailCase{"ListSelectionZero", [](TmoDocument& d, devhost::Host&) { d.listSelection = 0; }, {}},
        FailCase{"ListSelectionNotAnswered", [](TmoDocument& d, devhost::Host&) { d.listSelection.reset(); }, {}},
        FailCase{"DescriptorOfThreeWords",
                 [](TmoDocument& d, devhost::Host&) { d.descriptor = {12, kDatumId, 0}; }, {}},
        FailCase{"DescriptorOfOneWord", [](TmoDocument& d, devhost::Host&) { d.descriptor = {4}; }, {}},
        FailCase{"UnknownDatumId", [](TmoDocument& d, devhost::Host&) { d.descriptor = {8, 0x00015099}; }, {}},
        FailCase{"DescriptorUnreadable",
                 [](TmoDocument&, devhost::Host& host) { host.Inject(Failing(fw::ACT_READ_DATA, kRunKey)); },
                 {kDataError}},
        FailCase{"DatumUnreadable",
                 [](TmoDocument&, devhost::Host& host) { host.Inject(Failing(fw::ACT_READ_DATA, kDatum)); },
                 {kDataError}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TmoTest, BothUserValuesAreAskedForEvenWhenTheFirstIsZero) {
  TmoDocument d;
  d.listSelection = 0;
  Write(d);
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(CallCount(fw::ACT_READ_USER_INT), 2u);
}

// ---- The check ----

struct CheckCase {
  const char* what;
  devhost::Words datum;
  int32_t flags;
  std::vector<std::string> rows;
  bool saveRefused;
  std::vector<int32_t> marks;
  const char* refusal;  // what DEB answers; null: the test dialog opens
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class CheckTest : public TmoTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTest, ReportsMarksRulesTheSaveAndTheTestAction) {
  const CheckCase& c = GetParam();
  TmoDocument d;
  d.datum = c.datum;
  d.datumFlags = c.flags;
  Write(d);
  Run();
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(ReportShown(), !c.rows.empty());
  EXPECT_EQ(MarksSent(kDatum), c.marks);
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_EQ(Save(), c.saveRefused);
  host.ClearLog();
  if (c.refusal) {
    ExpectBox(Boxed(c.refusal));
  } else {
    // The machine restarts into test mode, and the person leaves.
    Person({step::Host([this] { Verb("CON", kLive, ""); }), step::PressOK()});
  }
  Begin();
  while (host.AnswerLastTransmission(devhost::TransmitOutcome::Done())) {
  }
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
}

const std::vector<std::string> kUnknownStructureRows{
    "MAPFOLIO MAJOR ERROR", "This Mapfolio cannot be used and cannot be saved:",
    "Engine commands tests configuration not known by the ECU"};

INSTANTIATE_TEST_SUITE_P(
    Datums, CheckTest,
    ::testing::Values(
        CheckCase{"Normal", Normal(), devhost::kFlagsMarked, {}, false, {0}, nullptr},
        CheckCase{"TestModeNoTest", TestMode(), devhost::kFlagsMarked, {}, false, {0}, nullptr},
        CheckCase{"ChannelBRunning", Running(1), devhost::kFlagsMarked, {}, false, {0}, nullptr},
        CheckCase{"ChannelALowByteOnly", {8, 0x0001, 0, 0}, devhost::kFlagsMarked, {}, false, {0}, nullptr},
        CheckCase{"ChannelCommandWithoutTestMode", {8, 0x2001, 0, 0}, devhost::kFlagsMarked, {}, false, {0}, nullptr},
        CheckCase{"ChannelCRunning", Running(2), devhost::kFlagsMarked, {kConfigError}, true, {1}, nullptr},
        CheckCase{"LowByteOfAllBits", {8, 0x80FF, 0, 0}, devhost::kFlagsMarked, {kConfigError}, true, {1}, nullptr},
        CheckCase{"Bit8", {8, 0x0100, 0, 0}, devhost::kFlagsMarked, {kUnknownType}, true, {1}, nullptr},
        CheckCase{"Bit14", {8, 0x4000, 0, 0}, devhost::kFlagsMarked, {kUnknownType}, true, {1}, nullptr},
        CheckCase{"UnknownTypeBeforeTheLowByte", {8, 0x1002, 0, 0}, devhost::kFlagsMarked, {kUnknownType}, true, {1},
                  nullptr},
        CheckCase{"FiveWords", {10, 0, 0, 0, 0}, devhost::kFlagsMarked, kUnknownStructureRows, true, {1},
                  kFormatUnknown},
        CheckCase{"ThreeWords", {6, 0, 0}, devhost::kFlagsMarked, kUnknownStructureRows, true, {1}, kFormatUnknown},
        CheckCase{"MarkedOnlyWhenLenient", Running(2), devhost::kFlagsMarkedStrict, {kConfigError}, true, {1},
                  nullptr},
        CheckCase{"PresentIsCheckedButNeverMarked", Running(2), devhost::kFlagsPresent, {kConfigError}, true, {},
                  nullptr},
        CheckCase{"PresentAndGoodClearsTheMark", Normal(), devhost::kFlagsPresent, {}, false, {0}, nullptr},
        CheckCase{"PlainFlagsAreNotChecked", {10, 0, 0, 0, 0}, devhost::kFlagsPlain, {}, false, {}, kNotReceived},
        CheckCase{"NoFlagsAreNotChecked", Running(2), 0, {}, false, {}, kNotReceived}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TmoTest, AnUnreadableFlagWordCountsAsNotChecked) {
  Write(TmoDocument{.datum = Running(2)});
  host.Inject(Failing(fw::ACT_DATA_FLAGS, kDatum));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_TRUE(MarksSent(kDatum).empty());
  EXPECT_FALSE(Save());
}

TEST_F(TmoTest, AFailedMarkShowsTheHostErrorAndTheCheckGoesOn) {
  Write(TmoDocument{.datum = Running(2)});
  host.Inject(Failing(fw::ACT_SET_DATA_ERROR, kDatum));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kConfigError});
  EXPECT_TRUE(Save());
}

// ---- Changes in the document ----

TEST_F(TmoTest, AChangedDatumIsCheckedAgain) {
  devhost::Document& doc = Loaded();
  host.Change(int32_t(kLive), kDatum, Running(2));
  Verb("VAL", kLive, kDatum);
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kConfigError});
  EXPECT_EQ(MarksSent(kDatum), std::vector<int32_t>{1});
  EXPECT_TRUE(Save());
  DatumOf(doc) = Normal();
  doc.At(kDatum).changeCount++;
  Verb("VAL", kLive, kDatum);
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
}

TEST_F(TmoTest, ANoticeWithoutAChangeOrOfAnotherDatumReadsNothing) {
  devhost::Document& doc = Loaded();
  DatumOf(doc) = Running(2);
  doc.At(kDatum).changeCount = 0;
  Verb("VAL", kLive, kDatum);
  Verb("VAL", kLive, kRunKey);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_FALSE(Save());
}

TEST_F(TmoTest, ADatumOfTheRightSizeMendsAWrongOne) {
  devhost::Document& doc = Loaded(TmoDocument{.datum = {10, 0, 0, 0, 0}});
  DatumOf(doc) = TestMode();
  doc.At(kDatum).changeCount++;
  Verb("VAL", kLive, kDatum);
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_EQ(MarksSent(kDatum), std::vector<int32_t>{0});
  EXPECT_FALSE(Save());
}

TEST_F(TmoTest, ClosedItIsNoLongerChecked) {
  devhost::Document& doc = Loaded();
  Verb("CLS", kLive, kRunKey);
  DatumOf(doc) = Running(2);
  doc.At(kDatum).changeCount++;
  Verb("VAL", kLive, kDatum);
  Verb("REC", kLive, kDatum);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_TRUE(MarksSent(kDatum).empty());
}

}  // namespace
}  // namespace tmotest
