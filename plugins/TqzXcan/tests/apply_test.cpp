// What a check applies: the bus variables the reception frames use enabled with their init
// variables, the machine's requests at its connection and the release at its disconnection; and
// the init values kept equal to the init variables.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "xcan_fixture.h"

namespace xcantest {
namespace {

using Ints = std::vector<int32_t>;

// A reception frame filling the bus variable of `id`, and one that is faulty besides.
devhost::Words ReceivingTable(int32_t id, uint16_t period = 0) {
  return BuildFrameTable({{period, 0x200, 0, {SlotOf(id)}}}, 0, 0x2000);
}

TEST_F(XcanTest, OnlyTheVariableAReceptionFrameUsesIsEnabledWithItsInitVariable) {
  XcanDocument draft;
  draft.frames = ReceivingTable(0x00021311);
  Write(draft);
  Run();
  EXPECT_EQ(Enabled("XCAN_1F"), Ints{1});
  EXPECT_EQ(Enabled("XCAN_INIT_1F"), Ints{1});
  for (const char* name : {"XCAN_0A", "XCAN_INIT_0A", "XCAN_0", "XCAN_INIT_0"}) EXPECT_EQ(Enabled(name), Ints{0});
  // After a check with errors none is used.
  host.ClearLog();
  ChangeTable("VAL", kFrames, ReceivingTable(0x00021311, 5));
  for (const char* name : {"XCAN_0A", "XCAN_INIT_0A", "XCAN_1F", "XCAN_INIT_1F", "XCAN_0", "XCAN_INIT_0"})
    EXPECT_EQ(Enabled(name), Ints{0}) << name;
}

TEST_F(XcanTest, AConnectionBeforeAGoodCheckWaitsForTheNextGoodOne) {
  XcanDocument draft;
  draft.frames = ReceivingTable(0x00021311, 5);
  devhost::Document& doc = Loaded(draft);
  Verb("CON", kLive, "");
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
  // Two used variables; the host already watches one of them.
  doc.At("XCAN_0A").watchA = 1;
  ChangeTable("VAL", kFrames,
              BuildFrameTable({{0, 0x200, 0, {SlotOf(0x00021311), SlotOf(0x00021310, 0x0302)}}}, 0, 0x2000));
  EXPECT_EQ(TransmittedNames(3), std::vector<std::string>{"XCAN_1F"});
  // The requests went out: the next good check asks for nothing.
  host.ClearLog();
  ChangeTable("VAL", kFrames, ReceivingTable(0x00021312));
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
}

TEST_F(XcanTest, AConnectionAfterAGoodCheckRequestsTheUsedVariablesAtOnce) {
  XcanDocument draft;
  draft.frames = ReceivingTable(0x00021310);
  Loaded(draft);
  Verb("CON", kLive, "");
  EXPECT_EQ(TransmittedNames(3), std::vector<std::string>{"XCAN_0A"});
  EXPECT_EQ(SentInts(fw::ACT_TRANSMIT, "XCAN_0A"), Ints{3});
}

TEST_F(XcanTest, AWatchFlagThatCannotBeReadCountsAsSet) {
  XcanDocument draft;
  draft.frames = ReceivingTable(0x00021310);
  Loaded(draft);
  host.Inject(Failing(fw::ACT_DATA_WATCH_B, "XCAN_0A"));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Verb("CON", kLive, "");
  EXPECT_TRUE(TransmittedNames(3).empty());
}

TEST_F(XcanTest, AnOfflineHandleRequestsAndReleasesNothing) {
  XcanDocument draft;
  draft.frames = ReceivingTable(0x00021310);
  devhost::Document& doc = Loaded(draft, kOffline);
  doc.At(kInitValues).watchA = doc.At(kInitValues).watchB = 1;
  Verb("CON", kOffline, "");
  Verb("DEC", kOffline, "");
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
}

struct ReleaseCase {
  int32_t watchA;
  int32_t watchB;
  bool released;
};

class ReleaseTest : public XcanTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTest, ADisconnectionReleasesTheInitValuesWhileTheHostWatchesThem) {
  devhost::Document& doc = Loaded({});
  doc.At(kInitValues).watchA = GetParam().watchA;
  doc.At(kInitValues).watchB = GetParam().watchB;
  Verb("DEC", kLive, "");
  EXPECT_EQ(SentInts(fw::ACT_TRANSMIT, kInitValues), GetParam().released ? Ints{1} : Ints{});
  EXPECT_EQ(host.CallsOf(fw::ACT_TRANSMIT).size(), GetParam().released ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(WatchFlags, ReleaseTest,
                         ::testing::Values(ReleaseCase{1, 1, true}, ReleaseCase{2, -1, true},
                                           ReleaseCase{1, 0, false}, ReleaseCase{0, 1, false},
                                           ReleaseCase{0, 0, false}));

TEST_F(XcanTest, ADisconnectionOfAClosedSettingReleasesNothing) {
  devhost::Document& doc = Loaded({});
  doc.At(kInitValues).watchA = doc.At(kInitValues).watchB = 1;
  Close();
  Verb("DEC", kLive, "");
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
}

TEST_F(XcanTest, AnInitValueThatDiffersIsWrittenIntoItsInitVariable) {
  XcanDocument draft;
  draft.initValues = devhost::Words{8, 7, 0x4321, 0};
  Write(draft);
  Run();
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, "XCAN_INIT_1F"), Ints{0x4321});
  EXPECT_TRUE(SentInts(fw::ACT_WRITE_DATA, "XCAN_INIT_0A").empty());
  EXPECT_TRUE(WrittenTables(kInitValues).empty());
  // The host's next change of the table is followed the same way, once per changed word.
  host.ClearLog();
  ChangeTable("VER", kInitValues, {8, 9, 0x4321, 0});
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, "XCAN_INIT_0A"), Ints{9});
  EXPECT_EQ(host.CallsOf(fw::ACT_WRITE_DATA).size(), 1u);
}

TEST_F(XcanTest, AVerWithoutAChangeReadsNothing) {
  devhost::Document& doc = Loaded({});
  doc.At(kInitValues).value = devhost::Words{8, 1, 2, 3};
  doc.At(kInitValues).changeCount = 0;
  Verb("VER", kLive, kInitValues);
  EXPECT_TRUE(host.CallsOf(fw::ACT_READ_DATA).empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
}

TEST_F(XcanTest, InitValuesTheHostDoesNotCheckAreNotFollowed) {
  XcanDocument draft;
  draft.initFlags = devhost::kFlagsPlain;
  draft.initValues = devhost::Words{10, 1, 2, 3, 4};
  Write(draft);
  Run();
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
}

struct ReplacedCase {
  uint32_t handle;
  int32_t link;
  Ints marks;
  bool transmitted;
};

class ReplacedInitValuesTest : public XcanTest, public ::testing::WithParamInterface<ReplacedCase> {};

TEST_P(ReplacedInitValuesTest, ATableThatDoesNotFitIsReplacedByTheInitVariablesValues) {
  const ReplacedCase& c = GetParam();
  host.settings.changeNotices = devhost::Delivery::Queued;
  XcanDocument draft;
  draft.initValues = devhost::Words{10, 1, 2, 3, 4};
  devhost::Document& doc = Write(draft, c.handle);
  doc.link = c.link;
  Run(c.handle);
  const devhost::Words shadow{8, 7, 0x1234, 0};
  EXPECT_EQ(WrittenTables(kInitValues), std::vector<devhost::Words>{shadow});
  EXPECT_EQ(std::get<devhost::Words>(doc.At(kInitValues).value), shadow);
  EXPECT_EQ(MarksSent(kInitValues), c.marks);
  EXPECT_EQ(TransmittedNames(-1), c.transmitted ? std::vector<std::string>{kInitValues} : std::vector<std::string>{});
  // The notice of that write came and was skipped: nothing read, nothing written again.
  EXPECT_EQ(host.CallsOf(fw::ACT_WRITE_DATA).size(), 1u);
  EXPECT_TRUE(host.CallsOf(fw::ACT_CHANGE_COUNT).empty());
  bool noticed = false;
  for (const auto& e : host.Exports()) noticed |= e.name == "VERSETXCA";
  EXPECT_TRUE(noticed);
  // The next one is followed again.
  ChangeTable("VER", kInitValues, {8, 7, 0x1234, 5}, c.handle);
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, "XCAN_INIT_0"), Ints{5});
}

INSTANTIATE_TEST_SUITE_P(Handles, ReplacedInitValuesTest,
                         ::testing::Values(ReplacedCase{kOffline, -1, {1}, false}, ReplacedCase{kLive, 1, {}, true},
                                           ReplacedCase{kLive, -1, {}, false}));

TEST_F(XcanTest, TheEchoAwaitedOfAReplacementOutlivesTheEndOfAnEdit) {
  XcanDocument draft;
  draft.initValues = devhost::Words{10, 1, 2, 3, 4};
  Write(draft, kOffline);
  Run(kOffline);  // the host sends no notice of the write yet
  CancelNextEditor();
  Begin("ACT_XCAN", kOffline);
  ASSERT_EQ(EndKeys(), std::vector<std::string>{"ACT_XCAN"});
  host.ClearLog();
  ChangeTable("VER", kInitValues, {8, 7, 0x1234, 5}, kOffline);
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  ChangeTable("VER", kInitValues, {8, 7, 0x1234, 5}, kOffline);
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, "XCAN_INIT_0"), Ints{5});
}

TEST_F(XcanTest, AFailedReplacementLeavesTheNextNoticeToBeFollowed) {
  XcanDocument draft;
  draft.initValues = devhost::Words{10, 1, 2, 3, 4};
  Write(draft, kOffline);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kInitValues, true));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Run(kOffline);
  EXPECT_TRUE(MarksSent(kInitValues).empty());
  ChangeTable("VER", kInitValues, {8, 7, 0x1234, 9}, kOffline);
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, "XCAN_INIT_0"), Ints{9});
}

}  // namespace
}  // namespace xcantest
