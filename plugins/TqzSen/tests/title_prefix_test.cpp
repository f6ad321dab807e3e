// The title prefixes of the ECU's channel variables, written at each RUN.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

struct PrefixCase {
  const char* name;
  std::vector<const char*> categories;  // the user masks the variable's category holds
  std::size_t titles;
  const char* prefix;  // written on each title; null: none written
};

void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.name; }

devhost::Datum ChannelVariableNamed(const PrefixCase& c) {
  int32_t category = 0;
  for (const char* mask : c.categories) category |= UserMaskBit(mask);
  devhost::Datum d = SenDocument::Variable(c.name, 0x00024000, 0, "Channel variable", category);
  d.titles.assign(c.titles, "Channel variable");
  return d;
}

class TitlePrefixTest : public SenTest, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(TitlePrefixTest, EachTitleGetsThePrefixOfTheVariablesNumber) {
  devhost::Document& doc = Write(SenDocument(1));
  doc.Add(ChannelVariableNamed(GetParam()));
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  const devhost::Names& written = doc.At(GetParam().name).titlePrefixes;
  if (!GetParam().prefix) {
    EXPECT_TRUE(written.empty());
    return;
  }
  EXPECT_EQ(written, devhost::Names(GetParam().titles, GetParam().prefix));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitlePrefixTest,
    ::testing::Values(PrefixCase{"X_1F", {"VALUSER_LSTAAN"}, 2, "(AN32) "},
                      PrefixCase{"ANA_IN_0A", {"VALUSER_LSTARS"}, 1, "(AR11) "},
                      PrefixCase{"ANA_IN_2", {"VALUSER_LSTAMX"}, 3, "(AM3) "},
                      PrefixCase{"ANA_IN_2", {"VALUSER_LSTASP"}, 1, "(AS3) "},
                      // The first analogue category that matches names it.
                      PrefixCase{"ANA_IN_2", {"VALUSER_LSTASP", "VALUSER_LSTARS"}, 1, "(AR3) "},
                      // The WS number is the text after the first underscore, read up to its first
                      // character that is no hexadecimal digit.
                      PrefixCase{"WS_3", {"VALUSER_LSTSIC"}, 1, "(WS4) "},
                      PrefixCase{"WS_1F_X", {"VALUSER_LSTSIC"}, 2, "(WS32) "},
                      PrefixCase{"X_1F", {"VALUSER_LSTSEL"}, 1, nullptr}));

TEST_F(SenTest, OnlyListableAvailableVariablesArePrefixed) {
  devhost::Document& doc = Write(SenDocument(1));
  const int32_t analog = UserMaskBit("VALUSER_LSTAAN");
  devhost::Datum hidden = SenDocument::Variable("HIDDEN_1", 0x00024001, 0, "Hidden", analog);
  hidden.listable = 0;
  devhost::Datum away = SenDocument::Variable("AWAY_1", 0x00024002, 0, "Away", analog);
  away.available = 0;
  devhost::Datum map = SenDocument::Variable("MAP_1", 0x00034003, 0, "Map", analog);
  map.kind = kKindMap;
  for (auto* d : {&hidden, &away, &map}) doc.Add(*d);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  for (const char* name : {"HIDDEN_1", "AWAY_1", "MAP_1"}) EXPECT_TRUE(doc.At(name).titlePrefixes.empty()) << name;
}

TEST_F(SenTest, AVariableWhoseTitlesCannotBeReadIsSkipped) {
  devhost::Document& doc = Write(SenDocument(1));
  doc.Add(ChannelVariableNamed({"X_1", {"VALUSER_LSTAAN"}, 1, nullptr}));
  doc.Add(ChannelVariableNamed({"Y_2", {"VALUSER_LSTAAN"}, 1, nullptr}));
  host.Inject(Failing(fw::ACT_GET_TITLE_TEXTS, "X_1"));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_TRUE(doc.At("X_1").titlePrefixes.empty());
  EXPECT_EQ(doc.At("Y_2").titlePrefixes, devhost::Names{"(AN3) "});
  EXPECT_TRUE(host.EndActions().empty());
}

class BadPrefixNameTest : public SenTest, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(BadPrefixNameTest, FailsTheRun) {
  devhost::Document& doc = Write(SenDocument(1));
  doc.Add(ChannelVariableNamed(GetParam()));
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kMajorError)});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_TRUE(Save());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPrefixNameTest,
                         ::testing::Values(PrefixCase{"NOUNDERSCORE", {"VALUSER_LSTAAN"}, 1, nullptr},
                                           PrefixCase{"X_ZZ", {"VALUSER_LSTAAN"}, 1, nullptr},
                                           PrefixCase{"X_", {"VALUSER_LSTASP"}, 1, nullptr},
                                           PrefixCase{"WSNUMBER", {"VALUSER_LSTSIC"}, 1, nullptr}));

}  // namespace
}  // namespace sentest
