// The check of the inputs' average configurations: the vertical input of each average map, the
// findings in "Inputs average maps configuration errors", the marks and the save veto.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

struct AverageCase {
  const char* what;
  std::vector<uint16_t> table;
  int32_t verticalInput;
  const char* finding;  // null: valid
};

void PrintTo(const AverageCase& c, std::ostream* os) { *os << c.what; }

class AverageConfigTest : public SenTest, public ::testing::WithParamInterface<AverageCase> {};

TEST_P(AverageConfigTest, SetsTheAverageMapsVerticalInputOrReports) {
  SenDocument draft(2);
  draft.inputs[1].averageConfig = GetParam().table;
  devhost::Document& doc = Write(draft);
  doc.At(AverageMap(1)).verticalInput = 1234;
  Run();
  EXPECT_EQ(doc.At(AverageMap(1)).verticalInput, GetParam().verticalInput);
  EXPECT_EQ(doc.At(AverageMap(0)).verticalInput, kAverageVariableId);
  if (GetParam().finding) {
    EXPECT_EQ(ReportRows(kAverageReport), (std::vector<std::string>{AverageConfigHeading(1), GetParam().finding, ""}));
    EXPECT_TRUE(doc.At(AverageConfig(1)).errorMark);
    EXPECT_TRUE(Save());
  } else {
    EXPECT_FALSE(ReportShown(kAverageReport));
    EXPECT_FALSE(doc.At(AverageConfig(1)).errorMark);
    EXPECT_FALSE(Save());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AverageConfigTest,
    ::testing::Values(
        AverageCase{"an existing variable", {10, 1, 2, Low(MeasurementId(0)), High(MeasurementId(0))}, MeasurementId(0),
                    nullptr},
        AverageCase{"no variable", {10, 1, 2, 0, 0xFFFF}, -1, nullptr},
        AverageCase{"a low word of 0", {10, 1, 2, 0, 0}, 0, nullptr},
        AverageCase{"a variable the document lacks", {10, 1, 2, 0x7777, 2}, -1, kAverageVariableUnknown},
        AverageCase{"another structure", {10, 1, 3, 0, 0}, -1, kAverageUnknown},
        AverageCase{"a word too many", {12, 1, 2, 0, 0, 0}, -1, kAverageUnknown},
        AverageCase{"a word too few", {8, 1, 2, 0}, -1, kAverageUnknown}),
    [](const auto& info) {
      std::string name;
      for (char c : std::string(info.param.what)) name += std::isalnum(uint8_t(c)) ? c : '_';
      return name;
    });

TEST_F(SenTest, AChangedAverageConfigurationIsCheckedAgain) {
  SenDocument draft(1);
  draft.inputs[0].averageConfig = {10, 1, 3, 0, 0};
  devhost::Document& doc = Write(draft);
  Loaded();
  EXPECT_TRUE(Save());

  WordsOf(doc, AverageConfig(0)) = {10, 1, 2, Low(MeasurementId(0)), High(MeasurementId(0))};
  Verb("MOD", kLive, AverageConfig(0));
  EXPECT_EQ(doc.At(AverageMap(0)).verticalInput, MeasurementId(0));
  EXPECT_FALSE(doc.At(AverageConfig(0)).errorMark);
  EXPECT_FALSE(ReportShown(kAverageReport));
  EXPECT_FALSE(Save());
}

TEST_F(SenTest, AnAverageNoticeWithoutChangeOrForNoConfigurationDoesNothing) {
  SenDocument draft(2);
  draft.inputs[0].averageConfig.clear();
  draft.inputs[1].averageConfig = {10, 1, 3, 0, 0};
  devhost::Document& doc = Write(draft);
  Loaded();
  WordsOf(doc, AverageConfig(1)) = {10, 1, 2, 0, 0xFFFF};
  doc.At(AverageConfig(1)).changeCount = 0;
  Verb("MOD", kLive, AverageConfig(1));
  Verb("MOD", kLive, "");
  Verb("MOD", kLive, AverageMap(1));
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_TRUE(Save());
}

TEST_F(SenTest, AnAverageConfigurationThatIsNoDatumToCheckIsLeftAlone) {
  SenDocument draft(1);
  draft.inputs[0].averageConfig = {10, 1, 3, 0, 0};
  devhost::Document& doc = Write(draft);
  doc.At(AverageConfig(0)).flags = devhost::kFlagsPlain;
  doc.At(AverageMap(0)).verticalInput = 1234;
  Run();
  EXPECT_FALSE(ReportShown(kAverageReport));
  EXPECT_EQ(doc.At(AverageMap(0)).verticalInput, -1);
  EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace sentest
