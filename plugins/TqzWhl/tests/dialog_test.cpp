// The driving wheels dialog: its refusal, what it shows at opening, the radios a person can reach,
// what each choice leaves of the others, and its height on small desktops.
#include <gtest/gtest.h>

#include <algorithm>

#include "plat/text.h"
#include "plat/ui/geometry.h"
#include "plat/ui/notify.h"
#include "plat/ui/wnd.h"
#include "whl_fixture.h"

namespace whltest {
namespace {

namespace ui = plat::ui;

// What a person sees of the radios: the checked ones and the disabled ones, in the order of Radios().
struct RadioView {
  std::vector<int32_t> checked;
  std::vector<int32_t> disabled;
  friend bool operator==(const RadioView&, const RadioView&) = default;
};

void PrintTo(const RadioView& v, std::ostream* os) {
  *os << "checked";
  for (int32_t id : v.checked) *os << ' ' << id;
  *os << ", disabled";
  for (int32_t id : v.disabled) *os << ' ' << id;
}

class DialogTest : public WhlTest {
 protected:
  step::Step Look() {
    return step::Inspect([this](ui::Wnd& w) {
      RadioView v;
      for (int32_t id : Radios()) {
        if (devhost::ButtonCheck(w, id) == 1) v.checked.push_back(id);
        if (!devhost::ControlEnabled(w, id)) v.disabled.push_back(id);
      }
      views.push_back(v);
    });
  }
  // Opens the dialog on the document, plays the steps with a look after each, then Cancel.
  void Play(const WhlDocument& draft, const std::vector<step::Step>& steps) {
    Load(draft);
    std::vector<step::Step> all{Look()};
    for (const step::Step& s : steps) {
      all.push_back(s);
      all.push_back(Look());
    }
    all.push_back(step::PressCancel());
    OnWheels(all);
    Deb();
  }
  std::vector<RadioView> views;
};

TEST_F(DialogTest, ASettingNotReceivedIsRefused) {
  WhlDocument draft;
  draft.sensorsFlags = devhost::kFlagsPlain;
  Load(draft);
  ExpectBox(Boxed(kNotReceived));
  Deb();
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
  EXPECT_TRUE(plat::ui::test::Journal::Instance().Of("dialog-open").empty());
}

TEST_F(DialogTest, ItOpensWithItsTitleAndNote) {
  std::string title, note;
  Load(WhlDocument());
  OnWheels({step::Inspect([&](ui::Wnd& w) {
              title = plat::text::ToUtf8(w.GetText());
              note = devhost::ControlText(w, 1033);
            }),
            step::PressCancel()});
  Deb();
  EXPECT_EQ(title, kDialogTitle);
  EXPECT_EQ(note,
            "To perform the control of the wheels speeds, the ECU needs to know the driving wheels and non-driving "
            "wheels speeds, front wheels, rear wheels, vehicle speed, engine speed taking into account the engaged "
            "gearbox position.");
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

TEST_F(DialogTest, APassedMaskShowsItsSources) {
  WhlDocument draft;
  draft.mask = 0x041;
  Play(draft, {});
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0], (RadioView{{kDrivingRear, kNonDrivingFront}, {}}));
}

TEST_F(DialogTest, AFaultyMaskShowsNoSourceAtAll) {
  WhlDocument draft;
  draft.mask = 0x011;
  Play(draft, {});
  ASSERT_EQ(views.size(), 1u);
  // Nothing to calculate from: the calculation is out of reach too.
  EXPECT_EQ(views[0], (RadioView{{kDrivingNone, kNonDrivingNone}, {kNonDrivingCalculated}}));
}

struct MissingCase {
  const char* what;
  WhlDocument (*document)();
  std::vector<int32_t> disabled;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.what; }

class MissingMeasurementTest : public DialogTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingMeasurementTest, TheSourcesOfAMissingMeasurementAreDisabled) {
  Play(GetParam().document(), {step::Click(kDrivingEngine)});
  ASSERT_EQ(views.size(), 2u);
  std::vector<int32_t> expected = GetParam().disabled;
  expected.push_back(kNonDrivingCalculated);
  std::sort(expected.begin(), expected.end(), [](int32_t a, int32_t b) {
    return std::find(Radios().begin(), Radios().end(), a) < std::find(Radios().begin(), Radios().end(), b);
  });
  EXPECT_EQ(views[0].disabled, expected);
  // A choice does not bring them back.
  std::erase(expected, kNonDrivingCalculated);
  EXPECT_EQ(views[1].disabled, expected);
}

WhlDocument NoFront() {
  WhlDocument d;
  d.inputs = {{kRearLeftId}, {kVehicleSpeedId}};
  return d;
}
WhlDocument NoRear() {
  WhlDocument d;
  d.inputs = {{kFrontRightId}, {kVehicleSpeedId}};
  return d;
}
WhlDocument NoVehicleSpeed() {
  WhlDocument d;
  d.inputs = {{kFrontLeftId}, {kRearRightId}};
  return d;
}
WhlDocument Everything() { return WhlDocument(); }

INSTANTIATE_TEST_SUITE_P(
    Inputs, MissingMeasurementTest,
    ::testing::Values(MissingCase{"NoFrontWheels", NoFront, {kDrivingFront, kDrivingFrontRear, kNonDrivingFront}},
                      MissingCase{"NoRearWheels", NoRear, {kDrivingRear, kDrivingFrontRear, kNonDrivingRear}},
                      MissingCase{"NoVehicleSpeed", NoVehicleSpeed, {kDrivingSpeed, kNonDrivingSpeed}},
                      MissingCase{"NoInput", WithoutInputs,
                                  {kDrivingFront, kDrivingRear, kDrivingFrontRear, kDrivingSpeed, kNonDrivingFront,
                                   kNonDrivingRear, kNonDrivingSpeed}},
                      MissingCase{"Everything", Everything, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DialogTest, TheCalculationNeedsADrivingSource) {
  Play(WhlDocument(), {step::Click(kDrivingEngine), step::Click(kNonDrivingCalculated), step::Click(kDrivingNone)});
  ASSERT_EQ(views.size(), 4u);
  EXPECT_EQ(views[1], (RadioView{{kDrivingEngine, kNonDrivingNone}, {}}));
  EXPECT_EQ(views[2], (RadioView{{kDrivingEngine, kNonDrivingCalculated}, {}}));
  EXPECT_EQ(views[3], (RadioView{{kDrivingNone, kNonDrivingNone}, {kNonDrivingCalculated}}));
}

struct ConflictCase {
  int32_t first;
  int32_t then;
  RadioView after;
};

TEST_F(DialogTest, AChoiceClearsTheOtherGroupsSourceOfTheSameWheels) {
  const ConflictCase cases[] = {
      {kNonDrivingFront, kDrivingFront, {{kDrivingFront, kNonDrivingNone}, {}}},
      {kNonDrivingRear, kDrivingFrontRear, {{kDrivingFrontRear, kNonDrivingNone}, {}}},
      {kNonDrivingSpeed, kDrivingSpeed, {{kDrivingSpeed, kNonDrivingNone}, {}}},
      {kDrivingFrontRear, kNonDrivingFront, {{kDrivingNone, kNonDrivingFront}, {kNonDrivingCalculated}}},
      {kDrivingRear, kNonDrivingRear, {{kDrivingNone, kNonDrivingRear}, {kNonDrivingCalculated}}},
      // Other wheels stay.
      {kNonDrivingFront, kDrivingRear, {{kDrivingRear, kNonDrivingFront}, {}}},
      {kNonDrivingSpeed, kDrivingEngine, {{kDrivingEngine, kNonDrivingSpeed}, {}}},
  };
  for (const ConflictCase& c : cases) {
    SCOPED_TRACE(c.then);
    views.clear();
    Play(WhlDocument(), {step::Click(c.first), step::Click(c.then)});
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[2], c.after);
    Call("CLSSETWHL", kRunKey);
  }
}

// ---- Its frame ----

// The template: 367 x 297 dialog units, a resizing frame and a caption.
constexpr int32_t kClientH = 483;
constexpr int32_t kWindowH = kClientH + 6 + 23;

struct DesktopCase {
  int32_t desktopHeight;
  int32_t dialogHeight;
};

class WheelsDesktopTest : public DialogTest, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(WheelsDesktopTest, TheDialogOpensNoTallerThanThreeQuartersOfTheDesktop) {
  ui::CurrentMetrics().desktopHeight = GetParam().desktopHeight;
  ui::Rect rect;
  ui::ScrollInfo bar;
  bool barShown = false;
  Load(WhlDocument());
  OnWheels({step::Inspect([&](ui::Wnd& w) {
              rect = w.WindowRect();
              bar = w.GetScrollInfo();
              barShown = w.HasVScrollBar();
            }),
            step::PressCancel()});
  Deb();
  EXPECT_EQ(rect.Height(), GetParam().dialogHeight);
  const int32_t client = GetParam().dialogHeight - (kWindowH - kClientH);
  if (client < kClientH) {
    EXPECT_EQ(bar, (ui::ScrollInfo{0, kClientH - 1, client, 0}));
    EXPECT_TRUE(barShown);
  } else {
    EXPECT_FALSE(barShown);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, WheelsDesktopTest,
                         ::testing::Values(DesktopCase{600, 450}, DesktopCase{680, 510}, DesktopCase{1024, kWindowH}));

TEST_F(DialogTest, OnAShortDesktopItKeepsItsPlaceAndWidthAndScrolls) {
  int32_t okTop = 0, okTopScrolled = 0;
  ui::Rect tall, shortened;
  ui::CurrentMetrics().desktopHeight = 1024;
  Load(WhlDocument());
  OnWheels({step::Inspect([&](ui::Wnd& w) {
              tall = w.WindowRect();
              okTop = w.Child(ui::IDOK)->WindowRect().top;
            }),
            step::PressCancel()});
  Deb();
  ui::CurrentMetrics().desktopHeight = 600;
  OnWheels({step::Inspect([&](ui::Wnd& w) { shortened = w.WindowRect(); }), step::VScroll(ui::SB_PAGEDOWN),
            step::Inspect([&](ui::Wnd& w) { okTopScrolled = w.Child(ui::IDOK)->WindowRect().top; }),
            step::PressCancel()});
  Deb();
  EXPECT_EQ(shortened.left, tall.left);
  EXPECT_EQ(shortened.top, tall.top);
  EXPECT_EQ(shortened.Width(), tall.Width());
  EXPECT_EQ(shortened.Height(), 450);
  // A page down moves the content by the visible height, at most to its end.
  EXPECT_EQ(okTopScrolled, okTop - std::min(450 - (kWindowH - kClientH), kClientH - (450 - (kWindowH - kClientH))));
}

}  // namespace
}  // namespace whltest
