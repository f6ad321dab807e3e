// RUN, CLS and SAV: what loads, what fails the load, and what the save then meets.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "emg_fixture.h"
#include "fw/host_api.h"

namespace emgtest {
namespace {

std::vector<std::string> MajorErrorRows() { return devhost::Lines(kMajorError); }

TEST_F(EmgTest, AValidDocumentLoadsWithItsReportHiddenAndNothingWritten) {
  Write(Wheel60Minus2());
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_TRUE(ReportExists());
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(WrittenNames().empty());
  EXPECT_FALSE(Save());
}

TEST_F(EmgTest, ASecondRunOfALoadedSettingDoesNothing) {
  Write(Wheel60Minus2());
  Loaded();
  Run();
  EXPECT_TRUE(host.Calls().empty());
}

struct FailedRunCase {
  const char* what;
  std::function<void(EmgDocument&)> draft;
  std::vector<std::string> hostBoxes;  // shown before the major error
};

void PrintTo(const FailedRunCase& c, std::ostream* os) { *os << c.what; }

std::vector<int32_t> DescriptorOfWords(std::size_t words) {
  std::vector<int32_t> d = EmgDocument{}.DescriptorWords();
  d.resize(words, 0x00010010);
  d[0] = int32_t(words * 4);
  return d;
}

const FailedRunCase kFailedRuns[] = {
    {"descriptor_of_9_words", [](EmgDocument& d) { d.descriptorOverride = DescriptorOfWords(9); }, {}},
    {"descriptor_of_11_words", [](EmgDocument& d) { d.descriptorOverride = DescriptorOfWords(11); }, {}},
    {"cylinder_capability_with_bit_9", [](EmgDocument& d) { d.cylinderCaps = 0x81FF | 0x200; }, {}},
    {"phase_capability_with_bit_6_of_the_low_half", [](EmgDocument& d) { d.phaseCaps = 0x3F | 0x40; }, {}},
    {"phase_capability_with_bit_6_of_the_high_half",
     [](EmgDocument& d) { d.phaseCaps = 0x3F | 0x400000; },
     {}},
    {"a_script_that_does_not_parse", [](EmgDocument& d) { d.script = "CN0=4 CN7=1 FNC="; }, {}},
    {"a_capability_table_that_names_no_datum",
     [](EmgDocument& d) {
       d.descriptorOverride = d.DescriptorWords();
       d.descriptorOverride[2] = kUnknownId;
     },
     {}},
};

class FailedRunTest : public EmgTest, public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(FailedRunTest, TheMajorErrorEndsTheRunAndTheSaveShowsAndVetoesIt) {
  EmgDocument d = Wheel60Minus2();
  GetParam().draft(d);
  Write(d);
  for (const auto& box : GetParam().hostBoxes) ExpectBox(Boxed(box));
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(host.EndActions().size(), 1u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_FALSE(ReportExists());
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), MajorErrorRows());
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedRunTest, ::testing::ValuesIn(kFailedRuns),
                         [](const auto& info) { return std::string(info.param.what); });

// An unreadable table shows the host's box of its read first.
TEST_F(EmgTest, AnUnreadableFlywheelTableFailsTheRunAfterTheBoxOfItsRead) {
  Write(Wheel60Minus2());
  host.Inject(Failing(fw::ACT_READ_DATA, kSegments));
  ExpectBox(Boxed(kDataError));
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), MajorErrorRows());
}

TEST_F(EmgTest, AFailedRunLoadsAgainOnTheNextRun) {
  EmgDocument d = Wheel60Minus2();
  d.cylinderCaps = 0x200;
  devhost::Document& doc = Write(d);
  ExpectBox(Boxed(kMajorError));
  Run();
  doc.At(kCylinderCaps).value = devhost::Ints{8, 0x81FF};
  Run();
  EXPECT_EQ(host.EndActions().size(), 1u);
  EXPECT_FALSE(Save());
}

TEST_F(EmgTest, ADescriptorWhoseScriptNamesNoDatumLoadsWithoutAScript) {
  EmgDocument d = Wheel60Minus2();
  d.script.reset();
  host.settings.functions["FNC_INJSEQ"].enabled = 0;
  Write(d);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(
      CallCount(fw::ACT_ENABLE_FUNCTION) + CallCount(fw::ACT_ENABLE_ACTION) + CallCount(fw::ACT_ENABLE_DATA),
      0u);
  EXPECT_FALSE(Save());
}

TEST_F(EmgTest, CloseOfAFaultySettingKeepsRefusingTheSave) {
  EmgDocument d = Wheel60Minus2();
  d.cylinders = {6, 7, 0};
  Write(d);
  Loaded();
  Close();
  EXPECT_FALSE(ReportExists());
  EXPECT_TRUE(Save());
  // The report of the vetoed save after a close that found errors holds the major error.
  EXPECT_EQ(ReportRows(), MajorErrorRows());
}

TEST_F(EmgTest, SaveShowsTheReportOfALoadedFaultySettingAgain) {
  EmgDocument d = Wheel60Minus2();
  d.cylinders = {6, 7, 0};
  Write(d);
  Loaded();
  ASSERT_TRUE(ReportShown());
  plat::ui::test::Desktop::FindByTitle(std::string("Engine configuration errors ") + kMachine)->Show(false);
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), std::vector<std::string>{"The ecu cannot manage en engine with 0 cylinder"});
}

TEST_F(EmgTest, SaveAndCloseOfAnotherKeyDoNothing) {
  Write(Wheel60Minus2());
  Loaded();
  EXPECT_FALSE(plugin->Save("SAVSETEMG", kOffline, "OTHER"));
  Verb("CLS", kOffline, "OTHER");
  EXPECT_TRUE(ReportExists());
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace emgtest
