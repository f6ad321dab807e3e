// The check of a handle without a machine, once a table has been accepted: no frame rows; a
// table it cannot understand is replaced by the empty one.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "xcan_fixture.h"

namespace xcantest {
namespace {

using Rows = std::vector<std::string>;

const Rows kCanceledRows{"Auxiliary X-CAN bus original configuration have been canceled due to some some "
                         "irrecoverable configuration errors",
                         "The machine or other devices connected on the auxiliary CAN bus could not work as desired",
                         ""};
const Rows kModifiedRows{"Auxiliary X-CAN bus original configuration have been modified due to some some "
                         "configuration errors",
                         "The machine or other devices connected on the auxiliary CAN bus could not work as desired",
                         ""};

devhost::Words EmissionTable(uint16_t period, uint16_t maskType = 0) {
  return BuildFrameTable({{period, 0x123, kEmission, {SlotOf(kSentVariableId)}}}, maskType, 0x2000);
}

devhost::Words ReceptionTable() { return BuildFrameTable({{0, 0x200, 0, {SlotOf(0x00021311)}}}, 0, 0x2000); }

class OfflineTest : public XcanTest {
 protected:
  devhost::Document& Accepted() {
    XcanDocument draft;
    draft.frames = ReceptionTable();
    return Loaded(draft, kOffline);
  }
};

TEST_F(OfflineTest, ATableOfUnknownLayoutIsReplacedByTheEmptyOneAndItsEchoIgnored) {
  host.settings.changeNotices = devhost::Delivery::Queued;
  devhost::Document& doc = Accepted();
  devhost::Words wrongMasks = ReceptionTable();
  wrongMasks[4] = 0;  // no mask for the reception frame
  ChangeTable("VAL", kFrames, wrongMasks, kOffline);
  EXPECT_EQ(WrittenTables(kFrames), (std::vector<devhost::Words>{{10, 0, 0, 0, 0}}));
  EXPECT_EQ(std::get<devhost::Words>(doc.At(kFrames).value), (devhost::Words{10, 0, 0, 0, 0}));
  EXPECT_EQ(ReportRows(), kCanceledRows);
  EXPECT_TRUE(ReportShown());
  // The echo of the write read nothing; the configuration is good again.
  EXPECT_EQ(host.CallsOf(fw::ACT_CHANGE_COUNT).size(), 1u);
  EXPECT_EQ(MarksSent(kFrames), std::vector<int32_t>{0});
  EXPECT_EQ(Enabled("XCAN_1F"), std::vector<int32_t>{0});
  EXPECT_FALSE(Save(kOffline));
}

TEST_F(OfflineTest, TheEmptyTableKeepsTheRecordsMaskType) {
  XcanDocument draft;
  draft.maskType = 0x2000;
  draft.frames = EmissionTable(100, 0x2000);
  Loaded(draft, kOffline);
  ChangeTable("VAL", kFrames, EmissionTable(100, 0), kOffline);
  EXPECT_EQ(WrittenTables(kFrames), (std::vector<devhost::Words>{{10, 0, 0x2000, 0, 0}}));
}

TEST_F(OfflineTest, ATableWithErrorsIsReportedAsModifiedWithoutFrameRows) {
  Accepted();
  ChangeTable("VAL", kFrames, EmissionTable(5), kOffline);
  EXPECT_EQ(ReportRows(), kModifiedRows);
  EXPECT_TRUE(WrittenTables(kFrames).empty());
  EXPECT_EQ(MarksSent(kFrames), std::vector<int32_t>{1});
  EXPECT_TRUE(Save(kOffline));
  // Put right, the text goes.
  ChangeTable("VAL", kFrames, EmissionTable(100), kOffline);
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save(kOffline));
}

TEST_F(OfflineTest, ANoticeWithoutAChangeOfAGoodConfigurationDoesNothing) {
  devhost::Document& doc = Accepted();
  doc.At(kFrames).value = EmissionTable(5);
  doc.At(kFrames).changeCount = 0;
  Verb("VAL", kOffline, kFrames);
  EXPECT_EQ(host.CodeSequence(), std::vector<int32_t>{fw::ACT_CHANGE_COUNT});
  EXPECT_FALSE(Save(kOffline));
}

TEST_F(OfflineTest, UntilATableIsAcceptedEveryCheckIsTheFullOne) {
  XcanDocument draft;
  draft.frames = EmissionTable(100, 0x2000);
  Loaded(draft, kOffline);
  ChangeTable("VAL", kFrames, EmissionTable(5), kOffline);
  EXPECT_EQ(ReportRows(), (Rows{"Frame 1", "Transmision period not correct", ""}));
  EXPECT_TRUE(WrittenTables(kFrames).empty());
}

TEST_F(OfflineTest, AChangeCheckedAtTheEndOfAnEditIsCheckedInFull) {
  host.settings.endActions = devhost::Delivery::Held;
  Accepted();
  CancelNextEditor();
  Begin("ACT_XCAN", kOffline);
  ChangeTable("VAL", kFrames, EmissionTable(5), kOffline);
  host.ReleaseHeld();
  EXPECT_EQ(ReportRows(), (Rows{"Frame 1", "Transmision period not correct", ""}));
}

TEST_F(OfflineTest, AFailedCancellationShowsItsErrorAndTheNextNoticeIsFollowed) {
  devhost::Document& doc = Accepted();
  host.Inject(Failing(fw::ACT_WRITE_DATA, kFrames, true));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  ChangeTable("VAL", kFrames, {6, 9, 0}, kOffline);
  EXPECT_EQ(ReportRows(), kCanceledRows);
  EXPECT_EQ(std::get<devhost::Words>(doc.At(kFrames).value), (devhost::Words{6, 9, 0}));
  host.ClearLog();
  ChangeTable("VAL", kFrames, EmissionTable(100), kOffline);
  EXPECT_FALSE(ReportShown());
}

}  // namespace
}  // namespace xcantest
