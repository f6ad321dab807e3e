// The condition-script tokenizer and the whole-number rule of its value items.
#include <gtest/gtest.h>

#include <cstring>

#include "fw/tokenizer.h"
#include "fw/value_list.h"
#include "plat/mem.h"

namespace {

using Tokens = std::vector<std::string>;

Tokens AllTokens(fw::CTokenizer& t) {
  Tokens out;
  std::string token;
  for (int32_t n = 0; t.GetToken(n, token); ++n) out.push_back(token);
  return out;
}

struct TokenCase {
  const char* label;
  std::string text;  // may hold NULs; the tokenizer sees its full size
  Tokens tokens;
};

void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.label; }

class TokenizerTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenizerTest, SplitsTheText) {
  fw::CTokenizer t(GetParam().text);
  EXPECT_EQ(AllTokens(t), GetParam().tokens);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Texts, TokenizerTest,
    ::testing::Values(
        TokenCase{"key_lines", "CN0=1|2\nFNC=F1", {"CN0", "=", "1|2", "FNC", "=", "F1"}},
        TokenCase{"single_chars", "a(b)c,d[e]{f}=", {"a", "(", "b", ")", "c", ",", "d", "[", "e", "]", "{", "f", "}", "="}},
        TokenCase{"word_chars", "A&B_c|9", {"A&B_c|9"}},
        TokenCase{"separators", "a-b.c;d\te\r\nf", {"a", "b", "c", "d", "e", "f"}},
        TokenCase{"high_bytes_separate", "x\xE9y\x80z", {"x", "y", "z"}},
        TokenCase{"quoted", "x \"quoted = (text)\" y", {"x", "quoted = (text)", "y"}},
        TokenCase{"quoted_glued", "ab\"cd\"ef", {"ab", "cd", "ef"}},
        TokenCase{"empty_quotes", "\"\"", {""}},
        TokenCase{"unterminated_quote", "a \"runs to the end", {"a", "runs to the end"}},
        TokenCase{"empty", "", {}},
        TokenCase{"stops_at_nul", "a b\0c d"s, {"a", "b"}},
        TokenCase{"quote_stops_at_nul", "\"ab\0cd\""s, {"ab"}}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.label); });

TEST(TokenizerAccessTest, RandomAccessRestartsOnlyWhenGoingBack) {
  const std::string text = "one two three four";
  fw::CTokenizer t(text);
  std::string token;
  ASSERT_TRUE(t.GetToken(2, token));
  EXPECT_EQ(token, "three");
  EXPECT_EQ(t.TokenIndex(), 2);
  EXPECT_EQ(t.TokenStart(), 8);
  EXPECT_EQ(t.NextIndex(), 3);
  EXPECT_EQ(t.NextPos(), 13);
  // Going on needs no rescan; going back restarts at the start.
  ASSERT_TRUE(t.GetToken(3, token));
  EXPECT_EQ(token, "four");
  ASSERT_TRUE(t.GetToken(0, token));
  EXPECT_EQ(token, "one");
  ASSERT_TRUE(t.GetToken(1, token));
  EXPECT_EQ(token, "two");
  // Past the end: false, the token emptied and the position kept for the next read.
  EXPECT_FALSE(t.GetToken(9, token));
  EXPECT_EQ(token, "");
  EXPECT_EQ(t.NextIndex(), 2);
  EXPECT_EQ(t.GetToken(2), std::optional<std::string>("three"));
  EXPECT_EQ(t.GetToken(4), std::nullopt);
  EXPECT_FALSE(t.GetToken(-1, token));
}

TEST(TokenizerAccessTest, AnOwnedBlockIsFreedWithTheTokenizer) {
  const char text[] = "CN0=1";
  void* block = plat::mem::SharedAlloc(sizeof text, plat::mem::Form::Array);
  std::memcpy(block, text, sizeof text);
  {
    fw::CTokenizer t = fw::CTokenizer::TakeBlock(block, int32_t(sizeof text));
    EXPECT_TRUE(t.OwnsText());
    EXPECT_EQ(t.Size(), int32_t(sizeof text));
    EXPECT_EQ(AllTokens(t), (Tokens{"CN0", "=", "1"}));
  }
  EXPECT_TRUE(plat::mem::LiveBlocks().empty()) << plat::mem::DescribeLive();
  EXPECT_TRUE(plat::mem::Errors().empty());
  plat::mem::ClearErrors();
  fw::CTokenizer view("x");
  EXPECT_FALSE(view.OwnsText());
}

TEST(TokenizerAccessTest, OnlyTheEqualsSignIsAnAssignToken) {
  EXPECT_FALSE(fw::IsNotAssignToken("="));
  for (const char* t : {"", "==", " =", "FNC", "("}) EXPECT_TRUE(fw::IsNotAssignToken(t)) << t;
}

struct NumberCase {
  const char* item;
  bool number;
  int32_t value;
};

class WholeNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumberTest, ConvertsOnlyWholeNumbers) {
  const NumberCase& c = GetParam();
  int32_t value = 12345;
  EXPECT_EQ(fw::ParseWholeNumber(c.item, value), c.number) << c.item;
  if (c.number) {
    EXPECT_EQ(value, c.value) << c.item;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, WholeNumberTest,
    ::testing::Values(NumberCase{"0", true, 0}, NumberCase{"12", true, 12}, NumberCase{"010", true, 10},
                      NumberCase{"0x1F", true, 31}, NumberCase{"0X1f", true, 31},
                      NumberCase{"0xFFFFFFFF", true, -1}, NumberCase{"4294967295", true, -1},
                      NumberCase{"0x80000000", true, int32_t(0x80000000u)}, NumberCase{"-3", true, -3},
                      NumberCase{"12AB", false, 0}, NumberCase{"0x", false, 0}, NumberCase{"0x1G", false, 0},
                      NumberCase{"", false, 0}, NumberCase{" 1", false, 0}, NumberCase{"1 ", false, 0},
                      NumberCase{"VALUSER_A", false, 0}, NumberCase{"-", false, 0}, NumberCase{"1|2", false, 0}));

}  // namespace
