// The numbers a person types on the engine page: the specific angle in degrees and the
// synchronisation test speed, what each is stored as, and the boxes that refuse the leaving of
// the page and OK for a number out of range.
#include <gtest/gtest.h>

#include <ostream>

#include "emg_dialog_fixture.h"

namespace emgtest {
namespace {

namespace ui = plat::ui;

using ValuesTest = EmgTest;

// ---- The specific angle. ----

struct AngleCase {
  const char* what;
  uint16_t cylinders;
  const char* text;
  uint16_t stored;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.what; }

const AngleCase kAngles[] = {
    {"ninety_degrees", 4, "90", 8192},
    {"in_hexadecimal", 4, "0x5A", 8192},
    {"with_one_decimal", 4, "12.5", 1137},
    {"with_blanks_around", 4, " 45 ", 4096},
    // 65536 / 4 cylinders is the first angle refused; the word below it passes.
    {"just_below_the_limit_of_4_cylinders", 4, "179.99", 16383},
    {"half_a_cycle_on_2_cylinders", 2, "180", 16384},
};

class AngleTest : public ValuesTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(AngleTest, TheTypedAngleIsStoredAsItsAngleWord) {
  const AngleCase& c = GetParam();
  devhost::Document& doc = EditIn(Wheel60Minus2On(c.cylinders), {step::Click(kSpecificAngle),
                                                               step::SetText(kAngleEdit, c.text), step::PressOK()});
  EXPECT_EQ(TableOf(doc, kCylinders), (Words{6, c.cylinders, c.stored}));
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleTest, ::testing::ValuesIn(kAngles),
                         [](const auto& info) { return std::string(info.param.what); });

// An angle the rules refuse keeps the dialog open with the finding in the report.
struct AngleFindingCase {
  const char* what;
  uint16_t cylinders;
  const char* text;
};

void PrintTo(const AngleFindingCase& c, std::ostream* os) { *os << c.what; }

const AngleFindingCase kAngleFindings[] = {
    {"half_a_cycle_on_4_cylinders", 4, "180"},
    {"just_below_a_cycle_on_2_cylinders", 2, "719.99"},
};

class AngleFindingTest : public ValuesTest, public ::testing::WithParamInterface<AngleFindingCase> {};

TEST_P(AngleFindingTest, OkIsRefusedAndTheReportShowsWhy) {
  const AngleFindingCase& c = GetParam();
  bool open = false;
  const EmgDocument d = Wheel60Minus2On(c.cylinders);
  devhost::Document& doc =
      EditIn(d, {step::Click(kSpecificAngle), step::SetText(kAngleEdit, c.text), step::PressOK(),
               step::Inspect([&](ui::Wnd&) { open = true; }), step::PressCancel()});
  EXPECT_TRUE(open);
  EXPECT_EQ(ReportRows(), std::vector<std::string>{kAngleImpossible});
  EXPECT_TRUE(ReportShown());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(WrittenNames().empty());
  EXPECT_EQ(TableOf(doc, kCylinders), d.cylinders);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleFindingTest, ::testing::ValuesIn(kAngleFindings),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- Numbers refused with a box: the page stays, OK is refused. ----

struct RefusedCase {
  const char* what;
  int32_t edit;
  const char* text;
  const char* box;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

const RefusedCase kRefused[] = {
    {"rpm_above_65535", kRpmEdit, "70000", kRpmRange},
    {"rpm_negative", kRpmEdit, "-1", kRpmRange},
    {"rpm_just_above", kRpmEdit, "65536", kRpmRange},
    {"rpm_above_in_hexadecimal", kRpmEdit, "0x10000", kRpmRange},
    // Beyond 32 bits the system conversion would wrap it to 0.
    {"rpm_beyond_32_bits", kRpmEdit, "4294967296", kRpmRange},
    {"rpm_no_number", kRpmEdit, "abc", kRpmRange},
    {"rpm_empty", kRpmEdit, "", kRpmRange},
    {"angle_of_1000_degrees", kAngleEdit, "1000", kAngleImpossible},
    {"angle_of_a_whole_cycle", kAngleEdit, "720", kAngleImpossible},
    // Beyond 32 bits the system conversion would wrap it to 180 degrees.
    {"angle_beyond_32_bits", kAngleEdit, "4294967476", kAngleImpossible},
};

class RefusedTest : public ValuesTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, TheBoxRefusesTheTabChangeAndOk) {
  const RefusedCase& c = GetParam();
  int32_t tab = -1;
  bool engineShown = false;
  const EmgDocument d = Wheel60Minus2On(2);
  std::vector<step::Step> steps;
  if (c.edit == kAngleEdit) steps.push_back(step::Click(kSpecificAngle));
  steps.push_back(step::SetText(c.edit, c.text));
  steps.push_back(step::SelectTab(kTabs, kPhaseTab));
  steps.push_back(step::Inspect([&](ui::Wnd& d) {
    tab = ui::Tab(*d.Control(kTabs)).GetCurSel();
    engineShown = ControlShown(d, kEngineGroup);
  }));
  steps.push_back(step::PressOK());
  steps.push_back(step::PressCancel());
  ExpectBox(c.box);
  ExpectBox(c.box);
  devhost::Document& doc = EditIn(d, std::move(steps));
  EXPECT_EQ(tab, kEngineTab);
  EXPECT_TRUE(engineShown);
  // The text alone, with the error icon: a box about a value of the dialog.
  const auto boxes = plat::ui::test::Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) {
    EXPECT_EQ(plat::text::ToUtf8(box.text), c.box);
    EXPECT_EQ(box.icon, plat::ui::Icon::Error);
  }
  EXPECT_TRUE(WrittenNames().empty());
  EXPECT_EQ(TableOf(doc, kFlywheel), d.flywheel);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- The synchronisation test speed. ----

struct RpmCase {
  const char* what;
  const char* text;
  uint16_t stored;
};

void PrintTo(const RpmCase& c, std::ostream* os) { *os << c.what; }

const RpmCase kRpms[] = {
    {"hexadecimal", "0x10", 16},
    {"a_leading_zero_is_no_octal", "010", 10},
    {"the_highest", "65535", 65535},
    {"blanks_before", "  800", 800},
    {"the_number_before_other_characters", "12abc", 12},
};

class RpmTest : public ValuesTest, public ::testing::WithParamInterface<RpmCase> {};

TEST_P(RpmTest, TheTypedSpeedIsWrittenAsItsNumber) {
  const RpmCase& c = GetParam();
  devhost::Document& doc = EditIn(Wheel60Minus2(), {step::SetText(kRpmEdit, c.text), step::PressOK()});
  const Words vlm = TableOf(doc, kFlywheel);
  ASSERT_EQ(vlm.size(), 17u);
  EXPECT_EQ(vlm[3], c.stored);
  EXPECT_EQ(WrittenNames(), std::vector<std::string>{kFlywheel});
}

INSTANTIATE_TEST_SUITE_P(Cases, RpmTest, ::testing::ValuesIn(kRpms),
                         [](const auto& info) { return std::string(info.param.what); });

// The speed taken when the page is left shows again when it comes back.
TEST_F(ValuesTest, ASpeedTakenAtTheTabChangeIsShownAgain) {
  std::string shown;
  EditIn(Wheel60Minus2(), {step::SetText(kRpmEdit, "0x20"), step::SelectTab(kTabs, kPhaseTab),
                         step::SelectTab(kTabs, kEngineTab),
                         step::Inspect([&](ui::Wnd& d) { shown = ControlText(d, kRpmEdit); }), step::PressCancel()});
  EXPECT_EQ(shown, "32");
  EXPECT_TRUE(WrittenNames().empty());
}

}  // namespace
}  // namespace emgtest
