// The knock table's words as the calibration dialog shows and steps them, the table it opens on,
// the centre frequency calculation and the balancing of the cylinders' levels.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "knk_balance.h"
#include "knk_units.h"
#include "plat/text.h"

namespace tqzknk {
namespace {

std::string Utf8(const std::u16string& s) { return plat::text::ToUtf8(s); }

TEST(KnockUnitsTest, DisplayTexts) {
  struct Case {
    uint16_t word;
    const char* frequency;
    const char* angle;
    const char* coefficient;
  };
  for (const Case& c : {Case{0, "0.000", "0.00", "0.000000"}, Case{2048, "1.000", "22.50", "0.062500"},
                        Case{3072, "1.500", "33.80", "0.093750"}, Case{14663, "7.160", "161.10", "0.447479"},
                        Case{40141, "19.600", "441.00", "1.225006"}, Case{40960, "20.000", "450.00", "1.250000"},
                        Case{1319, "0.640", "14.50", "0.040252"}, Case{1365, "0.670", "15.00", "0.041656"},
                        Case{0x6000, "12.000", "270.00", "0.750000"}, Case{0x8CCC, "17.600", "396.00", "1.099975"},
                        Case{0xC000, "24.000", "540.00", "1.500000"}, Case{0xFFFF, "32.000", "720.00", "1.999969"}}) {
    EXPECT_EQ(Utf8(FrequencyText(c.word)), c.frequency) << c.word;
    EXPECT_EQ(Utf8(AngleText(c.word)), c.angle) << c.word;
    EXPECT_EQ(Utf8(CoefficientText(c.word)), c.coefficient) << c.word;
  }
  EXPECT_EQ(Utf8(DiameterText(800)), "80.0");
  EXPECT_EQ(Utf8(DiameterText(305)), "30.5");
}

struct StepCase {
  const char* what;
  std::optional<uint16_t> (*step)(uint16_t word, bool up);
  uint16_t word;
  bool up;
  std::optional<uint16_t> result;
};

std::optional<uint16_t> Threshold(uint16_t w, bool up) { return StepThreshold(w, up); }
std::optional<uint16_t> Frequency1000(uint16_t w, bool up) { return StepFrequency(w, 1000, up); }
std::optional<uint16_t> Frequency10(uint16_t w, bool up) { return StepFrequency(w, 10, up); }
std::optional<uint16_t> Angle100(uint16_t w, bool up) { return StepAngle(w, 100, up); }
std::optional<uint16_t> Angle10(uint16_t w, bool up) { return StepAngle(w, 10, up); }
std::optional<uint16_t> Coefficient256(uint16_t w, bool up) { return StepCoefficient(w, 256, up); }
std::optional<uint16_t> Coefficient1(uint16_t w, bool up) { return StepCoefficient(w, 1, up); }

class StepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTest, OnePressOfAnUpDown) {
  const StepCase& c = GetParam();
  EXPECT_EQ(c.step(c.word, c.up), c.result);
}

constexpr std::nullopt_t kNothing = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Words, StepTest,
    ::testing::Values(StepCase{"threshold_from_0", Threshold, 0, true, 1},
                      StepCase{"threshold_keeps_reaction", Threshold, 0x8005, true, 0x8006},
                      StepCase{"threshold_at_50", Threshold, 50, true, kNothing},
                      StepCase{"threshold_above_50_only_down", Threshold, 60, true, kNothing},
                      StepCase{"threshold_down_keeps_reaction", Threshold, 0x8005, false, 0x8004},
                      StepCase{"threshold_1_clears_reaction", Threshold, 0x8001, false, 0},
                      StepCase{"threshold_0_down", Threshold, 0, false, kNothing},
                      StepCase{"frequency_up_to_20k", Frequency1000, 40141, true, 40960},
                      StepCase{"frequency_at_20k", Frequency1000, 40960, true, kNothing},
                      StepCase{"frequency_just_below_20k", Frequency10, 40959, true, 40960},
                      StepCase{"frequency_down_to_1k", Frequency1000, 3072, false, 2048},
                      StepCase{"frequency_at_1k", Frequency1000, 2048, false, kNothing},
                      StepCase{"frequency_just_above_1k", Frequency10, 2049, false, 2048},
                      StepCase{"frequency_up", Frequency10, 14663, true, 14684},
                      StepCase{"angle_up_to_15", Angle100, 1319, true, 1365},
                      StepCase{"angle_at_15", Angle100, 1365, true, kNothing},
                      StepCase{"angle_down", Angle10, 910, false, 901},
                      StepCase{"angle_down_to_0", Angle100, 50, false, 0},
                      StepCase{"angle_at_0", Angle10, 0, false, kNothing},
                      StepCase{"coefficient_up_to_1_5", Coefficient256, 0xBFF0, true, 0xC000},
                      StepCase{"coefficient_at_1_5", Coefficient1, 0xC000, true, kNothing},
                      StepCase{"coefficient_down_to_0_75", Coefficient256, 0x6010, false, 0x6000},
                      StepCase{"coefficient_at_0_75", Coefficient256, 0x6000, false, kNothing},
                      StepCase{"coefficient_down", Coefficient1, 0x8000, false, 0x7FFF}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(CalculatorTest, DiameterStepsStayWithin30And570Millimetres) {
  EXPECT_EQ(StepDiameter(5650, 100, true), 5700u);
  EXPECT_EQ(StepDiameter(5700, 1, true), std::nullopt);
  EXPECT_EQ(StepDiameter(5699, 10, true), 5700u);
  EXPECT_EQ(StepDiameter(305, 100, false), 300u);
  EXPECT_EQ(StepDiameter(300, 1, false), std::nullopt);
  EXPECT_EQ(StepDiameter(800, 10, false), 790u);
}

TEST(CalculatorTest, TheProposedFrequencyAndItsWord) {
  struct Case {
    uint32_t tenths;
    uint32_t hz;
    uint16_t word;
  };
  for (const Case& c : {Case{800, 7160, 14663}, Case{900, 6360, 13025}, Case{300, 19090, 39096},
                        Case{5700, 1000, 2048}, Case{301, 19030, 38973}}) {
    EXPECT_EQ(CentreFrequencyOfDiameter(c.tenths), c.hz) << c.tenths;
    EXPECT_EQ(CalculatedFrequencyWord(c.hz), c.word) << c.tenths;
  }
  // Outside what the machine filters, the word is brought into its range.
  EXPECT_EQ(CalculatedFrequencyWord(30000), 40960);
  EXPECT_EQ(CalculatedFrequencyWord(500), 2048);
}

TEST(DialogTableTest, TheDefaultTable) {
  EXPECT_EQ(DefaultKnockTable(), (std::vector<uint16_t>{26, 0, 910, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000,
                                                        0x8000, 0x8000, 2048, 0}));
}

TEST(DialogTableTest, TheDialogsCopyIsBroughtWithinWhatItCanShow) {
  struct Case {
    const char* what;
    std::vector<uint16_t> table;
    int32_t count;
    std::vector<uint16_t> sanitised;
  };
  const Case cases[] = {
      {"fault_without_threshold", {26, 0x8000, 2000, 0, 0x5000, 0xD000, 0x7000, 1, 2, 3, 4, 0, 0xFF}, 4,
       {26, 0, 1365, 0x6000, 0x6000, 0xC000, 0x7000, 0x8000, 0x8000, 0x8000, 0x8000, 2048, 0xF}},
      {"frequency_above", {26, 20, 910, 0x8000, 0x8000, 0, 0, 0, 0, 0, 0, 50000, 3}, 2,
       {26, 20, 910, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 40960, 3}},
      {"unknown_count", {26, 20, 910, 0x7000, 0x9000, 0, 0, 0, 0, 0, 0, 16384, 0xFF}, -1,
       {26, 20, 910, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 16384, 0}},
      {"eight_cylinders", {26, 0x8014, 0, 0x6000, 0xC000, 0x6000, 0xC000, 0x6000, 0xC000, 0x6000, 0xC000, 2048, 0xFF}, 8,
       {26, 0x8014, 0, 0x6000, 0xC000, 0x6000, 0xC000, 0x6000, 0xC000, 0x6000, 0xC000, 2048, 0xFF}},
  };
  for (const Case& c : cases) {
    std::vector<uint16_t> t = c.table;
    SanitiseForDialog(t, c.count);
    EXPECT_EQ(t, c.sanitised) << c.what;
  }
}

TEST(DialogTableTest, WithoutDetectionTheMachineGetsTheDefaultWords) {
  std::vector<uint16_t> t{26, 0, 1200, 0x7000, 0x9000, 0x7000, 0x9000, 0x7000, 0x9000, 0x7000, 0x9000, 30000, 5};
  ResetUnusedWords(t);
  EXPECT_EQ(t, DefaultKnockTable());
}

TEST(BalanceTest, TheMeanOfTheLevels) {
  EXPECT_EQ(MeanLevel(1000, 3), 333u);
  EXPECT_EQ(MeanLevel(-5, 3), 0u);  // a negative mean counts as 0
  EXPECT_EQ(MeanLevel(5, 0), 0u);
  EXPECT_EQ(MeanLevel(int64_t(0x7FFFFFFF) * 500, 500), 0x7FFFFFFFu);
}

struct BalanceCase {
  const char* what;
  CylinderWords current;
  uint16_t sensor2Mask;
  std::size_t present;
  CylinderMeans means;
  std::vector<uint32_t> coefficients;  // of the present cylinders
  int64_t excess;
};

class BalanceTableTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(BalanceTableTest, TheCoefficientsThatLevelEachSensorsCylinders) {
  const BalanceCase& c = GetParam();
  const Balance b = BalanceCylinders(c.current, c.sensor2Mask, c.present, c.means);
  EXPECT_EQ(std::vector<uint32_t>(b.coefficients.begin(), b.coefficients.begin() + c.present), c.coefficients);
  EXPECT_EQ(b.excess, c.excess);
}

constexpr CylinderWords kNeutral{0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000};

INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceTableTest,
    ::testing::Values(
        BalanceCase{"close_levels", kNeutral, 0, 2, {100, 120}, {0x8CCC, 0x7555}, 0},
        BalanceCase{"equal_levels", kNeutral, 0, 2, {100, 100}, {0x8000, 0x8000}, 0},
        // Both out of range: the higher side is further out, so it lands on 0xC000.
        BalanceCase{"disparate_levels", kNeutral, 0, 2, {100, 300}, {0xC000, 0x3FFF}, 0x2001},
        // Each sensor has its own mean level.
        BalanceCase{"two_sensors", kNeutral, 0xC, 4, {100, 100, 200, 200}, {0x8000, 0x8000, 0x8000, 0x8000}, 0},
        BalanceCase{"alone_on_its_sensor", kNeutral, 0x4, 3, {100, 120, 500}, {0x8CCC, 0x7555, 0x8000}, 0},
        // The levels are judged at coefficient 1.0.
        BalanceCase{"current_coefficients",
                    {0x6000, 0xC000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000}, 0, 2, {75, 150}, {0x8000, 0x8000}, 0},
        // The low side is further out: scaled so that the lowest lands on 0.75, the highest then
        // one unit above 1.5.
        BalanceCase{"lowest_lands_on_its_bound", kNeutral, 0, 3, {100, 130, 200}, {0xC001, 0x93B1, 0x6000}, 1},
        // A silent cylinder counts as level 1; nothing wraps, whatever the spread.
        BalanceCase{"silent_cylinder", kNeutral, 0, 2, {0, 100}, {0xC000, 491}, 0x6000 - 491},
        BalanceCase{"huge_spread", kNeutral, 0, 2, {0, 0x7FFFFFFF}, {0xC000, 0}, 0x6000}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(BalanceTest, ACoefficientIsClampedIntoItsRange) {
  EXPECT_EQ(ClampedCoefficient(0x3FFF), 0x6000);
  EXPECT_EQ(ClampedCoefficient(0x8000), 0x8000);
  EXPECT_EQ(ClampedCoefficient(0xFFFFFFFF), 0xC000);
}

}  // namespace
}  // namespace tqzknk
