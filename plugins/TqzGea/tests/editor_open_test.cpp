// Which editor DEBSETGEA opens on which table: the full or the restricted one by the access level,
// its pages by the inputs, and the working copy repaired or replaced by the default table as the
// check state and the layout require; OK writes what the person sees.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"

namespace geatest {
namespace {

// Eight gears, one named below reverse, and limits out of the range: a table the check finds
// faulty (too many gears) and the repair brings to six.
std::vector<Gear> EightGears() {
  return {{100, 900, 0x8000}, {1000, 2000, 0x7FFE}, {2100, 6000, 0x8002}, {3000, 2500, 0x8003},
          {3100, 3200, 0x8004}, {3300, 3400, 0x8009}, {3500, 3600, 0x8005}, {3700, 3800, 0x8006}};
}

struct OpenCase {
  const char* what;
  int32_t access;
  void (*change)(GeaDocument&);
  Rows pages;      // the sheet's pages
  int32_t gearTabs;  // the control holding one tab per gear
  Rows gears;      // its labels
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.what; }

class OpenTest : public EditorTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTest, ShowsThePagesAndGearsOfItsTable) {
  const OpenCase& c = GetParam();
  GeaDocument draft;
  c.change(draft);
  devhost::Document& doc = Write(draft);
  doc.accessLevel = c.access;
  Loaded();
  std::string title;
  Rows pages, gears;
  Edit({step::Inspect([&](plat::ui::Wnd& d) {
          title = plat::text::ToUtf8(d.GetText());
          pages = Pages(d);
          gears = Items(d, c.gearTabs);
        }),
        step::PressCancel()});
  EXPECT_EQ(title, kEditorTitle);
  EXPECT_EQ(pages, c.pages);
  EXPECT_EQ(gears, c.gears);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

const Rows kFullPages{"Gears management", "Shift management", "Switch management"};
const Rows kRestrictedPages{"Gears management", "Switch management"};

INSTANTIATE_TEST_SUITE_P(
    Tables, OpenTest,
    ::testing::Values(
        OpenCase{"FullUser", 5, [](GeaDocument&) {}, kFullPages, kGearTabs, {"NEUTRAL", "Gear 1"}},
        OpenCase{"FullUserWithoutSwitchInput", 5, [](GeaDocument& d) { d.inputs.pop_back(); }, {"Gears management"},
                 kGearTabs, {"NEUTRAL", "Gear 1"}},
        OpenCase{"RestrictedUser", 6,
                 [](GeaDocument& d) { d.gearbox = GearboxWords({{0, 10, 0x7FFF}, {20, 30, 0x8000}, {40, 50, 0x8001}}); },
                 kRestrictedPages, kCliTabs, {"REVERSE", "NEUTRAL", "Gear 1"}},
        OpenCase{"RestrictedUserWithoutSwitchInput", 6, [](GeaDocument& d) { d.inputs.pop_back(); },
                 {"Gears management"}, kCliTabs, {"NEUTRAL", "Gear 1"}},
        // A layout the check does not know: the default table's one neutral gear.
        OpenCase{"UnknownLayout", 5, [](GeaDocument& d) { d.gearbox = FortyWords(); }, kFullPages, kGearTabs,
                 {"NEUTRAL"}},
        // No gear at all: one neutral gear over the whole range.
        OpenCase{"NoGear", 6, [](GeaDocument& d) { d.gearbox = GearboxWords({}); }, kRestrictedPages, kCliTabs,
                 {"NEUTRAL"}},
        OpenCase{"TooManyGears", 5,
                 [](GeaDocument& d) {
                   d.descriptor[13] = 6;
                   d.gearbox = GearboxWords(EightGears());
                 },
                 kFullPages, kGearTabs, {"NEUTRAL", "NEUTRAL", "Gear 2", "Gear 3", "Gear 4", "Gear 6"}},
        // Never checked (no gear-position input) and of no known layout: the default table.
        OpenCase{"NeverCheckedFortyOneWords", 5,
                 [](GeaDocument& d) {
                   d.inputs.erase(d.inputs.begin() + 1);
                   d.gearbox = FortyWords();
                   d.gearbox.push_back(0x8000);
                   d.gearbox[0] = uint16_t(2 * d.gearbox.size());
                 },
                 kFullPages, kGearTabs, {"NEUTRAL"}}),
    [](const auto& info) { return std::string(info.param.what); });

// The repaired copy is what OK writes: six gears, the name below reverse as neutral, every limit
// within the range and no minimum above its maximum; the thresholds and the switch as they were.
TEST_F(EditorTest, OkWritesTheRepairedTable) {
  GeaDocument draft;
  draft.descriptor[13] = 6;
  draft.gearbox = GearboxWords(EightGears());
  Load(draft);
  Edit({step::PressOK()});
  const devhost::Words& t = Table();
  ASSERT_EQ(t.size(), 57u);
  EXPECT_EQ(t[0], 114);
  const std::vector<Gear> expected{{100, 900, 0x8000},  {1000, 2000, 0x8000}, {2100, 5000, 0x8002},
                                   {2500, 2500, 0x8003}, {3100, 3200, 0x8004}, {3300, 3400, 0x8006}};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(GearOf(t, i), expected[i]) << "gear " << i;
  const devhost::Words header = GearboxWords({});
  EXPECT_TRUE(std::equal(header.begin() + 1, header.end(), t.begin() + 1));
  EXPECT_EQ(TransmittedNames(), Keys{kGearbox});
}

// A full user on a table of unknown layout starts from the default table; OK writes it.
TEST_F(EditorTest, AnUnknownLayoutIsReplacedByTheDefaultTable) {
  GeaDocument draft;
  draft.gearbox = FortyWords();
  Load(draft, kOffline);
  Edit({step::PressOK()}, kOffline);
  const devhost::Words& t = Table(kOffline);
  ASSERT_EQ(t.size(), 42u);
  EXPECT_EQ(t[0], 84);
  // The default thresholds, and the logic switch the switch input allows.
  EXPECT_EQ((devhost::Words{t[12], t[13], t[14], t[15], t[16], t[17], t[18]}),
            (devhost::Words{10000, 60000, 60000, 1000, 1, 0, 0xFFFF}));
  EXPECT_EQ(GearOf(t, 0), (Gear{0, 0, 0x8000}));
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

struct RepairCase {
  const char* what;
  std::vector<Gear> gears;
  devhost::Words header;  // words 12 to 18 before
  uint16_t inputType;     // of the switch input
  int32_t allowed;        // allowedSwitchTypes
  devhost::Words repaired;  // words 12 to 18 written
};

void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.what; }

class RepairTest : public EditorTest, public ::testing::WithParamInterface<RepairCase> {};

// A table the check finds faulty gets the thresholds lowered and the switch fitted to its input.
TEST_P(RepairTest, FitsTheSwitchAndThresholds) {
  const RepairCase& c = GetParam();
  GeaDocument draft;
  draft.gearbox = GearboxWords(c.gears);
  std::copy(c.header.begin(), c.header.end(), draft.gearbox.begin() + 12);
  draft.inputs.back().type = c.inputType;
  if (c.inputType == kCalculatedInput) draft.inputs.back().variable = kShiftVariableId;
  draft.descriptor[14] = c.allowed;
  Load(draft, kOffline);
  Edit({step::PressOK()}, kOffline);
  const devhost::Words& t = Table(kOffline);
  EXPECT_EQ(devhost::Words(t.begin() + 12, t.begin() + 19), c.repaired);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RepairTest,
    ::testing::Values(
        RepairCase{"ThresholdsLowered", kTwoGears, {10001, 60001, 65535, 1001, 1, 0, 0xFFFF}, kLogicInput, 3,
                   {10000, 60000, 60000, 1000, 1, 0, 0xFFFF}},
        // An analog type on an input that allows it stays, its levels brought into 0..5000.
        RepairCase{"AnalogLevelsIntoRange", kTwoGears, {500, 3000, 3500, 400, 2, 6000, 7000}, kAnalogInput, 3,
                   {500, 3000, 3500, 400, 2, 5000, 5000}},
        // Both types: the logic one, the input allowing it.
        RepairCase{"BothTypesGiveLogic", kTwoGears, {500, 3000, 3500, 1001, 3, 100, 200}, kAnalogInput, 3,
                   {500, 3000, 3500, 1000, 1, 0, 0xFFFF}},
        // A logic type the descriptor does not allow: masked away, then analog.
        RepairCase{"LogicNotAllowedGivesAnalog", kTwoGears, {500, 3000, 3500, 1001, 1, 100, 200}, kAnalogInput, 2,
                   {500, 3000, 3500, 1000, 2, 100, 200}},
        // A calculated switch has no type; its levels come into the variable's range.
        RepairCase{"CalculatedSwitch", kTwoGears, {500, 3000, 3500, 1001, 2, 100, 2000}, kCalculatedInput, 3,
                   {500, 3000, 3500, 1000, 0, 100, 1000}}),
    [](const auto& info) { return std::string(info.param.what); });

// No switch input: no type and the levels of none; the thresholds are lowered although the shift
// page is not shown.
TEST_F(EditorTest, AnAbsentSwitchInputClearsTheSwitch) {
  GeaDocument draft;
  draft.gearbox[15] = 1001;
  draft.gearbox[16] = 2;
  draft.gearbox[17] = 10;
  draft.gearbox[18] = 20;
  draft.inputs.pop_back();
  Load(draft, kOffline);
  Edit({step::PressOK()}, kOffline);
  const devhost::Words& t = Table(kOffline);
  EXPECT_EQ(devhost::Words(t.begin() + 15, t.begin() + 19), (devhost::Words{1000, 0, 0, 0xFFFF}));
}

// A range the host cannot give for a calculated gear input: the potentiometer's 0 to 5000.
TEST_F(EditorTest, AnUnreadablePositionRangeIsTheMillivoltRange) {
  GeaDocument draft;
  draft.inputs[1] = {kGearInputId, kCalculatedInput, kGearVariableId};
  draft.gearbox = GearboxWords({{100, 9000, 0x8000}});
  devhost::Document& doc = Write(draft, kOffline);
  Loaded(kOffline);  // the check finds 9000 beyond the variable's 8000
  host.Inject(devhost::Failing(fw::ACT_DATA_RANGE, kGearVariable));
  plat::ui::test::Script::Instance().AllowBoxes();
  Edit({step::PressOK()}, kOffline);
  plat::ui::test::Script::Instance().AllowBoxes(false);
  EXPECT_FALSE(BoxTexts().empty());
  EXPECT_EQ(GearOf(Table(kOffline), 0), (Gear{100, 5000, 0x8000}));
  (void)doc;
}

}  // namespace
}  // namespace geatest
