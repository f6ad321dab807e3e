// The twin maps: the copy of every pair at RUN and of a member's data, status, titles or help
// texts onto its twin, with the notice of the session's own write copying nothing back.
#include <gtest/gtest.h>

#include "tur_fixture.h"

namespace turtest {
namespace {

class TwinTest : public TurTest {
 protected:
  // A loaded document whose twin members' writes are answered with VALDATTUR at once, also
  // those of RUN's copies.
  devhost::Document& LoadTwins(TurDocument d = {}, uint32_t h = kLive) {
    devhost::Document& doc = Write(d, h);
    for (int pair = 0; pair < d.twinPairs; ++pair)
      for (int m = 0; m < 2; ++m) doc.At(TwinName(pair, m)).notices = devhost::Names{"VALDATTUR"};
    host.settings.changeNotices = devhost::Delivery::AtOnce;
    Loaded(h);
    return doc;
  }
  std::vector<devhost::Words> Written(const std::string& map) {
    std::vector<devhost::Words> tables;
    for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
      if (c.name == map) tables.push_back(c.sent.Words());
    return tables;
  }
  std::vector<std::vector<std::string>> TextsSet(int32_t code, const std::string& map) {
    std::vector<std::vector<std::string>> lists;
    for (const auto& c : host.CallsOf(code))
      if (c.name == map) lists.push_back(c.sent.Names());
    return lists;
  }
};

TEST_F(TwinTest, RunCopiesEveryFirstMembersDataTitlesAndHelpTextsToItsTwin) {
  Write(TurDocument{});
  Run();
  for (int pair = 0; pair < 3; ++pair) {
    EXPECT_EQ(Written(TwinName(pair, 1)), std::vector<devhost::Words>{MapOf(uint16_t(pair))}) << pair;
    EXPECT_TRUE(Written(TwinName(pair, 0)).empty()) << pair;
    EXPECT_EQ(TextsSet(fw::ACT_SET_TITLE_TEXTS, TwinName(pair, 1)),
              (std::vector<std::vector<std::string>>{{"A", "", "B"}}));
    EXPECT_EQ(TextsSet(fw::ACT_SET_HELP_TEXTS, TwinName(pair, 1)),
              (std::vector<std::vector<std::string>>{{"Help " + std::to_string(pair)}}));
  }
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
}

TEST_F(TwinTest, TheNoticesOfRunsCopiesCopyNothingBack) {
  Write(TurDocument{});
  host.settings.changeNotices = devhost::Delivery::AtOnce;
  Run();
  for (int pair = 0; pair < 3; ++pair) {
    EXPECT_EQ(HostVerbs(TwinName(pair, 1)), (std::vector<std::string>{"VALDATTUR", "TITDATTUR", "HLPDATTUR"}));
    EXPECT_EQ(Written(TwinName(pair, 1)).size(), 1u);
    EXPECT_TRUE(Written(TwinName(pair, 0)).empty());
    EXPECT_TRUE(TextsSet(fw::ACT_SET_TITLE_TEXTS, TwinName(pair, 0)).empty());
    EXPECT_TRUE(TextsSet(fw::ACT_SET_HELP_TEXTS, TwinName(pair, 0)).empty());
  }
}

struct DataCase {
  const char* what;
  int member;  // the member that changed
  uint32_t handle;
  int32_t link;
  int32_t changeCount;
  devhost::Words map;
  bool copied, transmitted;
};

class TwinDataTest : public TwinTest, public ::testing::WithParamInterface<DataCase> {};

TEST_P(TwinDataTest, CopiesAValidMapOntoItsTwinOnce) {
  const DataCase& c = GetParam();
  TurDocument d;
  d.link = c.link;
  devhost::Document& doc = LoadTwins(d, c.handle);
  doc.At(TwinName(1, c.member)).value = c.map;
  doc.At(TwinName(1, c.member)).changeCount = c.changeCount;
  DatVerb("VALDAT", c.handle, TwinName(1, c.member));
  const std::string twin = TwinName(1, 1 - c.member);
  EXPECT_EQ(Written(twin), c.copied ? std::vector<devhost::Words>{c.map} : std::vector<devhost::Words>{});
  // The echo of the copy wrote nothing back.
  EXPECT_TRUE(Written(TwinName(1, c.member)).empty());
  std::vector<int32_t> sent;
  for (const auto& t : host.CallsOf(fw::ACT_TRANSMIT)) {
    EXPECT_EQ(t.name, twin);
    sent.push_back(t.sent.Int());
  }
  EXPECT_EQ(sent, c.transmitted ? std::vector<int32_t>{-1} : std::vector<int32_t>{});
  // The next change is copied again: the echo cleared the guard.
  doc.At(TwinName(1, c.member)).value = MapOf(77);
  doc.At(TwinName(1, c.member)).changeCount = 1;
  DatVerb("VALDAT", c.handle, TwinName(1, c.member));
  EXPECT_EQ(Written(twin).back(), MapOf(77));
}

const DataCase kDataCases[] = {
    {"a second members change on a live machine", 1, kLive, 1, 1, MapOf(9), true, true},
    {"a second members change without a link", 1, kLive, -1, 1, MapOf(9), true, false},
    {"a second members change in a document", 1, kOffline, 1, 1, MapOf(9), true, false},
    {"a first members change", 0, kLive, 1, 1, MapOf(9), true, false},
    {"a change count of 0", 1, kLive, 1, 0, MapOf(9), false, false},
    {"a table that is no map", 1, kLive, 1, 1, {34, 3, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2, 100, 200, 300, 5}, false,
     false},
    {"a map of 17 bytes or less", 1, kLive, 1, 1, {16, 1, 1, 0, 0, 0, 0, 0}, false, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, TwinDataTest, ::testing::ValuesIn(kDataCases), CaseName);

TEST_F(TwinTest, ANameThatIsNoTwinMemberCopiesNothing) {
  devhost::Document& doc = LoadTwins();
  doc.At(MapName(0, 0)).changeCount = 1;
  for (const char* verb : {"VALDAT", "TITDAT", "HLPDAT", "STADAT"}) DatVerb(verb, kLive, MapName(0, 0));
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_SET_TITLE_TEXTS).empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_SET_HELP_TEXTS).empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_SET_DATA_STATUS).empty());
}

struct TextCase {
  const char* what;
  const char* verb;
  int32_t getCode, setCode;
};

class TwinTextTest : public TwinTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TwinTextTest, CopiesTheListOntoTheTwinAndItsEchoDoesNothing) {
  const TextCase& c = GetParam();
  LoadTwins();
  DatVerb(c.verb, kLive, TwinName(0, 0));
  const auto reads = host.CallsOf(c.getCode);
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_TRUE(reads[0].sent.HoldsInt());
  EXPECT_EQ(reads[0].sent.Int(), 0);
  const auto sets = host.CallsOf(c.setCode);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].name, TwinName(0, 1));
  const std::vector<std::string> expected =
      c.setCode == fw::ACT_SET_TITLE_TEXTS ? std::vector<std::string>{"A", "", "B"} : std::vector<std::string>{"Help 0"};
  EXPECT_EQ(sets[0].sent.Names(), expected);
  // The host's notice of that write came at once and copied nothing back.
  EXPECT_EQ(HostVerbs(TwinName(0, 1)), std::vector<std::string>{std::string(c.verb) + "TUR"});
  EXPECT_EQ(host.CallsOf(c.setCode).size(), 1u);
  // A failed read writes nothing.
  host.Inject(Failing(c.getCode, TwinName(0, 1)));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  DatVerb(c.verb, kLive, TwinName(0, 1));
  EXPECT_EQ(host.CallsOf(c.setCode).size(), 1u);
}

const TextCase kTextCases[] = {
    {"titles", "TITDAT", fw::ACT_GET_TITLE_TEXTS, fw::ACT_SET_TITLE_TEXTS},
    {"help texts", "HLPDAT", fw::ACT_GET_HELP_TEXTS, fw::ACT_SET_HELP_TEXTS},
};
INSTANTIATE_TEST_SUITE_P(Cases, TwinTextTest, ::testing::ValuesIn(kTextCases), CaseName);

TEST_F(TwinTest, TheTitleListIsSentAsItsTextsEndToEnd) {
  LoadTwins();
  DatVerb("TITDAT", kLive, TwinName(0, 0));
  const auto sets = host.CallsOf(fw::ACT_SET_TITLE_TEXTS);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].sent.kind, 5);
  EXPECT_EQ(sets[0].sent.bytes, (std::vector<uint8_t>{'A', 0, 0, 'B', 0}));
}

TEST_F(TwinTest, AFirstMembersStatusIsCopiedAndASecondMembersIsNot) {
  devhost::Document& doc = LoadTwins();
  doc.At(TwinName(2, 0)).status = 3;
  doc.At(TwinName(2, 1)).status = 5;
  DatVerb("STADAT", kLive, TwinName(2, 1));
  EXPECT_TRUE(host.CallsOf(fw::ACT_SET_DATA_STATUS).empty());
  DatVerb("STADAT", kLive, TwinName(2, 0));
  const auto sets = host.CallsOf(fw::ACT_SET_DATA_STATUS);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].name, TwinName(2, 1));
  EXPECT_EQ(sets[0].sent.Int(), 3);
  // The host's notice of that write reached the second member, which copies nothing.
  EXPECT_EQ(HostVerbs(TwinName(2, 1)), std::vector<std::string>{"STADATTUR"});
}

}  // namespace
}  // namespace turtest
