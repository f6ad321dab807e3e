// What the dialog's OK leads to: the changed tables written, transmitted to a live machine table
// by table, the end of action at the last transmission, and what the host may do while the dialog
// is open or the transmissions run.
#include <gtest/gtest.h>

#include <ostream>

#include "emg_dialog_fixture.h"
#include "fw/host_api.h"

namespace emgtest {
namespace {

namespace ui = plat::ui;

using OkTest = EmgTest;

// The six tables in the order an edit writes and transmits them.
const std::vector<std::string> kEditOrder{kFlywheel, kSegments, kAngles, kPositions, kPreviousTeeth, kCylinders};

// 1 and 2 cylinders share the segment of a whole revolution on a 60 - 2 wheel: only TAB_CNFCYL
// changes.
TEST_F(OkTest, OnlyTheChangedCylinderTableIsWrittenAndTransmitted) {
  devhost::Document& doc = EditIn(Wheel60Minus2On(1), {step::Pick(kCylinderCombo, "02"), step::PressOK()}, kLive);
  EXPECT_EQ(WrittenNames(), std::vector<std::string>{kCylinders});
  EXPECT_EQ(TableOf(doc, kCylinders), (Words{6, 2, 0}));
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kCylinders});
  EXPECT_TRUE(EndKeys().empty());
  Verb("FEM", kLive, kCylinders);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

// Six cylinders on a 38 - 2 wheel: every table changes.
TEST_F(OkTest, EveryChangedTableIsTransmittedInOrderAndTheLastEndEndsTheAction) {
  const EmgDocument before = Wheel60Minus2();
  devhost::Document& doc =
      EditIn(before, {step::Pick(kCylinderCombo, "06"), step::Pick(kTeethCombo, "36"), step::PressOK()}, kLive);
  EXPECT_EQ(WrittenNames(), kEditOrder);
  EXPECT_EQ(TransmittedNames(), kEditOrder);
  // What was written is the description of the new flywheel.
  EmgDocument after = before;
  after.cylinders = {6, 6, 0};
  after.flywheel[1] = 36 + (38 << 8);
  after.flywheel[12] = 36;  // the mark tooth of a phase on marks position: the last tooth
  WithCurrentDescription(after);
  EXPECT_EQ(TableOf(doc, kFlywheel), after.flywheel);
  EXPECT_EQ(TableOf(doc, kSegments), after.description[0]);
  EXPECT_EQ(TableOf(doc, kPreviousTeeth), after.description[3]);
  // The ends come in any order; one named twice, or naming another datum, counts once or not.
  for (const char* name : {kCylinders, kAngles, kAngles, "TAB_OTHER", kFlywheel, kPreviousTeeth, kSegments}) {
    Verb("FEM", kLive, name);
    EXPECT_TRUE(EndKeys().empty()) << name;
  }
  Verb("FEM", kLive, kPositions);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

TEST_F(OkTest, WithoutAChangeTheActionEndsAtOnce) {
  EditIn(Wheel60Minus2(), {step::SelectTab(kTabs, kPhaseTab), step::PressOK()}, kLive);
  EXPECT_TRUE(WrittenNames().empty());
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

TEST_F(OkTest, WithoutAMachineTheChangedTablesAreWrittenAndTheActionEndsAtOnce) {
  devhost::Document& doc = EditIn(Wheel60Minus2On(1), {step::Pick(kCylinderCombo, "02"), step::PressOK()}, kOffline);
  EXPECT_EQ(TableOf(doc, kCylinders), (Words{6, 2, 0}));
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

TEST_F(OkTest, WithoutALinkNothingIsTransmitted) {
  devhost::Document& doc = Write(Wheel60Minus2On(1), kLive);
  doc.link = -1;
  Loaded(kLive);
  OnDialog({step::Pick(kCylinderCombo, "02"), step::PressOK()});
  Edit(kLive);
  EXPECT_EQ(WrittenNames(), std::vector<std::string>{kCylinders});
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

// A failed write ends the action once; nothing of it is transmitted, not even what was written.
TEST_F(OkTest, AFailedWriteShowsItsBoxEndsTheActionAndTransmitsNothing) {
  devhost::Document& doc = Write(Wheel60Minus2(), kLive);
  Loaded(kLive);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kSegments));
  ExpectBox(Boxed(kDataError));
  OnDialog({step::Pick(kCylinderCombo, "06"), step::PressOK()});
  Edit(kLive);
  EXPECT_EQ(WrittenNames(), (std::vector<std::string>{kFlywheel, kSegments}));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kDataError)});
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
  EXPECT_EQ(TableOf(doc, kCylinders), (Words{6, 4, 0}));
}

// ---- The host while the dialog is open. ----

struct BusyCase {
  const char* what;
  const char* key;
  std::vector<std::string> ends;  // when the dialog has been cancelled
};

void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.what; }

const BusyCase kBusy[] = {
    {"another_key", "ACT_OTHER", {"ACT_OTHER", kEditKey}},
    {"the_running_key", kEditKey, {kEditKey}},
};

class BusyDialogTest : public EmgTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyDialogTest, AnotherRequestIsRefusedAndTheDialogStays) {
  const BusyCase& c = GetParam();
  std::vector<std::string> endsWhileOpen;
  EditIn(Wheel60Minus2(),
         {step::Host([&] {
            ExpectBox(Boxed(kAnotherAction));
            Verb("DEB", kLive, c.key);
            endsWhileOpen = EndKeys();
          }),
          step::Pick(kCylinderCombo, "06"), step::PressCancel()},
         kLive);
  EXPECT_EQ(endsWhileOpen, std::vector<std::string>(c.ends.begin(), c.ends.end() - 1));
  EXPECT_EQ(EndKeys(), c.ends);
  EXPECT_TRUE(WrittenNames().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BusyDialogTest, ::testing::ValuesIn(kBusy),
                         [](const auto& info) { return std::string(info.param.what); });

// A change noticed while the dialog is open is checked once the action ends; the end closes the
// dialog as Cancel, and nothing of it is written.
TEST_F(OkTest, AnAbortClosesTheDialogAndRunsTheCheckThatWaited) {
  std::vector<std::string> rowsWhileOpen{"<not looked at>"};
  std::vector<int32_t> marksWhileOpen{-1};
  devhost::Document& doc = Write(Wheel60Minus2(), kLive);
  Loaded(kLive);
  OnDialog({step::Pick(kCylinderCombo, "06"), step::Host([&] {
              doc.At(kFlywheel).value = [&] {
                Words vlm = TableOf(doc, kFlywheel);
                vlm[15] = 1;
                return vlm;
              }();
              Verb("VAL", kLive, kFlywheel);
              rowsWhileOpen = ReportRows();
              marksWhileOpen = MarksSent(kCylinders);
              Verb("RST", kLive, kEditKey);
            })});
  Edit(kLive);
  EXPECT_TRUE(rowsWhileOpen.empty());
  EXPECT_TRUE(marksWhileOpen.empty());
  EXPECT_EQ(ReportRows(), std::vector<std::string>{"The ECU cannot manage auxiliary phase"});
  EXPECT_EQ(MarksSent(kCylinders), std::vector<int32_t>{1});
  EXPECT_TRUE(WrittenNames().empty());
  const auto closed = plat::ui::test::Journal::Instance().Of("dialog-close");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].answer, plat::ui::IDCANCEL);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

// ---- Transmission errors. ----

class TransmissionErrorTest : public EmgTest {
 protected:
  // Two tables transmitted, TAB_CNFVLM and TAB_CNFCYL: a new speed, and a cylinder count that
  // keeps the segment.
  devhost::Document& Transmitting() {
    devhost::Document& doc =
        EditIn(Wheel60Minus2On(1), {step::Pick(kCylinderCombo, "02"), step::SetText(kRpmEdit, "300"), step::PressOK()},
               kLive);
    EXPECT_EQ(TransmittedNames(), (std::vector<std::string>{kFlywheel, kCylinders}));
    return doc;
  }
};

TEST_F(TransmissionErrorTest, AnErrorOfATransmittedTableIsShownAndEndsTheAction) {
  devhost::Document& doc = Transmitting();
  doc.At(kCylinders).errorCode = 5;
  doc.At(kCylinders).errorText = "Checksum refused";
  ExpectBox(Boxed("Final transmission error\nChecksum refused\nAction aborted"));
  Verb("ERR", kLive, kCylinders);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
  // Nothing more is awaited of the action.
  Verb("FEM", kLive, kFlywheel);
  EXPECT_EQ(EndKeys().size(), 1u);
}

TEST_F(TransmissionErrorTest, AnErrorCodeOfZeroLeavesTheActionOpen) {
  devhost::Document& doc = Transmitting();
  doc.At(kFlywheel).errorCode = 0;
  Verb("ERR", kLive, kFlywheel);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
  Verb("FEM", kLive, kFlywheel);
  Verb("FEM", kLive, kCylinders);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

TEST_F(TransmissionErrorTest, AnErrorOfATableNotTransmittedChangesNothing) {
  devhost::Document& doc = Transmitting();
  doc.At(kSegments).errorCode = 5;
  doc.At(kSegments).errorText = "Checksum refused";
  Verb("ERR", kLive, kSegments);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
  Verb("FEM", kLive, kFlywheel);
  Verb("FEM", kLive, kCylinders);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

}  // namespace
}  // namespace emgtest
