// The equipment groups of the machine configuration list: injectors, RPM limiter, gearbox, fuel
// pressure and camshaft positioning, DPF regeneration and rev counter.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "machine_doc.h"

namespace etatest {
namespace {

class EquipmentRowsTest : public EtaTest {
 protected:
  // The list without the engine's groups.
  Cells Rows() { return MachineRows(EtaRows()); }
};

struct EquipmentCase {
  const char* what;
  std::function<void(devhost::Document&)> build;
  Cells groups;  // the rows between the load group and the commands' blank row
};

void PrintTo(const EquipmentCase& c, std::ostream* os) { *os << c.what; }

class EquipmentCaseTest : public EquipmentRowsTest, public ::testing::WithParamInterface<EquipmentCase> {};

TEST_P(EquipmentCaseTest, Rows) {
  GetParam().build(Doc());
  EXPECT_EQ(Rows(), AmidBareGroups(GetParam().groups));
}

// ---- Injectors ----

std::function<void(devhost::Document&)> Injectors(std::vector<devhost::Words> parts) {
  return [parts](devhost::Document& d) { AddTable(d, "TAB_CALINJ_0", InjectorTable(parts)); };
}

const devhost::Words kInj1{NameWord('I', 'N'), NameWord('J', '1'), 0};

Cells InjectorRows(const char* value) { return {{"Injectors", value}, kBlank}; }
const Cells kNotSelected = InjectorRows("Configuration not selected");

// A map whose x axis falls, with the axis flags given.
devhost::Words FallingMap(uint16_t axisFlags) {
  devhost::Words m = StoredMap(2, 1);
  m[2] = axisFlags;
  std::swap(m[8], m[9]);
  return m;
}

// A map claiming `nx` by `ny` with the words of a 2 by 1 map.
devhost::Words Claiming(uint16_t nx, uint16_t ny) {
  devhost::Words m = StoredMap(2, 1);
  m[0] = nx;
  m[1] = ny;
  return m;
}

INSTANTIATE_TEST_SUITE_P(
    Injectors, EquipmentCaseTest,
    ::testing::Values(
        EquipmentCase{"two maps and a name", Injectors({StoredMap(2, 1), StoredMap(3, 2), kInj1}), InjectorRows("INJ1")},
        EquipmentCase{"a name with its zero bytes anywhere",
                      Injectors({StoredMap(1, 1), StoredMap(1, 1), {NameWord('\0', 'A'), 0, NameWord('B', '\0')}}),
                      InjectorRows("AB")},
        EquipmentCase{"a name beyond ASCII", Injectors({StoredMap(1, 1), StoredMap(1, 1), {NameWord('\xE9', '7')}}),
                      InjectorRows("\xC3\xA9" "7")},
        EquipmentCase{"a table of eight words", [](devhost::Document& d) { AddTable(d, "TAB_CALINJ_0", Sized(devhost::Words(8, 1))); },
                      kNotSelected},
        EquipmentCase{"two maps without a name", Injectors({StoredMap(2, 1), StoredMap(3, 2)}), kNotSelected},
        EquipmentCase{"a name of zero bytes", Injectors({StoredMap(2, 1), StoredMap(3, 2), {0, 0}}), kNotSelected},
        EquipmentCase{"a first map claiming more words than the table",
                      Injectors({Claiming(200, 1), StoredMap(3, 2), kInj1}), kNotSelected},
        EquipmentCase{"a second map claiming the largest size",
                      Injectors({StoredMap(2, 1), Claiming(0xFFFF, 0xFFFF), kInj1}), kNotSelected},
        EquipmentCase{"a second map cut in its header", Injectors({StoredMap(2, 1), {2, 1, 0, 0, 0}}), kNotSelected},
        EquipmentCase{"a first map with a falling axis", Injectors({FallingMap(0), StoredMap(3, 2), kInj1}),
                      kNotSelected},
        EquipmentCase{"a falling axis its flags allow", Injectors({FallingMap(0x5), StoredMap(3, 2), kInj1}),
                      InjectorRows("INJ1")},
        EquipmentCase{"a second map without columns", Injectors({StoredMap(2, 1), StoredMap(0, 2), kInj1}),
                      kNotSelected}));

TEST_F(EquipmentRowsTest, AnInjectorTableThatCannotBeReadIsBoxedAndLeftOut) {
  Injectors({StoredMap(2, 1), StoredMap(3, 2), kInj1})(Doc());
  host.Inject(devhost::Failing(fw::ACT_READ_DATA, "TAB_CALINJ_0"));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  EXPECT_EQ(Rows(), AmidBareGroups({}));
}

// ---- RPM limiter ----

devhost::Datum& Limiter(devhost::Document& d, uint16_t word1, std::size_t words = 9) {
  devhost::Words w(words, 0);
  w[1] = word1;
  return AddTable(d, "TAB_CNFLIMRAC", Sized(w));
}

INSTANTIATE_TEST_SUITE_P(
    Limiter, EquipmentCaseTest,
    ::testing::Values(
        EquipmentCase{"a launch limiter", [](devhost::Document& d) { Limiter(d, 0x8001); },
                      {{"Engine RPM limiter type", "With launch limiter"}, kBlank}},
        EquipmentCase{"no launch limiter", [](devhost::Document& d) { Limiter(d, 0xFFFE); },
                      {{"Engine RPM limiter type", "Standard limiter (no launch limiter)"}, kBlank}},
        EquipmentCase{"a limiter table of ten words", [](devhost::Document& d) { Limiter(d, 1, 10); }, {}},
        EquipmentCase{"a limiter table without strict access",
                      [](devhost::Document& d) { Limiter(d, 1).flags = devhost::kFlagsMarkedStrict; }, {}}));

// ---- Gearbox ----

// The gearbox table of `words` words, word 12 the post-shift gap and word 16 the switch.
std::function<void(devhost::Document&)> Gearbox(std::size_t words, uint16_t gap, uint16_t switchWord,
                                                std::vector<Input> inputs = {{"GEAR_POS_0"}}) {
  return [=](devhost::Document& d) {
    AddInputs(d, inputs);
    devhost::Words w(words, 0);
    w[12] = gap;
    w[16] = switchWord;
    AddTable(d, "TAB_CNFGEDSEQ", Sized(w));
  };
}

INSTANTIATE_TEST_SUITE_P(
    Gearbox, EquipmentCaseTest,
    ::testing::Values(
        EquipmentCase{"a robotized gearbox of two gears with an analog switch", Gearbox(45, 0, 2),
                      {{"Robotized gear box", "2 gear(s) "}, {"", "Analog switch"}, kBlank}},
        EquipmentCase{"a sequential gearbox of one gear with an on-off switch", Gearbox(42, 150, 0xFFFD),
                      {{"Sequential gear box", "1 gear(s) "}, {"", "On-Off switch"}, kBlank}},
        EquipmentCase{"a gearbox table of 39 words", Gearbox(39, 0, 2), {}},
        EquipmentCase{"a gearbox table of 41 words", Gearbox(41, 0, 2), {}},
        EquipmentCase{"no gear position input", Gearbox(45, 0, 2, {{"GEAR_POS_1"}}), {}},
        EquipmentCase{"a gear position of no input", Gearbox(45, 0, 2, {{"GEAR_POS_0", kNoInput}}), {}},
        EquipmentCase{"the first gear position is of no input",
                      [](devhost::Document& d) {
                        Gearbox(45, 0, 2, {{"SPEED_0"}})(d);
                        const int32_t gear = AddDatum(d, "GEAR_POS_0", kVariableKind, int32_t(0)).id;
                        AddSensorTable(d, {{gear, kNoInput}, {gear, kConfiguredType}}, "TAB_SENCFG_2");
                        // The table of the first inputs is no longer the sensor category's.
                        d.At("TAB_SENCFG").category = 0;
                      },
                      {}},
        // Only an input of no input at all is refused.
        EquipmentCase{"a gear position below the sensor types",
                      Gearbox(48, 0, 0, {{"SPEED_0"}, {"GEAR_POS_0", kNotASensorType}}),
                      {{"Robotized gear box", "3 gear(s) "}, {"", "On-Off switch"}, kBlank}}));

// ---- Fuel pressure and camshaft positioning ----

// The commands listed without configurations of their own, so that they give no rows of their own.
void ListedCommands(devhost::Document& d, const std::vector<uint16_t>& codes) {
  std::vector<CommandRecord> records;
  for (const uint16_t code : codes) records.push_back({code, 0x77770000});
  AddCommandList(d, records);
}

std::function<void(devhost::Document&)> FuelAndCamshafts(std::vector<uint16_t> codes, std::vector<Input> inputs = {}) {
  return [=](devhost::Document& d) {
    if (!codes.empty()) ListedCommands(d, codes);
    if (!inputs.empty()) AddInputs(d, inputs);
  };
}

const Row kManaged{"Fuel pressure management", ""};
const Row kFollowed{"Fuel pressure following", ""};

INSTANTIATE_TEST_SUITE_P(
    FuelAndCamshafts, EquipmentCaseTest,
    ::testing::Values(
        EquipmentCase{"a pressure command and a high pressure input", FuelAndCamshafts({0x2006}, {{"PRS_HFUEL_0"}}),
                      {kManaged, kBlank}},
        EquipmentCase{"a twin flow command", FuelAndCamshafts({0x2802}), {kManaged, kBlank}},
        EquipmentCase{"an engine-synchronous pressure command", FuelAndCamshafts({0x4001}), {kManaged, kBlank}},
        EquipmentCase{"a high pressure input", FuelAndCamshafts({}, {{"PRS_HFUEL_0"}}), {kFollowed, kBlank}},
        EquipmentCase{"a low pressure input", FuelAndCamshafts({}, {{"SPEED_0"}, {"PRS_LFUEL_0"}}), {kFollowed, kBlank}},
        EquipmentCase{"a pressure input of no input", FuelAndCamshafts({}, {{"PRS_HFUEL_0", kNoInput}}), {}},
        EquipmentCase{"a pressure input below the sensor types",
                      FuelAndCamshafts({}, {{"PRS_LFUEL_0", kNotASensorType}}), {}},
        EquipmentCase{"the four camshafts", FuelAndCamshafts({0x2005, 0x2003, 0x2004, 0x2002}),
                      {{"Cylinders bank 1 intake camshaft positioning management", ""},
                       {"Cylinders bank 2 intake camshaft positioning management", ""},
                       {"Cylinders bank 1 exhaust camshaft positioning management", ""},
                       {"Cylinders bank 2 exhaust camshaft positioning management", ""},
                       kBlank}},
        EquipmentCase{"a followed pressure and one camshaft", FuelAndCamshafts({0x2004}, {{"PRS_HFUEL_0"}}),
                      {kFollowed, {"Cylinders bank 1 exhaust camshaft positioning management", ""}, kBlank}},
        EquipmentCase{"other commands", FuelAndCamshafts({0x2001, 0x2007}), {}}));

// ---- DPF regeneration ----

INSTANTIATE_TEST_SUITE_P(
    Regeneration, EquipmentCaseTest,
    ::testing::Values(
        EquipmentCase{"regeneration allowed",
                      [](devhost::Document& d) { AddDatum(d, "PERM_REGEN_0", kVariableKind, int32_t(1)); },
                      {{"DPF regeneration calculations actvated", ""}, kBlank}},
        EquipmentCase{"regeneration not allowed",
                      [](devhost::Document& d) { AddDatum(d, "PERM_REGEN_0", kVariableKind, int32_t(0)); }, {}},
        EquipmentCase{"regeneration without strict access",
                      [](devhost::Document& d) {
                        AddDatum(d, "PERM_REGEN_0", kVariableKind, int32_t(1)).flags = devhost::kFlagsPresent;
                      },
                      {}}));

TEST_F(EquipmentRowsTest, ARegenerationThatCannotBeReadIsBoxedAndLeftOut) {
  AddDatum(Doc(), "PERM_REGEN_0", kVariableKind, int32_t(1));
  host.Inject(devhost::Failing(fw::ACT_READ_DATA, "PERM_REGEN_0", false, 2));
  ExpectBox(Boxed("Action canceled\nDll target error"));
  EXPECT_EQ(Rows(), AmidBareGroups({}));
}

// ---- Rev counter ----

class RevCounterTest : public EquipmentRowsTest {
 protected:
  Cells RevCounterGroup() { return GroupFrom(Rows(), "Rev-counter pulses by engine cycle"); }
};

TEST_F(RevCounterTest, TheFirstRevCounterWithAUsableConfigurationTellsItsPulses) {
  const int32_t short1 = AddCommandConfig(Doc(), "REV_A", 0x3001, "Rev counter A", 19, 2).id;
  const int32_t other = AddCommandConfig(Doc(), "PWM_A", 0x2000, "Programmable", kConfigWords, 5).id;
  const int32_t rev2 = AddCommandConfig(Doc(), "REV_B", 0x3001, "Rev counter B", kConfigWords, 4).id;
  const int32_t rev3 = AddCommandConfig(Doc(), "REV_C", 0x3001, "Rev counter C", kConfigWords, 6).id;
  AddCommandList(Doc(), {{0x3001, 0x77770000}, {0x3001, short1}, {0x2000, other}, {0x3001, rev2}, {0x3001, rev3}});
  EXPECT_EQ(RevCounterGroup(), (Cells{{"Rev-counter pulses by engine cycle", "4"}, kBlank}));
}

TEST_F(RevCounterTest, ARevCounterIsTheListedCode) {
  // The list says what the command is; the configuration's own code is the kind of its row.
  const int32_t id = AddCommandConfig(Doc(), "REV_A", 0x2000, "Rev counter", kConfigWords, 60).id;
  AddCommandList(Doc(), {{0x3001, id}});
  EXPECT_EQ(RevCounterGroup(), (Cells{{"Rev-counter pulses by engine cycle", "60"}, kBlank}));
}

TEST_F(RevCounterTest, AConfigurationThatCannotBeReadIsBoxedAndPassedOver) {
  const int32_t rev1 = AddCommandConfig(Doc(), "REV_A", 0x3001, "Rev counter A", kConfigWords, 2).id;
  const int32_t rev2 = AddCommandConfig(Doc(), "REV_B", 0x3001, "Rev counter B", kConfigWords, 4).id;
  AddCommandList(Doc(), {{0x3001, rev1}, {0x3001, rev2}});
  host.Inject(devhost::Failing(fw::ACT_READ_DATA, "REV_A"));
  // Read by the rev counter's group and by the commands' group.
  ExpectBox(Boxed("Action canceled\nDll data error"));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  EXPECT_EQ(RevCounterGroup(), (Cells{{"Rev-counter pulses by engine cycle", "4"}, kBlank}));
}

// ---- Every group ----

TEST_F(EquipmentRowsTest, TheGroupsComeInTheirOrder) {
  // Added to the document in the reverse order.
  AddDatum(Doc(), "PERM_REGEN_0", kVariableKind, int32_t(1));
  AddInputs(Doc(), {{"PRS_HFUEL_0"}, {"GEAR_POS_0"}});
  AddTable(Doc(), "TAB_CNFGEDSEQ", Sized(devhost::Words(45, 0)));
  Limiter(Doc(), 1);
  Injectors({StoredMap(2, 1), StoredMap(3, 2), kInj1})(Doc());
  ListedCommands(Doc(), {0x2002});
  EXPECT_EQ(Rows(), AmidBareGroups({{"Injectors", "INJ1"},
                                    kBlank,
                                    {"Engine RPM limiter type", "With launch limiter"},
                                    kBlank,
                                    {"Robotized gear box", "2 gear(s) "},
                                    {"", "On-Off switch"},
                                    kBlank,
                                    kFollowed,
                                    {"Cylinders bank 1 intake camshaft positioning management", ""},
                                    kBlank,
                                    {"DPF regeneration calculations actvated", ""},
                                    kBlank}));
}

TEST_F(EquipmentRowsTest, WithoutTheSensorMaskNoRowDependsOnAnInput) {
  AddInputs(Doc(), {{"PRS_HFUEL_0"}, {"GEAR_POS_0"}, {"TURBO_RPMMES_0"}});
  AddTable(Doc(), "TAB_CNFGEDSEQ", Sized(devhost::Words(45, 0)));
  AddDatum(Doc(), "PRS_INTAKE_0", kMapKind, devhost::Words{});
  const int32_t id = AddCommandConfig(Doc(), "TURBO", 0x2007, "Turbo").id;
  AddCommandList(Doc(), {{0x2007, id}});
  host.settings.userValues.erase("VALUSER_LSTSEN");
  EXPECT_EQ(Rows(), (Cells{{"Load calculation", "Intake pressure / RPM"},
                           {"", "One turbo"},
                           kBlank,
                           {"Turbo", "PWM turbo pressure command (bank 1)"},
                           kBlank}));
}

}  // namespace
}  // namespace etatest
