// What refuses a potentiometer calibration before its dialog opens, and the busy rule between
// calibrations.
#include <gtest/gtest.h>

#include "plat/ui/msgbox.h"
#include "pot_scene.h"

namespace caltest {
namespace {

TEST_F(PotTest, AClosedSettingRefusesWithTheMajorErrorAndTheRequestsKey) {
  LoadedPot();
  Close();
  host.ClearLog();
  ExpectBox(Boxed(kMajorError));
  Cal("PED", "DEB", "ACT_PED");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kMajorError)});
  EXPECT_TRUE(AllBoxesAreErrors());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"ACT_PED"});
  EXPECT_EQ(DialogsOpened(kPedDialog), 0u);
}

TEST_F(PotTest, NoMachineLinkRefusesWithTheConnectionBoxWhateverTheHandle) {
  for (const uint32_t h : {kLive, kOffline}) {
    LoadedPot(kPlainInput, h, -1);
    ExpectBox(Boxed(kConnectionLost));
    Cal("EGR", "DEB", kItemKey, h);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kConnectionLost)}) << h;
    EXPECT_TRUE(AllBoxesAreErrors());
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey}) << h;
    EXPECT_EQ(DialogsOpened(kMotorDialog), 0u) << h;
    step::Journal::Instance().Clear();
  }
}

TEST_F(PotTest, AKeyThatIsNoItemTableEndsTheActionWithoutABox) {
  LoadedPot();
  Cal("EGR", "DEB", "MAP_UNKNOWN");
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"MAP_UNKNOWN"});
  EXPECT_EQ(DialogsOpened(kMotorDialog), 0u);
}

TEST_F(PotTest, AnItemTheMachineHasNotSentIsRefusedWithItsLabel) {
  CalDocument document(1);
  Write(document);
  // Flags outside the accepted ones: the check leaves the item as not received.
  host.Doc(kLive).At(kItemKey).flags = 0;
  Loaded();
  ExpectBox(Boxed(ItemLabel(0) + "\n" + kNotReceived));
  Cal("PED", "DEB");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(ItemLabel(0) + "\n" + kNotReceived)});
  EXPECT_TRUE(AllBoxesAreErrors());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
  EXPECT_EQ(DialogsOpened(kPedDialog), 0u);
}

TEST_F(PotTest, AnItemOfUnknownStructureStartsFromTheDefaultTable) {
  CalDocument document(1);
  document.itemTables[0] = {28, 1, 3, 0, 0, 0, 0, 0, 0, 500, 100, 900, 0, 1000};
  Write(document);
  Loaded();
  InDialog(kPedDialog, {LiveStep("PED", 900), step::Click(kRecordMini), LiveStep("PED", 4100),
                        step::Click(kRecordMaxi), step::PressOK()});
  Cal("PED", "DEB");
  EXPECT_TRUE(BoxTexts().empty());
  ASSERT_EQ(ItemWrites().size(), 1u);
  EXPECT_EQ(ItemWrites()[0], (std::vector<uint16_t>{28, 1, 2, 0, 0, 0, 0, 0, 1000, 0, 900, 4100, 0, 1000}));
}

TEST_F(PotTest, AnItemTableOfAnotherLengthGivesTheDefaultTable) {
  CalDocument document(1);
  // Valid as a map, but with three lines: the calibration works on the map of two.
  document.itemTables[0] = {34, 1, 3, 0, 0, 0, 0, 0, 0, 500, 100, 900, 950, 0, 500, 1000, 0};
  Write(document);
  Loaded();
  InDialog(kPedDialog, {LiveStep("PED", 900), step::Click(kRecordMini), LiveStep("PED", 4100),
                        step::Click(kRecordMaxi), step::PressOK()});
  Cal("PED", "DEB");
  ASSERT_EQ(ItemWrites().size(), 1u);
  EXPECT_EQ(ItemWrites()[0], (std::vector<uint16_t>{28, 1, 2, 0, 0, 0, 0, 0, 1000, 0, 900, 4100, 0, 1000}));
}

TEST_F(PotTest, AnotherCalibrationIsRefusedWhileOneRunsAndTheRunningOneGoesOn) {
  CalDocument document(2);
  document.sensorTable = Table({SensorRecord(ItemInputId(0), 0x150), SensorRecord(ItemInputId(1), 0x150)});
  Write(document);
  Loaded();
  ExpectBox(Boxed(kAnotherCalibration));
  InDialog(kPedDialog, {LiveStep("PED", 900), step::Click(kRecordMini),
                        HostStep([this] {
                          Cal("EGR", "DEB", ItemTable(1));
                          EXPECT_EQ(EndKeys(), std::vector<std::string>{ItemTable(1)});
                        }),
                        // The RST of the refused request reached nothing that runs.
                        Shows(kPedReleased, "0900"),
                        LiveStep("PED", 4100), step::Click(kRecordMaxi), step::PressOK()});
  Cal("PED", "DEB", ItemTable(0));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kAnotherCalibration)});
  EXPECT_EQ(DialogsOpened(kMotorDialog), 0u);
  EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{900, 4100, 0, 1000}));
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{ItemTable(0)});
}

TEST_F(PotTest, ASecondRequestForTheOpenDialogsCalibrationIsRefusedWithItsOwnKey) {
  LoadedPot();
  ExpectBox(Boxed(kAnotherCalibration));
  InDialog(kMotorDialog, {HostStep([this] { Cal("EGR", "DEB", "ACT_EGR_2"); }), step::PressCancel()});
  Cal("EGR", "DEB");
  EXPECT_EQ(DialogsOpened(kMotorDialog), 1u);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"ACT_EGR_2", kItemKey}));
}

TEST_F(PotTest, AnRstWithAnotherKeyOrForAnotherCalibrationLeavesTheDialogOpen) {
  LoadedPot();
  InDialog(kPedDialog, {HostStep([this] {
                          Cal("PED", "RST", "ACT_OTHER");
                          Cal("EGR", "RST", kItemKey);
                        }),
                        LiveStep("PED", 900), step::Click(kRecordMini), Shows(kPedReleased, "0900"),
                        HostStep([this] { Cal("PED", "RST"); })});
  Cal("PED", "DEB");
  // The RST ended the dialog as Cancel; the request still gets its end.
  EXPECT_EQ(DialogResults(kPedDialog), std::vector<int>{plat::ui::IDCANCEL});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
  EXPECT_TRUE(ItemWrites().empty());
}

}  // namespace
}  // namespace caltest
