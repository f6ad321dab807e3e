// The engine configuration dialog as a person sees it: its tabs and notes, what each page shows of
// the document, how a choice on one page changes what the other offers, and the help popups.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "emg_dialog_fixture.h"
#include "fw/host_api.h"

namespace emgtest {
namespace {

using plat::ui::test::Journal;
namespace ui = plat::ui;

const std::vector<std::string> kAllPhaseTypes{"No phase",          "On marks state",          "On marks position",
                                              "Regular teeth",     "One missing tooth",       "One supplementary tooth",
                                              "Dynamic synchronization"};

// The start combo of a flywheel: "TCDM", then "TCDM+1" to "TCDM+last".
std::vector<std::string> StartItems(int32_t last) {
  std::vector<std::string> items{"TCDM"};
  for (int32_t v = 1; v <= last; ++v) items.push_back("TCDM+" + std::to_string(v));
  return items;
}

using DialogTest = EmgTest;

// ---- The dialog when it opens. ----

struct Opened {
  std::string title;
  std::vector<std::string> tabs;
  std::string note;
  bool engineShown = false;
  bool phaseShown = false;
  std::vector<std::string> cylinders;
  std::string cylinder;
  std::vector<std::string> references;
  int32_t flywheel = 0;
  std::vector<std::string> teeth;
  std::string tooth;
  std::string rpm;
  std::string angle;
  bool angleEnabled = true;
  bool specificEnabled = false;
  int32_t regularCheck = -1;
};

TEST_F(DialogTest, OpensOnTheEnginePageShowingTheDocument) {
  Opened o;
  EditIn(Wheel60Minus2(), {step::Inspect([&](ui::Wnd& d) {
                           o.title = plat::text::ToUtf8(d.GetText());
                           o.tabs = ControlItems(d, kTabs);
                           o.note = ControlText(d, kNote);
                           o.engineShown = ControlShown(d, kEngineGroup);
                           o.phaseShown = ControlShown(d, kPhaseGroup);
                           o.cylinders = ControlItems(d, kCylinderCombo);
                           o.cylinder = ControlText(d, kCylinderCombo);
                           o.references = ControlItems(d, kReferenceCombo);
                           o.flywheel = FlywheelCheckedIn(d);
                           o.teeth = ControlItems(d, kTeethCombo);
                           o.tooth = ControlText(d, kTeethCombo);
                           o.rpm = ControlText(d, kRpmEdit);
                           o.angle = ControlText(d, kAngleEdit);
                           o.angleEnabled = ControlEnabled(d, kAngleEdit);
                           o.specificEnabled = ControlEnabled(d, kSpecificAngle);
                           o.regularCheck = ButtonCheck(d, kRegularAngle);
                         }),
                         step::PressCancel()});
  EXPECT_EQ(o.title, std::string("Engine management configuration ") + kMachine);
  EXPECT_EQ(o.tabs, (std::vector<std::string>{"Engine", "Phases"}));
  EXPECT_TRUE(o.note.starts_with("Choose the number of cylinders")) << o.note;
  EXPECT_TRUE(o.engineShown);
  EXPECT_FALSE(o.phaseShown);
  EXPECT_EQ(o.cylinders, (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "08", "10", "12"}));
  EXPECT_EQ(o.cylinder, "04");
  EXPECT_EQ(o.references, NumberItems(1, 4));
  EXPECT_EQ(o.flywheel, kTwoMissing);
  EXPECT_EQ(o.teeth, NumberItems(10, 58));
  EXPECT_EQ(o.tooth, "58");
  EXPECT_EQ(o.rpm, "0");
  EXPECT_EQ(o.angle, "");
  EXPECT_FALSE(o.angleEnabled);
  EXPECT_TRUE(o.specificEnabled);
  EXPECT_EQ(o.regularCheck, 1);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
  EXPECT_TRUE(WrittenNames().empty());
}

TEST_F(DialogTest, ThePhasePageShowsThePhaseOfTheDocument) {
  std::string note, type, cam, start, label;
  std::vector<std::string> types, cams, starts;
  bool engineShown = true;
  EditIn(Wheel60Minus2(), {step::SelectTab(kTabs, kPhaseTab), step::Inspect([&](ui::Wnd& d) {
                           note = ControlText(d, kNote);
                           engineShown = ControlShown(d, kEngineGroup);
                           types = ControlItems(d, kPhaseTypeCombo);
                           type = ControlText(d, kPhaseTypeCombo);
                           cams = ControlItems(d, kCamCombo);
                           cam = ControlText(d, kCamCombo);
                           starts = ControlItems(d, kStartCombo);
                           start = ControlText(d, kStartCombo);
                           label = ControlText(d, kCamLabel);
                         }),
                         step::PressCancel()});
  EXPECT_TRUE(note.starts_with("Choose the camshaft phase signal")) << note;
  EXPECT_FALSE(engineShown);
  EXPECT_EQ(types, kAllPhaseTypes);
  EXPECT_EQ(type, "On marks position");
  EXPECT_EQ(cams, NumberItems(1, 16));
  EXPECT_EQ(cam, "01");
  EXPECT_EQ(starts, StartItems(115));
  EXPECT_EQ(start, "TCDM");
  EXPECT_EQ(label, kCamLabelText);
}

// ---- The flywheel as the engine page reads it. ----

struct FlywheelCase {
  const char* what;
  uint16_t word1;
  uint16_t phaseType;
  std::vector<std::string> references;
  std::string reference;
  int32_t checked;
  bool sameTeethEnabled;
  std::string teeth;
};

void PrintTo(const FlywheelCase& c, std::ostream* os) { *os << c.what; }

const FlywheelCase kFlywheels[] = {
    {"a_60_minus_2_wheel", 0x3C3A, 2, NumberItems(1, 4), "01", kTwoMissing, true, "58"},
    {"teeth_all_the_same_with_a_phase_on_marks_position", 0x2424, 2, NumberItems(1, 4), "01", kSameTeeth, true, "36"},
    // A phase on marks state needs a mark on the flywheel.
    {"teeth_all_the_same_with_a_phase_on_marks_state", 0x2424, 1, NumberItems(1, 4), "01", kTwoMissing, false, "36"},
    {"a_60_minus_2_minus_2_wheel", 0x3C78, 2, NumberItems(1, 4), "02", kTwoMissing, false, "56"},
    {"one_extra_tooth", 0x2324, 2, NumberItems(1, 4), "01", kOneExtra, true, "36"},
    {"an_excess_no_button_stands_for", 0x3228, 2, NumberItems(1, 4), "01", kTwoMissing, true, "40"},
    {"fewer_teeth_than_accepted", 0x0505, 2, NumberItems(1, 4), "01", kSameTeeth, true, "10"},
    // Regular teeth on the camshaft work with one reference: 56 teeth on 60 positions become
    // four missing teeth at one mark.
    {"two_references_with_a_regular_teeth_phase", 0x3C78, 3, {"01"}, "01", kFourMissing, false, "56"},
    {"teeth_that_two_references_cannot_share", 0x3C79, 2, NumberItems(1, 4), "01", kThreeMissing, true, "57"},
};

class FlywheelTest : public DialogTest, public ::testing::WithParamInterface<FlywheelCase> {};

TEST_P(FlywheelTest, TheEnginePageShowsTheFlywheelItCanDescribe) {
  const FlywheelCase& c = GetParam();
  std::vector<std::string> references;
  std::string reference, teeth;
  int32_t checked = 0;
  bool sameTeethEnabled = false;
  EditIn(WheelDocument(c.word1, c.phaseType, 2, 0), {step::Inspect([&](ui::Wnd& d) {
                                                     references = ControlItems(d, kReferenceCombo);
                                                     reference = ControlText(d, kReferenceCombo);
                                                     checked = FlywheelCheckedIn(d);
                                                     sameTeethEnabled = ControlEnabled(d, kSameTeeth);
                                                     teeth = ControlText(d, kTeethCombo);
                                                   }),
                                                   step::PressCancel()});
  EXPECT_EQ(references, c.references);
  EXPECT_EQ(reference, c.reference);
  EXPECT_EQ(checked, c.checked);
  EXPECT_EQ(sameTeethEnabled, c.sameTeethEnabled);
  EXPECT_EQ(teeth, c.teeth);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlywheelTest, ::testing::ValuesIn(kFlywheels),
                         [](const auto& info) { return std::string(info.param.what); });

// A phase type chosen on the phase page reaches the engine page, and OK writes both.
TEST_F(DialogTest, ARegularTeethPhaseLeavesOneReferenceAndNoFlywheelOfSameTeeth) {
  std::vector<std::string> references;
  int32_t opened = 0, later = 0;
  bool sameTeethEnabled = true;
  devhost::Document& doc = EditIn(WheelDocument(0x2424, 2, 1, 36),
                                {step::Inspect([&](ui::Wnd& d) { opened = FlywheelCheckedIn(d); }),
                                 step::SelectTab(kTabs, kPhaseTab), step::Pick(kPhaseTypeCombo, "Regular teeth"),
                                 step::SelectTab(kTabs, kEngineTab), step::Inspect([&](ui::Wnd& d) {
                                   references = ControlItems(d, kReferenceCombo);
                                   sameTeethEnabled = ControlEnabled(d, kSameTeeth);
                                   later = FlywheelCheckedIn(d);
                                 }),
                                 step::PressOK()});
  EXPECT_EQ(references, std::vector<std::string>{"01"});
  EXPECT_FALSE(sameTeethEnabled);
  EXPECT_EQ(opened, kSameTeeth);
  EXPECT_EQ(later, kTwoMissing);
  const Words vlm = TableOf(doc, kFlywheel);
  ASSERT_EQ(vlm.size(), 17u);
  // 36 teeth on 38 positions; regular teeth on the first camshaft count offered, 2.
  EXPECT_EQ(vlm[1], 0x2624);
  EXPECT_EQ(vlm[11], 3);
  EXPECT_EQ(vlm[12], 36);
  EXPECT_EQ(vlm[13], 2);
  EXPECT_TRUE(ReportRows().empty());
}

// ---- The teeth the flywheel allows. ----

struct TeethCase {
  const char* what;
  int32_t button;
  const char* references;
  std::vector<std::string> teeth;
  int32_t checked;
};

void PrintTo(const TeethCase& c, std::ostream* os) { *os << c.what; }

const TeethCase kTeeth[] = {
    {"one_extra_tooth_on_two_references", kOneExtra, "02", NumberItems(10, 58, 2), kOneExtra},
    {"one_extra_tooth_on_one_reference", kOneExtra, "01", NumberItems(10, 58), kOneExtra},
    {"one_extra_tooth_on_four_references", kOneExtra, "04", NumberItems(12, 56, 4), kOneExtra},
    {"one_missing_tooth_on_three_references", kOneMissing, "03", NumberItems(12, 57, 3), kOneMissing},
    // With more than one reference the teeth cannot all be the same.
    {"same_teeth_on_two_references", kSameTeeth, "02", NumberItems(10, 58, 2), kTwoMissing},
};

class TeethTest : public DialogTest, public ::testing::WithParamInterface<TeethCase> {};

TEST_P(TeethTest, TheTeethComboListsWhatTheReferencesShare) {
  const TeethCase& c = GetParam();
  std::vector<std::string> teeth;
  int32_t checked = 0;
  EditIn(Wheel60Minus2(), {step::Click(c.button), step::Pick(kReferenceCombo, c.references),
                         step::Inspect([&](ui::Wnd& d) {
                           teeth = ControlItems(d, kTeethCombo);
                           checked = FlywheelCheckedIn(d);
                         }),
                         step::PressCancel()});
  EXPECT_EQ(teeth, c.teeth);
  EXPECT_EQ(checked, c.checked);
}

INSTANTIATE_TEST_SUITE_P(Cases, TeethTest, ::testing::ValuesIn(kTeeth),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- Cylinders and the angle between them. ----

TEST_F(DialogTest, AnOddCylinderCountTakesTheSpecificAngleAway) {
  struct Look {
    int32_t specificCheck = -1;
    bool specificEnabled = false;
    int32_t regularCheck = -1;
    std::string angle;
    bool angleEnabled = false;
  };
  auto look = [](Look& l) {
    return step::Inspect([&l](ui::Wnd& d) {
      l = {ButtonCheck(d, kSpecificAngle), ControlEnabled(d, kSpecificAngle), ButtonCheck(d, kRegularAngle), ControlText(d, kAngleEdit),
           ControlEnabled(d, kAngleEdit)};
    });
  };
  Look opened, odd;
  devhost::Document& doc =
      EditIn(Wheel60Minus2On(4, 8192), {look(opened), step::Pick(kCylinderCombo, "03"), look(odd), step::PressOK()});
  EXPECT_EQ(opened.specificCheck, 1);
  EXPECT_TRUE(opened.specificEnabled);
  EXPECT_EQ(opened.regularCheck, 0);
  EXPECT_EQ(opened.angle, "90.00");
  EXPECT_TRUE(opened.angleEnabled);
  EXPECT_EQ(odd.specificCheck, 0);
  EXPECT_FALSE(odd.specificEnabled);
  EXPECT_EQ(odd.regularCheck, 1);
  EXPECT_EQ(odd.angle, "");
  EXPECT_FALSE(odd.angleEnabled);
  EXPECT_EQ(TableOf(doc, kCylinders), (Words{6, 3, 0}));
}

struct SpecificCase {
  const char* what;
  int32_t cylinderCaps;
  uint16_t phaseType;
  bool offered;
};

void PrintTo(const SpecificCase& c, std::ostream* os) { *os << c.what; }

const SpecificCase kSpecific[] = {
    {"allowed_with_a_phase_on_marks_position", 0x81FF, 2, true},
    {"allowed_with_a_phase_on_marks_state", 0x81FF, 1, true},
    {"not_allowed_by_the_machine", 0x01FF, 2, false},
    {"without_phase", 0x81FF, 0, false},
    {"with_regular_teeth_on_the_camshaft", 0x81FF, 3, false},
    {"with_dynamic_synchronisation", 0x81FF, 6, false},
};

class SpecificTest : public DialogTest, public ::testing::WithParamInterface<SpecificCase> {};

// Where the specific angle is not offered, the document's angle is dropped at OK.
TEST_P(SpecificTest, TheSpecificAngleIsOfferedWhereTheMachineAndThePhaseAllowIt) {
  const SpecificCase& c = GetParam();
  EmgDocument d = Wheel60Minus2On(4, 8192);
  d.cylinderCaps = c.cylinderCaps;
  d.flywheel[11] = c.phaseType;
  d.flywheel[13] = 2;
  bool offered = !c.offered;
  std::string angle;
  EditIn(WithCurrentDescription(d), {step::Inspect([&](ui::Wnd& d) {
                                     offered = ControlEnabled(d, kSpecificAngle);
                                     angle = ControlText(d, kAngleEdit);
                                   }),
                                   step::PressCancel()});
  EXPECT_EQ(offered, c.offered);
  EXPECT_EQ(angle, c.offered ? "90.00" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecificTest, ::testing::ValuesIn(kSpecific),
                         [](const auto& info) { return std::string(info.param.what); });

struct CylinderListCase {
  const char* what;
  int32_t cylinderCaps;
  std::vector<std::string> offered;
  std::string chosen;
};

void PrintTo(const CylinderListCase& c, std::ostream* os) { *os << c.what; }

const CylinderListCase kCylinderLists[] = {
    {"every_count", 0x81FF, {"01", "02", "03", "04", "05", "06", "08", "10", "12"}, "04"},
    // The document's 4 is not among them: the first count is chosen.
    {"odd_counts", 0x8015, {"01", "03", "05"}, "01"},
    {"large_counts", 0x01C0, {"08", "10", "12"}, "08"},
    {"none", 0x8000, {}, ""},
};

class CylinderListTest : public DialogTest, public ::testing::WithParamInterface<CylinderListCase> {};

TEST_P(CylinderListTest, TheCylinderComboOffersTheCountsTheMachineManages) {
  const CylinderListCase& c = GetParam();
  EmgDocument d = Wheel60Minus2();
  d.cylinderCaps = c.cylinderCaps;
  std::vector<std::string> offered;
  std::string chosen = "<none>";
  EditIn(d, {step::Inspect([&](ui::Wnd& d) {
             offered = ControlItems(d, kCylinderCombo);
             chosen = ControlText(d, kCylinderCombo);
           }),
           step::PressCancel()});
  EXPECT_EQ(offered, c.offered);
  EXPECT_EQ(chosen, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, CylinderListTest, ::testing::ValuesIn(kCylinderLists),
                         [](const auto& info) { return std::string(info.param.what); });

// No count to choose: OK meets the rule of a count the machine manages and writes nothing.
TEST_F(DialogTest, WithoutACylinderCountOkIsRefused) {
  EmgDocument d = Wheel60Minus2();
  d.cylinderCaps = 0x8000;
  devhost::Document& doc = Write(d);
  Loaded();
  bool open = false;
  OnDialog({step::PressOK(), step::Inspect([&](ui::Wnd&) { open = true; }), step::PressCancel()});
  Edit();
  EXPECT_TRUE(open);
  EXPECT_EQ(ReportRows(), std::vector<std::string>{"The ecu cannot manage en engine with 0 cylinder"});
  EXPECT_TRUE(ReportShown());
  EXPECT_TRUE(WrittenNames().empty());
  EXPECT_EQ(TableOf(doc, kCylinders), d.cylinders);
}

// The pages exchange their values through the copies; a value typed and not yet taken is
// replaced by the stored one at the next change on the page.
TEST_F(DialogTest, ValuesSurviveATabRoundTripAndUntakenTextIsReplaced) {
  std::string cylinders, rpm, replaced;
  EditIn(Wheel60Minus2(), {step::Pick(kCylinderCombo, "06"), step::SetText(kRpmEdit, "500"),
                         step::SelectTab(kTabs, kPhaseTab), step::SelectTab(kTabs, kEngineTab),
                         step::Inspect([&](ui::Wnd& d) {
                           cylinders = ControlText(d, kCylinderCombo);
                           rpm = ControlText(d, kRpmEdit);
                         }),
                         step::SetText(kRpmEdit, "700"), step::Pick(kCylinderCombo, "08"),
                         step::Inspect([&](ui::Wnd& d) { replaced = ControlText(d, kRpmEdit); }), step::PressCancel()});
  EXPECT_EQ(cylinders, "06");
  EXPECT_EQ(rpm, "500");
  EXPECT_EQ(replaced, "500");
  EXPECT_TRUE(WrittenNames().empty());
}

// Enter and Escape inside a page close nothing; the dialog's own buttons do.
TEST_F(DialogTest, EnterAndEscapeOnAPageCloseNothing) {
  bool open = false;
  EditIn(Wheel60Minus2(), {step::Click(kRpmEdit), step::Enter(), step::Escape(),
                         step::Inspect([&](ui::Wnd&) { open = true; }), step::PressCancel()});
  EXPECT_TRUE(open);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

// ---- The phase page. ----

struct PhaseCase {
  const char* what;
  const char* type;
  std::vector<std::string> cams;
  std::string cam;
  bool camEnabled;
  std::vector<std::string> starts;
  bool startEnabled;
  const char* label;
  // OK: the words 11, 12 and 13 written, none when nothing changed, or the report's finding.
  std::vector<uint16_t> written;
  const char* finding;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.what; }

const PhaseCase kPhases[] = {
    {"no_phase", "No phase", {"00"}, "00", false, {"TCDM"}, false, kCamLabelText, {},
     "Sequential injection cannot be executed without engine phased configuration"},
    {"on_marks_state", "On marks state", NumberItems(1, 16), "01", true, StartItems(57), true, kCamLabelText,
     {1, 58, 1}, nullptr},
    {"on_marks_position", "On marks position", NumberItems(1, 16), "01", true, StartItems(115), true, kCamLabelText,
     {}, nullptr},
    {"regular_teeth", "Regular teeth", NumberItems(2, 16), "02", true, StartItems(115), true, kCamLabelText,
     {3, 58, 2}, nullptr},
    // 60 - 2: at most 120 / 5 - 1 = 23 marks with a missing one, capped at 16; 60 / 5 + 1 = 13
    // with a supplementary one.
    {"one_missing_tooth", "One missing tooth", NumberItems(3, 16), "03", true, StartItems(115), true, kCamLabelText,
     {4, 57, 3}, nullptr},
    {"one_supplementary_tooth", "One supplementary tooth", NumberItems(3, 13), "03", true, StartItems(115), true,
     kCamLabelText, {5, 57, 3}, nullptr},
    {"dynamic_synchronisation", "Dynamic synchronization", NumberItems(2, 100, 2), "02", true, {"TCDM"}, false,
     kRoundsLabelText, {6, 0, 2}, nullptr},
};

class PhaseTest : public DialogTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseTest, ThePhaseTypeSetsTheCamshaftAndStartCombos) {
  const PhaseCase& c = GetParam();
  std::vector<std::string> cams, starts;
  std::string cam, label;
  bool camEnabled = !c.camEnabled, startEnabled = !c.startEnabled;
  std::vector<step::Step> steps{step::SelectTab(kTabs, kPhaseTab), step::Pick(kPhaseTypeCombo, c.type),
                                 step::Inspect([&](ui::Wnd& d) {
                                   cams = ControlItems(d, kCamCombo);
                                   cam = ControlText(d, kCamCombo);
                                   camEnabled = ControlEnabled(d, kCamCombo);
                                   starts = ControlItems(d, kStartCombo);
                                   startEnabled = ControlEnabled(d, kStartCombo);
                                   label = ControlText(d, kCamLabel);
                                 }),
                                 step::PressOK()};
  // A refused OK leaves the dialog open.
  if (c.finding) steps.push_back(step::PressCancel());
  devhost::Document& doc = EditIn(Wheel60Minus2(), std::move(steps));
  EXPECT_EQ(cams, c.cams);
  EXPECT_EQ(cam, c.cam);
  EXPECT_EQ(camEnabled, c.camEnabled);
  EXPECT_EQ(starts, c.starts);
  EXPECT_EQ(startEnabled, c.startEnabled);
  EXPECT_EQ(label, c.label);
  if (c.finding) {
    EXPECT_EQ(ReportRows(), std::vector<std::string>{c.finding});
    EXPECT_TRUE(WrittenNames().empty());
    return;
  }
  if (c.written.empty()) {
    EXPECT_TRUE(WrittenNames().empty());
    return;
  }
  const Words vlm = TableOf(doc, kFlywheel);
  ASSERT_EQ(vlm.size(), 17u);
  EXPECT_EQ((std::vector<uint16_t>{vlm[11], vlm[12], vlm[13]}), c.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhaseTest, ::testing::ValuesIn(kPhases),
                         [](const auto& info) { return std::string(info.param.what); });

struct TypeListCase {
  const char* what;
  uint16_t word1;
  int32_t phaseCaps;
  uint16_t storedType;
  std::vector<std::string> types;
  std::string type;
  bool choice;
};

void PrintTo(const TypeListCase& c, std::ostream* os) { *os << c.what; }

const TypeListCase kTypeLists[] = {
    {"every_type", 0x3C3A, 0x3F, 2, kAllPhaseTypes, "On marks position", true},
    {"two_references_keep_the_phases_on_marks", 0x3C78, 0x3F, 2,
     {"No phase", "On marks state", "On marks position"}, "On marks position", true},
    {"the_types_the_machine_manages", 0x3C3A, 0x22, 6, {"No phase", "On marks position", "Dynamic synchronization"},
     "Dynamic synchronization", true},
    {"a_stored_type_not_offered", 0x3C3A, 0x03, 4, {"No phase", "On marks state", "On marks position"}, "No phase",
     true},
    {"no_type_at_all", 0x3C3A, 0x00, 2, {"No phase"}, "No phase", false},
};

class TypeListTest : public DialogTest, public ::testing::WithParamInterface<TypeListCase> {};

TEST_P(TypeListTest, ThePhaseTypesOfferedAreTheOnesTheMachineAndTheFlywheelAllow) {
  const TypeListCase& c = GetParam();
  EmgDocument d = WheelDocument(c.word1, c.storedType, 2, 0);
  d.phaseCaps = c.phaseCaps;
  std::vector<std::string> types;
  std::string type;
  std::vector<bool> enabled;
  EditIn(d, {step::SelectTab(kTabs, kPhaseTab), step::Inspect([&](ui::Wnd& d) {
             types = ControlItems(d, kPhaseTypeCombo);
             type = ControlText(d, kPhaseTypeCombo);
             for (int32_t id : {kPhaseTypeCombo, 1045, 1038, 1039}) enabled.push_back(ControlEnabled(d, id));
           }),
           step::PressCancel()});
  EXPECT_EQ(types, c.types);
  EXPECT_EQ(type, c.type);
  EXPECT_EQ(enabled, std::vector<bool>(4, c.choice));
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeListTest, ::testing::ValuesIn(kTypeLists),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DialogTest, AnotherPhaseTypeKeepsTheCamshaftCountItStillAllows) {
  EmgDocument d = Wheel60Minus2();
  d.flywheel[13] = 5;
  std::string regular, rounds;
  EditIn(d, {step::SelectTab(kTabs, kPhaseTab), step::Pick(kPhaseTypeCombo, "Regular teeth"),
           step::Inspect([&](ui::Wnd& d) { regular = ControlText(d, kCamCombo); }),
           step::Pick(kPhaseTypeCombo, "Dynamic synchronization"),
           step::Inspect([&](ui::Wnd& d) { rounds = ControlText(d, kCamCombo); }), step::PressCancel()});
  EXPECT_EQ(regular, "05");
  EXPECT_EQ(rounds, "02");
}

// The start tooth and the camshaft count chosen are written with the phase type.
TEST_F(DialogTest, TheChosenStartToothAndCamshaftCountAreWritten) {
  devhost::Document& doc = EditIn(Wheel60Minus2(), {step::SelectTab(kTabs, kPhaseTab), step::Pick(kCamCombo, "04"),
                                                  step::Pick(kStartCombo, "TCDM+12"), step::PressOK()});
  const Words vlm = TableOf(doc, kFlywheel);
  ASSERT_EQ(vlm.size(), 17u);
  EXPECT_EQ(vlm[13], (12 << 8) + 4);
  EXPECT_EQ(vlm[11], 2);
  EXPECT_EQ(vlm[12], 58);
}

// ---- Help. ----

struct HelpCase {
  const char* what;
  int32_t control;
  int32_t tab;
  const char* opening;  // null: no popup
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.what; }

constexpr const char* kSyncHelp = "Synchronization test\n";
constexpr const char* kFlywheelHelp = "Flywheel mark\n";
constexpr const char* kAnglesHelp = "Angles between cylinders\n";
constexpr const char* kPhaseHelp = "Phase signal\n";

const HelpCase kHelps[] = {
    {"rpm_edit", kRpmEdit, kEngineTab, kSyncHelp},
    {"rpm_label", 1051, kEngineTab, kSyncHelp},
    {"synchronisation_group", 1053, kEngineTab, kSyncHelp},
    {"teeth_combo", kTeethCombo, kEngineTab, kFlywheelHelp},
    {"flywheel_group", 1020, kEngineTab, kFlywheelHelp},
    {"same_teeth_button", kSameTeeth, kEngineTab, kFlywheelHelp},
    {"four_missing_teeth_button", kFourMissing, kEngineTab, kFlywheelHelp},
    {"references_label", 1031, kEngineTab, kFlywheelHelp},
    {"cylinder_combo", kCylinderCombo, kEngineTab, kAnglesHelp},
    {"cylinder_label", 1037, kEngineTab, kAnglesHelp},
    {"specific_angle_button", kSpecificAngle, kEngineTab, kAnglesHelp},
    {"angle_edit", kAngleEdit, kEngineTab, kAnglesHelp},
    {"engine_group", kEngineGroup, kEngineTab, kAnglesHelp},
    {"camshaft_combo", kCamCombo, kPhaseTab, kPhaseHelp},
    {"camshaft_label", kCamLabel, kPhaseTab, kPhaseHelp},
    {"phase_type_combo", kPhaseTypeCombo, kPhaseTab, kPhaseHelp},
    {"phase_group", kPhaseGroup, kPhaseTab, kPhaseHelp},
    {"start_combo", kStartCombo, kPhaseTab, nullptr},
    {"start_label", 1039, kPhaseTab, nullptr},
    {"note", kNote, kEngineTab, nullptr},
    {"note_group", 1028, kEngineTab, nullptr},
    {"tabs", kTabs, kEngineTab, nullptr},
    {"ok_button", plat::ui::IDOK, kEngineTab, nullptr},
};

class HelpTest : public DialogTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpTest, EachControlShowsTheTextOfItsSubject) {
  const HelpCase& c = GetParam();
  std::vector<step::Step> steps;
  if (c.tab != kEngineTab) steps.push_back(step::SelectTab(kTabs, c.tab));
  steps.push_back(step::Help(c.control, {140, 60}));
  steps.push_back(step::PressCancel());
  EditIn(Wheel60Minus2(), std::move(steps));
  const auto popups = Journal::Instance().Of("help-popup");
  if (!c.opening) {
    EXPECT_TRUE(popups.empty());
    return;
  }
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(plat::text::ToUtf8(popups[0].text).starts_with(c.opening)) << plat::text::ToUtf8(popups[0].text);
  EXPECT_EQ(popups[0].x, 140);
  EXPECT_EQ(popups[0].y, 60);
  EXPECT_EQ(popups[0].owner, plat::text::FromUtf8(std::string("Engine management configuration ") + kMachine));
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpTest, ::testing::ValuesIn(kHelps),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace emgtest
