// The auxiliary command rows of the machine configuration list: one row per usable command
// configuration, its label and the kind its code names, a positive twin output told synchronous
// or asynchronous by its partner.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "machine_doc.h"

namespace etatest {
namespace {

class CommandRowsTest : public EtaTest {
 protected:
  // The commands' rows through the closing blank row: what follows the load group's blank row in
  // a document without equipment.
  Cells CommandGroup() {
    Cells rows = MachineRows(EtaRows());
    const auto loadEnd = std::find(rows.begin(), rows.end(), kBlank);
    return loadEnd == rows.end() ? Cells{} : Cells(loadEnd + 1, rows.end());
  }
};

const char* const kUnused = "Command not used or negative part of a twin command";

// ---- The kind of each code ----

struct KindCase {
  uint16_t code;
  const char* text;
  uint16_t partner = 0;  // a further configured command, 0 for none
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << std::hex << "0x" << c.code << " with 0x" << c.partner; }

class KindTest : public CommandRowsTest, public ::testing::WithParamInterface<KindCase> {};

// The kind is the configuration's code; the list names the commands by a code that no other group
// looks for, so that only the commands' rows follow the load group.
constexpr uint16_t kNeutralListCode = 0x1000;

TEST_P(KindTest, TheRowNamesTheKind) {
  const KindCase& c = GetParam();
  std::vector<CommandRecord> records{{kNeutralListCode, AddCommandConfig(Doc(), "CMD_A", c.code, "First").id}};
  Cells expected{{"First", c.text}};
  if (c.partner != 0) {
    records.push_back({kNeutralListCode, AddCommandConfig(Doc(), "CMD_B", c.partner, "Second").id});
    expected.push_back({"Second", kUnused});
  }
  AddCommandList(Doc(), records);
  expected.push_back(kBlank);
  EXPECT_EQ(CommandGroup(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    OnOffAndPwm, KindTest,
    ::testing::Values(KindCase{0x1000, "On-Off fixed state command"}, KindCase{0x1001, "On-Off programmable command"},
                      KindCase{0x1002, "On-Off FISA fuel low pressure pump command"},
                      KindCase{0x1003, "On-Off diesel glow plugs command"},
                      KindCase{0x1800, "On-Off programmable twin command positive output"},
                      KindCase{0x2000, "PWM programmable command"}, KindCase{0x2001, "Software PWM programmable command"},
                      KindCase{0x2002, "Intake camshaft PWM command (bank 1)"},
                      KindCase{0x2003, "Intake camshaft PWM command (bank 2)"},
                      KindCase{0x2004, "Exhaust camshaft PWM command (bank 1)"},
                      KindCase{0x2005, "Exhaust camshaft PWM command (bank 2)"},
                      KindCase{0x2006, "Fuel pressure PWM command (main pump flow)"},
                      KindCase{0x2007, "PWM turbo pressure command (bank 1)"},
                      KindCase{0x2008, "PWM turbo pressure command (bank 2)"},
                      KindCase{0x2009, "PWM turbo pressure command (sequential)"},
                      KindCase{0x200A, "Fuel pressure PWM command (rail leak coupled with pump flow)"},
                      KindCase{0x200B, "EGR valve PWM command"}, KindCase{0x200C, "PWM diesel glow plugs command"},
                      KindCase{0x2015, "PWM turbo loop VGT command (bank 1)"},
                      KindCase{0x2016, "PWM turbo loop VGT command (bank 2)"},
                      KindCase{0x2017, "PWM turbo loop VGT command (sequential)"},
                      KindCase{0x2018, "Fuel pressure PWM command (auxiliary pump flow)"},
                      KindCase{0x2019, "Fuel pressure PWM command (rail leak not coupled with pump flow)"}));

INSTANTIATE_TEST_SUITE_P(
    OtherFamilies, KindTest,
    ::testing::Values(KindCase{0x2800, "PWM programmable twin command positive output"},
                      KindCase{0x2801, "Proportionnal valve PWM twin command positive output"},
                      KindCase{0x2802, "Fuel pressure PWM twin command positive output (flow)"},
                      KindCase{0x2807, "Tick over proportionnal valve twin command positive output"},
                      KindCase{0x3000, "Angular programmable command"}, KindCase{0x3001, "Revcounter command"},
                      KindCase{0x3800, "Angular programmable twin command positive output"},
                      KindCase{0x4000, "Engine synchronous programmable command"},
                      KindCase{0x4001, "Engine synchronous fuel pressure command (main pump flow)"},
                      KindCase{0x4002, "Engine synchronous fuel pressure command (auxiliary pump flow)"},
                      KindCase{0x4800, "Engine synchronous programmable twin command positive output"}));

INSTANTIATE_TEST_SUITE_P(
    TwinOutputs, KindTest,
    ::testing::Values(
        KindCase{0x2803, "High pressure EGR PWM twin command positive synchronous output"},
        KindCase{0x2803, "High pressure EGR PWM twin command positive asynchronous output", 0x2804},
        KindCase{0x2805, "Low pressure EGR PWM twin command positive synchronous output"},
        KindCase{0x2805, "Low pressure EGR PWM twin command positive asynchronous output", 0x2806},
        KindCase{0x2808, "Fly by wire PWM twin command positive synchronous output (bank 1)"},
        KindCase{0x2808, "Fly by wire PWM twin command positive asynchronous output (bank 1)", 0x280C},
        KindCase{0x2809, "Fly by wire PWM twin command positive synchronous output (bank 2)"},
        KindCase{0x2809, "Fly by wire PWM twin command positive asynchronous output (bank 2)", 0x280D},
        KindCase{0x280A, "Position setting electric motor PWM twin command positive synchronous output (motor 1)"},
        KindCase{0x280A, "Position setting electric motor PWM twin command positive asynchronous output (motor 1)",
                 0x280E},
        KindCase{0x280B, "Position setting electric motor PWM twin command positive synchronous output (motor 2)"},
        KindCase{0x280B, "Position setting electric motor PWM twin command positive asynchronous output (motor 2)",
                 0x280F},
        KindCase{0x2810, "VGT loop PWM twin command positive synchronous output (bank 1)"},
        KindCase{0x2810, "VGT loop PWM twin command positive asynchronous output (bank 1)", 0x2813},
        KindCase{0x2811, "VGT loop PWM twin command positive synchronous output (bank 2)"},
        KindCase{0x2811, "VGT loop PWM twin command positive asynchronous output (bank 2)", 0x2814},
        KindCase{0x2812, "VGT loop PWM twin command positive synchronous output (sequential)"},
        KindCase{0x2812, "VGT loop PWM twin command positive asynchronous output (sequential)", 0x2815},
        KindCase{0x2816, "H-Bridge PWM twin command positive synchronous output"},
        KindCase{0x2816, "H-Bridge PWM twin command positive asynchronous output", 0x2817},
        // Another pair's negative output is no partner.
        KindCase{0x2808, "Fly by wire PWM twin command positive synchronous output (bank 1)", 0x280D}));

INSTANTIATE_TEST_SUITE_P(
    Unknown, KindTest,
    ::testing::Values(KindCase{0x2013, kUnused}, KindCase{0x280C, kUnused}, KindCase{0x2817, kUnused},
                      KindCase{0x2804, kUnused}, KindCase{0x0000, kUnused}, KindCase{0x0800, kUnused},
                      // Function numbers that would reach the next family's texts.
                      KindCase{0x1064, kUnused}, KindCase{0x20C8, kUnused}, KindCase{0x5000, kUnused},
                      KindCase{0xFFFF, kUnused}, KindCase{0x1004, kUnused}, KindCase{0x2014, kUnused}));

// ---- The list and its configurations ----

TEST_F(CommandRowsTest, TheKindIsTheConfigurationsCodeAndTheRowsKeepTheListsOrder) {
  const int32_t b = AddCommandConfig(Doc(), "CMD_B", 0x2807, "Tick over").id;
  const int32_t a = AddCommandConfig(Doc(), "CMD_A", 0x3001, "Rev counter").id;
  AddCommandList(Doc(), {{0x1000, a}, {0x1000, b}});
  EXPECT_EQ(CommandGroup(), (Cells{{"Rev counter", "Revcounter command"},
                                   {"Tick over", "Tick over proportionnal valve twin command positive output"},
                                   kBlank}));
}

TEST_F(CommandRowsTest, AConfigurationOfAnotherSizeGivesNoRowAndIsNoPartner) {
  const int32_t positive = AddCommandConfig(Doc(), "CMD_A", 0x2808, "Throttle +").id;
  const int32_t negative = AddCommandConfig(Doc(), "CMD_B", 0x280C, "Throttle -", 19).id;
  const int32_t longer = AddCommandConfig(Doc(), "CMD_C", 0x2000, "Programmable", 21).id;
  AddCommandList(Doc(), {{0x2808, positive}, {0x280C, negative}, {0x2000, longer}});
  EXPECT_EQ(CommandGroup(),
            (Cells{{"Throttle +", "Fly by wire PWM twin command positive synchronous output (bank 1)"}, kBlank}));
}

TEST_F(CommandRowsTest, APartnerListedLaterStillMakesTheOutputAsynchronous) {
  const int32_t negative = AddCommandConfig(Doc(), "CMD_B", 0x2813, "VGT -").id;
  const int32_t positive = AddCommandConfig(Doc(), "CMD_A", 0x2810, "VGT +").id;
  AddCommandList(Doc(), {{0x2813, negative}, {0x2810, positive}});
  EXPECT_EQ(CommandGroup(), (Cells{{"VGT -", kUnused},
                                   {"VGT +", "VGT loop PWM twin command positive asynchronous output (bank 1)"},
                                   kBlank}));
}

TEST_F(CommandRowsTest, ARecordWhoseIdNamesNoDatumIsPassedOver) {
  const int32_t a = AddCommandConfig(Doc(), "CMD_A", 0x2000, "Programmable").id;
  AddCommandList(Doc(), {{0x2000, 0x77770000}, {0x2000, a}});
  EXPECT_EQ(CommandGroup(), (Cells{{"Programmable", "PWM programmable command"}, kBlank}));
}

TEST_F(CommandRowsTest, AConfigurationThatCannotBeReadIsBoxedAndCostsOnlyItsRow) {
  const int32_t a = AddCommandConfig(Doc(), "CMD_A", 0x2000, "Programmable").id;
  const int32_t b = AddCommandConfig(Doc(), "CMD_B", 0x1001, "On-off").id;
  AddCommandList(Doc(), {{0x2000, a}, {0x1001, b}});
  host.Inject(devhost::Failing(fw::ACT_READ_DATA, "CMD_A", false, 5));
  ExpectBox(Boxed("Action canceled\nDll transfert error"));
  EXPECT_EQ(CommandGroup(), (Cells{{"On-off", "On-Off programmable command"}, kBlank}));
}

TEST_F(CommandRowsTest, ALabelThatCannotBeReadIsBoxedAndLeftEmpty) {
  const int32_t a = AddCommandConfig(Doc(), "CMD_A", 0x2000, "Programmable").id;
  const int32_t b = AddCommandConfig(Doc(), "CMD_B", 0x1001, "On-off").id;
  AddCommandList(Doc(), {{0x2000, a}, {0x1001, b}});
  host.Inject(devhost::Failing(fw::ACT_LABEL_TEXT, "CMD_A"));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  EXPECT_EQ(CommandGroup(),
            (Cells{{"", "PWM programmable command"}, {"On-off", "On-Off programmable command"}, kBlank}));
}

struct ShapeCase {
  const char* what;
  std::size_t extraWords;  // after one record
  bool listed;             // the list's rows are shown
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }

class ListShapeTest : public CommandRowsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ListShapeTest, OnlyAListOfWholeRecordsIsShown) {
  const int32_t a = AddCommandConfig(Doc(), "CMD_A", 0x2000, "Programmable").id;
  devhost::Datum& list = AddCommandList(Doc(), {{0x2000, a}});
  devhost::Words words = std::get<devhost::Words>(list.value);
  words.resize(words.size() + GetParam().extraWords, 0);
  list.value = Sized(words);
  Cells expected{kThrottleLoad, kBlank};
  if (GetParam().listed) expected.insert(expected.end(), {{"Programmable", "PWM programmable command"}, kBlank});
  EXPECT_EQ(MachineRows(EtaRows()), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListShapeTest,
                         ::testing::Values(ShapeCase{"one record", 0, true}, ShapeCase{"a word too many", 1, false},
                                           ShapeCase{"two words too many", 2, false}));

TEST_F(CommandRowsTest, AListOfItsSizeWordAloneShowsNothing) {
  AddCommandList(Doc(), {});
  EXPECT_EQ(MachineRows(EtaRows()), (Cells{kThrottleLoad, kBlank}));
}

TEST_F(CommandRowsTest, WithoutACommandListTheListEndsWithOneBlankRow) {
  AddCommandConfig(Doc(), "CMD_A", 0x2000, "Programmable");
  EXPECT_EQ(MachineRows(EtaRows()), (Cells{kThrottleLoad, kBlank, kBlank}));
}

}  // namespace
}  // namespace etatest
