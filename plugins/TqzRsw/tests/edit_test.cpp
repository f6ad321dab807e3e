// The limits dialog and the edit action around it: the refusal of a table not received, the
// captions, track bars, spins and value texts, what OK writes and transmits, and the help.
#include <gtest/gtest.h>

#include <optional>

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"
#include "rsw_fixture.h"

namespace rswtest {
namespace {

namespace step = plat::ui::test;
using plat::ui::test::SpinDirection;

std::vector<devhost::Words> WrittenSwitchTables(devhost::Host& host) {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == kSwitchTable) tables.push_back(c.sent.Words());
  return tables;
}

TEST_F(RswTest, ATableNotReceivedRefusesTheEdit) {
  Load(RswDocument{.switchFlags = 0});
  ExpectBox(Boxed(kNotReceived));
  Begin();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_EQ(DialogsOpened(), 0u);
}

struct Seen {
  std::string title, onCaption, offCaption, onText, offText, note;
  int32_t onMin = -1, onMax = -1, onPos = -1, offPos = -1;
};

step::Step Look(Seen& seen) {
  return step::Inspect([&seen](plat::ui::Wnd& d) {
    auto text = [&d](int32_t id) { return plat::text::ToUtf8(d.Control(id)->GetText()); };
    seen.title = plat::text::ToUtf8(d.GetText());
    seen.onCaption = text(1101);
    seen.offCaption = text(1106);
    seen.onText = text(1104);
    seen.offText = text(1109);
    seen.note = text(1126);
    seen.onMin = d.Control(1102)->State().rangeMin;
    seen.onMax = d.Control(1102)->State().rangeMax;
    seen.onPos = d.Control(1102)->State().pos;
    seen.offPos = d.Control(1107)->State().pos;
  });
}

TEST_F(RswTest, TheDialogShowsTheLimitsOverTheMeasurementsRange) {
  Load(RswDocument{});
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.title, std::string("Calculated race switch setting ") + kMachine);
  EXPECT_EQ(seen.onCaption, std::string(kMeasurementLabel) + " level tuning for ON state");
  EXPECT_EQ(seen.offCaption, std::string(kMeasurementLabel) + " level tuning for OFF state");
  EXPECT_EQ(seen.onMin, 100);
  EXPECT_EQ(seen.onMax, 900);
  EXPECT_EQ(seen.onPos, 900);
  EXPECT_EQ(seen.offPos, 100);
  EXPECT_EQ(seen.onText, "900 mV");
  EXPECT_EQ(seen.offText, "100 mV");
  EXPECT_EQ(seen.note.rfind("For calculated switches, you have to give the values thresholds", 0), 0u);
  // The value texts are the measurement's, asked at row 0 and column 0.
  const auto texts = host.CallsOf(fw::ACT_VALUE_TEXT);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].name, kMeasurement);
  EXPECT_EQ(texts[0].sent.Ints(), (std::vector<int32_t>{0, 900}));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

struct EditCase {
  const char* what;
  devhost::Words table;
  int32_t switchFlags;
  std::vector<step::Step> steps;
  std::optional<devhost::Words> written;
};

const EditCase kEdits[] = {
    {"spin up at the maximum changes nothing", {6, 900, 100}, devhost::kFlagsMarked,
     {step::Spin(1103, SpinDirection::Up)}, std::nullopt},
    {"spin down lowers the ON limit", {6, 900, 100}, devhost::kFlagsMarked,
     {step::Spin(1103, SpinDirection::Down)}, devhost::Words{6, 899, 100}},
    {"spin down at the minimum changes nothing", {6, 900, 100}, devhost::kFlagsMarked,
     {step::Spin(1108, SpinDirection::Down)}, std::nullopt},
    {"spin up raises the OFF limit", {6, 900, 100}, devhost::kFlagsMarked,
     {step::Spin(1108, SpinDirection::Up)}, devhost::Words{6, 900, 101}},
    {"the track bar moves the OFF limit", {6, 900, 100}, devhost::kFlagsMarked,
     {step::MoveTrack(1107, 500)}, devhost::Words{6, 900, 500}},
    {"limits outside the range are clamped", {6, 950, 20}, devhost::kFlagsMarked, {}, devhost::Words{6, 900, 100}},
    {"an unknown format starts at the range ends", {8, 300, 300, 0}, devhost::kFlagsMarked, {},
     devhost::Words{6, 900, 100}},
};

class RswEditTest : public RswTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(RswEditTest, OkWritesTheEditedLimits) {
  const EditCase& c = GetParam();
  Load(RswDocument{.switchTable = c.table, .switchFlags = c.switchFlags}, kOffline);
  std::vector<step::Step> steps = c.steps;
  steps.push_back(step::PressOK());
  InDialog(steps);
  Begin(kOffline);
  const auto written = WrittenSwitchTables(host);
  if (c.written) {
    EXPECT_EQ(written, std::vector<devhost::Words>{*c.written});
  } else {
    EXPECT_TRUE(written.empty());
  }
  ExpectEndAfterOk(kSwitchTable, false, kActionKey);
}

INSTANTIATE_TEST_SUITE_P(Edits, RswEditTest, ::testing::ValuesIn(kEdits), CaseName);

TEST_F(RswTest, ASpinStepMovesTheTrackBarAndRefreshesTheText) {
  Load(RswDocument{.link = 1});
  Seen seen;
  InDialog({step::Spin(1103, SpinDirection::Down), Look(seen), step::PressOK()});
  Begin();
  EXPECT_EQ(seen.onPos, 899);
  EXPECT_EQ(seen.onText, "899 mV");
  EXPECT_EQ(WrittenSwitchTables(host), (std::vector<devhost::Words>{{6, 899, 100}}));
  ExpectEndAfterOk(kSwitchTable, true, kActionKey);
}

struct HelpCase {
  const char* what;
  int32_t id;
  const char* opening;
};

const HelpCase kHelps[] = {
    {"the ON group", 1101, "Select the measurement limit value for ON switch state"},
    {"the ON value", 1104, "Select the measurement limit value for ON switch state"},
    {"the OFF spin", 1108, "Select the measurement limit value for OFF switch state"},
    {"the OFF text", 1110, "Select the measurement limit value for OFF switch state"},
    {"the note", 1126, nullptr},
};

class RswHelpTest : public RswTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(RswHelpTest, ShowsTheTextOfTheControlsGroup) {
  const HelpCase& c = GetParam();
  Load(RswDocument{});
  InDialog({step::Help(c.id, {120, 80}), step::PressCancel()});
  Begin();
  ExpectHelpPopup(c.opening, {120, 80});
}

INSTANTIATE_TEST_SUITE_P(Controls, RswHelpTest, ::testing::ValuesIn(kHelps), CaseName);

}  // namespace
}  // namespace rswtest
