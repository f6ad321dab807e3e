// The live gear recording from both editors: refused without a machine, measured on the host's
// ticks and clock from the potentiometer values NIVSETGEA brings, the windows derived from the
// averages, and every way it stops without changing the working copy.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace geatest {
namespace {

using plat::ui::test::Journal;

class RecordingTest : public EditorTest {
 protected:
  // A document whose gearbox has these gears, loaded on `h` for a user of `access`.
  void LoadGears(const std::vector<Gear>& gears, uint32_t h = kLive, int32_t access = 5) {
    GeaDocument draft;
    draft.gearbox = GearboxWords(gears);
    devhost::Document& doc = Write(draft, h);
    doc.accessLevel = access;
    Loaded(h);
  }
  // Records one gear per average, in gear order.
  Steps RecordAll(const std::vector<int32_t>& averages, uint32_t h = kLive) {
    Steps steps;
    for (int32_t a : averages) {
      Steps one = RecordGear(h, a);
      steps.insert(steps.end(), one.begin(), one.end());
    }
    return steps;
  }
  std::size_t RecordingsOpened() const {
    std::size_t n = 0;
    for (const auto& e : Journal::Instance().Of("dialog-open")) n += e.id == kRecording;
    return n;
  }
};

struct WindowCase {
  const char* what;
  std::vector<Gear> gears;
  std::vector<int32_t> averages;
  std::vector<Gear> windows;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.what; }

class WindowTest : public RecordingTest, public ::testing::WithParamInterface<WindowCase> {};

// Each gear recorded in turn; after the last one the windows are in the copy and OK writes them.
TEST_P(WindowTest, TheAveragesGiveEachGearItsWindow) {
  const WindowCase& c = GetParam();
  LoadGears(c.gears);
  Record(RecordAll(c.averages));
  Edit({step::Click(kRecordGears), step::PressOK()});
  const devhost::Words& t = Table();
  ASSERT_EQ((t.size() - 39) / 3, c.windows.size());
  for (std::size_t i = 0; i < c.windows.size(); ++i) EXPECT_EQ(GearOf(t, i), c.windows[i]) << "gear " << i;
  EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Averages, WindowTest,
    ::testing::Values(
        WindowCase{"Ascending",
                   {{0, 0, 0x7FFF}, {0, 0, 0x8000}, {0, 0, 0x8001}},
                   {1000, 2000, 3500},
                   {{600, 1400, 0x7FFF}, {1600, 2600, 0x8000}, {2900, 4100, 0x8001}}},
        // The lowest average is gear 1's: the triples keep their gear order.
        WindowCase{"Unordered",
                   {{0, 0, 0x8000}, {0, 0, 0x8001}, {0, 0, 0x8002}},
                   {4000, 1000, 2500},
                   {{3400, 4600, 0x8000}, {400, 1600, 0x8001}, {1900, 3100, 0x8002}}},
        WindowCase{"OneGear", {{0, 0, 0x8000}}, {2500}, {{1500, 3500, 0x8000}}},
        // Computed in 64 bits, then brought into the range: never a low bound wrapped round.
        WindowCase{"LowBoundBelowTheRange", {{0, 0, 0x8000}, {0, 0, 0x8001}}, {100, 1000},
                   {{0, 460, 0x8000}, {640, 1360, 0x8001}}},
        // Two equal lowest averages: the first listed gets the average alone.
        WindowCase{"EqualLowest",
                   {{0, 0, 0x8000}, {0, 0, 0x8001}, {0, 0, 0x8002}},
                   {1000, 1000, 2000},
                   {{1000, 1000, 0x8000}, {600, 1400, 0x8001}, {1600, 2400, 0x8002}}},
        // Every average equal: no neighbour tells the gears apart, each gets its average alone.
        WindowCase{"AllEqual", {{0, 0, 0x8000}, {0, 0, 0x8001}}, {1500, 1500},
                   {{1500, 1500, 0x8000}, {1500, 1500, 0x8001}}}),
    [](const auto& info) { return std::string(info.param.what); });

// The restricted editor records through its own recording dialog, on the same rules.
TEST_F(RecordingTest, TheRestrictedEditorRecordsToo) {
  LoadGears({{0, 0, 0x8000}}, kLive, 6);
  Record(RecordAll({2500}));
  Edit({step::Click(kCliRecordGears), step::Inspect([&](plat::ui::Wnd& d) { EXPECT_EQ(Text(d, kCliMinText), "1500"); }),
        step::PressOK()});
  EXPECT_EQ(GearOf(Table(), 0), (Gear{1500, 3500, 0x8000}));
}

// What the dialog shows while it measures: the gear, the values and the time; a tick at 4999 ms
// goes on measuring, the first at 5000 ms or later ends the gear with its own sample.
TEST_F(RecordingTest, TheGearEndsAtTheFirstTickFiveSecondsOn) {
  LoadGears(kTwoGears);
  std::vector<std::string> seen;
  int32_t progress = -1;
  bool okEnabled = true;
  const auto look = [&](plat::ui::Wnd& d) {
    seen.push_back(Text(d, kRecordGearName) + " " + Text(d, kRecordStatus));
  };
  Record({step::Inspect([&](plat::ui::Wnd& d) {
            look(d);
            okEnabled = Enabled(d, plat::ui::IDOK);
          }),
          step::Host([&] { Potentiometer(kLive, 1000); }), step::Click(kRecordNext), step::Inspect(look),
          step::Host([&] { Potentiometer(kLive, 1600); }), step::Host([&] { Tick(kLive, 4999); }),
          step::Inspect([&](plat::ui::Wnd& d) {
            look(d);
            progress = plat::ui::Progress(*d.Control(kRecordProgress)).GetPos();
          }),
          step::Host([&] { Potentiometer(kLive, 1900); }), step::Host([&] { Tick(kLive, 1); }), step::Inspect(look),
          // Gear 1: one tick long after.
          step::Host([&] { Potentiometer(kLive, 3000); }), step::Click(kRecordNext),
          step::Host([&] { Tick(kLive, 7000); })});
  Edit({step::Click(kRecordGears), step::PressOK()});
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(progress, 4999);
  EXPECT_EQ(seen, (std::vector<std::string>{"NEUTRAL Waiting to record", "NEUTRAL 1000", "NEUTRAL 1300",
                                            "Gear 1 Waiting to record"}));
  // Averages 1500 and 3000.
  EXPECT_EQ(GearOf(Table(), 0), (Gear{900, 2100, 0x8000}));
  EXPECT_EQ(GearOf(Table(), 1), (Gear{2400, 3600, 0x8001}));
}

// Ticks of another key and values of another datum reach no recording; ticks before "Record and
// Next" do nothing.
TEST_F(RecordingTest, OtherKeysAndDataAreIgnored) {
  LoadGears({{0, 0, 0x8000}});
  Record({step::Host([&] { Tick(kLive, 100); }), step::Host([&] { Potentiometer(kLive, 2500); }),
          step::Click(kRecordNext), step::Host([&] { Tick(kLive, 6000, "ACT_OTHER"); }),
          step::Host([&] {
            host.Doc(int32_t(kLive)).At(kPotentiometer).value = int32_t(4900);
            Call("NIVSETGEA", kRpm);
          }),
          step::Host([&] { Tick(kLive, 0); })});
  Edit({step::Click(kRecordGears), step::PressOK()});
  EXPECT_EQ(GearOf(Table(), 0), (Gear{1500, 3500, 0x8000}));
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kPotentiometer), 1u);
}

struct RefusedCase {
  const char* what;
  uint32_t handle;
  int32_t link;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class RecordRefusedTest : public RecordingTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RecordRefusedTest, WithoutAMachineNothingIsRecorded) {
  LoadGears(kTwoGears, GetParam().handle);
  host.Doc(int32_t(GetParam().handle)).link = GetParam().link;
  ExpectBox(kConnectionOff);
  Edit({step::Click(kRecordGears), step::PressOK()}, GetParam().handle);
  EXPECT_EQ(BoxTexts(), Rows{kConnectionOff});
  EXPECT_EQ(Journal::Instance().Boxes()[0].icon, plat::ui::Icon::Error);
  EXPECT_EQ(RecordingsOpened(), 0u);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

INSTANTIATE_TEST_SUITE_P(Handles, RecordRefusedTest,
                         ::testing::Values(RefusedCase{"OfflineHandle", kOffline, 1},
                                           RefusedCase{"NoLink", kLive, -1}),
                         [](const auto& info) { return std::string(info.param.what); });

// A running average above 5 V aborts the whole recording with its box alone; the copy keeps its
// limits.
TEST_F(RecordingTest, AnAverageAboveFiveVoltsAborts) {
  LoadGears(kTwoGears);
  ExpectBox(kPotentiometerTooHigh);
  Steps steps = RecordGear(kLive, 1000);
  steps.insert(steps.end(), {step::Host([&] { Potentiometer(kLive, 5000); }), step::Click(kRecordNext),
                             step::Host([&] { Potentiometer(kLive, 5002); }), step::Host([&] { Tick(kLive, 10); })});
  Record(steps);
  Edit({step::Click(kRecordGears), step::PressOK()});
  EXPECT_EQ(BoxTexts(), Rows{kPotentiometerTooHigh});
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

// The machine lost during a recording: its box alone, the recording ends, the editor stays open
// and its limits as they were.
TEST_F(RecordingTest, ADisconnectionEndsTheRecordingNotTheEditor) {
  LoadGears(kTwoGears);
  ExpectBox(kConnectionOff);
  Record({step::Host([&] { Potentiometer(kLive, 1000); }), step::Click(kRecordNext),
          step::Host([&] { Call("DECSETGEA", kSetKey); })});
  bool editorOpen = false;
  Edit({step::Click(kRecordGears), step::Inspect([&](plat::ui::Wnd&) { editorOpen = true; }),
        // The machine's ticks after the recording has gone reach nothing.
        step::Host([&] { Tick(kLive, 6000); }), step::PressOK()});
  EXPECT_TRUE(editorOpen);
  EXPECT_EQ(BoxTexts(), Rows{kConnectionOff});
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

// DECSETGEA without a recording, or of another key, shows nothing.
TEST_F(RecordingTest, ADisconnectionWithoutRecordingShowsNothing) {
  LoadGears(kTwoGears);
  Edit({step::Host([&] {
          Call("DECSETGEA", kSetKey);
          Call("DECSETGEA", "ACT_OTHER");
        }),
        step::PressCancel()});
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(RecordingTest, CancelChangesNoWord) {
  LoadGears(kTwoGears);
  Steps steps = RecordGear(kLive, 1000);
  steps.push_back(step::PressCancel());
  Record(steps);
  Edit({step::Click(kRecordGears), step::PressOK()});
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

// A clock that cannot be read at a tick lets no time pass: the gear goes on measuring.
TEST_F(RecordingTest, AnUnreadableClockKeepsTheGearMeasuring) {
  LoadGears({{0, 0, 0x8000}});
  Record({step::Host([&] { Potentiometer(kLive, 2500); }), step::Click(kRecordNext), step::Host([&] {
            host.Inject(devhost::Failing(fw::ACT_MACHINE_TIME, "", true));
            ExpectBox(Boxed("Action canceled\nDll data error"));
            Tick(kLive, 6000);
          }),
          step::Inspect([&](plat::ui::Wnd& d) { EXPECT_EQ(Text(d, kRecordStatus), "2500"); }),
          step::Host([&] { Tick(kLive, 0); })});
  Edit({step::Click(kRecordGears), step::PressOK()});
  EXPECT_EQ(GearOf(Table(), 0), (Gear{1500, 3500, 0x8000}));
}

// RST while recording ends both dialogs; the action ends without a write.
TEST_F(RecordingTest, AnAbortDuringTheRecordingEndsBoth) {
  LoadGears(kTwoGears);
  Record({step::Host([&] { Potentiometer(kLive, 1000); }), step::Click(kRecordNext),
          step::Host([&] { Call("RSTSETGEA", kSetKey); })});
  Edit({step::Click(kRecordGears)});
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

}  // namespace
}  // namespace geatest
