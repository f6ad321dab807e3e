// RUN, CLS and SAV: what loads, what fails the load, and what the save then meets.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "fw/host_api.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

// The rows a report shows for the major error of a failed RUN given as its general text.
std::vector<std::string> MajorErrorRows() {
  return {"MAPFOLIO MAJOR ERROR", "This Mapfolio cannot be used and cannot be saved:",
          "Homogeneity control of measurement inputs management aborted", "Contact Velqor", ""};
}

TEST_F(SenTest, ADescriptorOfOneInputLoadsWithItsThreeReportsHidden) {
  devhost::Document& doc = Write(SenDocument(1));
  ASSERT_EQ(IntsOf(doc, kRunKey).size(), 18u);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.EndActions().empty());
  for (const char* title : {kInputsReport, kConversionReport, kAverageReport}) {
    EXPECT_TRUE(ReportExists(title)) << title;
    EXPECT_FALSE(ReportShown(title)) << title;
  }
  EXPECT_FALSE(Save());
}

TEST_F(SenTest, ASecondRunOfALoadedSettingDoesNothing) {
  Write(SenDocument(2));
  Loaded();
  Run();
  EXPECT_TRUE(host.Calls().empty());
}

struct FailedRunCase {
  const char* what;
  std::function<void(SenDocument&)> draft;                           // before writing
  std::function<void(devhost::Document&, devhost::Host&)> spoil;    // after writing
  std::vector<std::string> hostBoxes;                               // boxes before the major error
};

void Nothing(SenDocument&) {}
void Untouched(devhost::Document&, devhost::Host&) {}

// A descriptor of `words` words: one input's record cut or lengthened.
std::function<void(devhost::Document&, devhost::Host&)> DescriptorOfWords(std::size_t words) {
  return [words](devhost::Document& doc, devhost::Host&) {
    devhost::Ints& d = IntsOf(doc, kRunKey);
    d.resize(words, 0);
    d[0] = int32_t(words * 4);
  };
}

std::function<void(SenDocument&)> ChannelCode(int32_t code) {
  return [code](SenDocument& d) { d.channels[0].code = code; };
}

std::function<void(devhost::Document&, devhost::Host&)> InputWord(std::size_t word, int32_t value) {
  return [word, value](devhost::Document& doc, devhost::Host&) { SetInputWord(doc, 0, word, value); };
}

const FailedRunCase kFailedRuns[] = {
    {"a descriptor without input", Nothing, DescriptorOfWords(7), {}},
    {"a descriptor one word past its input", Nothing, DescriptorOfWords(19), {}},
    {"a channel code 0xC00", ChannelCode(0xC00), Untouched, {}},
    {"a channel code 0x0FF", ChannelCode(0x0FF), Untouched, {}},
    {"a channel code 0xFFFB", ChannelCode(0xFFFB), Untouched, {}},
    {"allowed kinds 0x800", Nothing, InputWord(9, 0x800), {}},
    {"allowed kinds 0", Nothing, InputWord(9, 0), {}},
    {"allowed kinds 0x1", Nothing, InputWord(9, 0x4 | 0x1), {}},
    {"allowed kinds 0x2", Nothing, InputWord(9, 0x4 | 0x2), {}},
    {"allowed kinds above 15 bits", Nothing, InputWord(9, 0x4 | 0x10000), {}},
    {"input flags 0x4", Nothing, InputWord(10, 0x4), {}},
    {"a missing VALUSER mask", [](SenDocument& d) { d.userValues.erase("VALUSER_LSTASP"); }, Untouched, {}},
    {"a VALUSER mask of 0", [](SenDocument& d) { d.userValues["VALUSER_LSTSEL"] = 0; }, Untouched, {}},
    {"a measurement the document lacks", Nothing, InputWord(0, 0x00027777), {}},
    {"a channel variable the document lacks", Nothing, InputWord(2, 0x00027777), {}},
    {"a description text the document lacks", Nothing, InputWord(7, 0x00017777), {}},
    {"a conversion map the document lacks", Nothing, InputWord(3, 0x00037777), {}},
    {"a main measure the document lacks", Nothing, InputWord(8, 0x00027777), {}},
    {"an average configuration whose average map is unavailable", Nothing,
     [](devhost::Document& doc, devhost::Host&) { doc.At(AverageMap(0)).available = 0; }, {}},
    {"a condition text that does not parse", [](SenDocument& d) { d.connectionScript = "FNC=F1"; }, Untouched, {}},
    {"a second condition text that does not parse", [](SenDocument& d) { d.mapInputScript = "CN0=1"; }, Untouched,
     {}},
    {"an inputs configuration table whose size word lies", Nothing,
     [](devhost::Document& doc, devhost::Host&) { WordsOf(doc, kInputsConfig)[0] += 2; }, {Boxed(kInternalError)}},
    {"a channel list of even word count", Nothing,
     [](devhost::Document& doc, devhost::Host&) {
       devhost::Ints& l = IntsOf(doc, kChannelList);
       l.push_back(0);
       l[0] = int32_t(l.size() * 4);
     },
     {}},
    {"a channel whose datum the document lacks", Nothing,
     [](devhost::Document& doc, devhost::Host&) { IntsOf(doc, kChannelList)[2] = 0x00027777; }, {}},
    {"a channel assignment table it cannot read", Nothing,
     [](devhost::Document& doc, devhost::Host& host) {
       (void)doc;
       host.Inject(Failing(fw::ACT_READ_DATA, kChannelAssign));
     },
     {Boxed(kDataError)}},
};

void PrintTo(const FailedRunCase& c, std::ostream* os) { *os << c.what; }

class FailedRunTest : public SenTest, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(FailedRunTest, ShowsTheMajorErrorEndsWithTheRunKeyAndVetoesTheSave) {
  SenDocument draft(1);
  GetParam().draft(draft);
  GetParam().spoil(Write(draft), host);
  for (const auto& box : GetParam().hostBoxes) ExpectBox(box);
  ExpectBox(Boxed(kMajorError));
  Run();

  std::vector<std::string> boxes = GetParam().hostBoxes;
  boxes.push_back(Boxed(kMajorError));
  EXPECT_EQ(BoxTexts(), boxes);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_FALSE(ReportExists(kInputsReport));

  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown(kInputsReport));
  EXPECT_EQ(ReportRows(kInputsReport), MajorErrorRows());
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedRunTest, ::testing::ValuesIn(kFailedRuns),
                         [](const auto& info) {
                           std::string name;
                           for (char c : std::string(info.param.what)) name += std::isalnum(uint8_t(c)) ? c : '_';
                           return name;
                         });

TEST_F(SenTest, TheLastFourChannelCodesAreAcceptedChannels) {
  SenDocument draft(1);
  ASSERT_GE(draft.channels.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(draft.channels[draft.channels.size() - 4 + k].code, 0xFFFC + int32_t(k));
  Write(draft);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_FALSE(Save());
}

TEST_F(SenTest, ARunAfterAFailedRunLoadsAgain) {
  devhost::Document& doc = Write(SenDocument(1));
  SetInputWord(doc, 0, 9, 0);
  ExpectBox(Boxed(kMajorError));
  Run();
  SetInputWord(doc, 0, 9, 0x4);
  Run();
  EXPECT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(EndKeys().size(), 1u);
  EXPECT_TRUE(ReportExists(kConversionReport));
  EXPECT_FALSE(Save());
}

TEST_F(SenTest, ConditionTextsTheDocumentLacksAreNoConditions) {
  SenDocument draft(1);
  draft.connectionScript.reset();
  draft.mapInputScript.reset();
  devhost::Document& doc = Write(draft);
  // Ids the document does not know, rather than no id.
  IntsOf(doc, kRunKey)[1] = 0x00017777;
  IntsOf(doc, kRunKey)[2] = 0x00017778;
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.EndActions().empty());
}

TEST_F(SenTest, UnavailableOptionalDataAreNone) {
  devhost::Document& doc = Write(SenDocument(1));
  doc.At(AverageConfig(0)).available = 0;
  doc.At(ValueDatum(0)).available = 0;
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  // No average configuration: its map is not given a vertical input.
  EXPECT_TRUE(SentInts(fw::ACT_SET_MAP_VINPUT, AverageMap(0)).empty());
  EXPECT_FALSE(Save());
}

TEST_F(SenTest, AnAccessLevelThatCannotBeReadShowsItsBoxAndTheLoadGoesOn) {
  Write(SenDocument(1));
  host.Inject(Failing(fw::ACT_ACCESS_LEVEL));
  ExpectBox(Boxed(kDataError));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_EQ(BoxTexts().size(), 2u);
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_TRUE(ReportExists(kConversionReport));
}

TEST_F(SenTest, BeforeTheHostNamesTheMachineBoxesBeginWithAnEmptyLine) {
  Write(SenDocument(1));
  host.Inject(Failing(fw::ACT_MACHINE_NAME));
  ExpectBox(std::string("\n") + kDataError);
  Run();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string("\n") + kDataError});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
}

TEST_F(SenTest, CloseDestroysTheReportsAndASettingInErrorStaysVetoed) {
  SenDocument draft(1);
  draft.inputs[0].averageConfig = {10, 1, 3, 0, 0};
  Write(draft);
  Loaded();
  Close();
  EXPECT_FALSE(ReportExists(kAverageReport));
  EXPECT_FALSE(ReportExists(kConversionReport));
  // The save of the closed setting meets the major error.
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(kInputsReport), MajorErrorRows());
}

TEST_F(SenTest, CloseOfAValidSettingLetsTheSaveThroughAndRunLoadsAgain) {
  Write(SenDocument(2));
  Loaded();
  Close();
  EXPECT_FALSE(Save());
  EXPECT_TRUE(host.CallsOf(fw::ACT_VETO_SAVE).empty());
  Run();
  EXPECT_TRUE(ReportExists(kConversionReport));
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SenTest, CloseAndSaveOfAnotherKeyAreIgnored) {
  SenDocument draft(1);
  draft.inputs[0].averageConfig = {10, 1, 3, 0, 0};
  Write(draft);
  Loaded();
  Verb("CLS", kLive, "OTHER_KEY");
  EXPECT_FALSE(plugin->Save("SAVSETSEN", kLive, "OTHER_KEY"));
  EXPECT_TRUE(ReportExists(kAverageReport));
  EXPECT_TRUE(Save());
}

}  // namespace
}  // namespace sentest
