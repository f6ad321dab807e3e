// RUN, CLS and SAV: what loads, what fails the load, and what the save then meets.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "cal_fixture.h"
#include "fw/host_api.h"

namespace caltest {
namespace {

// The rows the report shows for the major error of a failed RUN, its general text.
std::vector<std::string> MajorErrorRows() {
  return {"MAPFOLIO MAJOR ERROR", "This Mapfolio cannot be used and cannot be saved:",
          "Homogeneity control of calibrations configurations aborted.", "Contact Velqor", ""};
}

devhost::Ints& Descriptor(devhost::Document& doc) { return std::get<devhost::Ints>(doc.At(kRunKey).value); }

TEST_F(CalTest, ADescriptorOfOneValidItemLoadsWithItsReportHiddenAndTheSaveAllowed) {
  devhost::Document& doc = Write(CalDocument(1));
  ASSERT_EQ(Descriptor(doc).size(), 6u);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_EQ(MarksSent(ItemTable(0)), std::vector<int32_t>{0});
  EXPECT_FALSE(doc.At(ItemTable(0)).errorMark);
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(plat::ui::test::Desktop::FindByTitle(std::string(kReportTitle) + " " + kMachine));
  host.ClearLog();
  EXPECT_FALSE(Save());
  EXPECT_TRUE(doc.vetoes.empty());
  EXPECT_FALSE(ReportShown());
}

TEST_F(CalTest, AWordOneWithoutANameRunsWithoutAScript) {
  CalDocument draft(1);
  draft.script.reset();
  Write(draft);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_EQ(CallCount(fw::ACT_ENABLE_FUNCTION) + CallCount(fw::ACT_ENABLE_ACTION) + CallCount(fw::ACT_ENABLE_DATA),
            0u);
  EXPECT_FALSE(Save());
}

struct FailedRunCase {
  const char* what;
  std::function<void(CalDocument&)> draft;                          // before writing
  std::function<void(devhost::Document&, devhost::Host&)> spoil;    // after writing
  std::vector<std::string> hostBoxes;                               // boxes before the major error
};

void Nothing(CalDocument&) {}
void Untouched(devhost::Document&, devhost::Host&) {}

// A descriptor of `words` words: the one item's pair cut or lengthened.
std::function<void(devhost::Document&, devhost::Host&)> DescriptorOfWords(std::size_t words) {
  return [words](devhost::Document& doc, devhost::Host&) {
    devhost::Ints& d = Descriptor(doc);
    d.resize(words, ItemInputId(0));
    d[0] = int32_t(words * 4);
  };
}

std::function<void(devhost::Document&, devhost::Host&)> DescriptorWord(std::size_t word, int32_t id) {
  return [word, id](devhost::Document& doc, devhost::Host&) { Descriptor(doc)[word] = id; };
}

const FailedRunCase kFailedRuns[] = {
    {"a descriptor of 4 words", Nothing, DescriptorOfWords(4), {}},
    {"a descriptor of 5 words", Nothing, DescriptorOfWords(5), {}},
    {"a descriptor of 7 words", Nothing, DescriptorOfWords(7), {}},
    {"a word 2 without a name", Nothing, DescriptorWord(2, kNoDatumId), {}},
    {"a word 3 without a name", Nothing, DescriptorWord(3, kNoDatumId), {}},
    {"an item table without a name", Nothing, DescriptorWord(4, kNoDatumId), {}},
    {"an item input without a name", Nothing, DescriptorWord(5, kNoDatumId), {}},
    {"a script that does not parse", [](CalDocument& d) { d.script = "XYZ=1"; }, Untouched, {}},
    {"a script value that names nothing", [](CalDocument& d) { d.script = "CN0=NOTHING\nFNC=F1"; }, Untouched, {}},
    {"an unreadable item table", Nothing,
     [](devhost::Document&, devhost::Host& host) { host.Inject(Failing(fw::ACT_READ_DATA, ItemTable(0))); },
     {Boxed(kDataError)}},
    {"an unreadable sensor table", Nothing,
     [](devhost::Document&, devhost::Host& host) { host.Inject(Failing(fw::ACT_READ_DATA, kSensorTable)); },
     {Boxed(kDataError)}},
    {"an unreadable script", [](CalDocument& d) { d.script = "CN0=0\nFNC=F1"; },
     [](devhost::Document&, devhost::Host& host) { host.Inject(Failing(fw::ACT_READ_DATA, kScript)); },
     {Boxed(kDataError)}},
    {"an unreadable descriptor", Nothing,
     [](devhost::Document&, devhost::Host& host) { host.Inject(Failing(fw::ACT_READ_DATA, kRunKey)); },
     {Boxed(kDataError)}},
};

void PrintTo(const FailedRunCase& c, std::ostream* os) { *os << c.what; }

class CalFailedRunTest : public CalTest, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(CalFailedRunTest, ShowsTheMajorErrorEndsWithTheRunKeyAndVetoesEverySave) {
  CalDocument draft(1);
  GetParam().draft(draft);
  devhost::Document& doc = Write(draft);
  GetParam().spoil(doc, host);
  for (const auto& box : GetParam().hostBoxes) ExpectBox(box);
  ExpectBox(Boxed(kMajorError));
  Run();

  std::vector<std::string> boxes = GetParam().hostBoxes;
  boxes.push_back(Boxed(kMajorError));
  EXPECT_EQ(BoxTexts(), boxes);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_TRUE(ReportRows().empty());
  // Nothing was checked, marked or switched.
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR) + CallCount(fw::ACT_ENABLE_FUNCTION), 0u);

  host.ClearLog();
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), MajorErrorRows());
  EXPECT_EQ(doc.vetoes, std::vector<int32_t>{-3});
  EXPECT_TRUE(Save());
  EXPECT_EQ(doc.vetoes, (std::vector<int32_t>{-3, -3}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CalFailedRunTest, ::testing::ValuesIn(kFailedRuns), [](const auto& info) {
  std::string name;
  for (char c : std::string(info.param.what)) name += std::isalnum(uint8_t(c)) ? c : '_';
  return name;
});

TEST_F(CalTest, ARunAfterAFailedRunLoadsAgain) {
  devhost::Document& doc = Write(CalDocument(1));
  Descriptor(doc)[2] = kNoDatumId;
  ExpectBox(Boxed(kMajorError));
  Run();
  Descriptor(doc)[2] = kSensorTableId;
  Run();
  EXPECT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(EndKeys().size(), 1u);
  EXPECT_FALSE(Save());
  EXPECT_TRUE(doc.vetoes.empty());
}

TEST_F(CalTest, ACloseWithTheRunKeyWhileAnItemIsInvalidLeavesEverySaveVetoedWithTheMajorError) {
  CalDocument draft(2);
  draft.itemTables[1] = PotMap(0, 999);
  devhost::Document& doc = Write(draft);
  Loaded();
  Close();
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), MajorErrorRows());
  EXPECT_EQ(doc.vetoes, std::vector<int32_t>{-3});
  EXPECT_TRUE(host.EndActions().empty());
}

TEST_F(CalTest, ACloseWithTheRunKeyOfAValidSettingAllowsTheSave) {
  devhost::Document& doc = Write(CalDocument(2));
  Loaded();
  Close();
  EXPECT_FALSE(Save());
  EXPECT_TRUE(doc.vetoes.empty());
  // The setting is closed: its notices do nothing.
  Verb("VAL", ItemTable(0));
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(CalTest, ACloseWithAnotherKeyOrASecondRunWhileLoadedChangesNothing) {
  CalDocument draft(1);
  draft.itemTables[0] = PotMap(0, 999);
  devhost::Document& doc = Write(draft);
  Loaded();
  const std::vector<std::string> rows = ReportRows();
  ASSERT_FALSE(rows.empty());
  Verb("CLS", "DSC_OTHER");
  Run();
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_EQ(ReportRows(), rows);
  // Still loaded: the save shows the report of the check and is vetoed for it.
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), rows);
  EXPECT_EQ(doc.vetoes, std::vector<int32_t>{-3});
  // A save with another key is not this setting's.
  EXPECT_FALSE(plugin->Save("SAVSETCAL", kLive, "DSC_OTHER"));
}

TEST_F(CalTest, RunOnAHandleAbove1023EndsTheRequestWithoutASession) {
  plugin->Verb("RUNSETCAL", 1024, kRunKey);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  plugin->Verb("SAVSETCAL", 1024, kRunKey);
  plugin->Verb("DEBSETRAC", 1024, kRacKey);
  EXPECT_EQ(host.EndActions().size(), 1u);
}

TEST_F(CalTest, TheUserValuesAreReadAtEveryRun) {
  host.settings.userValues["MAX_INPRCO"] = 100;
  Write(CalDocument(1));
  Run();
  EXPECT_EQ(CallCount(fw::ACT_READ_USER_INT, "MAX_INPRCO"), 1u);
  EXPECT_EQ(CallCount(fw::ACT_READ_USER_INT, "MAX_INPFRQ"), 1u);
}

}  // namespace
}  // namespace caltest
