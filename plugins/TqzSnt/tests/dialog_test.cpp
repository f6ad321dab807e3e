// The track dialog as a person sees it: the frame controls and their steps, the sensor part that a
// new frame invalidates and the confirmed one restores, the opening corrections, the try button by
// handle, the help popups and the scroll bar.
#include <gtest/gtest.h>

#include <map>

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/notify.h"
#include "plat/ui/wnd.h"
#include "snt_fixture.h"

namespace snttest {
namespace {

namespace step = plat::ui::test;
namespace ui = plat::ui;
using Rows = std::vector<std::string>;
using step::SpinDirection;

inline constexpr int32_t kFast2Variable = 1039;
constexpr int32_t kSensorFields[] = {kFast1Type, kFast1Variable, kFast2Type, kFast2Variable, kSerialType, kSerialVariable};

// What the person sees of the dialog at one moment.
struct Seen {
  std::map<int32_t, std::string> text;
  std::map<int32_t, bool> enabled;
  int32_t pause = -1;
};

class DialogTest : public SntTest {
 protected:
  step::Step Look() {
    return step::Inspect([this](ui::Wnd& d) {
      Seen s;
      for (int32_t id : {kTick, kNibbles, kTry, kConfigure, kPause, kTickSpin10, kTickSpin1, kNibblesSpin, kFast1Type,
                         kFast1Variable, kFast2Type, kFast2Variable, kSerialType, kSerialVariable}) {
        s.text[id] = devhost::ControlText(d, id);
        s.enabled[id] = devhost::ControlEnabled(d, id);
      }
      s.pause = devhost::ButtonCheck(d, kPause);
      seen.push_back(s);
    });
  }
  // Opens track 1 of a document whose first track is `track`, plays the steps and cancels.
  void Play(const devhost::Words& track, std::vector<step::Step> steps, uint32_t h = kLive) {
    SntDocument draft;
    draft.tracks[0] = track;
    Close(h);  // a document of an earlier play goes
    Loaded(draft, h);
    steps.push_back(step::PressCancel());
    Person(std::move(steps));
    plat::ui::test::Script::Instance().AllowBoxes();
    Begin(0, h);
  }
  std::vector<Seen> seen;
};

TEST_F(DialogTest, AConfiguredTrackShowsItsFrameAndSensor) {
  Play(ConfiguredTrack(), {Look()});
  ASSERT_EQ(seen.size(), 1u);
  const Seen& s = seen[0];
  EXPECT_EQ(s.text.at(kTick), "3");
  EXPECT_EQ(s.text.at(kNibbles), "6");
  EXPECT_EQ(s.pause, 1);
  EXPECT_EQ(s.text.at(kTry), kStartTry);
  EXPECT_TRUE(s.enabled.at(kTry));
  EXPECT_TRUE(s.enabled.at(kConfigure));
  EXPECT_EQ(s.text.at(kFast1Type), "Standard (12 bits)");
  EXPECT_EQ(s.text.at(kFast1Variable), kMeasureLabel);
  EXPECT_EQ(s.text.at(kFast2Type), "Not used");
  EXPECT_EQ(s.text.at(kFast2Variable), "NO DATA");
  EXPECT_EQ(s.text.at(kSerialType), "No serial channel");
  EXPECT_EQ(s.text.at(kSerialVariable), "NO DATA");
  for (int32_t id : kSensorFields) EXPECT_TRUE(s.enabled.at(id)) << id;
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(DialogTest, LoweringTheTickFromThreeMicrosecondsSwitchesTheTrackOff) {
  Play(ConfiguredTrack(), {step::Spin(kTickSpin1, SpinDirection::Down), Look()});
  const Seen& s = seen.at(0);
  EXPECT_EQ(s.text.at(kTick), kNotActivated);
  for (int32_t id : {kPause, kNibbles, kNibblesSpin, kConfigure, kTry}) EXPECT_FALSE(s.enabled.at(id)) << id;
  EXPECT_EQ(s.text.at(kNibbles), "");
  EXPECT_EQ(s.pause, 0);
  for (int32_t id : kSensorFields) {
    EXPECT_FALSE(s.enabled.at(id)) << id;
    EXPECT_EQ(s.text.at(id), "") << id;
  }
}

TEST_F(DialogTest, RaisingFromNotActivatedGivesThreeMicrosecondsAndSixNibbles) {
  devhost::Words track = InactiveTrack();
  Play(track, {Look(), step::Spin(kTickSpin10, SpinDirection::Up), Look()});
  EXPECT_EQ(seen.at(0).text.at(kTick), kNotActivated);
  EXPECT_EQ(seen.at(1).text.at(kTick), "3");
  EXPECT_EQ(seen.at(1).text.at(kNibbles), "6");
  EXPECT_TRUE(seen.at(1).enabled.at(kPause));
}

struct TickCase {
  uint16_t tick;
  int32_t spin;
  SpinDirection direction;
  std::string shown;
};

TEST_F(DialogTest, TheTickStepsStopAtTheirLimits) {
  const TickCase cases[] = {{850, kTickSpin10, SpinDirection::Up, "90"},   {100, kTickSpin10, SpinDirection::Down, "3"},
                            {890, kTickSpin1, SpinDirection::Up, "90"},    {300, kTickSpin1, SpinDirection::Down, "29"},
                            {300, kTickSpin10, SpinDirection::Up, "40"},   {900, kTickSpin10, SpinDirection::Up, "90"}};
  for (const TickCase& c : cases) {
    devhost::Words track = ConfiguredTrack();
    track[word::kTick] = c.tick;
    seen.clear();
    Play(track, {step::Spin(c.spin, c.direction), Look()});
    EXPECT_EQ(seen.at(0).text.at(kTick), c.shown) << c.tick;
  }
}

TEST_F(DialogTest, TheNibblesStepThroughThreeFourAndSix) {
  Play(ConfiguredTrack(), {step::Spin(kNibblesSpin, SpinDirection::Down), Look(),
                           step::Spin(kNibblesSpin, SpinDirection::Down), Look(),
                           step::Spin(kNibblesSpin, SpinDirection::Down), Look(),
                           step::Spin(kNibblesSpin, SpinDirection::Up), Look(),
                           step::Spin(kNibblesSpin, SpinDirection::Up), Look()});
  Rows shown;
  for (const Seen& s : seen) shown.push_back(s.text.at(kNibbles));
  EXPECT_EQ(shown, (Rows{"4", "3", "3", "4", "6"}));
}

TEST_F(DialogTest, ANewFrameClearsTheSensorAndTheConfirmedFrameBringsItBack) {
  Play(ConfiguredTrack(), {step::Spin(kTickSpin1, SpinDirection::Up), Look(),
                           step::Spin(kTickSpin1, SpinDirection::Down), Look(), step::Check(kPause, false), Look(),
                           step::Check(kPause, true), Look()});
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].text.at(kTick), "4");
  EXPECT_EQ(seen[0].text.at(kFast1Type), "");
  EXPECT_FALSE(seen[0].enabled.at(kFast1Type));
  EXPECT_FALSE(seen[0].enabled.at(kConfigure));
  EXPECT_EQ(seen[1].text.at(kFast1Type), "Standard (12 bits)");
  EXPECT_EQ(seen[1].text.at(kFast1Variable), kMeasureLabel);
  EXPECT_EQ(seen[2].pause, 0);
  EXPECT_EQ(seen[2].text.at(kSerialType), "");
  EXPECT_EQ(seen[3].text.at(kSerialType), "No serial channel");
}

TEST_F(DialogTest, ThePauseCheckBoxIsWrittenIntoTheFrameWord) {
  Loaded();
  Person({step::Check(kPause, false), step::PressOK()});
  Begin(0);
  const auto written = WrittenTables(kTracks[0]);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0][word::kFrame], 0x0005);
  EXPECT_EQ(written[0][word::kSerialType], 0xFFFF);
}

struct OpeningCase {
  const char* what;
  uint16_t tick;
  uint16_t frame;
  uint16_t serial;
  std::string tickShown;
  std::string serialShown;
};

TEST_F(DialogTest, ATrackOpensCorrectedByItsState) {
  const OpeningCase cases[] = {
      {"in error, tick below 3 us", 29, 0x8005, 0, kNotActivated, ""},
      {"in error, usable frame", 30, 0x8005, 0x8002, "3", ""},
      {"no sensor data", 40, 0x0003, 0xFFFF, "4", ""},
      {"answered", 40, 0x0003, 0xFF02, "4", ""},
      {"configured", 40, 0x0003, 0x0002, "4", "Enhanced serial channel type 0"},
  };
  for (const OpeningCase& c : cases) {
    devhost::Words track = ConfiguredTrack();
    track[word::kTick] = c.tick;
    track[word::kFrame] = c.frame;
    track[word::kSerialType] = c.serial;
    seen.clear();
    Play(track, {Look()});
    EXPECT_EQ(seen.at(0).text.at(kTick), c.tickShown) << c.what;
    EXPECT_EQ(seen.at(0).text.at(kSerialType), c.serialShown) << c.what;
  }
}

TEST_F(DialogTest, TheTryButtonNeedsAHandleThatCanHaveAMachine) {
  Play(ConfiguredTrack(), {Look()}, kOffline);
  EXPECT_FALSE(seen.at(0).enabled.at(kTry));
  EXPECT_TRUE(seen.at(0).enabled.at(kConfigure));
}

TEST_F(DialogTest, HelpExplainsTheFrameControlsAndTheButtons) {
  const std::pair<int32_t, int32_t> asked[] = {{kTick, 20000},   {kTickSpin1, 20000}, {1026, 20000}, {kPause, 20001},
                                               {kNibbles, 20002}, {1030, 20002},      {kTry, 20003},  {kConfigure, 20004},
                                               {1, 0},            {kFast1Type, 0}};
  std::vector<step::Step> steps;
  for (const auto& [id, text] : asked) steps.push_back(step::Help(id));
  Play(ConfiguredTrack(), std::move(steps));
  const auto popups = step::Journal::Instance().Of("help-popup");
  std::size_t shown = 0;
  for (const auto& [id, text] : asked)
    if (text) ++shown;
  ASSERT_EQ(popups.size(), shown);
  EXPECT_TRUE(plat::text::ToUtf8(popups[3].text).rfind("A SENT frame is made of several pulses", 0) == 0);
  EXPECT_NE(plat::text::ToUtf8(popups[3].text).find("The last pulse is optionnal and is named Pause pulse."),
            std::string::npos);
  EXPECT_TRUE(plat::text::ToUtf8(popups[6].text).rfind("Once given the tick time", 0) == 0);
  EXPECT_TRUE(plat::text::ToUtf8(popups[7].text).rfind("When the data from the SENT sensor", 0) == 0);
  const auto asks = step::Journal::Instance().Of("help");
  ASSERT_EQ(asks.size(), std::size(asked));
  EXPECT_FALSE(asks[8].handled);
}

TEST_F(DialogTest, TheContentFollowsTheThumbOnceItIsReleased) {
  std::vector<int32_t> positions;
  auto position = [&positions] {
    return step::Inspect([&positions](ui::Wnd& d) { positions.push_back(d.GetScrollInfo().pos); });
  };
  Play(ConfiguredTrack(), {step::Resize(300), step::VScroll(ui::SB_THUMBTRACK, 40), position(),
                           step::VScroll(ui::SB_THUMBPOSITION, 40), position()});
  EXPECT_EQ(positions, (std::vector<int32_t>{0, 40}));
}

}  // namespace
}  // namespace snttest
