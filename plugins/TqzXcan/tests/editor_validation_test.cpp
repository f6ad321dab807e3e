// The validation of the frame on display when the user leaves it by its tab or presses OK: the
// identifier, the period, the byte positions and the constant value, each refused with its plain
// box while the user stays on the frame.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace xcantest {
namespace {

constexpr const char* kStandardRange = "Frame identifier has to be between 007 and 7FF in hexadecimal value.";
constexpr const char* kExtendedRange = "Frame identifier has to be between 007 and 1FFFFFFF in hexadecimal value.";
constexpr const char* kReceptionPeriod =
    "The periods for frame reception error control must be from 10 to 60000 milliseconds, or 0 to inactivate the "
    "error control.";
constexpr const char* kEmissionPeriod = "The period between frame emissions must be from 10 to 60000 milliseconds.";
constexpr const char* kTwice =
    "Many Variables write in the same frame byte.\nPlease verify the Variables positions on the bytes of this frame.";
constexpr const char* kUnplaced =
    "A Variable on this frame is not positioned on any byte.\nPlease verify the Variables positions on the bytes of "
    "this frame.";
constexpr const char* kValueRange = "Fixed value must be 65535 at maximum.";

const SlotDraft kConstant{0, kNoVariableHigh, 0, 0x0100};
const FrameDraft kStandardEmission{100, 0x123, kEmission, {kConstant}};
const FrameDraft kExtendedEmission{100, 0x123, kEmission | kExtended, {kConstant}};
const FrameDraft kStandardReception{0, 0x123, 0, {kConstant}};
const FrameDraft kTwoEmissionSlots{100, 0x123, kEmission, {{0, kNoVariableHigh, 0, 0x0100}, {0, kNoVariableHigh, 0, 0x0201}}};
const FrameDraft kTwoReceptionSlots{0, 0x123, 0, {{0, kNoVariableHigh, 0, 0x0100}, {0, kNoVariableHigh, 0, 0x0201}}};

struct LeaveCase {
  const char* what;
  FrameDraft frame;
  Steps edits;
  const char* refusal;  // nullptr: the frame is left
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.what; }

class LeaveFrameTest : public EditorTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveFrameTest, TheTabChangeValidatesTheFrame) {
  const LeaveCase& c = GetParam();
  Loaded(WithFrames({c.frame, EmissionFrame(0x456)}));
  if (c.refusal) ExpectPlainBox(c.refusal);
  int32_t tabAfter = -1;
  std::string identifierAfter;
  Steps steps = c.edits;
  steps.push_back(step::SelectTab(kFrameTabs, 1));
  steps.push_back(step::Inspect([&](plat::ui::Wnd& w) {
    tabAfter = plat::ui::Tab(*w.Control(kFrameTabs)).GetCurSel();
    identifierAfter = devhost::ControlText(w, kIdentifier);
  }));
  steps.push_back(step::PressCancel());
  Edit(steps);
  EXPECT_EQ(tabAfter, c.refusal ? 0 : 1);
  if (!c.refusal) {
    EXPECT_EQ(identifierAfter, "456");
  }
  const auto boxes = plat::ui::test::Journal::Instance().Boxes();
  if (c.refusal) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, plat::ui::Icon::Error);
  }
  EXPECT_TRUE(WrittenTables(kFrames).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Identifiers, LeaveFrameTest,
    ::testing::Values(
        LeaveCase{"standard_7FF", kStandardEmission, {step::SetText(kIdentifier, "7FF")}, nullptr},
        LeaveCase{"standard_007", kStandardEmission, {step::SetText(kIdentifier, "007")}, nullptr},
        LeaveCase{"standard_800", kStandardEmission, {step::SetText(kIdentifier, "800")}, kStandardRange},
        LeaveCase{"standard_6", kStandardEmission, {step::SetText(kIdentifier, "6")}, kStandardRange},
        LeaveCase{"standard_1FFFFFFF", kStandardEmission, {step::SetText(kIdentifier, "1FFFFFFF")}, kStandardRange},
        LeaveCase{"standard_not_a_number", kStandardEmission, {step::SetText(kIdentifier, "G")}, kStandardRange},
        LeaveCase{"standard_past_32_bits", kStandardEmission, {step::SetText(kIdentifier, "100000123")}, kStandardRange},
        LeaveCase{"extended_1FFFFFFF", kExtendedEmission, {step::SetText(kIdentifier, "1FFFFFFF")}, nullptr},
        LeaveCase{"extended_20000000", kExtendedEmission, {step::SetText(kIdentifier, "20000000")}, kExtendedRange},
        LeaveCase{"extended_6", kExtendedEmission, {step::SetText(kIdentifier, "6")}, kExtendedRange},
        LeaveCase{"checked_1107_1FFFFFFF", kStandardEmission,
                  {step::Check(kExtendedBox, true), step::SetText(kIdentifier, "1FFFFFFF")}, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    Periods, LeaveFrameTest,
    ::testing::Values(
        LeaveCase{"reception_0", kStandardReception, {step::SetText(kPeriod, "0")}, nullptr},
        LeaveCase{"reception_10", kStandardReception, {step::SetText(kPeriod, "10")}, nullptr},
        LeaveCase{"reception_60000", kStandardReception, {step::SetText(kPeriod, "60000")}, nullptr},
        LeaveCase{"reception_hexadecimal", kStandardReception, {step::SetText(kPeriod, "0x64")}, nullptr},
        LeaveCase{"reception_5", kStandardReception, {step::SetText(kPeriod, "5")}, kReceptionPeriod},
        LeaveCase{"reception_60001", kStandardReception, {step::SetText(kPeriod, "60001")}, kReceptionPeriod},
        LeaveCase{"reception_minus_1", kStandardReception, {step::SetText(kPeriod, "-1")}, kReceptionPeriod},
        LeaveCase{"reception_empty", kStandardReception, {step::SetText(kPeriod, "")}, kReceptionPeriod},
        LeaveCase{"emission_10", kStandardEmission, {step::SetText(kPeriod, "10")}, nullptr},
        LeaveCase{"emission_9", kStandardEmission, {step::SetText(kPeriod, "9")}, kEmissionPeriod},
        LeaveCase{"emission_0", kStandardEmission, {step::SetText(kPeriod, "0")}, kEmissionPeriod},
        LeaveCase{"emission_60001", kStandardEmission, {step::SetText(kPeriod, "60001")}, kEmissionPeriod}),
    [](const auto& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    Slots, LeaveFrameTest,
    ::testing::Values(
        LeaveCase{"emission_bytes_written_twice", kTwoEmissionSlots, {}, kTwice},
        LeaveCase{"reception_bytes_read_twice", kTwoReceptionSlots, {}, nullptr},
        LeaveCase{"emission_on_no_byte", kStandardEmission, {step::Pick(kLsbList, 0), step::Pick(kMsbList, 0)},
                  kUnplaced},
        LeaveCase{"reception_on_no_byte", kStandardReception, {step::Pick(kLsbList, 0), step::Pick(kMsbList, 0)},
                  kUnplaced},
        LeaveCase{"lsb_alone", kStandardEmission, {step::Pick(kLsbList, 1), step::Pick(kMsbList, 0)}, nullptr},
        LeaveCase{"constant_65535", kStandardEmission, {step::SetText(kValue, "65535")}, nullptr},
        LeaveCase{"constant_65536", kStandardEmission, {step::SetText(kValue, "65536")}, kValueRange},
        LeaveCase{"constant_not_a_number", kStandardEmission, {step::SetText(kValue, "x")}, kValueRange}),
    [](const auto& info) { return std::string(info.param.what); });

struct StoredCase {
  const char* what;
  Steps edits;
  FrameDraft frame;  // as the written table holds it
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.what; }

class StoredFrameTest : public EditorTest, public ::testing::WithParamInterface<StoredCase> {};

// What OK stores of the frame on display.
TEST_P(StoredFrameTest, OkStoresTheFrameOnDisplay) {
  Loaded(WithFrames({kStandardEmission}));
  Steps steps = GetParam().edits;
  steps.push_back(step::PressOK());
  Edit(steps);
  EXPECT_EQ(LastWritten(), BuildFrameTable({GetParam().frame}, 0, 0x2000));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, StoredFrameTest,
    ::testing::Values(
        StoredCase{"minus_one_is_65535", {step::SetText(kValue, "-1")}, {100, 0x123, kEmission, {{0, kNoVariableHigh, 0xFFFF, 0x0100}}}},
        StoredCase{"hexadecimal_value", {step::SetText(kValue, "0x1F")}, {100, 0x123, kEmission, {{0, kNoVariableHigh, 0x1F, 0x0100}}}},
        StoredCase{"extended_identifier",
                   {step::Check(kExtendedBox, true), step::SetText(kIdentifier, "1ABCDEF0")},
                   {100, 0xDEF0, uint16_t(kExtended | kEmission | 0x1ABC), {kConstant}}},
        StoredCase{"variable_chosen", {step::Pick(kVariableList, "Engine speed")},
                   {100, 0x123, kEmission, {SlotOf(kSentVariableId)}}},
        StoredCase{"msb_first", {step::Pick(kLsbList, 2), step::Pick(kMsbList, 1)},
                   {100, 0x123, kEmission, {{0, kNoVariableHigh, 0, 0x0001}}}}),
    [](const auto& info) { return std::string(info.param.what); });

// A refused OK keeps the dialog and writes nothing; the user can put it right.
TEST_F(EditorTest, ARefusedOkKeepsTheDialogOpen) {
  Loaded(WithFrames({kStandardEmission}));
  ExpectPlainBox(kStandardRange);
  Edit({step::SetText(kIdentifier, "800"), step::PressOK(), step::Inspect([&](plat::ui::Wnd&) {
          EXPECT_TRUE(WrittenTables(kFrames).empty());
        }),
        step::SetText(kIdentifier, "7FF"), step::PressOK()});
  const devhost::Words written = LastWritten();
  ASSERT_EQ(written.size(), 13u);
  EXPECT_EQ(written[6], 0x7FF);
}

}  // namespace
}  // namespace xcantest
