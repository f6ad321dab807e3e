// The edit action from DEB to its end: the refusals, what OK writes and transmits by handle, the
// FEM and ERR of the transmission, a table changed while the editor is open, busy requests and
// the RST.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "mds_fixture.h"

namespace mdstest {
namespace {

class EditFlowTest : public MdsTest {
 protected:
  // Group 2's maximum raised by one with the spin, then OK.
  void EditGroup2(uint32_t h) {
    Load(MdsDocument(), h);
    OnEditor({step::SelectTab(kTabs, 1), step::Spin(kMaxSpin, step::SpinDirection::Up), step::PressOK()});
    Deb(h);
  }
  static devhost::Words Group2Raised() {
    MdsDocument d;
    d.groups[1].max = 4;
    return d.TableWords();
  }
};

TEST_F(EditFlowTest, OkOnALiveHandleWritesTransmitsAndEndsAtTheFem) {
  EditGroup2(kLive);
  EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{Group2Raised()});
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kTable});
  EXPECT_TRUE(EndKeys().empty());
  Call("FEMSETMDS", kDescription);  // not the table: nothing
  EXPECT_TRUE(EndKeys().empty());
  Call("FEMSETMDS", kTable);
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditFlowTest, OkOnALiveHandleWithoutLinkEndsAtOnce) {
  Write(MdsDocument()).link = -1;
  Loaded();
  OnEditor({step::SelectTab(kTabs, 1), step::Spin(kMaxSpin, step::SpinDirection::Up), step::PressOK()});
  Deb();
  EXPECT_EQ(TablesWritten().size(), 1u);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditFlowTest, OkOnAnOfflineHandleWritesAndEndsWithoutTransmission) {
  EditGroup2(kOffline);
  EXPECT_EQ(TablesWritten(), std::vector<devhost::Words>{Group2Raised()});
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditFlowTest, OkWithoutChangeWritesNothingAndEndsAtOnce) {
  Load(MdsDocument());
  OnEditor({step::PressOK()});
  Deb();
  EXPECT_TRUE(TablesWritten().empty());
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditFlowTest, CancelWritesNothingAndEnds) {
  Load(MdsDocument());
  OnEditor({step::Spin(kMaxSpin, step::SpinDirection::Up), step::PressCancel()});
  Deb();
  EXPECT_TRUE(TablesWritten().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditFlowTest, AFailedWriteEndsTheActionOnce) {
  Load(MdsDocument());
  host.Inject(devhost::Failing(fw::ACT_WRITE_DATA, kTable, true, 3));
  ExpectBox(Boxed(kActionError));
  OnEditor({step::Spin(kMaxSpin, step::SpinDirection::Up), step::PressOK()});
  Deb();
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditFlowTest, ATransmissionErrorShowsItsBoxAndEnds) {
  EditGroup2(kLive);
  devhost::Datum& t = host.Doc(kLive).At(kTable);
  t.errorCode = 5;
  t.errorText = "Timeout";
  ExpectBox(Boxed("Final transmission error\nTimeout\nAction aborted"));
  Call("ERRSETMDS", kTable);
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditFlowTest, AnErrorCodeOfZeroKeepsTheActionOpen) {
  EditGroup2(kLive);
  host.Doc(kLive).At(kTable).errorCode = 0;
  Call("ERRSETMDS", kTable);
  EXPECT_TRUE(EndKeys().empty());
  Call("FEMSETMDS", kTable);
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

// A table changed while the editor is open is checked once, at the RST of the action.
TEST_F(EditFlowTest, AChangeDuringTheEditorIsCheckedAtTheRstOnly) {
  Load(MdsDocument());
  MdsDocument faulty;
  faulty.groups[0].id = kUnknownId;
  OnEditor({step::Host([&] { ChangeTable(faulty.TableWords()); }), step::Host([&] {
              EXPECT_TRUE(Descriptions().empty());
              EXPECT_FALSE(ReportShown());
            }),
            step::PressCancel()});
  Deb();
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
  EXPECT_EQ(Descriptions().size(), 1u);  // the RST's check, once
  EXPECT_EQ(ReportRows(), (Rows{GroupHeading(1), kVariableUnknown, ""}));
  Rst();  // a second RST of the same key finds no action
  EXPECT_EQ(Descriptions().size(), 1u);
}

TEST_F(EditFlowTest, DebAfterAFailedRunShowsTheMajorError) {
  MdsDocument draft;
  draft.descriptor = {8, kTableId};
  Write(draft);
  ExpectBox(Boxed(kMajorError));
  Run();
  host.ClearLog();
  ExpectBox(Boxed(kMajorError));
  Deb();
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditFlowTest, DebOfANotReceivedSettingIsRefused) {
  MdsDocument draft;
  draft.tableFlags = devhost::kFlagsPlain;
  Load(draft);
  ExpectBox(Boxed(kNotReceived));
  Deb();
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
  EXPECT_TRUE(plat::ui::test::Journal::Instance().Of("dialog-open").empty());
}

TEST_F(EditFlowTest, DebWhileAnotherActionRunsIsEndedWithItsOwnKey) {
  EditGroup2(kLive);  // waits for its FEM
  ExpectBox(Boxed(kAnotherAction));
  Deb(kLive, "ACT_OTHER");
  EXPECT_EQ(EndKeys(), Keys{"ACT_OTHER"});
  // The running action goes on.
  Call("FEMSETMDS", kTable);
  EXPECT_EQ(EndKeys(), (Keys{"ACT_OTHER", kSetKey}));
}

TEST_F(EditFlowTest, ABusyRequestWithTheRunningKeyGetsNoEnd) {
  Load(MdsDocument());
  ExpectBox(Boxed(kAnotherAction));
  OnEditor({step::Host([&] { Deb(); }), step::PressCancel()});
  Deb();
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(EditFlowTest, AnRstClosesTheOpenEditorWithoutWriting) {
  Load(MdsDocument());
  OnEditor({step::Spin(kMaxSpin, step::SpinDirection::Up), step::Host([&] { Rst(); })});
  Deb();
  EXPECT_TRUE(TablesWritten().empty());
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
  // A new action opens.
  OnEditor({step::PressCancel()});
  Deb(kLive, "ACT_AGAIN");
  EXPECT_EQ(EndKeys(), (Keys{kSetKey, "ACT_AGAIN"}));
}

// The editor's OK keeps the table the editor wrote: its own change notice checks it.
TEST_F(EditFlowTest, TheWrittenTableIsCheckedAtItsChangeNotice) {
  host.settings.changeNotices = devhost::Delivery::Queued;
  Load(MdsDocument(), kOffline);
  OnEditor({step::Pick(kVariableCombo, 0), step::PressOK()});
  Deb(kOffline);
  EXPECT_EQ(Descriptions().back(),
            "Modification group #1\tnot enabled\nModification group #2\tnot enabled\nModification group #3\tnot enabled");
  host.ClearLog();
  ChangeLabel(kRotactor, "Mode switch", kOffline);
  EXPECT_TRUE(Descriptions().empty());
}

}  // namespace
}  // namespace mdstest
