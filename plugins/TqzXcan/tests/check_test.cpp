// The full check of the frame table on a live handle: its findings as report rows, one block per
// frame, what it does to the save and to the table's error mark.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "xcan_fixture.h"

namespace xcantest {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kLayoutUnknown = "Auxiliary X-CAN configuration not known by the ECU";
constexpr const char* kManyBusTypes = "Many auxiliary X-CAN bus configuration";
constexpr const char* kPeriod = "Transmision period not correct";
constexpr const char* kIdentifier = "Frame identifier not correct";
constexpr const char* kVariable = "Frame variable not existing";
constexpr const char* kValueType = "Value type to emit not existing";
constexpr const char* kTooManyFrames = "Too much frames in the configuration";
constexpr const char* kPosition = "Impossible to position a variable on frame bytes";
constexpr const char* kMaskType = "The type of reception masks used does not fit with the ECU";
constexpr const char* kMaskCount = "Unknown X-CAN mask configuration";
constexpr const char* kMaskMismatch = "Masks configuration does not fit with X-CAN reception frames";

// An emission frame of one slot sending the machine's engine speed at bytes 0 and 1.
FrameDraft Emission(uint16_t period = 100, uint16_t idLow = 0x123, uint16_t idHigh = kEmission) {
  return {period, idLow, idHigh, {SlotOf(kSentVariableId)}};
}
// A reception frame of one slot filling bus variable XCAN_1F.
FrameDraft Reception(uint16_t period = 0, uint16_t idLow = 0x200, uint16_t idHigh = 0) {
  return {period, idLow, idHigh, {SlotOf(0x00021311)}};
}

struct CheckCase {
  const char* what;
  std::function<void(XcanDocument&)> make;
  Rows rows;     // empty: the report stays hidden
  bool vetoed;   // the states -1 and 0
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

devhost::Words Table(std::vector<FrameDraft> frames, uint16_t maskType = 0, uint16_t bus = 0x2000) {
  return BuildFrameTable(frames, maskType, bus);
}

class FullCheckTest : public XcanTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FullCheckTest, ReportsEachFrameUnderItsNumber) {
  const CheckCase& c = GetParam();
  XcanDocument draft;
  c.make(draft);
  Write(draft);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(ReportShown(), !c.rows.empty());
  EXPECT_EQ(MarksSent(kFrames), std::vector<int32_t>{c.vetoed ? 1 : 0});
  EXPECT_EQ(host.Doc(kLive).At(kFrames).errorMark, c.vetoed);
  plat::ui::test::Journal::Instance().Clear();
  EXPECT_EQ(Save(), c.vetoed);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FullCheckTest,
    ::testing::Values(
        CheckCase{"the fourteen words of one emission frame",
                  [](XcanDocument& d) {
                    d.frames = {28, 1, 9, 0, 0, 0x2000, 100, 0x0123, 0x4000, 1, 0x0400, 0x0001, 0, 0x0100};
                  },
                  {}, false},
        CheckCase{"the empty table", [](XcanDocument&) {}, {}, false},
        CheckCase{"an emission and a reception frame",
                  [](XcanDocument& d) { d.frames = Table({Emission(), Reception(10)}); }, {}, false},
        CheckCase{"a 29-bit reception frame whose mask repeats its words",
                  [](XcanDocument& d) {
                    d.maskType = 0x2000;
                    d.frames = Table({Reception(20, 0x5678, kExtended | 0x0123)}, 0x2000);
                  },
                  {}, false},
        CheckCase{"a slot placed on no byte at all",
                  [](XcanDocument& d) {
                    FrameDraft f = Emission();
                    f.slots[0].position = 0xFFFF;
                    d.frames = Table({f});
                  },
                  {}, false},
        CheckCase{"mask type 0 where the machine takes 29-bit identifiers",
                  [](XcanDocument& d) {
                    d.maskType = 0x2000;
                    d.frames = Table({Emission()}, 0);
                  },
                  {kMaskType, ""}, true},
        CheckCase{"two masks for one reception frame",
                  [](XcanDocument& d) {
                    d.frames = Table({Reception()});
                    // A second mask pair before the bus word.
                    d.frames.insert(d.frames.begin() + 7, {0x300, 0});
                    d.frames[4] = 2;
                    d.frames[2] = uint16_t(d.frames[2] + 2);  // the index entry moves with the slot
                    d.frames[0] = uint16_t(d.frames.size() * 2);
                  },
                  {kMaskCount, ""}, true},
        CheckCase{"a short emission period before a reception frame without time-out",
                  [](XcanDocument& d) { d.frames = Table({Emission(5), Reception(0)}); },
                  {"Frame 1", kPeriod, ""}, true},
        CheckCase{"a reception time-out below ten",
                  [](XcanDocument& d) { d.frames = Table({Reception(9)}); }, {"Frame 1", kPeriod, ""}, true},
        CheckCase{"three emission frames for a machine of two",
                  [](XcanDocument& d) {
                    d.maxFrames = 2;
                    d.frames = Table({Emission(), Emission(100, 0x124), Emission(100, 0x125)});
                  },
                  {"Frame 3", kTooManyFrames, ""}, true},
        CheckCase{"a slot placed on byte 8, and a frame after it",
                  [](XcanDocument& d) {
                    FrameDraft f = Emission();
                    f.slots[0].position = 0x0800;
                    d.frames = Table({f, Emission(5)});
                  },
                  {"Frame 1", kPosition, ""}, true},
        CheckCase{"a 29-bit identifier beyond 29 bits",
                  [](XcanDocument& d) {
                    d.maskType = 0x2000;
                    d.frames = Table({Emission(100, 0x0000, kEmission | kExtended | 0x2000)}, 0x2000);
                  },
                  {"Frame 1", kIdentifier, ""}, true},
        CheckCase{"an 11-bit identifier of 6",
                  [](XcanDocument& d) { d.frames = Table({Emission(100, 6)}); }, {"Frame 1", kIdentifier, ""},
                  true},
        CheckCase{"an 11-bit identifier beyond 11 bits",
                  [](XcanDocument& d) { d.frames = Table({Emission(100, 0x800)}); },
                  {"Frame 1", kIdentifier, ""}, true},
        CheckCase{"a period and a frame count fault in one frame",
                  [](XcanDocument& d) {
                    d.maxFrames = 1;
                    d.frames = Table({Emission(), Emission(5, 0x124)});
                  },
                  {"Frame 2", kTooManyFrames, kPeriod, ""}, true},
        CheckCase{"two bus types at once",
                  [](XcanDocument& d) { d.frames = Table({Emission()}, 0, 0x3000); }, {kManyBusTypes, ""}, true},
        CheckCase{"a bus type the machine does not allow",
                  [](XcanDocument& d) {
                    d.busTypes = 0x2000;
                    d.frames = Table({Emission()}, 0, 0x4000);
                  },
                  {kLayoutUnknown, ""}, true},
        CheckCase{"a table cut short in its index",
                  [](XcanDocument& d) { d.frames = {6, 5, 0}; }, {kLayoutUnknown, ""}, true},
        CheckCase{"a table ending at its mask count",
                  [](XcanDocument& d) { d.frames = {8, 0, 0, 0}; }, {kLayoutUnknown, ""}, true},
        CheckCase{"a frame cut short in its slots",
                  [](XcanDocument& d) {
                    d.frames = Table({Emission()});
                    d.frames.pop_back();
                    d.frames[0] = uint16_t(d.frames.size() * 2);
                  },
                  {"Frame 1", kLayoutUnknown, ""}, true},
        CheckCase{"a reception frame whose identifier is not its mask's",
                  [](XcanDocument& d) {
                    d.frames = Table({Reception()});
                    d.frames[6] = 0x201;
                  },
                  {"Frame 1", kMaskMismatch, ""}, true},
        CheckCase{"a reception slot of a variable that is not the bus's",
                  [](XcanDocument& d) {
                    FrameDraft f = Reception(10);
                    f.slots[0] = SlotOf(kSentVariableId);
                    d.frames = Table({f, Emission()});
                  },
                  {"Frame 1", kVariable, ""}, true},
        CheckCase{"an emission slot of a category the user may not send",
                  [](XcanDocument& d) {
                    FrameDraft f = Emission();
                    d.pairs[2].category = 0;
                    f.slots[0] = SlotOf(0x00021312);  // a bus variable of category 0
                    d.frames = Table({f});
                  },
                  {"Frame 1", kVariable, ""}, true},
        CheckCase{"an emission slot of a class that sends nothing",
                  [](XcanDocument& d) {
                    FrameDraft f = Emission();
                    f.slots[0] = SlotOf(0x00070400);
                    d.frames = Table({f});
                  },
                  {"Frame 1", kValueType, ""}, true},
        CheckCase{"a variable index that names another word",
                  [](XcanDocument& d) {
                    d.frames = Table({Emission(), Emission(100, 0x124)});
                    d.frames[3] = uint16_t(d.frames[3] + 1);
                  },
                  {"Frame 2", kLayoutUnknown, ""}, true}));

TEST_F(XcanTest, AFailedCategoryReadShowsItsErrorAndTheSlotsVariableIsNotExisting) {
  XcanDocument draft;
  draft.frames = Table({Emission()});
  Write(draft);
  host.Inject(Failing(fw::ACT_DATA_CATEGORY, kSentVariable));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Run();
  EXPECT_EQ(ReportRows(), (Rows{"Frame 1", kVariable, ""}));
}

TEST_F(XcanTest, APresentTableThatIsNotMarkedGetsNoMarkForItsFaults) {
  XcanDocument draft;
  draft.frameFlags = devhost::kFlagsPresent;
  draft.frames = Table({Emission(5)});
  Write(draft);
  Run();
  EXPECT_TRUE(MarksSent(kFrames).empty());
  EXPECT_EQ(ReportRows(), (Rows{"Frame 1", kPeriod, ""}));
  plat::ui::test::Journal::Instance().Clear();
  EXPECT_TRUE(Save());
}

TEST_F(XcanTest, ATableTheHostDoesNotCheckHidesTheReportAndLeavesTheSaveAlone) {
  XcanDocument draft;
  draft.frameFlags = devhost::kFlagsPlain;
  draft.frames = Table({Emission(5)});
  Write(draft);
  Run();
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(MarksSent(kFrames).empty());
  EXPECT_FALSE(Save());
}

TEST_F(XcanTest, AChangedTableIsCheckedAgainAndAFaultMendedClearsItsMark) {
  XcanDocument draft;
  draft.frames = Table({Emission(5)});
  Loaded(draft);
  ChangeTable("VAL", kFrames, Table({Emission()}));
  EXPECT_FALSE(ReportShown());
  EXPECT_EQ(MarksSent(kFrames), std::vector<int32_t>{0});
  EXPECT_FALSE(Save());
  ChangeTable("VAL", kFrames, Table({Emission(), Emission(100, 6)}));
  EXPECT_EQ(ReportRows(), (Rows{"Frame 2", kIdentifier, ""}));
}

TEST_F(XcanTest, ANoticeWithoutAChangeReadsAFaultyTableAgainButNotAGoodOne) {
  XcanDocument draft;
  draft.frames = Table({Emission(5)});
  devhost::Document& doc = Loaded(draft);
  doc.At(kFrames).value = Table({Emission()});
  doc.At(kFrames).changeCount = 0;
  Verb("VAL", kLive, kFrames);
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
  host.ClearLog();
  doc.At(kFrames).value = Table({Emission(5)});
  Verb("VAL", kLive, kFrames);
  EXPECT_TRUE(host.CallsOf(fw::ACT_READ_DATA).empty());
  EXPECT_FALSE(Save());
}

TEST_F(XcanTest, ANoticeOfAnotherDatumIsIgnored) {
  Loaded({});
  Verb("VAL", kLive, kInitValues);
  Verb("VER", kLive, kFrames);
  EXPECT_TRUE(host.CallsOf(fw::ACT_CHANGE_COUNT).empty());
}

TEST_F(XcanTest, AChangeDuringAnEditIsCheckedAtItsEnd) {
  host.settings.endActions = devhost::Delivery::Held;
  XcanDocument draft;
  draft.frames = Table({Emission(5)});
  Loaded(draft);
  CancelNextEditor();
  Begin("ACT_XCAN");
  ChangeTable("VAL", kFrames, Table({Emission()}));
  EXPECT_TRUE(ReportShown());  // the change waits for the end of the edit
  host.ReleaseHeld();
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace xcantest
