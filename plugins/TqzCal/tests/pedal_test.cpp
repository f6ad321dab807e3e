// The pedal calibration: both ends of the pedal recorded by hand from the live input, checked,
// written as the item's input points and transmitted; the end of the action after the table's
// end of transmission.
#include <gtest/gtest.h>

#include "plat/ui/msgbox.h"
#include "pot_scene.h"

namespace caltest {
namespace {

TEST_F(PotTest, ThePedalDialogIsTitledWithTheItemAndShowsThePedalTexts) {
  LoadedPot();
  InDialog(kPedDialog, {step::Inspect([](plat::ui::Wnd& d) {
                          EXPECT_EQ(plat::text::ToUtf8(d.GetText()), kItemTitle);
                          EXPECT_EQ(TextOf(d, 1004), "Actual pedal pot tension");
                          EXPECT_EQ(TextOf(d, 1002), "Released pedal pot tension");
                          EXPECT_EQ(TextOf(d, 1003), "Full down pushed pedal pot tension");
                          EXPECT_EQ(TextOf(d, 1054).substr(0, 50), "First full release the pedal and hit [SPACE BAR].\n");
                          EXPECT_EQ(TextOf(d, kPedLive), "");
                          EXPECT_EQ(TextOf(d, kPedReleased), "      ???");
                        }),
                        Focus(kRecordMini), step::PressCancel()});
  Cal("PED", "DEB");
  EXPECT_EQ(DialogResults(kPedDialog), std::vector<int>{plat::ui::IDCANCEL});
  EXPECT_TRUE(ItemWrites().empty());
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
}

TEST_F(PotTest, RecordedEndsAreWrittenTransmittedAndTheTablesEndOfTransmissionEndsTheAction) {
  LoadedPot();
  InDialog(kPedDialog, {// Nothing to record before the machine has sent a value.
                        step::Click(kRecordMini), Shows(kPedReleased, "      ???"), Focus(kRecordMini),
                        LiveStep("PED", 900), Shows(kPedLive, "0900"), step::Click(kRecordMini),
                        Shows(kPedReleased, "0900"), Focus(kRecordMaxi), LiveStep("PED", 4100),
                        step::Click(kRecordMaxi), Shows(kPedPushed, "4100"), Focus(plat::ui::IDOK),
                        step::PressOK()});
  Cal("PED", "DEB");
  EXPECT_TRUE(BoxTexts().empty());
  ASSERT_EQ(ItemWrites().size(), 1u);
  EXPECT_EQ(ItemWrites()[0].size(), 14u);
  EXPECT_EQ(ItemWrites()[0][0], 28);
  EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{900, 4100, 0, 1000}));
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kItemKey});
  EXPECT_TRUE(host.EndActions().empty());
  // An end of transmission of another datum changes nothing.
  Cal("PED", "FEM", kItemText);
  EXPECT_TRUE(host.EndActions().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
  // The host's RST has cleared the running bit: the next calibration starts without the busy box.
  host.ClearLog();
  InDialog(kPedDialog, {step::PressCancel()});
  Cal("PED", "DEB", kItemKey);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(DialogsOpened(kPedDialog), 2u);
}

struct PedalCase {
  const char* what;
  InputKind input;
  int32_t released;  // -1: not recorded
  int32_t pushed;
  const char* box;                 // shown at OK
  std::vector<uint16_t> points;    // words 10 to 13 stored; none: the dialog stays open
};

const PedalCase kPedalCases[] = {
    {"rising", kPlainInput, 900, 4100, nullptr, {900, 4100, 0, 1000}},
    {"reversed", kPlainInput, 4100, 900, nullptr, {900, 4100, 1000, 0}},
    {"nothing recorded", kPlainInput, -1, -1, kPedNotRecorded, {}},
    {"no maxi", kPlainInput, 900, -1, kPedNotRecorded, {}},
    {"span 999 plain", kPlainInput, 1000, 1999, kPedSpanRefused, {}},
    {"span 1000 plain", kPlainInput, 1000, 2000, nullptr, {1000, 2000, 0, 1000}},
    {"equal duty cycle", kDutyCycleInput, 2000, 2000, kPedSpanRefused, {}},
    {"span 999 duty cycle", kDutyCycleInput, 1000, 1999, kSpanWarned, {1000, 1999, 0, 1000}},
    // A full-scale input needs a span of 0x3333; a small one is taken after the warning.
    {"span 0x3332 full scale", kFullScaleInput, 100, 100 + 0x3332, kSpanWarned, {100, 100 + 0x3332, 0, 1000}},
    {"span 0x3333 full scale", kFullScaleInput, 100, 100 + 0x3333, nullptr, {100, 100 + 0x3333, 0, 1000}},
    // A frequency input's least span is a fifth of its full scale (0xFFFF).
    {"span 13106 frequency", kFrequencyInput, 0, 13106, kSpanWarned, {0, 13106, 0, 1000}},
    {"span 13107 frequency", kFrequencyInput, 0, 13107, nullptr, {0, 13107, 0, 1000}},
};

class PedalCaseTest : public PotTest, public ::testing::WithParamInterface<PedalCase> {};

TEST_P(PedalCaseTest, OkChecksTheSpanAndStoresTheEndsWithoutMargin) {
  const PedalCase& c = GetParam();
  LoadedPot(c.input);
  std::vector<Step> steps;
  if (c.released != -1) steps.insert(steps.end(), {LiveStep("PED", c.released), step::Click(kRecordMini)});
  if (c.pushed != -1) steps.insert(steps.end(), {LiveStep("PED", c.pushed), step::Click(kRecordMaxi)});
  steps.push_back(step::PressOK());
  if (c.box) ExpectBox(c.box);
  if (c.points.empty()) steps.push_back(step::PressCancel());
  InDialog(kPedDialog, steps);
  Cal("PED", "DEB");
  // The boxes of the dialog's own check have no machine line.
  EXPECT_EQ(BoxTexts(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
  EXPECT_TRUE(AllBoxesAreErrors());
  if (c.points.empty()) {
    EXPECT_EQ(DialogResults(kPedDialog), std::vector<int>{plat::ui::IDCANCEL});
    EXPECT_TRUE(ItemWrites().empty());
    EXPECT_TRUE(TransmittedNames().empty());
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
  } else {
    EXPECT_EQ(StoredPoints(), c.points);
    EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kItemKey});
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PedalCaseTest, ::testing::ValuesIn(kPedalCases),
                         [](const auto& info) { return CaseName(info); });

TEST_F(PotTest, AnUnchangedTableIsNotWrittenButStillTransmitted) {
  CalDocument document(1);
  document.itemTables[0] = {28, 1, 2, 0, 0, 0, 0, 0, 0, 500, 900, 4100, 0, 1000};
  Write(document);
  host.Doc(kLive).At(kItemKey).itemText = kItemText;
  Loaded();
  InDialog(kPedDialog, {LiveStep("PED", 900), step::Click(kRecordMini), LiveStep("PED", 4100),
                        step::Click(kRecordMaxi), step::PressOK()});
  Cal("PED", "DEB");
  EXPECT_TRUE(ItemWrites().empty());
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kItemKey});
  host.AnswerLastTransmission(devhost::TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
}

TEST_F(PotTest, TheLastPressOfARecordButtonCounts) {
  LoadedPot();
  InDialog(kPedDialog, {LiveStep("PED", 500), step::Click(kRecordMini), LiveStep("PED", 3000),
                        step::Click(kRecordMaxi), LiveStep("PED", 700), step::Click(kRecordMini),
                        LiveStep("PED", 3900), step::Click(kRecordMaxi), step::PressOK()});
  Cal("PED", "DEB");
  EXPECT_EQ(StoredPoints(), (std::vector<uint16_t>{700, 3900, 0, 1000}));
}

TEST_F(PotTest, ACalculatedInputShowsTheHostsTextOfItsConversionDatum) {
  LoadedPot(kCalculatedInput);
  InDialog(kPedDialog, {LiveStep("PED", 1234), Shows(kPedLive, "1234 mV"), step::Click(kRecordMini),
                        Shows(kPedReleased, "1234 mV"), step::PressCancel()});
  Cal("PED", "DEB");
  bool asked = false;
  for (const auto& c : host.CallsOf(fw::ACT_VALUE_TEXT)) {
    EXPECT_EQ(c.name, kConversion);
    // Position 0 and the value.
    EXPECT_EQ(c.sent.kind, 8);
    EXPECT_EQ(c.sent.Ints(), (std::vector<int32_t>{0, 1234}));
    asked = true;
  }
  EXPECT_TRUE(asked);
}

TEST_F(PotTest, ADutyCycleInputShowsItsValueAsAFractionOfOne) {
  LoadedPot(kDutyCycleInput);
  InDialog(kPedDialog, {LiveStep("PED", 16384), Shows(kPedLive, "0.500000"), LiveStep("PED", 32768),
                        Shows(kPedLive, "1.000000"), LiveStep("PED", 40000), Shows(kPedLive, "1.220703"),
                        step::PressCancel()});
  Cal("PED", "DEB");
}

TEST_F(PotTest, AFailedTableWriteEndsTheActionAndNothingIsTransmitted) {
  LoadedPot();
  host.Inject(Failing(fw::ACT_WRITE_DATA, kItemKey));
  ExpectBox(Boxed(kDataError));
  InDialog(kPedDialog, {LiveStep("PED", 900), step::Click(kRecordMini), LiveStep("PED", 4100),
                        step::Click(kRecordMaxi), step::PressOK()});
  Cal("PED", "DEB");
  EXPECT_EQ(DialogResults(kPedDialog), std::vector<int>{plat::ui::IDOK});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kItemKey});
  EXPECT_TRUE(TransmittedNames().empty());
}

TEST_F(PotTest, PedalGetsNoTicksAndAChangedItemIsCheckedAtItsRst) {
  devhost::Document& doc = LoadedPot();
  InDialog(kPedDialog, {TickStep(100), TickStep(5000), HostStep([&] {
                          // The item's table changes to wrong outputs while the dialog is up.
                          doc.At(kItemKey).value = PotMap(500, 0);
                          ++doc.At(kItemKey).changeCount;
                          Verb("VAL", kItemKey);
                          EXPECT_TRUE(MarksSent(kItemKey).empty());
                        }),
                        step::PressCancel()});
  Cal("PED", "DEB");
  EXPECT_EQ(CallCount(fw::ACT_MACHINE_TIME), 0u);
  // Read again during the dialog, checked once, at the RST.
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kItemKey), 1u);
  EXPECT_EQ(MarksSent(kItemKey), std::vector<int32_t>{1});
  EXPECT_TRUE(ReportShown());
}

}  // namespace
}  // namespace caltest
