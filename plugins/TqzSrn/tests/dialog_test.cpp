// The sensor kind dialog as a person sees it: its title, the kind it starts from, the kinds it
// offers, its notes, its warning picture and its help.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"
#include "srn_fixture.h"

namespace srntest {
namespace {

using plat::ui::test::DialogMatch;
using plat::ui::test::Script;
namespace step = plat::ui::test;
namespace ui = plat::ui;

// What the dialog showed when it opened.
struct Shown {
  std::string title;
  int32_t inductiveCheck = -1;
  int32_t hallCheck = -1;
  bool inductiveEnabled = false;
  bool hallEnabled = false;
};

step::Step Look(Shown& shown) {
  return step::Inspect([&shown](ui::Wnd& d) {
    shown.title = plat::text::ToUtf8(d.GetText());
    shown.inductiveCheck = d.Control(kInductive)->State().check;
    shown.hallCheck = d.Control(kHall)->State().check;
    shown.inductiveEnabled = d.Control(kInductive)->IsEnabled();
    shown.hallEnabled = d.Control(kHall)->IsEnabled();
  });
}

class KindDialogTest : public SrnTest {
 protected:
  void Person(std::vector<step::Step> steps) {
    Script::Instance().OnDialog(DialogMatch::Template(kKindDialog), std::move(steps));
  }
};

struct PresetCase {
  const char* what;
  int32_t allowed;
  devhost::Words config;
  bool inductiveChecked;
  bool hallChecked;
  bool inductiveEnabled;
  bool hallEnabled;
  std::vector<devhost::Words> writtenByOk;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.what; }

class PresetTest : public KindDialogTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetTest, StartsFromAnAllowedKindAndOkWritesExactlyOne) {
  const PresetCase& c = GetParam();
  SrnDocument draft;
  draft.sensors[0].allowed = c.allowed;
  draft.sensors[0].config = c.config;
  Loaded(draft, kOffline);
  Shown shown;
  Person({Look(shown), step::PressOK()});
  Begin(kSpeedConfig, kOffline);
  EXPECT_EQ(shown.inductiveCheck, c.inductiveChecked ? 1 : 0);
  EXPECT_EQ(shown.hallCheck, c.hallChecked ? 1 : 0);
  EXPECT_EQ(shown.inductiveEnabled, c.inductiveEnabled);
  EXPECT_EQ(shown.hallEnabled, c.hallEnabled);
  EXPECT_EQ(WrittenTables(kSpeedConfig), c.writtenByOk);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSpeedConfig});
}

INSTANTIATE_TEST_SUITE_P(
    Presets, PresetTest,
    ::testing::Values(
        PresetCase{"HallNotAllowedBecomesInductive", 1, {4, 2}, true, false, true, false, {{4, 1}}},
        PresetCase{"InductiveNotAllowedBecomesHall", 2, {4, 1}, false, true, false, true, {{4, 2}}},
        PresetCase{"NoKindBecomesInductive", 3, {4, 0}, true, false, true, true, {{4, 1}}},
        PresetCase{"BothKindsShowInductive", 3, {4, 3}, true, false, true, true, {{4, 1}}},
        PresetCase{"AnUnknownBitIsCleared", 3, {4, 6}, false, true, true, true, {{4, 2}}},
        PresetCase{"AValidKindIsKept", 3, {4, 2}, false, true, true, true, {}}),
    [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.what); });

TEST_F(KindDialogTest, ChoosingTheOtherKindWritesIt) {
  Loaded({}, kOffline);
  Person({step::Click(kHall), step::Click(kInductive), step::Click(kHall), step::PressOK()});
  Begin(kSpeedConfig, kOffline);
  EXPECT_EQ(WrittenTables(kSpeedConfig), (std::vector<devhost::Words>{{4, 2}}));
}

TEST_F(KindDialogTest, IsTitledWithTheLabelOfTheCodeDatumAndTheMachine) {
  Loaded();
  Shown shown;
  Person({Look(shown), step::PressCancel()});
  Begin(kPhaseConfig);
  EXPECT_EQ(shown.title, "Phase sensor ECU-1");
}

TEST_F(KindDialogTest, WithoutALabelOfTheCodeDatumItIsTitledAsAnRpmSensorConfiguration) {
  Loaded();
  host.Inject(Failing(fw::ACT_LABEL_TEXT, kPhaseCode, false, 2));
  ExpectBox(Boxed("Action canceled\nDll target error"));
  Shown shown;
  Person({Look(shown), step::PressCancel()});
  Begin(kPhaseConfig);
  EXPECT_EQ(shown.title, "RPM sensor configuration ECU-1");
}

TEST_F(KindDialogTest, AConfigurationThatLostItsShapeBeforeTheDialogOpenedIsEditedAsOneWithoutKind) {
  devhost::Document& doc = Loaded({}, kOffline);
  // While the box of the title's label is up, the host reports a new value of the sensor.
  host.Inject(Failing(fw::ACT_LABEL_TEXT, kSpeedCode, true, 2));
  Script::Instance().Box("Dll target error", plat::ui::IDOK, [&] {
    doc.At(kSpeedConfig).value = devhost::Words{6, 2, 2};
    Changed(doc, kSpeedConfig, kOffline);
  });
  Shown shown;
  Person({Look(shown), step::PressOK()});
  Begin(kSpeedConfig, kOffline);
  EXPECT_EQ(shown.inductiveCheck, 1);
  EXPECT_EQ(WrittenTables(kSpeedConfig), (std::vector<devhost::Words>{{4, 1}}));
}

TEST_F(KindDialogTest, ShowsTheWarningAndTuningNotes) {
  Loaded();
  std::string warning, tuning;
  Person({step::Inspect([&](ui::Wnd& d) {
            warning = plat::text::ToUtf8(d.Control(kWarningNote)->GetText());
            tuning = plat::text::ToUtf8(d.Control(kTuningNote)->GetText());
          }),
          step::PressCancel()});
  Begin(kSpeedConfig);
  EXPECT_EQ(warning,
            "WARNING:\nThe ECU does not work the same with inductive and Hall sensors.\n- With an inductive sensor, it "
            "looks at the falling edges of the teeth.\n- With an Hall sensor, it looks at the rising edges of the "
            "teeth.");
  EXPECT_EQ(tuning,
            "THE CONSEQUENCE IS A TUNING MODIFICATION OF TOP DEAD CENTER MARK IF YOU USE AN HALL EFFECT SENSOR.\n\nMore, "
            "if you upgrade Top Dead Center Reference from a Brastel4 Mapfolio with a system version older than V500, "
            "and if you use an Hall effect RPM or phase sensor, you absolutely have to verify and certainly tune again "
            "your Top Dead Center Reference to avoid engine breaking, EVEN IF THE ENGINE WAS ALREADY RUNNING WITH AN "
            "HALL EFFECT SENSOR WITHIN THE OLD BRASTEL4 VERSION.");
}

TEST_F(KindDialogTest, HelpOnTheKindsExplainsTheChoiceAndOnTheOtherControlsShowsNothing) {
  Loaded();
  Person({step::Help(kInductive), step::Help(kHall), step::Help(kPicture), step::Help(kTuningNote),
          step::PressCancel()});
  Begin(kSpeedConfig);
  const auto popups = plat::ui::test::Journal::Instance().Of("help-popup");
  ASSERT_EQ(popups.size(), 2u);
  for (const auto& p : popups) EXPECT_EQ(plat::text::ToUtf8(p.text), kHelpKind);
  const auto requests = plat::ui::test::Journal::Instance().Of("help");
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_FALSE(requests[2].handled);
  EXPECT_FALSE(requests[3].handled);
}

TEST_F(KindDialogTest, TheWarningPictureIsShrunkIntoItsFrameAtItsCornerAndIsNoLink) {
  Loaded();
  ui::Rect frame;
  std::vector<ui::Rect> drawn;
  Person({step::Inspect([&](ui::Wnd& d) { frame = d.Control(kPicture)->WindowRect(); }), step::Hover(kPicture),
          step::Click(kPicture), step::Inspect([&](ui::Wnd& d) { drawn = d.Control(kPicture)->Painted().dc.pictures; }),
          step::PressCancel()});
  Begin(kSpeedConfig);
  // 67 x 56 dialog units at (7, 60): 101 x 91 pixels at (11, 98), smaller than the picture.
  EXPECT_EQ(frame, (ui::Rect{11, 98, 112, 189}));
  EXPECT_EQ(drawn, (std::vector<ui::Rect>{{0, 0, 101, 91}}));
  const auto pictures = plat::ui::test::Journal::Instance().Of("picture");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].id, kPicture);
  EXPECT_EQ(pictures[0].x, 265);
  EXPECT_EQ(pictures[0].y, 265);
  EXPECT_TRUE(plat::ui::test::Journal::Instance().Of("cursor").empty());
  EXPECT_TRUE(plat::ui::test::Journal::Instance().Of("shell-open").empty());
  EXPECT_TRUE(plat::ui::test::Journal::Instance().Of("beep").empty());
}

TEST_F(KindDialogTest, ThePictureIsABitmapOf265By265PixelsIn256Colours) {
  using ResourceFunction = const plat::res::ResourceModule* (*)();
  auto resources = reinterpret_cast<ResourceFunction>(plugin->Symbol(plat::res::kResourceFunction));
  ASSERT_NE(resources, nullptr);
  const plat::res::Image* image = plat::res::FindImage(resources(), kPicture);
  ASSERT_NE(image, nullptr);
  const std::vector<uint8_t>& b = image->bytes;
  ASSERT_GE(b.size(), 54u);
  auto le = [&](std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + std::size_t(i)];
    return v;
  };
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(le(2, 4), b.size());
  EXPECT_EQ(le(18, 4), 265u);
  EXPECT_EQ(le(22, 4), 265u);
  EXPECT_EQ(le(28, 2), 8u);   // bits per pixel
  EXPECT_EQ(le(30, 4), 0u);   // no compression
  EXPECT_EQ(le(46, 4), 256u); // colours in the table
  EXPECT_EQ(b.size(), 54u + 256u * 4u + 268u * 265u);
}

}  // namespace
}  // namespace srntest
