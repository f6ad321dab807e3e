// The load calculation and turbo rows of the machine configuration list: the load told by the
// data the document holds, the turbos by the configured commands and turbo speed inputs, and
// the bang-bang control after them.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "machine_doc.h"

namespace etatest {
namespace {

class LoadRowsTest : public EtaTest {
 protected:
  Cells LoadGroup() { return GroupFrom(EtaRows(), "Load calculation"); }
};

struct LoadCase {
  const char* what;
  std::function<void(devhost::Document&)> build;
  Cells rows;  // the group, from its load calculation row through its blank row
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.what; }

class LoadCaseTest : public LoadRowsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadCaseTest, Rows) {
  GetParam().build(Doc());
  EXPECT_EQ(LoadGroup(), GetParam().rows);
}

void IntakePressure(devhost::Document& d) { AddDatum(d, "PRS_INTAKE_0", kMapKind, devhost::Words{}); }
void Airflow(devhost::Document& d) { AddDatum(d, "AFL_INTAKE_0", kMapKind, devhost::Words{}); }

// A document with an intake pressure, the commands and the inputs.
std::function<void(devhost::Document&)> Turbos(std::vector<uint16_t> codes, std::vector<Input> inputs = {}) {
  return [codes, inputs](devhost::Document& d) {
    IntakePressure(d);
    AddCommands(d, codes);
    if (!inputs.empty()) AddInputs(d, inputs);
  };
}

const Row kPressureLoad{"Load calculation", "Intake pressure / RPM"};
Row Turbo(const char* text) { return {"", text}; }

INSTANTIATE_TEST_SUITE_P(
    LoadAndCommands, LoadCaseTest,
    ::testing::Values(
        LoadCase{"an intake pressure alone", IntakePressure, {kPressureLoad, Turbo("No turbo-charged"), kBlank}},
        LoadCase{"an airflow meter goes before an intake pressure",
                 [](devhost::Document& d) {
                   IntakePressure(d);
                   Airflow(d);
                 },
                 {{"Load calculation", "Airflow meter / RPM"}, Turbo("No turbo-charged"), kBlank}},
        LoadCase{"a fly by wire without a load datum",
                 [](devhost::Document& d) { AddCommands(d, {0x2808}); },
                 {{"Load calculation", "Throttle angle / RPM (one fly by wire)"}, kBlank}},
        LoadCase{"a throttle load shows no turbo nor bang-bang",
                 [](devhost::Document& d) {
                   AddCommands(d, {0x2007});
                   AddDatum(d, "TIMMAX_BANG", kVariableKind, int32_t(250));
                 },
                 {kThrottleLoad, kBlank}},
        LoadCase{"a fly by wire with an airflow meter",
                 [](devhost::Document& d) {
                   Airflow(d);
                   AddCommands(d, {0x2808});
                 },
                 {{"Load calculation", "Airflow meter / RPM (one fly by wire)"}, Turbo("No turbo-charged"), kBlank}},
        LoadCase{"no turbo shows no bang-bang",
                 [](devhost::Document& d) {
                   IntakePressure(d);
                   AddDatum(d, "TIMMAX_BANG", kVariableKind, int32_t(250));
                 },
                 {kPressureLoad, Turbo("No turbo-charged"), kBlank}}));

INSTANTIATE_TEST_SUITE_P(
    OneTurbo, LoadCaseTest,
    ::testing::Values(
        LoadCase{"a pressure command", Turbos({0x2007}), {kPressureLoad, Turbo("One turbo"), kBlank}},
        LoadCase{"a pressure command and its speed", Turbos({0x2007}, {{"TURBO_RPMMES_0"}}),
                 {kPressureLoad, Turbo("One turbo with rpm measurement"), kBlank}},
        // A speed measured where no command drives a turbo changes the whole set.
        LoadCase{"a pressure command and a speed of the sequential turbo",
                 Turbos({0x2007}, {{"TURBO_RPMMES_0"}, {"TURBO_RPMMES_2"}}), {kPressureLoad, Turbo("One turbo"), kBlank}},
        LoadCase{"a VGT loop of bank 1", Turbos({0x2015}), {kPressureLoad, Turbo("One VGT turbo"), kBlank}},
        LoadCase{"a VGT twin command of bank 2 and its speed", Turbos({0x2811}, {{"TURBO_RPMMES_1"}}),
                 {kPressureLoad, Turbo("One VGT turbo with rpm measurement"), kBlank}},
        LoadCase{"a sequential pressure command alone", Turbos({0x2009}), {kPressureLoad, Turbo("One turbo"), kBlank}},
        LoadCase{"a sequential VGT twin command and its speed", Turbos({0x2812}, {{"TURBO_RPMMES_2"}}),
                 {kPressureLoad, Turbo("One VGT turbo with rpm measurement"), kBlank}},
        LoadCase{"a speed input of no input at all", Turbos({0x2007}, {{"TURBO_RPMMES_0", kNoInput}}),
                 {kPressureLoad, Turbo("One turbo"), kBlank}},
        LoadCase{"a speed input below the sensor types", Turbos({0x2007}, {{"TURBO_RPMMES_0", kNotASensorType}}),
                 {kPressureLoad, Turbo("One turbo"), kBlank}},
        LoadCase{"a speed input of another name", Turbos({0x2007}, {{"TURBO_RPMMES_00"}}),
                 {kPressureLoad, Turbo("One turbo"), kBlank}}));

INSTANTIATE_TEST_SUITE_P(
    SeveralTurbos, LoadCaseTest,
    ::testing::Values(
        LoadCase{"two pressure commands", Turbos({0x2007, 0x2008}), {kPressureLoad, Turbo("Two twin turbos"), kBlank}},
        LoadCase{"two pressure commands and their speeds",
                 Turbos({0x2007, 0x2008}, {{"TURBO_RPMMES_0"}, {"TURBO_RPMMES_1"}}),
                 {kPressureLoad, Turbo("Two twin turbos with rpm measurements"), kBlank}},
        LoadCase{"two VGT loops", Turbos({0x2015, 0x2016}), {kPressureLoad, Turbo("Two twin VGT turbos"), kBlank}},
        LoadCase{"two VGT twin commands and their speeds",
                 Turbos({0x2810, 0x2811}, {{"TURBO_RPMMES_0"}, {"TURBO_RPMMES_1"}}),
                 {kPressureLoad, Turbo("Two twin VGT turbos with rpm measurements"), kBlank}},
        LoadCase{"two VGT loops with one speed", Turbos({0x2015, 0x2016}, {{"TURBO_RPMMES_0"}}),
                 {kPressureLoad, Turbo("Two twin turbos"), kBlank}},
        LoadCase{"a base and a sequential VGT loop with their speeds",
                 Turbos({0x2015, 0x2017}, {{"TURBO_RPMMES_0"}, {"TURBO_RPMMES_2"}}),
                 {kPressureLoad, Turbo("One base VGT turbo with rpm measurement"),
                  Turbo("One sequential VGT turbo with rpm measurement"), kBlank}},
        LoadCase{"a base of bank 2 and a sequential pressure command", Turbos({0x2008, 0x2009}),
                 {kPressureLoad, Turbo("One base turbo"), Turbo("One sequential turbo"), kBlank}},
        LoadCase{"a measured VGT base of bank 2 and a sequential pressure command",
                 Turbos({0x2016, 0x2009}, {{"TURBO_RPMMES_1"}}),
                 {kPressureLoad, Turbo("One base VGT turbo with rpm measurement"), Turbo("One sequential turbo"),
                  kBlank}},
        // Each turbo is told apart, so a speed of the other bank changes nothing.
        LoadCase{"a measured base of bank 1, a speed of bank 2 and a sequential VGT",
                 Turbos({0x2007, 0x2812}, {{"TURBO_RPMMES_0"}, {"TURBO_RPMMES_1"}}),
                 {kPressureLoad, Turbo("One base turbo with rpm measurement"), Turbo("One sequential VGT turbo"),
                  kBlank}},
        LoadCase{"three pressure commands and their speeds, the sequential one a VGT loop",
                 Turbos({0x2007, 0x2008, 0x2017}, {{"TURBO_RPMMES_0"}, {"TURBO_RPMMES_1"}, {"TURBO_RPMMES_2"}}),
                 {kPressureLoad, Turbo("Two twin turbos with rpm measurements"),
                  Turbo("One sequential VGT turbo with rpm measurement"), kBlank}},
        LoadCase{"two VGT loops and a measured sequential pressure command",
                 Turbos({0x2015, 0x2016, 0x2009}, {{"TURBO_RPMMES_2"}}),
                 {kPressureLoad, Turbo("Two twin VGT turbos"), Turbo("One sequential turbo with rpm measurement"),
                  kBlank}},
        LoadCase{"three pressure commands", Turbos({0x2007, 0x2008, 0x2009}),
                 {kPressureLoad, Turbo("Two twin turbos"), Turbo("One sequential turbo"), kBlank}}));

struct BangBangCase {
  int32_t value;
  const char* text;
};

void PrintTo(const BangBangCase& c, std::ostream* os) { *os << c.value; }

class BangBangTest : public LoadRowsTest, public ::testing::WithParamInterface<BangBangCase> {};

TEST_P(BangBangTest, TheRowFollowsTheTurbo) {
  Turbos({0x2007})(Doc());
  AddDatum(Doc(), "TIMMAX_BANG", kVariableKind, GetParam().value);
  EXPECT_EQ(LoadGroup(), (Cells{kPressureLoad, Turbo("One turbo"), Turbo(GetParam().text), kBlank}));
}

INSTANTIATE_TEST_SUITE_P(Cases, BangBangTest,
                         ::testing::Values(BangBangCase{0, "Bang-bang disabled"}, BangBangCase{250, "Bang-bang enabled"},
                                           BangBangCase{-1, "Bang-bang enabled"}));

TEST_F(LoadRowsTest, ABangBangThatCannotBeReadIsBoxedAndDisabled) {
  Turbos({0x2015, 0x2017})(Doc());
  AddDatum(Doc(), "TIMMAX_BANG", kVariableKind, int32_t(250));
  host.Inject(devhost::Failing(fw::ACT_READ_DATA, "TIMMAX_BANG", false, 3));
  ExpectBox(Boxed("Action canceled\nDll action error"));
  EXPECT_EQ(LoadGroup(),
            (Cells{kPressureLoad, Turbo("One base VGT turbo"), Turbo("One sequential VGT turbo"),
                   Turbo("Bang-bang disabled"), kBlank}));
}

TEST_F(LoadRowsTest, AnInputWhoseIdHasNoNameIsNoTurboSpeed) {
  Turbos({0x2007}, {{"TURBO_RPMMES_0"}})(Doc());
  // The input's datum goes, its record stays.
  std::erase_if(Doc().data, [](const devhost::Datum& d) { return d.name == "TURBO_RPMMES_0"; });
  EXPECT_EQ(LoadGroup(), (Cells{kPressureLoad, Turbo("One turbo"), kBlank}));
}

TEST_F(LoadRowsTest, ACommandListOfAnotherShapeDrivesNoTurbo) {
  IntakePressure(Doc());
  const int32_t id = AddCommandConfig(Doc(), "CMD_T", 0x2007, "Turbo").id;
  devhost::Datum& list = AddCommandList(Doc(), {{0x2007, id}});
  std::get<devhost::Words>(list.value).push_back(0);
  list.value = Sized(std::get<devhost::Words>(list.value));
  EXPECT_EQ(LoadGroup(), (Cells{kPressureLoad, Turbo("No turbo-charged"), kBlank}));
}

}  // namespace
}  // namespace etatest
