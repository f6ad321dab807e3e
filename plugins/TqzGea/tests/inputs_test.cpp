// What the inputs configuration and the user's rights make of the check: a gearbox without its
// gear-position input, map inputs the lists do not offer, a restricted user whose maps are left
// alone, and the condition script switched by the inputs and the state.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "gea_fixture.h"

namespace geatest {
namespace {

using Rows = std::vector<std::string>;

class InputsTest : public GeaTest {};

struct MissingGearInput {
  const char* what;
  void (*change)(GeaDocument&);
};

void PrintTo(const MissingGearInput& c, std::ostream* os) { *os << c.what; }

class MissingGearInputTest : public InputsTest, public ::testing::WithParamInterface<MissingGearInput> {};

// Nothing can be blamed on a gearbox whose gear position is not measured: no row, no mark, the
// save allowed, and the setting not received yet.
TEST_P(MissingGearInputTest, LeavesTheTableUnjudged) {
  GeaDocument draft;
  draft.gearbox = GearboxWords({});  // would be an error
  GetParam().change(draft);
  devhost::Document& doc = Write(draft);
  doc.At(kGearbox).errorMark = true;
  Run();
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(ReportShown());
  EXPECT_EQ(MarksSent(kGearbox), std::vector<int32_t>{0});
  EXPECT_FALSE(doc.At(kGearbox).errorMark);
  for (std::size_t m = 0; m < 6; ++m)
    EXPECT_EQ(MapInputs(doc, m), std::make_pair(-1, m < 2 ? kUnsetInput : -1)) << Map(m);
  EXPECT_FALSE(Save());
  ExpectBox(Boxed(kNotReceived));
  Call("DEBECHGEA", MapKey(3));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{MapKey(3)});
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MissingGearInputTest,
    ::testing::Values(
        MissingGearInput{"NoRecord", [](GeaDocument& d) { d.inputs.erase(d.inputs.begin() + 1); }},
        MissingGearInput{"NotUsed", [](GeaDocument& d) { d.inputs[1].type = 0xFFFF; }},
        MissingGearInput{"NoKind", [](GeaDocument& d) { d.inputs[1].type = 0x00FF; }},
        MissingGearInput{"TableNotWrittenByTheInputs",
                         [](GeaDocument& d) { d.inputsFlags = devhost::kFlagsMarkedStrict; }}),
    [](const auto& info) { return std::string(info.param.what); });

// A table whose word count minus one is no multiple of 16 is not read at all.
TEST_F(InputsTest, AnInputsTableOfPartRecordsHoldsNoInput) {
  GeaDocument draft;
  draft.gearbox = GearboxWords({});
  devhost::Document& doc = Write(draft);
  devhost::Words words = draft.InputsWords();
  words.push_back(0);
  words[0] = uint16_t(2 * words.size());
  doc.At(kInputs).value = words;
  Run();
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save());
}

constexpr const char* kMap4Message = "Error in upshift back slope map scale input data, gear box is to be configured";

// A stored input whose category is not in the user's lists: its map's message, and the map gets
// no input; the other maps still get theirs.
TEST_F(InputsTest, AMapInputOutsideTheListsIsAnErrorOfItsMap) {
  GeaDocument draft;
  devhost::Document& doc = Write(draft);
  doc.At(kRpm).category = LSTSXC;  // map 4's horizontal input, and others
  Run();
  EXPECT_EQ(ReportRows(), (Rows{"Error in upshift intervention time map scale input data, gear box is to be configured",
                                "Error in upshift injection quantity map scale input data, gear box is to be configured",
                                kMap4Message,
                                "Error in downshift back slope map scale input data, gear box is to be configured"}));
  EXPECT_EQ(MapInputs(doc, 3), std::make_pair(kSpeedId, -1));
  EXPECT_EQ(MapInputs(doc, 2), std::make_pair(-1, kSpeedId));
  EXPECT_EQ(MapInputs(doc, 4), std::make_pair(-1, kSpeedId));
  EXPECT_EQ(MarksSent(kGearbox), std::vector<int32_t>{1});
  EXPECT_TRUE(Save());
}

// An id that names no datum any more is no listed variable either.
TEST_F(InputsTest, AMapInputThatNamesNoDatumIsAnErrorOfItsMap) {
  GeaDocument draft;
  const std::size_t horizontal4 = 29;
  draft.gearbox[horizontal4] = 0x4444;
  devhost::Document& doc = Write(draft);
  Run();
  EXPECT_EQ(ReportRows(), Rows{kMap4Message});
  EXPECT_EQ(MapInputs(doc, 3), std::make_pair(kSpeedId, -1));
}

// Access level 6: the maps are not the user's to edit; the check leaves them alone.
TEST_F(InputsTest, ARestrictedUsersCheckNeitherChecksNorWritesMapInputs) {
  GeaDocument draft;
  devhost::Document& doc = Write(draft);
  doc.accessLevel = 6;
  doc.At(kRpm).category = LSTSXC;
  Run();
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_EQ(CallCount(fw::ACT_SET_MAP_VINPUT) + CallCount(fw::ACT_SET_MAP_HINPUT), 0u);
  EXPECT_EQ(CallCount(fw::ACT_DATA_CATEGORY), 0u);
  for (std::size_t m = 0; m < 6; ++m) EXPECT_EQ(MapInputs(doc, m), std::make_pair(kUnsetInput, kUnsetInput));
  EXPECT_FALSE(Save());
  // Nor may he begin their scale action: it ends without a word.
  Call("DEBECHGEA", MapKey(0));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{MapKey(0)});
  EXPECT_TRUE(BoxTexts().empty());
}

constexpr const char* kScriptText = "CN0=2\nFNC=F1\nSUP=S1\nDAT=D1";

struct ScriptCase {
  const char* what;
  const char* script;
  void (*change)(GeaDocument&);
  int32_t on;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.what; }

class ScriptTest : public InputsTest, public ::testing::WithParamInterface<ScriptCase> {};

// A calculated switch with its gear input and a right table: the script's names of CN0 bit 1 on.
void CalculatedSwitch(GeaDocument& d) {
  d.inputs[2] = {kSwitchInputId, kCalculatedInput, kShiftVariableId};
  d.gearbox[16] = 0;
  d.gearbox[17] = 100;
  d.gearbox[18] = 900;
}

TEST_P(ScriptTest, SwitchesItsNamesByTheInputsAndTheState) {
  const ScriptCase& c = GetParam();
  GeaDocument draft;
  draft.script = c.script;
  CalculatedSwitch(draft);
  c.change(draft);
  devhost::Document& doc = Write(draft);
  host.settings.functions["F1"] = {};
  host.settings.actions["S1"] = {};
  doc.Add(GeaDocument::Variable("D1", 0x00020500, "Shift datum"));
  Run();
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_FUNCTION, "F1"), std::vector<int32_t>{c.on});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_ACTION, "S1"), std::vector<int32_t>{c.on});
  EXPECT_EQ(SentInts(fw::ACT_ENABLE_DATA, "D1"), std::vector<int32_t>{c.on});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptTest,
    ::testing::Values(ScriptCase{"CalculatedSwitchAndRightTable", kScriptText, [](GeaDocument&) {}, 1},
                      ScriptCase{"OtherCondition", "CN0=1\nFNC=F1\nSUP=S1\nDAT=D1", [](GeaDocument&) {}, 0},
                      ScriptCase{"BothConditions", "CN0=1|2\nFNC=F1\nSUP=S1\nDAT=D1", [](GeaDocument&) {}, 1},
                      ScriptCase{"LogicSwitchInput", kScriptText,
                                 [](GeaDocument& d) {
                                   d.inputs[2] = {kSwitchInputId, kLogicInput};
                                   d.gearbox[16] = 1;
                                 },
                                 0},
                      ScriptCase{"NoGearInput", kScriptText,
                                 [](GeaDocument& d) { d.inputs.erase(d.inputs.begin() + 1); }, 0},
                      ScriptCase{"NoSwitchInput", kScriptText, [](GeaDocument& d) { d.inputs.pop_back(); }, 0},
                      ScriptCase{"TableInError", kScriptText, [](GeaDocument& d) { d.gearbox[13] = 60001; }, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// A descriptor whose script id names no datum loads without script: nothing is switched.
TEST_F(InputsTest, WithoutScriptNothingIsSwitched) {
  GeaDocument draft;
  CalculatedSwitch(draft);
  Write(draft);
  Run();
  EXPECT_EQ(CallCount(fw::ACT_ENABLE_FUNCTION) + CallCount(fw::ACT_ENABLE_ACTION) + CallCount(fw::ACT_ENABLE_DATA),
            0u);
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_FALSE(ReportShown());
}

}  // namespace
}  // namespace geatest
