// The activation editor as a person sees and uses it: the groups it opens on, the variable list
// by access, the limits by slider and spin, the same-variable box, the refusal of crossed limits,
// the help popups, and the table its OK writes.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "mds_fixture.h"
#include "plat/text.h"

namespace mdstest {
namespace {

using plat::ui::test::Journal;

const std::vector<bool> kGreyed(5, false);
const std::vector<bool> kUsable(5, true);
const std::vector<std::string> kFullList{kNotEnabled, kRotactorLabel, kEngineSpeedLabel, kGearRatioLabel};

class EditorTest : public MdsTest {
 protected:
  // Opens the editor on an offline handle, where OK writes without a transmission.
  void Edit(const MdsDocument& draft, std::vector<step::Step> steps) {
    Load(draft, kOffline);
    OnEditor(std::move(steps));
    Deb(kOffline);
  }
  devhost::Words LastTable() {
    const auto tables = TablesWritten();
    return tables.empty() ? devhost::Words{} : tables.back();
  }
  static MdsDocument NoGroups() {
    MdsDocument d;
    d.groups = {kNoGroup, kNoGroup, kNoGroup};
    return d;
  }
};

TEST_F(EditorTest, OpensWithItsTitleTabsNoteAndTheFirstGroup) {
  EditorView view;
  Edit(MdsDocument(), {Look(view), step::PressCancel()});
  ASSERT_EQ(Journal::Instance().Of("dialog-open").size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(Journal::Instance().Of("dialog-open")[0].text), kEditorTitle);
  EXPECT_EQ(view.tabs, (std::vector<std::string>{"Modification group  1", "Modification group  2",
                                                 "Modification group  3"}));
  EXPECT_EQ(view.tab, 0);
  EXPECT_EQ(view.note.rfind("Each group of engine tuning modification owns its operation maps", 0), 0u);
  EXPECT_EQ(view.entries, kFullList);
  EXPECT_EQ(view.selected, kRotactorLabel);
  EXPECT_EQ(view.rangeMin, 0);
  EXPECT_EQ(view.rangeMax, 11);
  EXPECT_EQ(view.minPos, 1);
  EXPECT_EQ(view.minText, "Position 1");
  EXPECT_EQ(view.maxText, "Position 1");
  EXPECT_EQ(view.sameVariable, 1);  // the three groups on the rotary switch
  EXPECT_EQ(view.limitControlsEnabled, kUsable);
  EXPECT_TRUE(TablesWritten().empty());
}

TEST_F(EditorTest, EachTabShowsItsGroup) {
  MdsDocument draft;
  draft.groups = {{kRotactorId, 1, 1}, {kEngineSpeedId, 120, 180}, kNoGroup};
  EditorView second, third;
  Edit(draft, {step::SelectTab(kTabs, 1), Look(second), step::SelectTab(kTabs, 2), Look(third), step::PressCancel()});
  EXPECT_EQ(second.selected, kEngineSpeedLabel);
  EXPECT_EQ(second.minText, "120 rpm");
  EXPECT_EQ(second.maxText, "180 rpm");
  EXPECT_EQ(second.maxPos, 180);
  EXPECT_EQ(second.sameVariable, 0);
  EXPECT_EQ(third.selected, kNotEnabled);
  EXPECT_EQ(third.minText, "");
  EXPECT_EQ(third.limitControlsEnabled, kGreyed);
}

TEST_F(EditorTest, ATableOfUnknownFormatOpensOnTheDefaultTable) {
  MdsDocument draft;
  draft.signature = {3, 4, 6};  // 16 words
  std::vector<EditorView> views(3);
  Edit(draft, {Look(views[0]), step::SelectTab(kTabs, 1), Look(views[1]), step::SelectTab(kTabs, 2), Look(views[2]),
               step::PressOK()});
  for (const EditorView& v : views) {
    EXPECT_EQ(v.selected, kNotEnabled);
    EXPECT_EQ(v.limitControlsEnabled, kGreyed);
    EXPECT_EQ(v.sameVariable, 0);
  }
  // Written although untouched: it differs from the stored table.
  EXPECT_EQ(LastTable(), (devhost::Words{34, 3, 4, 6, 8, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0, 0, 0, 0, 0}));
}

TEST_F(EditorTest, AFaultySettingOpensRepaired) {
  MdsDocument draft;
  draft.groups = {{kEngineSpeedId, 50, 250}, {kUnknownId, 3, 4}, {int32_t(0x12340000), 7, 8}};
  EditorView first, second;
  Edit(draft, {Look(first), step::SelectTab(kTabs, 1), Look(second), step::PressOK()});
  EXPECT_EQ(first.minText, "100 rpm");
  EXPECT_EQ(first.maxText, "200 rpm");
  EXPECT_EQ(second.selected, kNotEnabled);
  EXPECT_EQ(second.limitControlsEnabled, kGreyed);
  const devhost::Words t = LastTable();
  ASSERT_EQ(t.size(), 17u);
  EXPECT_EQ(GroupWords(t, 0), (devhost::Words{Low(kEngineSpeedId), High(kEngineSpeedId), 100, 200}));
  EXPECT_EQ(GroupWords(t, 1), (devhost::Words{0, 0xFFFF, 0, 0}));
  EXPECT_EQ(GroupWords(t, 2), (devhost::Words{0, 0x1234, 0, 0}));
}

TEST_F(EditorTest, ChoosingAVariableBringsTheLimitsIntoItsRange) {
  EditorView view;
  Edit(NoGroups(), {step::Pick(kVariableCombo, 2), Look(view), step::PressOK()});
  EXPECT_EQ(view.selected, kEngineSpeedLabel);
  EXPECT_EQ(view.minText, "100 rpm");
  EXPECT_EQ(view.limitControlsEnabled, kUsable);
  EXPECT_EQ(GroupWords(LastTable(), 0), (devhost::Words{Low(kEngineSpeedId), High(kEngineSpeedId), 100, 100}));
  EXPECT_EQ(GroupWords(LastTable(), 1), (devhost::Words{0, 0xFFFF, 0, 0}));
}

TEST_F(EditorTest, NotEnabledWithTheSameVariableBoxDisablesEveryGroup) {
  Edit(MdsDocument(), {step::Pick(kVariableCombo, 0), step::PressOK()});
  const devhost::Words t = LastTable();
  for (int g = 0; g < 3; ++g) EXPECT_EQ(GroupWords(t, g), (devhost::Words{0, 0xFFFF, 0, 0})) << g;
}

TEST_F(EditorTest, NotEnabledWithoutTheBoxDisablesTheShownGroupOnly) {
  MdsDocument draft;
  draft.groups = {{kRotactorId, 1, 1}, {kEngineSpeedId, 120, 180}, kNoGroup};
  Edit(draft, {step::SelectTab(kTabs, 1), step::Pick(kVariableCombo, 0), step::PressOK()});
  const devhost::Words t = LastTable();
  EXPECT_EQ(GroupWords(t, 0), (devhost::Words{Low(kRotactorId), High(kRotactorId), 1, 1}));
  EXPECT_EQ(GroupWords(t, 1), (devhost::Words{0, 0xFFFF, 0, 0}));
}

// Unchecking changes no group; a choice then changes the shown group alone.
TEST_F(EditorTest, UncheckingTheBoxLeavesTheGroupsAlone) {
  Edit(MdsDocument(), {step::Check(kSameVariable, false), step::SelectTab(kTabs, 1), step::Pick(kVariableCombo, 0),
                       step::PressOK()});
  const devhost::Words t = LastTable();
  EXPECT_EQ(GroupWords(t, 0), (devhost::Words{Low(kRotactorId), High(kRotactorId), 1, 1}));
  EXPECT_EQ(GroupWords(t, 1), (devhost::Words{0, 0xFFFF, 0, 0}));
  EXPECT_EQ(GroupWords(t, 2), (devhost::Words{Low(kRotactorId), High(kRotactorId), 4, 4}));
}

TEST_F(EditorTest, CheckingTheBoxGivesEveryGroupTheShownVariable) {
  MdsDocument draft;
  draft.groups = {{kRotactorId, 3, 5}, {kEngineSpeedId, 150, 160}, kNoGroup};
  Edit(draft, {step::Check(kSameVariable, true), step::PressOK()});
  const devhost::Words t = LastTable();
  EXPECT_EQ(GroupWords(t, 0), (devhost::Words{Low(kRotactorId), High(kRotactorId), 3, 5}));
  // Brought into 0..11: the maximum is lowered, then raised back to the minimum.
  EXPECT_EQ(GroupWords(t, 1), (devhost::Words{Low(kRotactorId), High(kRotactorId), 150, 150}));
  EXPECT_EQ(GroupWords(t, 2), (devhost::Words{Low(kRotactorId), High(kRotactorId), 0, 0}));
}

TEST_F(EditorTest, TheSameVariableBoxMakesAChoiceApplyToEveryGroup) {
  MdsDocument draft;
  draft.groups = {{kRotactorId, 3, 5}, {kEngineSpeedId, 150, 160}, kNoGroup};
  Edit(draft, {step::Check(kSameVariable, true), step::Pick(kVariableCombo, 2), step::PressOK()});
  const devhost::Words t = LastTable();
  EXPECT_EQ(GroupWords(t, 0), (devhost::Words{Low(kEngineSpeedId), High(kEngineSpeedId), 100, 100}));
  // Already brought to 150, 150 by the check of the box.
  EXPECT_EQ(GroupWords(t, 1), (devhost::Words{Low(kEngineSpeedId), High(kEngineSpeedId), 150, 150}));
  EXPECT_EQ(GroupWords(t, 2), (devhost::Words{Low(kEngineSpeedId), High(kEngineSpeedId), 100, 100}));
}

TEST_F(EditorTest, TheSlidersAndSpinsSetTheLimits) {
  MdsDocument draft;
  draft.groups = {{kRotactorId, 2, 4}, kNoGroup, kNoGroup};
  EditorView view;
  Edit(draft, {step::MoveTrack(kMinTrack, 1), step::MoveTrack(kMaxTrack, 9), step::Spin(kMaxSpin, step::SpinDirection::Up),
               step::Spin(kMinSpin, step::SpinDirection::Down), Look(view), step::PressOK()});
  EXPECT_EQ(view.minText, "Position 0");
  EXPECT_EQ(view.maxText, "Position 10");
  EXPECT_EQ(view.maxPos, 10);
  EXPECT_EQ(GroupWords(LastTable(), 0), (devhost::Words{Low(kRotactorId), High(kRotactorId), 0, 10}));
}

TEST_F(EditorTest, TheSpinsStopAtTheRangeEnds) {
  MdsDocument draft;
  draft.groups = {{kRotactorId, 11, 11}, {kRotactorId, 0, 0}, kNoGroup};
  Edit(draft, {step::Spin(kMinSpin, step::SpinDirection::Up), step::Spin(kMaxSpin, step::SpinDirection::Up),
               step::SelectTab(kTabs, 1), step::Spin(kMinSpin, step::SpinDirection::Down), step::PressOK()});
  EXPECT_TRUE(TablesWritten().empty());
}

TEST_F(EditorTest, CrossedLimitsRefuseTheTabChangeAndTheOk) {
  MdsDocument draft;
  draft.groups = {{kRotactorId, 1, 1}, kNoGroup, kNoGroup};
  EditorView view;
  ExpectBox(kLimitsCrossed);
  ExpectBox(kLimitsCrossed);
  Edit(draft, {step::Spin(kMinSpin, step::SpinDirection::Up), step::SelectTab(kTabs, 1), Look(view), step::PressOK(),
               step::PressCancel()});
  EXPECT_EQ(view.tab, 0);
  const auto boxes = Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& b : boxes) {
    EXPECT_EQ(plat::text::ToUtf8(b.text), kLimitsCrossed);  // alone: no machine line
    EXPECT_EQ(b.icon, plat::ui::Icon::Error);
  }
  EXPECT_TRUE(TablesWritten().empty());
}

TEST_F(EditorTest, OkShowsTheFirstCrossedGroup) {
  MdsDocument draft;
  draft.groups = {{kRotactorId, 1, 1}, {kEngineSpeedId, 190, 120}, kNoGroup};
  Load(draft, kOffline);
  // The editor's repair of that group cannot read its range: it opens crossed.
  host.Inject(devhost::Failing(fw::ACT_DATA_RANGE, kEngineSpeed, true, 3));
  ExpectBox(Boxed(kActionError));
  ExpectBox(kLimitsCrossed);
  EditorView view;
  OnEditor({step::PressOK(), Look(view), step::MoveTrack(kMinTrack, 110), step::PressOK()});
  Deb(kOffline);
  EXPECT_EQ(view.tab, 1);
  EXPECT_EQ(view.selected, kEngineSpeedLabel);
  EXPECT_EQ(GroupWords(LastTable(), 1), (devhost::Words{Low(kEngineSpeedId), High(kEngineSpeedId), 110, 120}));
}

TEST_F(EditorTest, ReselectingTheSelectedEntryChangesNothing) {
  MdsDocument draft;
  draft.groups = {{kEngineSpeedId, 150, 160}, kNoGroup, kNoGroup};
  Edit(draft, {step::Pick(kVariableCombo, 2), step::PressOK()});
  EXPECT_TRUE(TablesWritten().empty());
}

TEST_F(EditorTest, AUserWithoutFullAccessIsNotOfferedRestrictedVariables) {
  MdsDocument draft;
  Write(draft, kOffline).accessLevel = 5;
  Loaded(kOffline);
  EditorView view;
  OnEditor({Look(view), step::PressCancel()});
  Deb(kOffline);
  EXPECT_EQ(view.entries, (std::vector<std::string>{kNotEnabled, kRotactorLabel, kEngineSpeedLabel}));
}

TEST_F(EditorTest, ARestrictedVariableIsLockedForAUserWithoutFullAccess) {
  MdsDocument draft;
  draft.groups = {{kGearRatioId, 2, 3}, kNoGroup, kNoGroup};
  Write(draft, kOffline).accessLevel = 5;
  Loaded(kOffline);
  EditorView view;
  OnEditor({Look(view), step::Pick(kVariableCombo, 0), step::PressOK()});
  Deb(kOffline);
  EXPECT_EQ(view.entries, std::vector<std::string>{kGearRatioLabel});
  EXPECT_EQ(view.selected, kGearRatioLabel);
  EXPECT_EQ(view.limitControlsEnabled, kGreyed);
  EXPECT_TRUE(TablesWritten().empty());
}

// Only plain, available and listable data of the selectable category are offered, in host order.
TEST_F(EditorTest, TheListOffersOnlyUsableVariables) {
  struct Hidden {
    const char* what;
    void (*apply)(devhost::Datum&);
  };
  const Hidden cases[] = {{"unavailable", [](devhost::Datum& d) { d.available = 0; }},
                          {"not listable", [](devhost::Datum& d) { d.listable = 0; }},
                          {"a table", [](devhost::Datum& d) { d.kind = 1; }},
                          {"no selectable category", [](devhost::Datum& d) { d.category = kSxc; }}};
  for (const Hidden& c : cases) {
    SCOPED_TRACE(c.what);
    devhost::Document& doc = Write(NoGroups(), kOffline);
    c.apply(doc.At(kEngineSpeed));
    Loaded(kOffline);
    EditorView view;
    OnEditor({Look(view), step::PressCancel()});
    Deb(kOffline);
    EXPECT_EQ(view.entries, (std::vector<std::string>{kNotEnabled, kRotactorLabel, kGearRatioLabel}));
    Rst(kOffline);
    Call("CLSSETMDS", kRunKey, kOffline);
  }
}

TEST_F(EditorTest, HelpNamesTheControlsTopic) {
  Edit(MdsDocument(), {step::Help(kVariableCombo), step::Help(kMinSpin), step::Help(kSameVariable), step::Help(1078),
                       step::Help(kMaxTrack), step::Help(plat::ui::IDOK), step::Help(kNote), step::PressCancel()});
  const auto popups = Journal::Instance().Of("help-popup");
  ASSERT_EQ(popups.size(), 5u);
  const std::vector<std::string> starts{"For the selected group of modification (tab)",
                                        "Once selected the variable which controls",
                                        "You can choose to enable each group with a different variable",
                                        "For the selected group of modification (tab)",
                                        "Once selected the variable which controls"};
  for (std::size_t i = 0; i < popups.size(); ++i)
    EXPECT_EQ(plat::text::ToUtf8(popups[i].text).rfind(starts[i], 0), 0u) << i;
}

TEST_F(EditorTest, AFailedValueTextLeavesTheStaticEmpty) {
  Load(MdsDocument(), kOffline);
  host.Inject(devhost::Failing(fw::ACT_VALUE_TEXT, kRotactor, true, 3));
  ExpectBox(Boxed(kActionError));
  EditorView view;
  OnEditor({Look(view), step::PressCancel()});
  Deb(kOffline);
  EXPECT_EQ(view.minText, "");
  EXPECT_EQ(view.maxText, "Position 1");
}

}  // namespace
}  // namespace mdstest
