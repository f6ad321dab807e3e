// The record rules, through a plug-in that breaks one per export: each broken rule fails the test
// with one line naming the code, the datum and the fault, and the host refuses the call, so that
// nothing of the broken record reaches the document.
#include <gtest/gtest.h>

#include "host_fixture.h"

namespace {

constexpr int32_t kHandle = 3;

struct BrokenRuleCase {
  const char* what;
  const char* verb;
  const char* datum;
  std::vector<std::string> line;  // what the problem line says, in order
};

class RecordRulesTest : public devhost::HostTest, public ::testing::WithParamInterface<BrokenRuleCase> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    plugin = &LoadPlugin("TqzRule");
    devhost::Document& doc = host.Doc(kHandle);
    doc.Add({.name = "TAB", .id = 0x10001, .kind = 1, .value = devhost::Words{6, 1, 2}});
    doc.Add({.name = "INTS", .id = 0x10002, .kind = 1, .value = devhost::Ints{8, 1}});
    doc.Add({.name = "TXT", .id = 0x10003, .value = std::string("old")});
    doc.Add({.name = "LIST", .id = 0x10004, .value = devhost::Names{"a"}});
  }

  // The problems the host found, forgotten so that the fixture's end-of-test check passes.
  std::vector<std::string> TakeProblems() {
    std::vector<std::string> out = host.Problems();
    host.ClearProblems();
    return out;
  }

  devhost::Plugin* plugin = nullptr;
};

TEST_P(RecordRulesTest, TheHostRefusesTheCallWithOneLineNamingIt) {
  const BrokenRuleCase& c = GetParam();
  const devhost::Document before = host.Doc(kHandle);
  plugin->Verb(c.verb, kHandle, c.datum);
  std::vector<std::string> problems = TakeProblems();
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  std::size_t at = 0;
  for (const std::string& part : c.line) {
    at = problems[0].find(part, at);
    ASSERT_NE(at, std::string::npos) << "\"" << part << "\" in: " << problems[0];
  }
  EXPECT_EQ(problems[0].find('\n'), std::string::npos);
  // Refused: the document, the vetoes and the machine saw nothing of it.
  const devhost::Document& after = host.Doc(kHandle);
  for (const auto& d : before.data) EXPECT_EQ(host.Doc(kHandle).At(d.name).value, d.value) << d.name;
  EXPECT_TRUE(after.vetoes.empty());
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_TRUE(host.Registrations().empty());
  ASSERT_FALSE(host.Calls().empty());
  EXPECT_NE(host.Calls().back().result, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RecordRulesTest,
    ::testing::Values(
        BrokenRuleCase{"word0_not_the_size", "WRDSETRUL", "TAB", {"ACT_WRITE_DATA", "\"TAB\"", "word 0 is 12"}},
        BrokenRuleCase{"table_of_odd_size", "ODDSETRUL", "TAB", {"ACT_WRITE_DATA", "\"TAB\"", "odd size"}},
        BrokenRuleCase{"int_table_not_in_ints", "WRDSETRUL", "INTS", {"ACT_WRITE_DATA", "\"INTS\"", "not a multiple of 4"}},
        BrokenRuleCase{"text_written_without_nul", "ODDSETRUL", "TXT", {"ACT_WRITE_DATA", "\"TXT\"", "text", "final NUL"}},
        BrokenRuleCase{"list_written_without_nul", "ODDSETRUL", "LIST", {"ACT_WRITE_DATA", "\"LIST\"", "name list", "final NUL"}},
        BrokenRuleCase{"comment_without_nul", "TXTSETRUL", "TXT", {"ACT_SET_COMMENT_TEXT", "\"TXT\"", "final NUL"}},
        BrokenRuleCase{"prefixes_without_nul", "LSTSETRUL", "LIST", {"ACT_SET_TITLE_PREFIX", "\"LIST\"", "name list", "final NUL"}},
        BrokenRuleCase{"another_handle", "HDLSETRUL", "TAB", {"ACT_READ_DATA", "\"TAB\"", "handle 4", "HDLSETRUL serves handle 3"}},
        BrokenRuleCase{"veto_not_minus_three", "VETSETRUL", "", {"ACT_VETO_SAVE", "int -1", "not {-1, int -3}"}},
        BrokenRuleCase{"read_with_a_kind_and_no_data", "REDSETRUL", "TAB", {"ACT_READ_DATA", "\"TAB\"", "kind -1 and no data"}},
        BrokenRuleCase{"transmit_mode_2", "MODSETRUL", "TAB", {"ACT_TRANSMIT", "\"TAB\"", "mode 2"}},
        BrokenRuleCase{"registration_without_name", "NAMSETRUL", "", {"ACT_REGISTER_MODULE", "without a name"}},
        BrokenRuleCase{"int_in_an_array_block", "FRMSETRUL", "TAB", {"ACT_SET_DATA_ERROR", "\"TAB\"", "array form"}},
        BrokenRuleCase{"block_smaller_than_its_kind", "SIZSETRUL", "TAB", {"ACT_WRITE_DATA", "2 bytes sent with kind 8"}},
        BrokenRuleCase{"the_hosts_block_sent_back", "OWNSETRUL", "TAB", {"ACT_WRITE_DATA", "\"TAB\"", "owned by host", "TqzRule"}},
        BrokenRuleCase{"memory_not_from_the_allocator", "HEPSETRUL", "TAB", {"ACT_WRITE_DATA", "not from the shared allocator"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RecordRulesTest, TheSameCallsKeepingTheRulesPass) {
  plugin->Verb("GODSETRUL", kHandle, "TAB");
  EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
  EXPECT_EQ(std::get<devhost::Words>(host.Doc(kHandle).At("TAB").value), (devhost::Words{6, 4, 5}));
  EXPECT_EQ(host.Doc(kHandle).At("TAB").comment, "fine");
  EXPECT_EQ(host.Doc(kHandle).At("TAB").textList, (devhost::Names{"a", "b"}));
  EXPECT_EQ(host.Doc(kHandle).vetoes, std::vector<int32_t>{-3});
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_EQ(host.Transmissions()[0].mode, 3);
}

// The handshake may call with its record's handle or with 0, whatever it was given.
TEST_F(RecordRulesTest, TheHandshakeCallsWithHandleZeroWhateverItsRecord) {
  for (std::optional<int32_t> handle : {std::optional<int32_t>(5), std::optional<int32_t>()}) {
    host.ClearLog();
    devhost::HandshakeAnswer a = plugin->Handshake("TQZRUL100", handle);
    EXPECT_EQ(a.kind, 8);
    EXPECT_EQ(host.Registrations().size(), 1u);
  }
  EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
}

}  // namespace
