// The candidates of the map scale dialogs, the session's masks and access flag they depend on,
// the id of a chosen row, and the reload of a session's table by its position.
#include <gtest/gtest.h>

#include <cctype>
#include <span>

#include "fw/messages.h"
#include "fw/name_list.h"
#include "fw/scale_candidates.h"
#include "helpers_session_fixture.h"
#include "plat/ui/test.h"

namespace {

using Names = std::vector<std::string>;

// One bit per user value, so that every category below names its masks.
// The "NO DATA" text of the test resources.
constexpr int32_t IDS_NO_DATA = 17700;
constexpr uint32_t SEL = 0x1, SXC = 0x2, SYC = 0x4, SZC = 0x8, PIL = 0x10, PID = 0x20, RME = 0x40, RXC = 0x80,
                   RYC = 0x100, RZC = 0x200;

const fw::ScaleListMasks kMasks{SEL, SXC, SYC, SZC, PIL, PID, RME, RXC, RYC, RZC};

struct Variable {
  std::string name;
  int32_t kind;
  int32_t available;
  int32_t listable;
  uint32_t category;
};

// In the host's order. Only plain, available, listable variables of an offered category count.
const std::vector<Variable> kDocument = {
    {"V_SEL", 0, 1, 1, SEL},
    {"V_SEL_SXC", 0, 1, 1, SEL | SXC},
    {"V_RME", 0, 1, 1, RME},
    {"V_RXC", 0, 1, 1, RXC},
    {"V_SEL_PID", 0, 1, 1, SEL | PID},
    {"M_SEL", 2, 1, 1, SEL},
    {"T_SEL", 1, 1, 1, SEL},
    {"V_OFF", 0, 0, 1, SEL},
    {"V_HIDDEN", 0, 1, 0, SEL},
    {"V_SXC", 0, 1, 1, SXC},
    {"V_NONE", 0, 1, 1, 0},
};

class CandidatesTest : public helpers_test::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    int32_t id = 0x20010;
    for (const auto& v : kDocument) {
      devhost::Datum& d = AddDatum(v.name, id++);
      d.kind = v.kind;
      d.available = v.available;
      d.listable = v.listable;
      d.category = int32_t(v.category);
    }
  }

  Names Collect(const fw::CandidateMasks& masks, bool fullAccess) {
    Names candidates{"STALE"};
    fw::CollectScaleCandidates(*session, masks, fullAccess, candidates);
    return candidates;
  }
};

struct CandidateCase {
  const char* label;
  fw::CandidateMasks (*masksOf)(const fw::ScaleListMasks&);
  bool fullAccess;
  Names expected;
};

void PrintTo(const CandidateCase& c, std::ostream* os) { *os << c.label; }

class CandidateTableTest : public CandidatesTest, public ::testing::WithParamInterface<CandidateCase> {};

TEST_P(CandidateTableTest, OffersWhatTheDialogsMasksAllow) {
  const CandidateCase& c = GetParam();
  EXPECT_EQ(Collect(c.masksOf(kMasks), c.fullAccess), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, CandidateTableTest,
    ::testing::Values(
        CandidateCase{"pilot_full", fw::PilotMapScaleMasks, true, {"V_SEL", "V_SEL_SXC", "V_RME", "V_RXC", "V_SEL_PID"}},
        CandidateCase{"pilot_restricted", fw::PilotMapScaleMasks, false, {"V_SEL", "V_RME"}},
        CandidateCase{"pid_full", fw::PidMapScaleMasks, true, {"V_SEL", "V_SEL_SXC", "V_SEL_PID"}},
        CandidateCase{"pid_restricted", fw::PidMapScaleMasks, false, {"V_SEL"}}),
    [](const ::testing::TestParamInfo<CandidateCase>& info) { return std::string(info.param.label); });

// Each name is asked kind, availability, listability and category in that order, and a failed
// test stops the questions about it.
TEST_F(CandidatesTest, QuestionsStopAtTheFirstFailedTest) {
  Collect(fw::PilotMapScaleMasks(kMasks), true);
  auto asked = [&](const std::string& name) {
    std::vector<int32_t> codes;
    for (const auto& c : host.Calls())
      if (c.name == name) codes.push_back(c.code);
    return codes;
  };
  using V = std::vector<int32_t>;
  EXPECT_EQ(asked("V_SEL"), (V{fw::ACT_DATA_KIND, fw::ACT_DATA_AVAILABLE, fw::ACT_DATA_LISTABLE, fw::ACT_DATA_CATEGORY}));
  EXPECT_EQ(asked("M_SEL"), (V{fw::ACT_DATA_KIND}));
  EXPECT_EQ(asked("V_OFF"), (V{fw::ACT_DATA_KIND, fw::ACT_DATA_AVAILABLE}));
  EXPECT_EQ(asked("V_HIDDEN"), (V{fw::ACT_DATA_KIND, fw::ACT_DATA_AVAILABLE, fw::ACT_DATA_LISTABLE}));
}

// A host failure skips the name with its box; the list is shorter, never wrong.
TEST_F(CandidatesTest, AFailedAttributeReadShowsItsBoxAndSkipsTheName) {
  AnswerRaw(fw::ACT_DATA_KIND, "V_SEL", devhost::RawAnswer::IntWithNullData());
  FailWith(fw::ACT_DATA_CATEGORY, "V_RME", 1);
  auto& user = plat::ui::test::Script::Instance();
  user.Box("ECU-1\nAction canceled\nTolmira internal error");
  user.Box("ECU-1\nAction canceled\nDll data error");
  EXPECT_EQ(Collect(fw::PilotMapScaleMasks(kMasks), true), (Names{"V_SEL_SXC", "V_RXC", "V_SEL_PID"}));
}

// A given list is tested in its own order, without the document's name list; names that are no
// candidate drop out.
TEST_F(CandidatesTest, AGivenListIsTestedInItsOwnOrder) {
  Names candidates{"STALE"};
  fw::CollectScaleCandidates(*session, {SEL, 0}, true, Names{"V_SEL_PID", "V_RME", "M_SEL", "V_SEL"},
                             candidates);
  EXPECT_EQ(candidates, (Names{"V_SEL_PID", "V_SEL"}));
  EXPECT_TRUE(CallsOf({fw::ACT_LIST_DATA_NAMES}).empty());
  fw::CollectScaleCandidates(*session, {SEL, SXC}, false, Names{"V_SEL_SXC", "V_SEL"}, candidates);
  EXPECT_EQ(candidates, (Names{"V_SEL"}));
}

TEST_F(CandidatesTest, AnUnreadableNameListLeavesNoCandidate) {
  FailWith(fw::ACT_LIST_DATA_NAMES, "", 1);
  EXPECT_TRUE(Collect(fw::PilotMapScaleMasks(kMasks), true).empty());
}

// With no user value at all every mask is 0 and nothing can be offered: only "NO DATA" remains.
TEST_F(CandidatesTest, MissingUserValuesGiveNoCandidate) {
  fw::ScaleListMasks none = fw::ReadScaleListMasks(*session);
  EXPECT_EQ(none.sel | none.sxc | none.syc | none.szc | none.pil | none.pid | none.rme | none.rxc | none.ryc | none.rzc,
            0u);
  EXPECT_TRUE(Collect(fw::PilotMapScaleMasks(none), true).empty());
  EXPECT_TRUE(Collect(fw::PidMapScaleMasks(none), true).empty());
  EXPECT_EQ(fw::ScaleRowLabels(*session, {}, "NO DATA"), Names{"NO DATA"});
}

TEST_F(CandidatesTest, TheMasksComeFromTheirUserValues) {
  const char* names[] = {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTSZC", "VALUSER_LSTPIL",
                         "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC", "VALUSER_LSTRZC"};
  for (int i = 0; i < 10; ++i) host.settings.userValues[names[i]] = 1 << (i + 4);
  host.ClearLog();
  fw::ScaleListMasks m = fw::ReadScaleListMasks(*session);
  std::vector<uint32_t> got{m.sel, m.sxc, m.syc, m.szc, m.pil, m.pid, m.rme, m.rxc, m.ryc, m.rzc};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(got[std::size_t(i)], 1u << (i + 4)) << names[i];
  auto calls = CallsOf({fw::ACT_READ_USER_INT});
  ASSERT_EQ(calls.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(calls[std::size_t(i)].name, names[i]);
}

struct AccessCase {
  int32_t level;
  uint32_t maxLevel;
  bool full;
};

class FullAccessTest : public helpers_test::SessionTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(FullAccessTest, FollowsTheAnsweredLevel) {
  const AccessCase& c = GetParam();
  host.settings.accessLevel = c.level;
  EXPECT_EQ(fw::ReadFullAccess(*session, c.maxLevel), c.full);
  auto calls = CallsOf({fw::ACT_ACCESS_LEVEL});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].sent.kind, fw::KIND_INT);
  EXPECT_EQ(calls[0].sent.Int(), 5);
}

INSTANTIATE_TEST_SUITE_P(Levels, FullAccessTest,
                         ::testing::Values(AccessCase{0, 4, true}, AccessCase{4, 4, true}, AccessCase{5, 4, false},
                                           AccessCase{5, 5, true}, AccessCase{6, 5, false},
                                           AccessCase{-1, 4, false}));

TEST_F(CandidatesTest, AFailedAccessQueryShowsItsBoxAndGivesNoFullAccess) {
  FailWith(fw::ACT_ACCESS_LEVEL, "", 4);
  plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nAcces rights too low");
  EXPECT_FALSE(fw::ReadFullAccess(*session));
}

TEST_F(CandidatesTest, VariableIdsOfNamesAndRows) {
  EXPECT_EQ(fw::GetVariableId(*session, "V_SEL"), 0x20010);
  EXPECT_EQ(fw::GetVariableId(*session, "V_UNKNOWN"), -1);

  // Row 0 is looked up under its own text, which no datum bears.
  const std::string noData = fw::LoadResStringA(IDS_NO_DATA);
  EXPECT_EQ(noData, "NO DATA");
  Names candidates{"V_SEL"};
  EXPECT_EQ(fw::ScaleRowVariableId(*session, candidates, fw::kNoDataRow, noData), -1);
  EXPECT_EQ(fw::ScaleRowVariableId(*session, candidates, 1, noData), 0x20010);
  EXPECT_EQ(fw::ScaleRowVariableId(*session, candidates, 2, noData), -1);
  bool askedNoData = false;
  for (const auto& c : CallsOf({fw::ACT_DATA_ID})) askedNoData |= c.name == "NO DATA";
  EXPECT_TRUE(askedNoData);
}

// The datum exists but its id cannot be read: the box, and no variable.
TEST_F(CandidatesTest, AnUnreadableIdGivesTheBoxAndNoVariable) {
  AnswerRaw(fw::ACT_DATA_ID, "V_SEL", devhost::RawAnswer::Int(0x20010), /*once=*/true);
  FailWith(fw::ACT_DATA_ID, "V_SEL", 3);
  plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nDll action error");
  EXPECT_EQ(fw::GetVariableId(*session, "V_SEL"), -1);
}

TEST_F(CandidatesTest, RowsShowLabelsAndNoDataForAnUnreadableOne) {
  Doc().Find("V_SEL")->label = "Engine speed";
  FailWith(fw::ACT_LABEL_TEXT, "V_RME", 2);
  plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nDll target error");
  EXPECT_EQ(fw::ScaleRowLabels(*session, {"V_SEL", "V_RME"}, "NO DATA"),
            (Names{"NO DATA", "Engine speed", "NO DATA"}));
}

TEST(VariableIdWordsTest, NoVariableIsStoredAsLowZeroHighFfff) {
  struct Case {
    int32_t id;
    uint16_t low, high;
  };
  for (const Case& c : {Case{-1, 0, 0xFFFF}, Case{0x00030012, 0x12, 0x3}, Case{0, 0, 0}, Case{-2, 0xFFFE, 0xFFFF}}) {
    fw::VariableIdWords w = fw::StoreVariableId(c.id);
    EXPECT_EQ(w.low, c.low) << c.id;
    EXPECT_EQ(w.high, c.high) << c.id;
  }
}

TEST(VariableIdWordsTest, ATablesTwoWordsHoldAnIdOnlyWhenItHasBoth) {
  std::vector<uint16_t> t{8, 0x12, 0x3, 0};
  EXPECT_EQ(fw::StoredVariableId(t, 1), 0x00030012);
  EXPECT_EQ(fw::StoredVariableId(t, 3), -1);  // word 4 is missing
  fw::StoreVariableIdAt(t, 2, -1);
  EXPECT_EQ(t, (std::vector<uint16_t>{8, 0x12, 0, 0xFFFF}));
  EXPECT_EQ(fw::StoredVariableId(t, 2), int32_t(fw::kNoVariableId));
  fw::StoreVariableIdAt(t, 3, 0x00050001);
  EXPECT_EQ(t, (std::vector<uint16_t>{8, 0x12, 0, 0xFFFF}));
}

// A table named by a list entry, read again into the entry of the parallel list of tables.
class ReloadTest : public helpers_test::SessionTest {
 protected:
  Names names{"TAB_A", "TAB_B"};
  fw::SessionTableList tables;
};

TEST_F(ReloadTest, ReadsTheTableOfTheEntry) {
  AddDatum("TAB_B", 0x10002).value = devhost::Words{6, 0x11, 0x22};
  ASSERT_TRUE(fw::ReloadTableAt(*session, names, tables, 1));
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_TRUE(tables[0].empty());
  EXPECT_EQ(tables[1], (std::vector<uint16_t>{6, 0x11, 0x22}));
}

TEST_F(ReloadTest, AFailedReadShowsTheBoxAndKeepsTheTable) {
  tables = {{4, 1}, {4, 2}};
  AnswerRaw(fw::ACT_READ_DATA, "TAB_A", devhost::RawAnswer::WordTableWord0Mismatch());
  plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nTolmira internal error");
  EXPECT_FALSE(fw::ReloadTableAt(*session, names, tables, 0));
  EXPECT_EQ(tables[0], (std::vector<uint16_t>{4, 1}));
}

TEST_F(ReloadTest, AnEntryOutsideTheListAsksNothing) {
  EXPECT_FALSE(fw::ReloadTableAt(*session, names, tables, 2));
  EXPECT_FALSE(fw::ReloadTableAt(*session, names, tables, -1));
  EXPECT_TRUE(CallsOf({fw::ACT_READ_DATA}).empty());
}


// The masks a strategy plug-in's RUN reads, by its list of user values: each in the list's order,
// the others left 0, and the RUN prepared only when the first six are all there.
struct ListMaskCase {
  const char* what;
  std::span<const fw::ListMaskName> names;
  std::vector<std::string> missing;  // user values the host does not have
  int32_t accessLevel;
  bool prepared;
  bool fullAccess;
};

const std::vector<std::string> kEveryUserValue{"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC",
                                               "VALUSER_LSTSZC", "VALUSER_LSTPIL", "VALUSER_LSTPID",
                                               "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC",
                                               "VALUSER_LSTRZC", "VALUSER_LSTAAN", "VALUSER_LSTARS"};

const ListMaskCase kListMaskCases[] = {
    {"the ten of the scale lists", fw::kScaleListMaskNames, {}, 4, true, true},
    {"the ten without RZC", fw::kScaleListMaskNames, {"VALUSER_LSTRZC"}, 4, true, true},
    {"the ten without PID", fw::kScaleListMaskNames, {"VALUSER_LSTPID"}, 4, false, true},
    {"the ten with a restricted user", fw::kScaleListMaskNames, {}, 5, true, false},
    {"the eight of fuel consumption", fw::kFuelConsumptionListMaskNames, {}, 0, true, true},
    {"the eight without SEL", fw::kFuelConsumptionListMaskNames, {"VALUSER_LSTSEL"}, 4, false, true},
    {"the eight without ARS", fw::kFuelConsumptionListMaskNames, {"VALUSER_LSTARS"}, 4, true, true},
    {"the six of fuel flow", fw::kFuelFlowListMaskNames, {}, 4, true, true},
    {"the six without SXC", fw::kFuelFlowListMaskNames, {"VALUSER_LSTSXC"}, 4, false, true},
};

class ListMasksTest : public helpers_test::SessionTest, public ::testing::WithParamInterface<ListMaskCase> {};

TEST_P(ListMasksTest, ReadsTheListedUserValuesInOrder) {
  const ListMaskCase& c = GetParam();
  for (std::size_t i = 0; i < kEveryUserValue.size(); ++i) host.settings.userValues[kEveryUserValue[i]] = 1 << i;
  for (const auto& name : c.missing) host.settings.userValues.erase(name);
  host.settings.accessLevel = c.accessLevel;
  host.ClearLog();
  fw::ScaleListMasks masks;
  bool full = !c.fullAccess;
  EXPECT_EQ(fw::ReadListMasks(*session, masks, full, c.names), c.prepared);
  EXPECT_EQ(full, c.fullAccess);

  auto reads = CallsOf({fw::ACT_READ_USER_INT});
  ASSERT_EQ(reads.size(), c.names.size());
  for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(reads[i].name, c.names[i].name);
  // Every mask holds its own user value's bit, or 0 when the host lacks it or the list does not
  // name it.
  const fw::ListMaskName* all = fw::kScaleListMaskNames;
  std::vector<fw::ListMaskName> fields(all, all + std::size(fw::kScaleListMaskNames));
  fields.push_back({"VALUSER_LSTAAN", &fw::ScaleListMasks::aan});
  fields.push_back({"VALUSER_LSTARS", &fw::ScaleListMasks::ars});
  for (const fw::ListMaskName& f : fields) {
    bool listed = false;
    for (const fw::ListMaskName& n : c.names) listed = listed || std::string(n.name) == f.name;
    const auto value = host.settings.userValues.find(f.name);
    const uint32_t expected = listed && value != host.settings.userValues.end() ? uint32_t(value->second) : 0u;
    EXPECT_EQ(masks.*f.mask, expected) << f.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListMasksTest, ::testing::ValuesIn(kListMaskCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

}  // namespace
