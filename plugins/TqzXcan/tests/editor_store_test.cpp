// The frame table the full editor rebuilds at OK, its write, its transmission to a live machine
// and the end of the action; the bus types that refuse emission identifiers of their own.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "fw/host_api.h"

namespace xcantest {
namespace {

using Names = std::vector<std::string>;

// From an empty 500 kbit table: an emission frame sending the engine speed, then a reception
// frame 0x123 whose one slot holds no variable.
Steps TwoFramesBuilt() {
  return {step::Pick(kFrameCount, "02"),    step::SelectTab(kFrameTabs, 0),   step::Click(kEmissionButton),
          step::SetText(kPeriod, "20"),     step::Pick(kSlotCount, "01"),     step::Pick(kVariableList, "Engine speed"),
          step::SelectTab(kFrameTabs, 1),   step::SetText(kIdentifier, "123"), step::Pick(kSlotCount, "01"),
          step::PressOK()};
}

const devhost::Words kTwoFramesTable{
    0, 1, 11, 0, 1, 0x0123, 0x0000, 0x2000,                     // U, index, mask type, W, mask, bus
    20, 0x07FF, kEmission, 1, 0x0400, 1, 0, 0x0100,             // the emission frame from word 8
    0, 0x0123, 0, 1, 0, kNoVariableHigh, 0, 0x0100};            // the reception frame

devhost::Words Sized(devhost::Words t) {
  t[0] = uint16_t(2 * t.size());
  return t;
}

TEST_F(EditorTest, TheRebuiltTableIsWrittenAndTransmittedOnALiveMachine) {
  Loaded(WithFrames({}, 0x2000));
  Edit(TwoFramesBuilt());
  EXPECT_EQ(LastWritten(), Sized(kTwoFramesTable));
  const auto sends = host.CallsOf(fw::ACT_TRANSMIT);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].name, kFrames);
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Names{kEditKey});
}

TEST_F(EditorTest, ATransmissionErrorIsShownAndEndsTheAction) {
  Loaded(WithFrames({}, 0x2000));
  Edit(TwoFramesBuilt());
  ExpectBox(Boxed("Final transmission error\nChecksum refused\nAction aborted"));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(3, "Checksum refused")));
  EXPECT_EQ(EndKeys(), Names{kEditKey});
}

TEST_F(EditorTest, OffLineTheTableIsWrittenAndTheActionEnds) {
  Loaded(WithFrames({}, 0x2000), kOffline);
  Edit(TwoFramesBuilt(), kOffline);
  EXPECT_EQ(LastWritten(), Sized(kTwoFramesTable));
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
  EXPECT_EQ(EndKeys(), Names{kEditKey});
}

TEST_F(EditorTest, AnUnchangedGoodTableIsNotWrittenAndNotTransmitted) {
  Loaded(WithFrames({EmissionFrame(), ReceptionFrame()}));
  Edit({step::SelectTab(kFrameTabs, 1), step::PressOK()});
  EXPECT_TRUE(WrittenTables(kFrames).empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
  EXPECT_EQ(EndKeys(), Names{kEditKey});
}

TEST_F(EditorTest, CancelWritesNothing) {
  Loaded(WithFrames({EmissionFrame()}));
  Edit({step::SetText(kPeriod, "500"), step::Pick(kBusList, "Not activated"), step::PressCancel()});
  EXPECT_TRUE(WrittenTables(kFrames).empty());
  EXPECT_EQ(EndKeys(), Names{kEditKey});
}

// A table the check found faulty is written again even when the user changed nothing.
TEST_F(EditorTest, AFaultyTableIsWrittenEvenUnchanged) {
  Loaded(WithFrames({{5, 0x123, kEmission, {SlotOf(kSentVariableId)}}}));
  Edit({step::SetText(kPeriod, "100"), step::PressOK()});
  EXPECT_EQ(LastWritten(), BuildFrameTable({EmissionFrame()}, 0, 0x2000));
}

TEST_F(EditorTest, AFailedWriteEndsTheActionOnce) {
  Loaded(WithFrames({}, 0x2000));
  host.Inject(Failing(fw::ACT_WRITE_DATA, kFrames));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Edit(TwoFramesBuilt());
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
  EXPECT_EQ(EndKeys(), Names{kEditKey});
}

struct ReservedCase {
  const char* what;
  FrameDraft frame;
  const char* bus;
  const char* refusal;  // nullptr: stored
};

void PrintTo(const ReservedCase& c, std::ostream* os) { *os << c.what; }

class ReservedIdTest : public EditorTest, public ::testing::WithParamInterface<ReservedCase> {};

TEST_P(ReservedIdTest, DashBoardTypesRefuseTheirOwnEmissionIdentifiers) {
  const ReservedCase& c = GetParam();
  Loaded(WithFrames({c.frame}, 0x2000));
  if (c.refusal) ExpectPlainBox(c.refusal);
  Steps steps{step::Pick(kBusList, c.bus), step::PressOK()};
  if (c.refusal) steps.push_back(step::PressCancel());
  Edit(steps);
  EXPECT_EQ(WrittenTables(kFrames).empty(), c.refusal != nullptr);
}

constexpr const char* kQuorexRefusal =
    "Some emission frames identifiers are not compatible with Quorex or Pelvor CAN bus type.\nThe 11bits identifiers "
    "from 300 to 303 are reserved and must not be used for your own frames.";
constexpr const char* kExtensionRefusal =
    "Some emission frames identifiers are not compatible with Extensions CAN bus types.\nThe 11bits identifiers from "
    "308 to 30F are reserved and must not be used for your own frames.";
const SlotDraft kConstantSlot{0, kNoVariableHigh, 0, 0x0100};

INSTANTIATE_TEST_SUITE_P(
    Identifiers, ReservedIdTest,
    ::testing::Values(
        ReservedCase{"quorex_emission_301", {100, 0x301, kEmission, {kConstantSlot}}, "Quorex type", kQuorexRefusal},
        ReservedCase{"pelvor_emission_303", {100, 0x303, kEmission, {kConstantSlot}}, "Pelvor type", kQuorexRefusal},
        ReservedCase{"quorex_reception_301", {0, 0x301, 0, {kConstantSlot}}, "Quorex type", nullptr},
        ReservedCase{"quorex_extended_301", {100, 0x301, kEmission | kExtended, {kConstantSlot}}, "Quorex type",
                     nullptr},
        ReservedCase{"quorex_emission_308", {100, 0x308, kEmission, {kConstantSlot}}, "Quorex type", nullptr},
        ReservedCase{"extension_emission_30F", {100, 0x30F, kEmission, {kConstantSlot}}, "Extension type",
                     kExtensionRefusal},
        ReservedCase{"reduced_emission_308", {100, 0x308, kEmission, {kConstantSlot}}, "Reduced extension type",
                     kExtensionRefusal},
        ReservedCase{"plain_speed_301", {100, 0x301, kEmission, {kConstantSlot}}, "1 Mbit", nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace xcantest
