// The notices: an entry table's VAL and its echo, the parameter variables written back into
// their table, the status mirrored onto them, and the live variables asked of a connected
// machine.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "vit_fixture.h"

namespace vittest {
namespace {

using NoticeTest = VitTest;

// The entry table of the default draft with word `word` set to `value`.
devhost::Words TableWith(std::size_t word, uint16_t value, const EntryDraft& draft = EntryDraft()) {
  devhost::Words w = draft.TableWords();
  w[word] = value;
  return w;
}

TEST_F(NoticeTest, AParameterBringingTheTablesValueWritesNothing) {
  Load(VitDocument());
  ChangeInt(Acm(0), 15, "ACMSETVIT");
  EXPECT_TRUE(TablesWritten(Table(0)).empty());
  EXPECT_TRUE(Transmitted().empty());
}

struct ParameterCase {
  const char* verb;
  std::string (*name)(int);
  std::size_t word;
};

TEST_F(NoticeTest, EachParameterWritesItsWordAndTransmitsOnALiveHandleOnly) {
  const ParameterCase cases[] = {{"ACMSETVIT", Acm, 15}, {"DCMSETVIT", Dcm, 14}, {"TVDSETVIT", Tvd, 16},
                                 {"TMDSETVIT", Tmd, 17}, {"TVFSETVIT", Tvf, 18}};
  for (const ParameterCase& c : cases) {
    for (uint32_t h : {kLive, kOffline}) {
      SCOPED_TRACE(std::string(c.verb) + " on " + std::to_string(h));
      Load(VitDocument(), h);
      ChangeInt(c.name(1), 0x12345, c.verb, h);  // the low 16 bits go into the table
      EXPECT_EQ(TablesWritten(Table(1)), std::vector<devhost::Words>{TableWith(c.word, 0x2345)});
      EXPECT_EQ(Transmitted(), h == kLive ? Names{Table(1)} : Names{});
      // Neither an end of action nor a check follow.
      EXPECT_TRUE(EndKeys().empty());
      EXPECT_TRUE(MarksSent(Table(1)).empty());
      Call("CLSSETVIT", kRunKey, h);
    }
  }
}

TEST_F(NoticeTest, ALiveHandleWithoutAMachineLinkOnlyWrites) {
  devhost::Document& doc = Load(VitDocument());
  doc.link = -1;
  ChangeInt(Acm(0), 99, "ACMSETVIT");
  EXPECT_EQ(TablesWritten(Table(0)).size(), 1u);
  EXPECT_TRUE(Transmitted().empty());
}

TEST_F(NoticeTest, TheEchoOfTheWriteIsSkippedButAnotherEntrysNoticeIsChecked) {
  VitDocument d;
  Load(d);
  ChangeInt(Acm(0), 99, "ACMSETVIT");
  host.ClearLog();
  // Entry 1 changes before the echo comes: it is checked.
  d.entries[1].inputs[0] = kUnknownId;
  ChangeTable(1, d.entries[1].TableWords());
  EXPECT_EQ(MarksSent(Table(1)), std::vector<int32_t>{1});
  host.ClearLog();
  // The echo: nothing read, nothing checked.
  Call("VALSETVIT", Table(0));
  EXPECT_TRUE(host.Calls().empty());
  // The next notice of the table is a change again.
  ChangeTable(0, TableWith(15, 7));
  EXPECT_EQ(MarksSent(Table(0)), std::vector<int32_t>{0});
  EXPECT_EQ(IntsWritten(Acm(0)), std::vector<int32_t>{7});
}

TEST_F(NoticeTest, AFailedWriteWaitsForNoEcho) {
  Load(VitDocument());
  host.Inject(devhost::Failing(fw::ACT_WRITE_DATA, Table(0), true));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  ChangeInt(Acm(0), 99, "ACMSETVIT");
  EXPECT_TRUE(Transmitted().empty());
  host.ClearLog();
  ChangeTable(0, TableWith(15, 99));
  EXPECT_EQ(MarksSent(Table(0)), std::vector<int32_t>{0});
}

TEST_F(NoticeTest, ParameterNoticesNeedACheckedEntry) {
  VitDocument d;
  d.entries[0].tableFlags = devhost::kFlagsPlain;  // never checked: state -2
  auto w = d.entries[1].TableWords();
  w[1] = 0;  // state -1
  Write(d).At(Table(1)).value = w;
  Loaded();
  ChangeInt(Acm(0), 99, "ACMSETVIT");
  ChangeInt(Acm(1), 99, "ACMSETVIT");
  Call("ACMSETVIT", Dcm(0));  // not an ACM variable
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

TEST_F(NoticeTest, AnEntryWhoseTableIsNoLonger19WordsIsNeitherMirroredNorAppliedNorEdited) {
  VitDocument d;
  devhost::Document& doc = Load(d);
  // The host stops marking the table and it grows: the check skips it, its state stays 1.
  doc.At(Table(0)).flags = devhost::kFlagsPlain;
  devhost::Words w = d.entries[0].TableWords();
  w.push_back(0);
  w[0] = 40;
  ChangeTable(0, w);
  std::vector<int32_t> ids;
  for (const InputSet& s : MapInputsSent()) ids.push_back(s.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{-1, -1, -1, -1}));
  host.ClearLog();
  ChangeInt(Acm(0), 99, "ACMSETVIT");
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  ExpectBox(Boxed(TableLabel(0) + "\n" + kFormatUnknown));
  BeginScale(MinMap(0));
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
}

TEST_F(NoticeTest, ChangeNoticesThatChangeNothingAreIgnored) {
  devhost::Document& doc = Load(VitDocument());
  doc.At(Table(0)).changeCount = 0;
  Call("VALSETVIT", Table(0));
  Call("VALSETVIT", "NOT_AN_ENTRY");
  Call("VALSETVIT", Acm(0));
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
}

TEST_F(NoticeTest, TheStatusOfAnEntryTableGoesToItsFiveParameters) {
  devhost::Document& doc = Load(VitDocument());
  doc.At(Table(1)).status = 3;
  Call("STASETVIT", Table(1));
  Names order;
  for (const auto& c : host.CallsOf(fw::ACT_SET_DATA_STATUS)) {
    order.push_back(c.name);
    EXPECT_EQ(c.sent.Int(), 3);
  }
  EXPECT_EQ(order, (Names{Acm(1), Dcm(1), Tvd(1), Tmd(1), Tvf(1)}));
  host.ClearLog();
  host.Inject(devhost::Failing(fw::ACT_GET_DATA_STATUS, Table(1)));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Call("STASETVIT", Table(1));
  Call("STASETVIT", Acm(1));  // not an entry table
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_STATUS), 0u);
}

// ---- Live variables ----

TEST_F(NoticeTest, ConnectingAsksForBThenAOfEachSpeedEntry) {
  VitDocument d;
  d.entries.resize(3);
  d.entries[1].speedInput = false;
  devhost::Document& doc = Load(d);
  doc.At(LiveA(2)).watchB = 1;  // already watched
  Call("CONSETVIT", "");
  EXPECT_EQ(Requested(), (Names{LiveB(0), LiveA(0), LiveB(2)}));
}

TEST_F(NoticeTest, ConnectingAnOfflineHandleAsksNothing) {
  Load(VitDocument(), kOffline);
  Call("CONSETVIT", "", kOffline);
  EXPECT_TRUE(Requested().empty());
  EXPECT_EQ(CallCount(fw::ACT_DATA_WATCH_A), 0u);
}

class PendingRequestTest : public NoticeTest, public ::testing::WithParamInterface<int32_t> {};

// An entry in state -2, -1 or 0 holds the requests back until a check leaves every entry right.
TEST_P(PendingRequestTest, TheFirstCheckThatLeavesEveryEntryRightAsks) {
  VitDocument d;
  devhost::Words faulty = d.entries[1].TableWords();
  if (GetParam() == -2) d.entries[1].tableFlags = devhost::kFlagsPlain;
  if (GetParam() == -1) faulty[4] = 0;
  if (GetParam() == 0) faulty[6] = Low(kUnknownId), faulty[7] = High(kUnknownId);
  devhost::Document& doc = Write(d);
  doc.At(Table(1)).value = faulty;
  Loaded();
  Call("CONSETVIT", "");
  EXPECT_TRUE(Requested().empty());
  // A check of the right entry leaves the other as it is: nothing yet.
  ChangeTable(0, d.entries[0].TableWords());
  EXPECT_TRUE(Requested().empty());
  doc.At(Table(1)).flags = devhost::kFlagsMarked;
  ChangeTable(1, d.entries[1].TableWords());
  EXPECT_EQ(Requested(), (Names{LiveB(0), LiveA(0), LiveB(1), LiveA(1)}));
  // Asked once: later checks ask nothing more.
  host.ClearLog();
  ChangeTable(0, d.entries[0].TableWords());
  EXPECT_TRUE(Requested().empty());
}

INSTANTIATE_TEST_SUITE_P(States, PendingRequestTest, ::testing::Values(-2, -1, 0));

TEST_F(NoticeTest, AnUnusableSensorTableHoldsTheRequestsUntilItsNotice) {
  VitDocument d;
  d.sensorsFlags = devhost::kFlagsPresent;
  devhost::Document& doc = Load(d);
  Call("CONSETVIT", "");
  EXPECT_TRUE(Requested().empty());
  doc.At(kSensors).flags = devhost::kFlagsMarked;
  doc.At(kSensors).changeCount = 4;
  Call("SENSETVIT", kSensors);
  EXPECT_EQ(Requested(), (Names{LiveB(0), LiveA(0), LiveB(1), LiveA(1)}));
}

}  // namespace
}  // namespace vittest
