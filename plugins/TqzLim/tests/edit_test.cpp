// The limiter dialog: what it shows of the table, what its OK writes, the transmission to a live
// machine, the refusals of its edits and its help popups.
#include <gtest/gtest.h>

#include <optional>

#include "fw/host_api.h"
#include "lim_fixture.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"

namespace limtest {
namespace {

namespace step = plat::ui::test;

std::string TextOf(plat::ui::Wnd& dialog, int32_t id) { return plat::text::ToUtf8(dialog.Control(id)->GetText()); }

// What the person sees of the dialog at one moment.
struct Seen {
  std::string title;
  int32_t launchChecked = -1;
  std::vector<bool> launchEnabled;
  bool raceEnabled = false;
  bool bandEnabled = false;
  std::vector<std::string> values;  // 1034, 1036, 1040, 1043, 1046, 1049, 1050
  std::string note;
};

step::Step Look(Seen& seen) {
  return step::Inspect([&seen](plat::ui::Wnd& d) {
    seen.title = plat::text::ToUtf8(d.GetText());
    seen.launchChecked = d.Control(kLaunchBox)->State().check;
    seen.launchEnabled.clear();
    for (int32_t id : kLaunchEdits) seen.launchEnabled.push_back(d.Control(id)->IsEnabled());
    seen.raceEnabled = d.Control(kRaceEdit)->IsEnabled();
    seen.bandEnabled = d.Control(kBandEdit)->IsEnabled();
    seen.values.clear();
    for (int32_t id : {1034, 1036, 1040, 1043, 1046, 1049, 1050}) seen.values.push_back(TextOf(d, id));
    seen.note = TextOf(d, 1072);
  });
}

TEST_F(LimTest, TheDialogShowsTheTableAndItsLaunchBoxGovernsTheLaunchEdits) {
  Load(LimDocument{});
  Seen opened, unticked, ticked;
  InDialog({Look(opened), step::Check(kLaunchBox, false), Look(unticked), step::Check(kLaunchBox, true), Look(ticked),
            step::PressCancel()});
  Begin();
  EXPECT_EQ(opened.title, "RPM limiter configuration ECU-1");
  EXPECT_EQ(opened.launchChecked, 1);
  EXPECT_EQ(opened.launchEnabled, std::vector<bool>(5, true));
  EXPECT_EQ(opened.values, (std::vector<std::string>{"6500", "4200", "350", "250", "1200", "1500", "150"}));
  EXPECT_EQ(opened.note.rfind("The rpm limiter is made by a management of injection quantity.", 0), 0u);
  EXPECT_EQ(unticked.launchChecked, 0);
  EXPECT_EQ(unticked.launchEnabled, std::vector<bool>(5, false));
  EXPECT_EQ(ticked.launchEnabled, std::vector<bool>(5, true));
  for (const Seen* s : {&opened, &unticked, &ticked}) {
    EXPECT_TRUE(s->raceEnabled);
    EXPECT_TRUE(s->bandEnabled);
  }
  // Cancel writes nothing and ends the action.
  EXPECT_TRUE(WrittenTables().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

struct WriteCase {
  const char* what;
  uint32_t handle;
  int32_t link;
  uint16_t type;                                // word 1 of the document's table
  std::vector<std::pair<int32_t, const char*>> typed;
  std::optional<bool> untick;                   // the launch box set to this
  int32_t checkedAtOpen;
  std::optional<devhost::Words> written;        // none: nothing written
  bool transmitted;
};

devhost::Words With(std::initializer_list<std::pair<std::size_t, uint16_t>> changes) {
  devhost::Words t = ValidTable();
  for (const auto& [word, value] : changes) t[word] = value;
  return t;
}

const WriteCase kWrites[] = {
    {"a band of 250 on a live handle", kLive, 0, 1, {{kBandEdit, "250"}}, {}, 1, With({{2, 250}}), true},
    {"a band of 250 offline", kOffline, 0, 1, {{kBandEdit, "250"}}, {}, 1, With({{2, 250}}), false},
    {"a band of 250 with no machine linked", kLive, -1, 1, {{kBandEdit, "250"}}, {}, 1, With({{2, 250}}), false},
    {"no change on a live handle", kLive, 0, 1, {}, {}, 1, std::nullopt, false},
    {"the same value typed again", kLive, 0, 1, {{kRaceEdit, "6500"}}, {}, 1, std::nullopt, false},
    {"every value", kOffline, 0, 1,
     {{1034, "7000"}, {1036, "4000"}, {1040, "65535"}, {1043, "0"}, {1046, "900"}, {1049, "2500"}, {1050, "75"}},
     {}, 1, devhost::Words{18, 1, 75, 7000, 4000, 65535, 0, 900, 2500}, false},
    {"the launch limiter switched off", kOffline, 0, 1, {}, false, 1, With({{1, 0}}), false},
    {"type 3 opens checked and is written as 1", kOffline, 0, 3, {}, {}, 1, With({{1, 1}}), false},
    {"type 2 opens unchecked and is written as 0", kOffline, 0, 2, {}, {}, 0, With({{1, 0}}), false},
    {"type 0 switched on", kOffline, 0, 0, {}, true, 0, With({{1, 1}}), false},
};

class LimWriteTest : public LimTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(LimWriteTest, OkWritesWhatChangedAndTransmitsItToALiveMachine) {
  const WriteCase& c = GetParam();
  LimDocument d;
  d.table[1] = c.type;
  d.link = c.link;
  devhost::Document& doc = Load(d, c.handle);
  Seen opened;
  std::vector<step::Step> steps{Look(opened)};
  if (c.untick) steps.push_back(step::Check(kLaunchBox, *c.untick));
  for (const auto& [id, text] : c.typed) steps.push_back(step::SetText(id, text));
  steps.push_back(step::PressOK());
  InDialog(steps);
  Begin(c.handle);
  EXPECT_EQ(opened.launchChecked, c.checkedAtOpen);
  const std::vector<devhost::Words> written = WrittenTables();
  if (c.written) {
    EXPECT_EQ(written, std::vector<devhost::Words>{*c.written});
    EXPECT_EQ(TableOf(doc), *c.written);
  } else {
    EXPECT_TRUE(written.empty());
  }
  ExpectEndAfterOk(kTable, c.transmitted, kActionKey);
}

INSTANTIATE_TEST_SUITE_P(Edits, LimWriteTest, ::testing::ValuesIn(kWrites), CaseName);

struct RefusedEntryCase {
  const char* what;
  int32_t id;
  const char* text;
  const char* box;
};

const RefusedEntryCase kRefusedEntries[] = {
    {"70000 as the race limit", kRaceEdit, "70000", "Enter an integer between 0 and 65535."},
    {"65536 as the band", kBandEdit, "65536", "Enter an integer between 0 and 65535."},
    {"an empty launch limit", 1036, "", "Enter an integer."},
};

class LimRefusedEntryTest : public LimTest, public ::testing::WithParamInterface<RefusedEntryCase> {};

// The dialog stays open after the refusal, and nothing is written: the low 16 bits of a value
// too large never reach the table.
TEST_P(LimRefusedEntryTest, KeepsTheDialogOpenAndWritesNothing) {
  const RefusedEntryCase& c = GetParam();
  Load(LimDocument{}, kOffline);
  bool openAfterOk = false;
  InDialog({step::SetText(c.id, c.text), step::PressOK(),
            step::Inspect([&](plat::ui::Wnd& d) { openAfterOk = d.IsVisible(); }), step::PressCancel()});
  ExpectBox(c.box);
  Begin(kOffline);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
  EXPECT_TRUE(openAfterOk);
  EXPECT_TRUE(WrittenTables().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

INSTANTIATE_TEST_SUITE_P(Entries, LimRefusedEntryTest, ::testing::ValuesIn(kRefusedEntries), CaseName);

TEST_F(LimTest, AFailedWriteShowsItsBoxAndEndsTheActionWithoutTransmission) {
  Load(LimDocument{});
  host.Inject(Failing(fw::ACT_WRITE_DATA, kTable, false, 1));
  InDialog({step::SetText(kBandEdit, "250"), step::PressOK()});
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Begin();
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

struct HelpCase {
  const char* what;
  int32_t id;
  const char* opening;  // nullptr: no popup
};

const HelpCase kHelps[] = {
    {"the launch box", 1074, "This box allows or not the ECU to use the launch limiter."},
    {"the permission group", 1029, "This box allows or not the ECU to use the launch limiter."},
    {"the race limit", 1034, "The launch limiter is used to limit power at vehicle take off"},
    {"the launch limit label", 1037, "The launch limiter is used to limit power at vehicle take off"},
    {"the minimum time label", 1041, "The minimum time length is used to avoid leaving launch limiter"},
    {"the decay edit", 1043, "The minimum time length is used to avoid leaving launch limiter"},
    {"the re-entry group", 1045, "RPM limit is engine speed below which the launch limiter"},
    {"the waiting time label", 1048, "RPM limit is engine speed below which the launch limiter"},
    {"the band group", 1066, "This value defines rpm actions bands around the rpm limiter target."},
    {"the band label", 1051, "This value defines rpm actions bands around the rpm limiter target."},
    {"the note", 1072, nullptr},
    {"the OK button", 1, nullptr},
};

class LimHelpTest : public LimTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(LimHelpTest, ShowsTheTextOfTheControlsGroup) {
  const HelpCase& c = GetParam();
  Load(LimDocument{});
  InDialog({step::Help(c.id, {120, 80}), step::PressCancel()});
  Begin();
  ExpectHelpPopup(c.opening, {120, 80});
}

INSTANTIATE_TEST_SUITE_P(Controls, LimHelpTest, ::testing::ValuesIn(kHelps), CaseName);

}  // namespace
}  // namespace limtest
