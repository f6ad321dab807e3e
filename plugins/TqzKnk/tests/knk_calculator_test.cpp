// The centre frequency calculator of the Configuration page: the diameter the person sets, the
// frequency it proposes and the word the page stores.
#include <gtest/gtest.h>

#include "knk_dialog_fixture.h"

namespace knktest {
namespace {

using devhost::Words;

struct CalculatorCase {
  const char* name;
  std::vector<std::pair<int32_t, int>> presses;  // up-down and presses, negative: down
  std::string diameter;                          // shown at OK
  std::string frequency;                         // shown on the page afterwards
  uint16_t word;                                 // word 11 written
};

class CalculatorTest : public KnkDialogTest, public ::testing::WithParamInterface<CalculatorCase> {};

TEST_P(CalculatorTest, OkProposesTheFrequencyOfTheDiameter) {
  const CalculatorCase& c = GetParam();
  Loaded(KnkDocument());
  std::string title;
  Seen opened, diameter, frequency;
  std::vector<step::Step> steps{step::Inspect([&](plat::ui::Wnd& w) { title = plat::text::ToUtf8(w.GetText()); }),
                                See(kDiameter, opened)};
  for (const auto& [id, n] : c.presses) Press(steps, id, n > 0, n > 0 ? n : -n);
  steps.push_back(See(kDiameter, diameter));
  steps.push_back(step::PressOK());
  OnCalculator(steps);
  OnKnock({step::Click(kCalculate), See(kFrequencyText, frequency), step::PressOK()});
  Deb();
  EXPECT_EQ(title, kCalculatorTitle);
  EXPECT_EQ(opened.text, "80.0");
  EXPECT_EQ(diameter.text, c.diameter);
  EXPECT_EQ(frequency.text, c.frequency);
  Words expected = ValidKnockTable();
  expected[11] = c.word;
  EXPECT_EQ(Written(), std::vector<Words>{expected});
}

INSTANTIATE_TEST_SUITE_P(
    Diameters, CalculatorTest,
    ::testing::Values(CalculatorCase{"start_value", {}, "80.0", "7.160", 14663},
                      CalculatorCase{"ninety", {{kDiameterSpin100, 1}}, "90.0", "6.360", 13025},
                      CalculatorCase{"minimum", {{kDiameterSpin100, -6}}, "30.0", "19.090", 39096},
                      CalculatorCase{"maximum", {{kDiameterSpin100, 50}}, "570.0", "1.000", 2048},
                      // From 565.0 the coarse step stops at 570.0.
                      CalculatorCase{"up_from_565", {{kDiameterSpin100, 48}, {kDiameterSpin10, 5}, {kDiameterSpin100, 1}},
                                     "570.0", "1.000", 2048},
                      // From 30.5 the coarse step down stops at 30.0.
                      CalculatorCase{"down_from_30_5",
                                     {{kDiameterSpin100, -4}, {kDiameterSpin10, -9}, {kDiameterSpin1, -5},
                                      {kDiameterSpin100, -1}},
                                     "30.0", "19.090", 39096},
                      CalculatorCase{"fine_steps", {{kDiameterSpin10, 1}, {kDiameterSpin1, -3}}, "80.7", "7.090", 14520}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KnkDialogTest, CancelOfTheCalculatorLeavesTheFrequencyUntouched) {
  Loaded(KnkDocument());
  Seen frequency;
  OnCalculator({Up(kDiameterSpin100), step::PressCancel()});
  OnKnock({step::Click(kCalculate), See(kFrequencyText, frequency), step::PressOK()});
  Deb();
  EXPECT_EQ(frequency.text, "8.000");
  EXPECT_TRUE(Written().empty());
}

}  // namespace
}  // namespace knktest
