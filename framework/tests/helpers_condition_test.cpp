// Condition scripts read from the host and the switching that follows a check, driven through a
// session whose host is the development host.
#include <gtest/gtest.h>

#include <cctype>

#include "fw/condition_script.h"
#include "fw/condition_switch.h"
#include "fw/value_list.h"
#include "helpers_session_fixture.h"
#include "plat/mem.h"
#include "plat/ui/test.h"

namespace {

using fw::ConditionRecord;
using fw::ConditionRecordList;
using Names = std::vector<std::string>;

constexpr int32_t kIdD1 = 0x30005;

// What the host knows in every case: functions F1, A and B, the action S1, the user value
// VALUSER_A, the available datum D1 and the unavailable datum D2. FX, SX and D3 are unknown.
class ConditionTest : public helpers_test::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    host.settings.functions = {{"F1", {0x100, 1}}, {"A", {0x101, 1}}, {"B", {0x102, 1}}};
    host.settings.actions["S1"].id = 0x200;
    host.settings.userValues["VALUSER_A"] = 4;
    AddDatum("D1", kIdD1);
    AddDatum("D2", 0x30006).available = 0;
  }
};

struct ExpectedRecord {
  std::vector<int32_t> masks;
  Names functions;
  Names supervisions;
  Names data;
};

struct ScriptCase {
  const char* label;
  const char* text;
  bool accepted;
  std::vector<ExpectedRecord> records;
  fw::ConditionKeySet keys = fw::kEngineConditionKeys;  // CN0 and CN1
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.label; }

class ConditionScriptTest : public ConditionTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ConditionScriptTest, ParsesAsTheScriptSays) {
  const ScriptCase& c = GetParam();
  // Records left from an earlier parse must never survive.
  ConditionRecordList records(2);
  EXPECT_EQ(fw::ParseConditionScript(*session, std::string(c.text), records, c.keys), c.accepted);
  ASSERT_EQ(records.size(), c.records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    std::vector<int32_t> masks = c.records[i].masks;
    masks.resize(std::size_t(c.keys.count), 0);
    EXPECT_EQ(records[i].masks, masks);
    EXPECT_EQ(records[i].functions, c.records[i].functions);
    EXPECT_EQ(records[i].supervisions, c.records[i].supervisions);
    EXPECT_EQ(records[i].data, c.records[i].data);
    EXPECT_TRUE(records[i].reserved.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ConditionScriptTest,
    ::testing::Values(
        ScriptCase{"one group", "CN0=1|2\nFNC=F1\nSUP=S1", true, {{{3}, {"F1"}, {"S1"}, {}}}},
        ScriptCase{"number or user value", "CN0=0x10|VALUSER_A\nFNC=F1", true, {{{0x14}, {"F1"}, {}, {}}}},
        ScriptCase{"datum id as a value", "CN1=D1 DAT=D1", true, {{{0, kIdD1}, {}, {}, {"D1"}}}},
        ScriptCase{"trailing bar ignored", "CN0=1| FNC=F1", true, {{{1}, {"F1"}, {}, {}}}},
        ScriptCase{"leading empty piece is an unknown name", "CN0=|1 FNC=F1", false, {}},
        ScriptCase{"empty piece inside", "CN0=1||2 FNC=F1", false, {}},
        ScriptCase{"two groups", "CN0=1 FNC=A CN0=2 FNC=B", true, {{{1}, {"A"}, {}, {}}, {{2}, {"B"}, {}, {}}}},
        ScriptCase{"several keys and lists in one group", "CN0=1 CN1=2 FNC=A FNC=B SUP=S1 DAT=D1", true,
                   {{{1, 2}, {"A", "B"}, {"S1"}, {"D1"}}}},
        ScriptCase{"a key again overwrites", "CN0=1 CN0=6 FNC=A", true, {{{6}, {"A"}, {}, {}}}},
        ScriptCase{"list before any key", "FNC=A", false, {}},
        ScriptCase{"ends right after a value list", "CN0=1 FNC=A CN1=5", false, {}},
        ScriptCase{"quoted list reads as unquoted", "CN0=\"1|2\" FNC=F1", true, {{{3}, {"F1"}, {}, {}}}},
        ScriptCase{"minus only separates", "CN0=-1 FNC=F1", true, {{{1}, {"F1"}, {}, {}}}},
        ScriptCase{"empty text", "", true, {}},
        ScriptCase{"only blanks", " \r\n\t; ", true, {}},
        ScriptCase{"unknown names dropped", "CN0=1 FNC=FX SUP=SX DAT=D3 DAT=D2 FNC=F1", true,
                   {{{1}, {"F1"}, {}, {}}}},
        ScriptCase{"a number must be the whole item", "CN0=12AB FNC=A", false, {}},
        ScriptCase{"no octal", "CN0=010 FNC=A", true, {{{10}, {"A"}, {}, {}}}},
        ScriptCase{"high bit", "CN0=0x80000000|1 FNC=A", true, {{{int32_t(0x80000001u)}, {"A"}, {}, {}}}},
        ScriptCase{"key beyond the set", "CN2=1 FNC=A", false, {}},
        ScriptCase{"keys are case-sensitive", "cn0=1 FNC=A", false, {}},
        ScriptCase{"key without =", "CN0 1 FNC=A", false, {}},
        ScriptCase{"key with = and nothing more", "CN0=", false, {}},
        ScriptCase{"list without =", "CN0=1 FNC A", false, {}},
        ScriptCase{"list without a name", "CN0=1 FNC=", false, {}},
        ScriptCase{"any other token", "CN0=1 FNC=A OTHER", false, {}},
        ScriptCase{"eighteen keys reach CNH", "CNH=3 CN9=1 FNC=A", true,
                   {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3}, {"A"}, {}, {}}},
                   fw::kCommandConditionKeys},
        ScriptCase{"eighteen keys stop before CNI", "CNI=3 FNC=A", false, {}, fw::kCommandConditionKeys},
        ScriptCase{"one key only", "CN1=3 FNC=A", false, {}, fw::kKnockConditionKeys}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) {
      std::string name;
      for (const char* p = info.param.label; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// A failed availability read is the host's fault, not the script's: its box shows and the name is
// dropped, the script still parses.
TEST_F(ConditionTest, AnUnreadableAvailabilityShowsTheBoxAndDropsTheName) {
  AddDatum("D4", 0x30007);
  FailWith(fw::ACT_DATA_AVAILABLE, "D4", 2);
  plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nDll target error");
  ConditionRecordList records;
  ASSERT_TRUE(fw::ParseConditionScript(*session, std::string("CN0=1 DAT=D4 DAT=D1"), records,
                                       fw::kSingleConditionKeys));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].data, Names{"D1"});
}

// An unknown DAT name is probed once, silently, and its availability is never asked.
TEST_F(ConditionTest, AnUnknownDatumIsNotAskedForItsAvailability) {
  ConditionRecordList records;
  ASSERT_TRUE(fw::ParseConditionScript(*session, std::string("CN0=1 DAT=D3"), records, fw::kSingleConditionKeys));
  EXPECT_EQ(CallsOf({fw::ACT_DATA_AVAILABLE}).size(), 0u);
  EXPECT_EQ(CallsOf({fw::ACT_DATA_ID}).size(), 1u);
}

// A user value wins over a datum of the same name, and a number over both.
TEST_F(ConditionTest, ValueItemsTryNumberThenUserValueThenDatum) {
  host.settings.userValues["D1"] = 0x40;
  host.settings.userValues["7"] = 0x40;
  int32_t value = 0;
  ASSERT_TRUE(fw::ParseValueItem(*session, "D1", value));
  EXPECT_EQ(value, 0x40);
  ASSERT_TRUE(fw::ParseValueItem(*session, "7", value));
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(fw::ParseValueItem(*session, "D3", value));
  EXPECT_EQ(value, 0);
  // Only D1 and D3 went to the host as names; 7 never did.
  for (const auto& c : CallsOf({fw::ACT_READ_USER_INT, fw::ACT_DATA_ID})) EXPECT_NE(c.name, "7");
}

TEST_F(ConditionTest, AValueListWithABadItemGivesMaskZero) {
  int32_t mask = 99;
  EXPECT_FALSE(fw::ParseValueList(*session, "1|D3|2", mask));
  EXPECT_EQ(mask, 0);
  EXPECT_TRUE(fw::ParseValueList(*session, "1|VALUSER_A|D1", mask));
  EXPECT_EQ(mask, 1 | 4 | kIdD1);
}

// The script as the host hands it: read raw, parsed, and its block freed whatever the outcome
// (the fixture fails the test on a leak or a double free).
struct BlockCase {
  const char* label;
  std::vector<uint8_t> bytes;  // the text block; empty: no block at all
  int32_t kind;
  bool accepted;
  std::size_t records;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.label; }

std::vector<uint8_t> TextBytes(const std::string& s) {
  std::vector<uint8_t> b(s.begin(), s.end());
  b.push_back(0);
  return b;
}

class ConditionBlockTest : public ConditionTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ConditionBlockTest, ConsumesTheHostBlock) {
  const BlockCase& c = GetParam();
  ValueRec text{fw::KIND_NONE, nullptr};
  if (!c.bytes.empty()) {
    AnswerRaw(fw::ACT_READ_DATA, "CONDITION_TXT", devhost::RawAnswer::Bytes(c.kind, c.bytes));
    ASSERT_TRUE(session->ReadRawData("CONDITION_TXT", text));
  }
  ConditionRecordList records(1);
  EXPECT_EQ(fw::ParseConditionScript(*session, text, records, fw::kSingleConditionKeys), c.accepted);
  EXPECT_EQ(records.size(), c.records);
  EXPECT_EQ(text.data, nullptr);
  EXPECT_TRUE(plat::mem::LiveBlocks().empty()) << plat::mem::DescribeLive();
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, ConditionBlockTest,
    ::testing::Values(BlockCase{"no_block", {}, 0, true, 0},
                      BlockCase{"script", TextBytes("CN0=1 FNC=A CN0=2 FNC=B"), 24, true, 2},
                      BlockCase{"rejected_script", TextBytes("CN0=1"), 6, false, 0},
                      BlockCase{"only_terminator", {0}, 1, true, 0},
                      BlockCase{"no_final_nul", {'C', 'N', '0'}, 3, false, 0},
                      BlockCase{"int_answer", {1, 0, 0, 0}, -1, false, 0},
                      // The script stops at its first NUL; what follows is never read as tokens.
                      BlockCase{"embedded_nul", {'C', 'N', '0', '=', '1', ' ', 'F', 'N', 'C', '=', 'A', 0,
                                                 'X', 0},
                                14, true, 1}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.label); });

TEST_F(ConditionTest, LoadsTheScriptDatumOfTheDocument) {
  AddDatum("COND_TXT", 0x50001).value = std::string("CN0=1 FNC=A\nCN0=2 DAT=D1");
  ConditionRecordList records;
  ASSERT_TRUE(fw::LoadConditionScript(*session, "COND_TXT", records, fw::kSingleConditionKeys));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].data, Names{"D1"});

  // A script datum that cannot be read is the host's failure: its box, and no records.
  plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nDll target error");
  EXPECT_FALSE(fw::LoadConditionScript(*session, "NO_SUCH_TXT", records, fw::kSingleConditionKeys));
  EXPECT_TRUE(records.empty());
}

// Switching after a check: per record in order, functions, then actions, then data, each with
// {-1, 1} when the record is active and {-1, 0} otherwise; a failure shows its box and the loop
// goes on with the next name.
TEST_F(ConditionTest, SwitchingSendsEveryNameInOrderAndGoesOnAfterAFailure) {
  ConditionRecordList records;
  ASSERT_TRUE(fw::ParseConditionScript(*session, std::string("CN0=1 FNC=F1 FNC=A SUP=S1 DAT=D1 CN0=2 FNC=B"),
                                       records, fw::kSingleConditionKeys));
  ASSERT_EQ(records.size(), 2u);
  host.ClearLog();
  FailWith(fw::ACT_ENABLE_FUNCTION, "A", 3);
  plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nDll action error");

  fw::SwitchConditionRecords(*session, records, [](const ConditionRecord& r) { return r.masks[0] == 1; });

  struct Sent {
    int32_t code;
    std::string name;
    int32_t value;
    bool operator==(const Sent&) const = default;
  };
  std::vector<Sent> sent;
  for (const auto& c : CallsOf({fw::ACT_ENABLE_FUNCTION, fw::ACT_ENABLE_ACTION, fw::ACT_ENABLE_DATA})) {
    EXPECT_EQ(c.sent.kind, fw::KIND_INT);
    sent.push_back({c.code, c.name, c.sent.Int(-99)});
  }
  std::vector<Sent> expected{{fw::ACT_ENABLE_FUNCTION, "F1", 1},
                             {fw::ACT_ENABLE_FUNCTION, "A", 1},
                             {fw::ACT_ENABLE_ACTION, "S1", 1},
                             {fw::ACT_ENABLE_DATA, "D1", 1},
                             {fw::ACT_ENABLE_FUNCTION, "B", 0}};
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(host.settings.functions["F1"].enabled, 1);
  EXPECT_EQ(host.settings.functions["B"].enabled, 0);
  EXPECT_EQ(host.settings.actions["S1"].enabled, 1);
}

// A record whose names the host no longer knows: every call fails with its box, none is skipped.
TEST_F(ConditionTest, EveryFailedSwitchShowsItsOwnBox) {
  ConditionRecordList records;
  ASSERT_TRUE(fw::ParseConditionScript(*session, std::string("CN0=1 FNC=F1 SUP=S1 DAT=D1"), records,
                                       fw::kSingleConditionKeys));
  host.settings.functions.clear();
  host.settings.actions.clear();
  Doc().data.clear();
  host.ClearLog();
  auto& user = plat::ui::test::Script::Instance();
  for (int i = 0; i < 3; ++i) user.Box("ECU-1\nAction canceled\nDll target error");
  fw::SwitchConditionRecords(*session, records, [](const ConditionRecord&) { return false; });
  EXPECT_EQ(CallsOf({fw::ACT_ENABLE_FUNCTION, fw::ACT_ENABLE_ACTION, fw::ACT_ENABLE_DATA}).size(), 3u);
}

}  // namespace
