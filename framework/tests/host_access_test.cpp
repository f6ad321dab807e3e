// The host access layer seen from the host: every record form sent, every answer form checked
// before it is read, every block freed by whoever owns it, and the box (or none) that a failure
// shows. Each method is called through the fixture's probe export inside a loaded session.
#include <gtest/gtest.h>

#include <optional>

#include "host_fixture.h"
#include "plat/text.h"
#include "plat/ui/test.h"

namespace {

using devhost::Datum;
using devhost::Fault;
using devhost::RawAnswer;

constexpr uint32_t kHandle = 5;
constexpr const char* kInternal = "ECU-1\nAction canceled\nTolmira internal error";

class AccessTest : public devhost::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    plugin = &LoadPlugin("TqzFix");
    plugin->Handshake("TQZFIX100");
    auto& doc = host.Doc(kHandle);
    Datum d_int{.name = "D_INT", .id = 0x10001, .value = 42};
    d_int.label = "Speed";
    d_int.comment = "A comment";
    d_int.rangeMin = -3;
    d_int.rangeMax = 9;
    doc.Add(d_int);
    doc.Add({.name = "D_TAB", .id = 0x20002, .kind = 1, .value = devhost::Words{10, 1, 2, 3, 4}});
    doc.Add({.name = "D_I32", .id = 0x20003, .kind = 1, .value = devhost::Ints{12, 7, 8}});
    doc.Add({.name = "D_TEXT", .id = 0x30004, .value = std::string("hello")});
    Datum map{.name = "D_MAP", .id = 0x20005, .kind = 2, .value = devhost::Words{2, 0}};
    map.cellPosition = int32_t(0xFFFEFFFFu);  // row -2, no column
    map.titles = {"T1", "", "T3"};
    doc.Add(map);
    // A RUN without a descriptor: a session that has received nothing, and shown nothing.
    plugin->Verb("RUNSETFIX", kHandle, "NO_DESC");
    host.ClearLog();
    plat::ui::test::Journal::Instance().Clear();
  }

  std::string Call(const std::string& request) { return plugin->CallText("ACCSETFIX", kHandle, request); }

  std::vector<plat::ui::test::Event> Boxes() { return plat::ui::test::Journal::Instance().Boxes(); }

  devhost::Plugin* plugin = nullptr;
};

struct AccessCase {
  const char* what;
  const char* request;
  int32_t code;                        // the code the fault is put on
  int32_t result;                      // the injected result (0: the call succeeds)
  std::optional<RawAnswer> answer;     // the injected answer block
  const char* expected;                // the probe's outcome
  const char* box;                     // the only box shown, or null for none
};

Fault FaultOf(const AccessCase& c) {
  Fault f;
  f.code = c.code;
  f.result = c.result;
  f.answer = c.answer;
  return f;
}

class AccessFormTest : public AccessTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AccessFormTest, ChecksTheAnswerAndFreesEveryBlock) {
  const auto& c = GetParam();
  if (c.code) host.Inject(FaultOf(c));
  if (c.box) plat::ui::test::Script::Instance().Box(c.box);

  EXPECT_EQ(Call(c.request), c.expected);

  auto boxes = Boxes();
  if (!c.box) {
    EXPECT_TRUE(boxes.empty()) << plat::text::ToUtf8(boxes.front().text);
  } else {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(plat::text::ToUtf8(boxes[0].text), c.box);
    EXPECT_EQ(boxes[0].icon, plat::ui::Icon::Error);
  }
  // The host checks at the end of each export that no block is left and none was misused; the
  // fixture reports what it found.
}

std::vector<uint8_t> Bytes(std::initializer_list<int> b) { return {b.begin(), b.end()}; }

INSTANTIATE_TEST_SUITE_P(
    Forms, AccessFormTest,
    ::testing::Values(
        // Good answers of every form.
        AccessCase{"int", "ReadDataInt D_INT", 0, 0, {}, "ok 42", nullptr},
        AccessCase{"word_table", "ReadWordTable D_TAB", 0, 0, {}, "ok 10,1,2,3,4", nullptr},
        AccessCase{"int32_table", "ReadIntTable D_I32", 0, 0, {}, "ok 12,7,8", nullptr},
        AccessCase{"text", "ReadLabelText D_INT", 0, 0, {}, "ok Speed", nullptr},
        AccessCase{"comment_as_query", "ReadCommentText D_INT", 0, 0, {}, "ok A comment", nullptr},
        AccessCase{"pair", "ReadDataRange D_INT", 0, 0, {}, "ok -3 9", nullptr},
        AccessCase{"title_list", "GetTitleTexts D_MAP", 0, 0, {}, "ok [T1][][T3]", nullptr},
        AccessCase{"cell_position", "ReadMapCellPosition D_MAP", 0, 0, {}, "ok -2 -1", nullptr},
        AccessCase{"raw", "ReadRawData D_TEXT", 0, 0, {}, "ok kind 6", nullptr},
        AccessCase{"name_list_with_an_empty_name", "ListDataNames", fw::ACT_LIST_DATA_NAMES, 0,
                   RawAnswer::Bytes(5, Bytes({'A', 0, 0, 'B', 0})), "ok [A][][B]", nullptr},
        // Malformed answers: freed, refused as an internal error, the output left as it was.
        AccessCase{"int_of_kind_4", "ReadDataInt D_INT", fw::ACT_READ_DATA, 0, RawAnswer::IntOfKind4(5), "fail 77",
                   kInternal},
        AccessCase{"int_without_data", "ReadDataInt D_INT", fw::ACT_READ_DATA, 0, RawAnswer::IntWithNullData(),
                   "fail 77", kInternal},
        AccessCase{"text_without_nul", "ReadLabelText D_INT", fw::ACT_LABEL_TEXT, 0, RawAnswer::TextWithoutNul("Speed"),
                   "fail untouched", kInternal},
        AccessCase{"word_table_of_odd_kind", "ReadWordTable D_TAB", fw::ACT_READ_DATA, 0, RawAnswer::WordTableOddKind(),
                   "fail 77", kInternal},
        AccessCase{"word_table_kind_not_word_0", "ReadWordTable D_TAB", fw::ACT_READ_DATA, 0,
                   RawAnswer::WordTableWord0Mismatch(), "fail 77", kInternal},
        AccessCase{"word_table_word_0_one_more", "ReadWordTable D_TAB", fw::ACT_READ_DATA, 0,
                   RawAnswer::Bytes(6, Bytes({7, 0, 1, 0, 2, 0})), "fail 77", kInternal},
        // Read by its word count, word 0 may be one more than the bytes sent, and no other.
        AccessCase{"word_table_by_count", "ReadWordTableByCount D_TAB", 0, 0, {}, "ok 10,1,2,3,4", nullptr},
        AccessCase{"word_table_by_count_word_0_one_more", "ReadWordTableByCount D_TAB", fw::ACT_READ_DATA, 0,
                   RawAnswer::Bytes(6, Bytes({7, 0, 1, 0, 2, 0})), "ok 7,1,2", nullptr},
        AccessCase{"word_table_by_count_word_0_too_big", "ReadWordTableByCount D_TAB", fw::ACT_READ_DATA, 0,
                   RawAnswer::WordTableWord0Mismatch(), "fail 77", kInternal},
        AccessCase{"word_table_by_count_word_0_too_small", "ReadWordTableByCount D_TAB", fw::ACT_READ_DATA, 0,
                   RawAnswer::Bytes(6, Bytes({5, 0, 1, 0, 2, 0})), "fail 77", kInternal},
        AccessCase{"int32_table_not_a_multiple_of_4", "ReadIntTable D_I32", fw::ACT_READ_DATA, 0,
                   RawAnswer::IntTableNotMultipleOf4(), "fail 77", kInternal},
        AccessCase{"int32_table_kind_not_word_0", "ReadIntTable D_I32", fw::ACT_READ_DATA, 0,
                   RawAnswer::Bytes(8, Bytes({12, 0, 0, 0, 7, 0, 0, 0})), "fail 77", kInternal},
        AccessCase{"pair_of_another_size", "ReadDataRange D_INT", fw::ACT_DATA_RANGE, 0, RawAnswer::PairOfSize(12),
                   "fail 77 77", kInternal},
        AccessCase{"title_list_without_nul", "GetTitleTexts D_MAP", fw::ACT_GET_TITLE_TEXTS, 0,
                   RawAnswer::NameListWithoutNul("T1"), "fail [untouched]", kInternal},
        AccessCase{"raw_without_data", "ReadRawData D_TEXT", fw::ACT_READ_DATA, 0, RawAnswer::IntWithNullData(),
                   "fail kind 0", kInternal},
        AccessCase{"query_answered_malformed", "QueryAccessLevel", fw::ACT_ACCESS_LEVEL, 0,
                   RawAnswer::TextWithoutNul("4"), "fail 5", kInternal},
        // Failed calls: the box words the result; a failed write or query frees its own block.
        AccessCase{"result_1", "ReadDataInt D_INT", fw::ACT_READ_DATA, 1, {}, "fail 77",
                   "ECU-1\nAction canceled\nDll data error"},
        AccessCase{"result_2", "ReadDataKind D_INT", fw::ACT_DATA_KIND, 2, {}, "fail 77",
                   "ECU-1\nAction canceled\nDll target error"},
        AccessCase{"result_3", "ReadChangeCount D_INT", fw::ACT_CHANGE_COUNT, 3, {}, "fail 77",
                   "ECU-1\nAction canceled\nDll action error"},
        AccessCase{"result_4", "QueryAccessLevel", fw::ACT_ACCESS_LEVEL, 4, {}, "fail 5",
                   "ECU-1\nAction canceled\nAcces rights too low"},
        AccessCase{"result_5", "TransmitData D_TAB", fw::ACT_TRANSMIT, 5, {}, "fail",
                   "ECU-1\nAction canceled\nDll transfert error"},
        AccessCase{"result_minus_1", "WriteDataInt D_INT 5", fw::ACT_WRITE_DATA, -1, {}, "fail", kInternal},
        AccessCase{"result_7", "ReadDataInt D_INT", fw::ACT_READ_DATA, 7, {}, "fail 77",
                   "ECU-1\nAction canceled\nUnknown error"},
        AccessCase{"failed_table_write", "WriteWordTable D_TAB 10,9,9", fw::ACT_WRITE_DATA, 1, {}, "fail 10,9,9",
                   "ECU-1\nAction canceled\nDll data error"},
        AccessCase{"failed_text_write", "WriteText D_TEXT bye", fw::ACT_WRITE_DATA, 2, {}, "fail",
                   "ECU-1\nAction canceled\nDll target error"},
        AccessCase{"failed_veto", "VetoSave", fw::ACT_VETO_SAVE, 3, {}, "fail",
                   "ECU-1\nAction canceled\nDll action error"},
        AccessCase{"failed_call_with_a_block", "ReadDataInt D_INT", fw::ACT_READ_DATA, 2, RawAnswer::Int(9), "fail 77",
                   "ECU-1\nAction canceled\nDll target error"},
        AccessCase{"notice_answered_with_a_block", "RefreshData D_INT", fw::ACT_REFRESH_DATA, 0, RawAnswer::Int(3), "ok",
                   nullptr},
        // Silent methods: the same failures, no box.
        AccessCase{"unknown_user_value", "ReadUserInt NO_SUCH", 0, 0, {}, "fail 77", nullptr},
        AccessCase{"user_value_of_another_kind", "ReadUserInt NO_SUCH", fw::ACT_READ_USER_INT, 0,
                   RawAnswer::TextWithoutNul("1"), "fail 77", nullptr},
        AccessCase{"unknown_action", "GetActionId NO_SUCH", 0, 0, {}, "ok 0", nullptr},
        AccessCase{"failed_function_id", "GetFunctionId F", fw::ACT_FUNCTION_ID, 4, {}, "ok 0", nullptr},
        AccessCase{"name_list_without_nul", "ListDataNames", fw::ACT_LIST_DATA_NAMES, 0,
                   RawAnswer::NameListWithoutNul(std::string("A\0B", 3)), "fail [untouched]", nullptr},
        AccessCase{"failed_name_list", "ListDataNames", fw::ACT_LIST_DATA_NAMES, 1, {}, "fail [untouched]", nullptr},
        AccessCase{"datum_exists", "DataExists D_INT", 0, 0, {}, "ok", nullptr},
        AccessCase{"unknown_datum_does_not_exist", "DataExists NO_SUCH", 0, 0, {}, "fail", nullptr},
        AccessCase{"an_id_of_another_kind_is_no_datum", "DataExists D_INT", fw::ACT_DATA_ID, 0,
                   RawAnswer::TextWithoutNul("x"), "fail", nullptr},
        AccessCase{"a_failure_with_a_block_is_no_datum", "DataExists D_INT", fw::ACT_DATA_ID, 2, RawAnswer::Int(1),
                   "fail", nullptr},
        AccessCase{"machine_name_kept_when_unreadable", "GetMachineName", fw::ACT_MACHINE_NAME, 1, {}, "ok ECU-1",
                   nullptr},
        AccessCase{"end_action_answered_with_a_block", "EndAction K", fw::ACT_END_ACTION, 0, RawAnswer::Int(1), "ok",
                   nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

// The access class of a datum, from its flag word, in both tests.
struct AccessClassCase {
  int32_t flags;
  int32_t lenient;
  int32_t strict;
};

class AccessClassTest : public AccessTest, public ::testing::WithParamInterface<AccessClassCase> {};

TEST_P(AccessClassTest, FollowsTheFlagWord) {
  host.Doc(kHandle).At("D_INT").flags = GetParam().flags;
  EXPECT_EQ(Call("GetDataAccess D_INT 0"), "ok " + std::to_string(GetParam().lenient));
  EXPECT_EQ(Call("GetDataAccess D_INT 1"), "ok " + std::to_string(GetParam().strict));
}

INSTANTIATE_TEST_SUITE_P(Classes, AccessClassTest,
                         ::testing::Values(AccessClassCase{int32_t(0x80000000u), 1, 1},
                                           AccessClassCase{int32_t(0x87FFFFFFu), 1, 1},
                                           AccessClassCase{0x40000000, -1, -1},
                                           AccessClassCase{int32_t(0x88000000u), 1, -1},
                                           AccessClassCase{int32_t(0xC0000000u), 0, 0},
                                           AccessClassCase{0x20000000, 0, 0}, AccessClassCase{0, 0, 0}));

TEST_F(AccessTest, AnAbsentDatumHasNoAccessAndItsFlagsAreNotAsked) {
  EXPECT_EQ(Call("GetDataAccess NO_SUCH 0"), "ok 0");
  EXPECT_TRUE(host.CallsOf(fw::ACT_DATA_FLAGS).empty());
}

TEST_F(AccessTest, UnreadableFlagsShowTheBoxAndCountAsNoClass) {
  Fault f;
  f.code = fw::ACT_DATA_FLAGS;
  f.result = 1;
  host.Inject(f);
  plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nDll data error");
  EXPECT_EQ(Call("GetDataAccess D_INT 0"), "ok 0");
}

TEST_F(AccessTest, TheCheckedErrorMarkIsSentOnlyForAMarkableDatum) {
  host.Doc(kHandle).At("D_INT").flags = 0x40000000;
  EXPECT_EQ(Call("SetDataError D_INT 1 1"), "fail");
  EXPECT_TRUE(host.CallsOf(fw::ACT_SET_DATA_ERROR).empty());
  EXPECT_EQ(Call("SetDataError D_INT 1 0"), "ok");
  EXPECT_TRUE(host.Doc(kHandle).At("D_INT").errorMark);
  host.Doc(kHandle).At("D_TAB").flags = int32_t(0x88000000u);
  EXPECT_EQ(Call("SetDataError D_TAB 1 1"), "ok");
  EXPECT_TRUE(host.Doc(kHandle).At("D_TAB").errorMark);
}

TEST_F(AccessTest, AWrittenTableCarriesItsByteSizeInWordZero) {
  EXPECT_EQ(Call("WriteWordTable D_TAB 99,1,2"), "ok 99,1,2");
  auto writes = host.CallsOf(fw::ACT_WRITE_DATA);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].sent.kind, 6);
  EXPECT_EQ(writes[0].sent.Words(), (std::vector<uint16_t>{6, 1, 2}));
  EXPECT_EQ(std::get<devhost::Words>(host.Doc(kHandle).At("D_TAB").value), (devhost::Words{6, 1, 2}));
}

TEST_F(AccessTest, WritesSendEachValueInItsForm) {
  EXPECT_EQ(Call("WriteDataInt D_INT -8"), "ok");
  EXPECT_EQ(Call("WriteText D_TEXT bye"), "ok");
  EXPECT_EQ(Call("SetTitleTexts D_MAP A,,C"), "ok");
  EXPECT_EQ(Call("SetTitleTexts D_INT"), "ok");
  auto writes = host.CallsOf(fw::ACT_WRITE_DATA);
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].sent.kind, -1);
  EXPECT_EQ(writes[0].sent.Int(), -8);
  EXPECT_EQ(writes[1].sent.kind, 4);
  EXPECT_EQ(writes[1].sent.Text(), "bye");
  auto titles = host.CallsOf(fw::ACT_SET_TITLE_TEXTS);
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0].sent.kind, 5);  // "A\0\0C\0"
  EXPECT_EQ(host.Doc(kHandle).At("D_MAP").titles, (devhost::Names{"A", "", "C"}));
  EXPECT_EQ(titles[1].sent.kind, 0);  // an empty list is no block at all
  EXPECT_FALSE(titles[1].sent.hasData);
  // Each write raised the datum's change count.
  EXPECT_EQ(host.Doc(kHandle).At("D_INT").changeCount, 2);
  EXPECT_EQ(std::get<int32_t>(host.Doc(kHandle).At("D_INT").value), -8);
}

TEST_F(AccessTest, AValueTextNamesItsPositionInOneWord) {
  auto& map = host.Doc(kHandle).At("D_MAP");
  map.valueTexts[0x0002FFFF] = "clamped";
  EXPECT_EQ(Call("ReadValueText D_MAP 2 0x12345 9"), "ok clamped");
  EXPECT_EQ(Call("ReadValueTextA D_MAP 0x10000 3 11 1"), "ok 11");
  auto calls = host.CallsOf(fw::ACT_VALUE_TEXT);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].sent.Ints(), (std::vector<int32_t>{0x0002FFFF, 9}));
  EXPECT_EQ(calls[1].sent.kind, 12);
  EXPECT_EQ(calls[1].sent.Ints(), (std::vector<int32_t>{int32_t(0xFFFF0003u), 11, 1}));
}

TEST_F(AccessTest, ANameByIdFallsBackToProbingEveryNameAndSkipsFailedProbes) {
  EXPECT_EQ(Call("GetDataNameById 0x20003"), "ok D_I32");
  EXPECT_EQ(host.CallsOf(fw::ACT_DATA_ID).size(), 0u);

  Fault noName;
  noName.code = fw::ACT_DATA_NAME;
  noName.result = 2;
  host.Inject(noName);
  // The first name's probe fails: whatever it would have answered, it is no match.
  Fault failedProbe;
  failedProbe.code = fw::ACT_DATA_ID;
  failedProbe.name = "D_INT";
  failedProbe.result = 1;
  failedProbe.answer = RawAnswer::Int(0x20003);
  host.Inject(failedProbe);
  EXPECT_EQ(Call("GetDataNameById 0x20003"), "ok D_I32");
  auto probes = host.CallsOf(fw::ACT_DATA_ID);
  ASSERT_EQ(probes.size(), 3u);  // D_INT, D_TAB, then D_I32 matches and the scan stops
  EXPECT_EQ(probes[2].name, "D_I32");
  EXPECT_EQ(Call("GetDataNameById 0x7777"), "fail untouched");
  // A failed probe has no id at all: not even 0 matches it.
  EXPECT_EQ(Call("GetDataNameById 0"), "fail untouched");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(AccessTest, AMalformedNameAnswerAlsoFallsBack) {
  Fault f;
  f.code = fw::ACT_DATA_NAME;
  f.answer = RawAnswer::TextWithoutNul("D_TAB");
  host.Inject(f);
  EXPECT_EQ(Call("GetDataNameById 0x20002"), "ok D_TAB");
  EXPECT_EQ(host.CallsOf(fw::ACT_LIST_DATA_NAMES).size(), 1u);
}

TEST_F(AccessTest, TheLabelIsAQueryWithIntZeroWhereThePluginSaysSo) {
  // The fixture reads labels as plain reads: nothing is sent.
  EXPECT_EQ(Call("ReadLabelText D_INT"), "ok Speed");
  auto calls = host.CallsOf(fw::ACT_LABEL_TEXT);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].sent.hasData);
  // The comment is a query: int 0 goes out and the host takes it.
  EXPECT_EQ(Call("ReadCommentText D_INT"), "ok A comment");
  auto comments = host.CallsOf(fw::ACT_COMMENT_TEXT);
  ASSERT_EQ(comments.size(), 1u);
  EXPECT_EQ(comments[0].sent.kind, -1);
  EXPECT_EQ(comments[0].sent.Int(), 0);
}

TEST_F(AccessTest, TransmissionModes) {
  EXPECT_EQ(Call("TransmitData D_TAB"), "ok");
  EXPECT_EQ(Call("ReleaseData D_TAB"), "ok");
  EXPECT_EQ(Call("RequestData D_TAB"), "ok");
  EXPECT_EQ(Call("RequestLevelData D_TAB"), "ok");
  EXPECT_EQ(Call("ResetMachine"), "ok");
  std::vector<std::pair<std::string, int32_t>> sent;
  for (const auto& t : host.Transmissions()) sent.push_back({t.name, t.mode});
  EXPECT_EQ(sent, (std::vector<std::pair<std::string, int32_t>>{
                      {"D_TAB", -1}, {"D_TAB", 1}, {"D_TAB", 3}, {"D_TAB", 4}, {"VSYS_RSTMAC", -1}}));
  EXPECT_EQ(host.Doc(kHandle).machineResets, 1);
}

TEST_F(AccessTest, LevelValuesAreRequestedOnlyOfADatumNobodyWatches) {
  struct Case {
    int32_t watchA, watchB;
    bool unreadableA;
    bool requested;
  };
  for (const Case& c : {Case{0, 0, false, true}, Case{1, 0, false, false}, Case{0, 3, false, false},
                        Case{0, 0, true, false}}) {
    host.Doc(kHandle).At("D_INT").watchA = c.watchA;
    host.Doc(kHandle).At("D_INT").watchB = c.watchB;
    host.ClearFaults();
    if (c.unreadableA) {
      host.Inject(devhost::Failing(fw::ACT_DATA_WATCH_A, "D_INT"));
      plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nDll data error");
    }
    const std::size_t before = host.Transmissions().size();
    EXPECT_EQ(Call("RequestLevelsIfUnwatched D_INT"), "ok");
    ASSERT_EQ(host.Transmissions().size(), before + (c.requested ? 1 : 0)) << c.watchA << " " << c.watchB;
    if (c.requested) {
      EXPECT_EQ(host.Transmissions().back().mode, 4);
    }
  }
}

TEST_F(AccessTest, ReadsOfTheHandleAndTheDocument) {
  host.Doc(kHandle).clockMs = 1234;
  host.Doc(kHandle).headerText = "Header";
  host.settings.userValues["VALUSER_A"] = 4;
  host.settings.actions["ACT_X"] = {.id = 31, .enabled = 1, .target = "D_TAB", .editRight = 0};
  EXPECT_EQ(Call("ReadHostLevel"), "ok 3");
  EXPECT_EQ(Call("ReadMachineLink"), "ok -1");
  EXPECT_EQ(Call("ReadMachineTime"), "ok 1234");
  EXPECT_EQ(Call("ReadHeaderText"), "ok Header");
  EXPECT_EQ(Call("QueryAccessLevel"), "ok 4");
  EXPECT_EQ(Call("ReadUserInt VALUSER_A"), "ok 4");
  EXPECT_EQ(Call("GetActionId ACT_X"), "ok 31");
  EXPECT_EQ(Call("ReadActionTarget ACT_X"), "ok D_TAB");
  EXPECT_EQ(Call("ReadEditRight ACT_X"), "ok 0");
  EXPECT_EQ(Call("EnableAction ACT_X 0"), "ok");
  EXPECT_EQ(host.settings.actions["ACT_X"].enabled, 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(AccessTest, AFailedBoxedCallInsideAFormatterShowsNothing) {
  host.Doc(kHandle).link = 12;
  EXPECT_EQ(plugin->Format("VALFIX", kHandle, 7, 0, 0), "      -1");  // handles below 8 have no machine
  Fault f;
  f.code = fw::ACT_MACHINE_LINK;
  f.result = 1;
  host.Inject(f);
  EXPECT_EQ(plugin->Format("VALFIX", kHandle, 7, 0, 0), "        ");
  EXPECT_TRUE(Boxes().empty());
  // The same read outside a formatter boxes.
  plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nDll data error");
  EXPECT_EQ(Call("ReadMachineLink"), "fail 77");
}

}  // namespace
