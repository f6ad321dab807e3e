// The engine's groups of the machine configuration list: cylinders; flywheel, camshaft phase, top
// dead centre advance and synchronisation; RPM sensors.
#include <gtest/gtest.h>

#include <functional>

#include "eta_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace etatest {
namespace {

using Row = std::vector<std::string>;
const Row kBlank{"", ""};

// Word 1 of the flywheel table: N tooth positions, T teeth present, g groups of gaps or extra teeth.
uint16_t FlywheelWord(uint16_t positions, uint16_t present, uint16_t groups = 1) {
  return uint16_t((positions << 8) | ((groups - 1) << 6) | present);
}

// The flywheel table: the flywheel word, the minimum RPM of the synchronisation-lost test, the
// camshaft phase mark type and its count.
devhost::Words FlywheelTable(uint16_t flywheel, uint16_t phaseType = 0, uint16_t phaseCount = 0, uint16_t rpm = 400) {
  devhost::Words w(17, 0);
  w[1] = flywheel;
  w[3] = rpm;
  w[11] = uint16_t(0x3300 | phaseType);  // the high byte is not the type's
  w[13] = uint16_t(0x4400 | phaseCount);
  return Sized(w);
}

class EngineRowsTest : public EtaTest {
 protected:
  Cells EtaRows() { return EngineRows(EtaTest::EtaRows()); }
};

TEST_F(EngineRowsTest, TheListHasTwoUnheadedColumnsAndSelectsWholeRows) {
  std::vector<std::string> headers;
  std::vector<int32_t> widths;
  uint32_t exStyle = 0;
  OnEta({step::Inspect([&](plat::ui::Wnd& w) {
           plat::ui::ListView list(*w.Child(kEtaList));
           exStyle = list.GetExStyle();
           for (const auto& c : list.Columns()) {
             headers.push_back(plat::text::ToUtf8(c.caption));
             widths.push_back(c.width);
           }
         }),
         step::PressOK()});
  DebEta();
  EXPECT_EQ(headers, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(widths, (std::vector<int32_t>{300, 1000}));
  EXPECT_EQ(exStyle, 0x60u);
}

// ---- Cylinders ----

struct CylinderCase {
  const char* what;
  devhost::Words table;
  Cells rows;
};

void PrintTo(const CylinderCase& c, std::ostream* os) { *os << c.what; }

class CylinderTest : public EngineRowsTest, public ::testing::WithParamInterface<CylinderCase> {};

TEST_P(CylinderTest, Rows) {
  AddTable(Doc(), "TAB_CNFCYL", GetParam().table);
  EXPECT_EQ(EtaRows(), GetParam().rows);
  EXPECT_EQ(EndKeys(), Keys{kEtaKey});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CylinderTest,
    ::testing::Values(
        CylinderCase{"a quarter cycle", {6, 4, 16384},
                     {{"Cylinders #", "4"}, {"Angle between 1st and 2nd cylinder", "180.00"}, kBlank}},
        CylinderCase{"an angle rounded to a tenth", {6, 6, 100},
                     {{"Cylinders #", "6"}, {"Angle between 1st and 2nd cylinder", "1.10"}, kBlank}},
        CylinderCase{"the largest angle", {6, 12, 65535},
                     {{"Cylinders #", "12"}, {"Angle between 1st and 2nd cylinder", "720.00"}, kBlank}},
        CylinderCase{"no angle given", {6, 4, 0}, {{"Cylinders #", "4"}, kBlank}},
        CylinderCase{"a table of four words", {8, 4, 16384, 0}, {}},
        CylinderCase{"a table of two words", {4, 4}, {}}));

TEST_F(EngineRowsTest, ACylinderTableThatCannotBeReadIsBoxedAndLeftOut) {
  AddTable(Doc(), "TAB_CNFCYL", {6, 4, 16384});
  host.Inject(devhost::Failing(fw::ACT_READ_DATA, "TAB_CNFCYL"));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  EXPECT_EQ(EtaRows(), Cells{});
}

// ---- Flywheel and camshaft phase ----

struct FlywheelCase {
  uint16_t word;
  const char* text;
};

void PrintTo(const FlywheelCase& c, std::ostream* os) { *os << c.text; }

class FlywheelTest : public EngineRowsTest, public ::testing::WithParamInterface<FlywheelCase> {};

TEST_P(FlywheelTest, TheFlywheelRowNamesItsTeeth) {
  AddTable(Doc(), "TAB_CNFVLM", FlywheelTable(GetParam().word));
  const Cells rows = EtaRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], (Row{"Flywheel type", GetParam().text}));
}

INSTANTIATE_TEST_SUITE_P(Cases, FlywheelTest,
                         ::testing::Values(FlywheelCase{FlywheelWord(60, 58), "60-2 teeth"},
                                           FlywheelCase{FlywheelWord(36, 34, 2), "36-1-1 teeth"},
                                           FlywheelCase{FlywheelWord(4, 5), "4+1 teeth"},
                                           FlywheelCase{FlywheelWord(24, 24), "24 teeth all the same"},
                                           FlywheelCase{FlywheelWord(12, 12, 3), "12 teeth all the same"},
                                           FlywheelCase{FlywheelWord(8, 10, 2), "8+1+1 teeth"},
                                           // Two teeth missing over three gaps: none lacks a whole tooth.
                                           FlywheelCase{FlywheelWord(60, 58, 3), "60 teeth all the same"},
                                           FlywheelCase{FlywheelWord(60, 54, 4), "60-1-1-1-1 teeth"}));

struct PhaseCase {
  uint16_t type;
  uint16_t count;
  const char* text;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.text; }

class PhaseTest : public EngineRowsTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseTest, ThePhaseRowNamesItsMark) {
  AddTable(Doc(), "TAB_CNFVLM", FlywheelTable(FlywheelWord(60, 58), GetParam().type, GetParam().count));
  const Cells rows = EtaRows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[1], (Row{"Type of camshaft phase", GetParam().text}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhaseTest,
    ::testing::Values(PhaseCase{0, 3, "Phase not used or not present"},
                      PhaseCase{2, 0, "Phase not used or not present"},
                      PhaseCase{1, 2, "Mark on teeth state, 2 camshaft teeth"},
                      PhaseCase{2, 1, "Mark on one crankshaft round empty, 1 camshaft tooth"},
                      PhaseCase{3, 1, "Mark on regular teeth, 1 camshaft tooth"},
                      PhaseCase{4, 255, "Mark on one missing tooth, 255 camshaft teeth"},
                      PhaseCase{5, 3, "Mark on one supplementary tooth, 3 camshaft teeth"},
                      PhaseCase{6, 4, "Mark on dynamic search, 4 maximum engine rounds"},
                      PhaseCase{6, 1, "Mark on dynamic search, 1 maximum engine rounds"},
                      PhaseCase{7, 1, "Unknown type"},
                      PhaseCase{9, 2, "Unknown type"}));

TEST_F(EngineRowsTest, TheFlywheelGroupEndsWithTheSynchronisationRpm) {
  AddTable(Doc(), "TAB_CNFVLM", FlywheelTable(FlywheelWord(60, 58), 3, 1, 650));
  EXPECT_EQ(EtaRows(), (Cells{{"Flywheel type", "60-2 teeth"},
                              {"Type of camshaft phase", "Mark on regular teeth, 1 camshaft tooth"},
                              {"Minimum RPM for synchronization lost test", "650"},
                              kBlank}));
}

TEST_F(EngineRowsTest, TheTopDeadCentreAdvanceIsItsCellTextTrimmedWithDegrees) {
  AddTable(Doc(), "TAB_CNFVLM", FlywheelTable(FlywheelWord(60, 58)));
  AddDatum(Doc(), "AVANCE_RPMH_0", kMapKind, devhost::Words{}).cellTexts[0] = "  12.5 ";
  const Cells rows = EtaRows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2], (Row{"Top Dead Center advance", "12.5 \u00B0"}));
  EXPECT_EQ(rows[3][0], "Minimum RPM for synchronization lost test");
  // Element (0, 0) is the one asked for.
  EXPECT_EQ(SentInts(fw::ACT_CELL_TEXT, "AVANCE_RPMH_0"), std::vector<int32_t>{0});
}

TEST_F(EngineRowsTest, AnAdvanceThatCannotBeReadIsBoxedAndOnlyItsRowIsLeftOut) {
  AddTable(Doc(), "TAB_CNFVLM", FlywheelTable(FlywheelWord(60, 58)));
  AddDatum(Doc(), "AVANCE_RPMH_0", kMapKind, devhost::Words{}).cellTexts[0] = "12.5";
  host.Inject(devhost::Failing(fw::ACT_CELL_TEXT, "AVANCE_RPMH_0", false, 2));
  ExpectBox(Boxed("Action canceled\nDll target error"));
  const Cells rows = EtaRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[2][0], "Minimum RPM for synchronization lost test");
}

TEST_F(EngineRowsTest, AFlywheelTableOfAnotherSizeGivesNoGroup) {
  devhost::Words words = FlywheelTable(FlywheelWord(60, 58));
  words.push_back(0);
  AddTable(Doc(), "TAB_CNFVLM", Sized(words));
  AddDatum(Doc(), "AVANCE_RPMH_0", kMapKind, devhost::Words{}).cellTexts[0] = "12.5";
  EXPECT_EQ(EtaRows(), Cells{});
}

// ---- RPM sensors ----

struct SensorCase {
  const char* what;
  std::function<void(devhost::Document&)> build;
  Cells rows;  // after the flywheel group, when there is one
};

void PrintTo(const SensorCase& c, std::ostream* os) { *os << c.what; }

class RpmSensorTest : public EngineRowsTest, public ::testing::WithParamInterface<SensorCase> {};

devhost::Datum& RpmSensor(devhost::Document& d, const char* name, uint16_t word1, const char* label) {
  return AddTable(d, name, {4, word1}, label);
}

// A flywheel table whose phase mark is of `type`; its group's rows are dropped by the test.
void Flywheel(devhost::Document& d, uint16_t type) {
  AddTable(d, "TAB_CNFVLM", FlywheelTable(FlywheelWord(60, 58), type, 1));
}

TEST_P(RpmSensorTest, Rows) {
  GetParam().build(Doc());
  Cells rows = EtaRows();
  if (Doc().Find("TAB_CNFVLM") && rows.size() >= 4) rows.erase(rows.begin(), rows.begin() + 4);
  EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RpmSensorTest,
    ::testing::Values(
        SensorCase{"an inductive crankshaft sensor",
                   [](devhost::Document& d) { RpmSensor(d, "TAB_CNFSRNREG", 0x8001, "Crankshaft sensor"); },
                   {{"Crankshaft sensor", "Inductive"}, kBlank}},
        SensorCase{"a Hall effect crankshaft sensor",
                   [](devhost::Document& d) { RpmSensor(d, "TAB_CNFSRNREG", 0x0002, "Crankshaft sensor"); },
                   {{"Crankshaft sensor", "Hall effect"}, kBlank}},
        SensorCase{"a crankshaft sensor without strict access",
                   [](devhost::Document& d) {
                     RpmSensor(d, "TAB_CNFSRNREG", 1, "Crankshaft sensor").flags = devhost::kFlagsMarkedStrict;
                   },
                   {}},
        SensorCase{"a crankshaft sensor table of three words",
                   [](devhost::Document& d) { AddTable(d, "TAB_CNFSRNREG", {6, 1, 0}, "Crankshaft sensor"); }, {}},
        SensorCase{"both sensors with a mark on regular teeth",
                   [](devhost::Document& d) {
                     Flywheel(d, 3);
                     RpmSensor(d, "TAB_CNFSRNREG", 1, "Crankshaft sensor");
                     RpmSensor(d, "TAB_CNFSRNPHA", 0, "Camshaft sensor");
                   },
                   {{"Crankshaft sensor", "Inductive"}, {"Camshaft sensor", "Hall effect"}, kBlank}},
        SensorCase{"a phase sensor alone, with a mark on teeth state",
                   [](devhost::Document& d) {
                     Flywheel(d, 1);
                     RpmSensor(d, "TAB_CNFSRNPHA", 1, "Camshaft sensor");
                   },
                   {{"Camshaft sensor", "Inductive"}, kBlank}},
        SensorCase{"a phase sensor with a mark on dynamic search",
                   [](devhost::Document& d) {
                     Flywheel(d, 6);
                     RpmSensor(d, "TAB_CNFSRNPHA", 1, "Camshaft sensor");
                   },
                   {}},
        SensorCase{"a phase sensor without a phase mark",
                   [](devhost::Document& d) {
                     Flywheel(d, 0);
                     RpmSensor(d, "TAB_CNFSRNPHA", 1, "Camshaft sensor");
                   },
                   {}},
        SensorCase{"a phase sensor without a flywheel table",
                   [](devhost::Document& d) { RpmSensor(d, "TAB_CNFSRNPHA", 1, "Camshaft sensor"); }, {}},
        SensorCase{"a phase sensor that is only present",
                   [](devhost::Document& d) {
                     Flywheel(d, 3);
                     RpmSensor(d, "TAB_CNFSRNPHA", 1, "Camshaft sensor").flags = devhost::kFlagsPresent;
                   },
                   {}}));

TEST_F(EngineRowsTest, ASensorWhoseLabelCannotBeReadHasAnEmptyLabel) {
  Flywheel(Doc(), 3);
  RpmSensor(Doc(), "TAB_CNFSRNREG", 1, "Crankshaft sensor");
  RpmSensor(Doc(), "TAB_CNFSRNPHA", 0, "Camshaft sensor");
  host.Inject(devhost::Failing(fw::ACT_LABEL_TEXT, "TAB_CNFSRNPHA"));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Cells rows = EtaRows();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[4], (Row{"Crankshaft sensor", "Inductive"}));
  EXPECT_EQ(rows[5], (Row{"", "Hall effect"}));
}

TEST_F(EngineRowsTest, TheGroupsComeInTheirOrder) {
  // Added to the document in the reverse order.
  RpmSensor(Doc(), "TAB_CNFSRNREG", 1, "Crankshaft sensor");
  AddTable(Doc(), "TAB_CNFVLM", FlywheelTable(FlywheelWord(36, 34, 2), 6, 4, 500));
  AddTable(Doc(), "TAB_CNFCYL", {6, 4, 16384});
  EXPECT_EQ(EtaRows(), (Cells{{"Cylinders #", "4"},
                              {"Angle between 1st and 2nd cylinder", "180.00"},
                              kBlank,
                              {"Flywheel type", "36-1-1 teeth"},
                              {"Type of camshaft phase", "Mark on dynamic search, 4 maximum engine rounds"},
                              {"Minimum RPM for synchronization lost test", "500"},
                              kBlank,
                              {"Crankshaft sensor", "Inductive"},
                              kBlank}));
}

}  // namespace
}  // namespace etatest
