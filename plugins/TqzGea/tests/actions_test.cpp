// The two edit actions end to end: the gearbox setting's refusals, and the map scale action from
// its begin to the end of the transmission: which map it finds, what the dialog offers, what OK
// writes and transmits, and the one end of action of every path.
#include <gtest/gtest.h>

#include <optional>

#include "fw/host_api.h"
#include "gea_fixture.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace geatest {
namespace {

using Rows = std::vector<std::string>;
using Keys = std::vector<std::string>;
using plat::ui::test::DialogMatch;
using plat::ui::test::Script;
namespace step = plat::ui::test;

class ActionTest : public GeaTest {
 protected:
  // The rows of a combo of the open dialog, and whether it is enabled.
  static Rows ComboRows(plat::ui::Wnd& dialog, int32_t id) {
    Rows rows;
    for (const auto& item : plat::ui::Combo(*dialog.Control(id)).Items()) rows.push_back(plat::text::ToUtf8(item));
    return rows;
  }
  static std::string Selected(plat::ui::Wnd& dialog, int32_t id) {
    plat::ui::Combo combo(*dialog.Control(id));
    return plat::text::ToUtf8(combo.ItemText(combo.GetCurSel()));
  }
  // Where map m stores its inputs: vertical, and horizontal for maps 3 to 6.
  static std::pair<std::size_t, std::optional<std::size_t>> InputWordsOf(std::size_t m) {
    if (m < 2) return {19 + 2 * m, std::nullopt};
    return {23 + 4 * (m - 2), 25 + 4 * (m - 2)};
  }
  // The two words of a gearbox table datum.
  static std::pair<uint16_t, uint16_t> Words(devhost::Document& doc, std::size_t at) {
    const auto& w = std::get<devhost::Words>(doc.At(kGearbox).value);
    return {w[at], w[at + 1]};
  }
};

// ---- The gearbox setting ----

struct Refusal {
  const char* what;
  void (*change)(GeaDocument&, devhost::Document&);
  const char* box;  // nullptr: no box
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.what; }

class SettingRefusalTest : public ActionTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SettingRefusalTest, ShowsItsBoxAndEndsTheAction) {
  GeaDocument draft;
  devhost::Document& doc = Write(draft);
  GetParam().change(draft, doc);
  Script::Instance().AllowBoxes();  // a RUN that fails shows its box
  Run();
  Script::Instance().AllowBoxes(false);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  if (GetParam().box) ExpectBox(Boxed(GetParam().box));
  Call("DEBSETGEA", kSetKey);
  EXPECT_EQ(BoxTexts().size(), GetParam().box ? 1u : 0u);
  EXPECT_EQ(EndKeys(), Keys{kSetKey});
}

INSTANTIATE_TEST_SUITE_P(
    States, SettingRefusalTest,
    ::testing::Values(
        Refusal{"NotLoaded", [](GeaDocument&, devhost::Document& doc) { doc.At(kRunKey).value = devhost::Ints{8, 1}; },
                kMajorError},
        Refusal{"NotReceived", [](GeaDocument&, devhost::Document& doc) { doc.At(kGearbox).flags = devhost::kFlagsPlain; },
                kNotReceived},
        Refusal{"UnknownFormatForARestrictedUser",
                [](GeaDocument&, devhost::Document& doc) {
                  doc.accessLevel = 6;
                  doc.At(kGearbox).value = FortyWords();
                },
                kMajorError},
        // A user with full rights gets the full editor on a default table instead, and a restricted
        // user the restricted editor on a table with errors (editor_open_test.cpp).
        Refusal{"NotReceivedForARestrictedUser",
                [](GeaDocument&, devhost::Document& doc) {
                  doc.accessLevel = 6;
                  doc.At(kGearbox).flags = devhost::kFlagsPlain;
                },
                kNotReceived}),
    [](const auto& info) { return std::string(info.param.what); });

// A begin while the map scale dialog is open: the busy box, the new request ended, the dialog
// left as it was and still taking its OK.
TEST_F(ActionTest, ABeginWhileTheMapDialogIsOpenIsRefused) {
  devhost::Document& doc = Load(GeaDocument(), kOffline);
  Keys endsWhileOpen;
  Script::Instance().OnDialog(DialogMatch::Template(kMapDialog),
                              {step::Host([&] {
                                 ExpectBox(Boxed(kAnotherAction));
                                 Call("DEBSETGEA", kSetKey, kOffline);
                                 ExpectBox(Boxed(kAnotherAction));
                                 Call("DEBECHGEA", MapKey(4), kOffline);
                                 // The running action's own key: the box only, no end.
                                 ExpectBox(Boxed(kAnotherAction));
                                 Call("DEBECHGEA", MapKey(3), kOffline);
                                 endsWhileOpen = EndKeys();
                               }),
                               step::Pick(kHorizontalCombo, 0), step::PressOK()});
  Call("DEBECHGEA", MapKey(3), kOffline);
  EXPECT_EQ(endsWhileOpen, (Keys{kSetKey, MapKey(4)}));
  EXPECT_EQ(EndKeys(), (Keys{kSetKey, MapKey(4), MapKey(3)}));
  EXPECT_EQ(Words(doc, 29), std::make_pair(uint16_t(0), uint16_t(0xFFFF)));
}

// The gearbox setting runs while its refusal is shown: a map scale request meanwhile is busy.
TEST_F(ActionTest, AMapScaleRequestDuringTheSettingsRefusalIsRefused) {
  devhost::Document& doc = Write(GeaDocument());
  doc.At(kGearbox).flags = devhost::kFlagsPlain;
  Loaded();
  ExpectBox(Boxed(kNotReceived), plat::ui::IDOK, [&] {
    ExpectBox(Boxed(kAnotherAction));
    Call("DEBECHGEA", MapKey(3));
  });
  Call("DEBSETGEA", kSetKey);
  EXPECT_EQ(EndKeys(), (Keys{MapKey(3), kSetKey}));
}

// A CLS and a RUN while the dialog is open: the action keeps its bits, so a begin is still busy,
// and the dialog's OK still writes and ends its action.
TEST_F(ActionTest, ARunDuringTheMapDialogKeepsItsAction) {
  devhost::Document& doc = Load(GeaDocument(), kOffline);
  Script::Instance().OnDialog(DialogMatch::Template(kMapDialog), {step::Host([&] {
                                                                    Call("CLSSETGEA", kRunKey, kOffline);
                                                                    Run(kOffline);
                                                                    ExpectBox(Boxed(kAnotherAction));
                                                                    Call("DEBSETGEA", kSetKey, kOffline);
                                                                  }),
                                                                  step::Pick(kVerticalCombo, 0), step::PressOK()});
  Call("DEBECHGEA", MapKey(3), kOffline);
  EXPECT_EQ(Words(doc, 27), std::make_pair(uint16_t(0), uint16_t(0xFFFF)));
  EXPECT_EQ(EndKeys(), (Keys{kSetKey, MapKey(3)}));
}

// ---- The map scale action ----

TEST_F(ActionTest, TheMapIsFoundFromTheKeyWhenTheHostNamesNoTarget) {
  devhost::Document& doc = Load(GeaDocument());
  std::string title;
  Rows vertical, horizontal;
  Script::Instance().OnDialog(DialogMatch::Template(kMapDialog), {step::Inspect([&](plat::ui::Wnd& d) {
                                                                    title = plat::text::ToUtf8(d.GetText());
                                                                    vertical = ComboRows(d, kVerticalCombo);
                                                                    horizontal = ComboRows(d, kHorizontalCombo);
                                                                  }),
                                                                  step::Pick(kHorizontalCombo, "NO DATA"),
                                                                  step::PressOK()});
  Call("DEBECHGEA", "x_" + Map(3));
  EXPECT_EQ(title, MapLabel(3) + " " + kMachine);
  // Every plain, available, listable variable of the lists; the protected pedal too, for a user
  // with every right.
  const Rows offered{"NO DATA", "Gear position", "Engine speed", "Vehicle speed", "Pedal position"};
  EXPECT_EQ(vertical, offered);
  EXPECT_EQ(horizontal, offered);
  EXPECT_EQ(Words(doc, 29), std::make_pair(uint16_t(0), uint16_t(0xFFFF)));
  EXPECT_EQ(Words(doc, 27), std::make_pair(Low(kSpeedId), High(kSpeedId)));
  EXPECT_EQ(TransmittedNames(), Keys{kGearbox});
  EXPECT_TRUE(EndKeys().empty());  // open until the machine has the table
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), Keys{"x_" + Map(3)});
  EXPECT_TRUE(BoxTexts().empty());
  // The next check applies the input the table now holds.
  ChangeGearbox(std::get<devhost::Words>(doc.At(kGearbox).value));
  EXPECT_EQ(MapInputs(doc, 3), std::make_pair(kSpeedId, -1));
}

TEST_F(ActionTest, TheHostsTargetNamesTheMap) {
  devhost::Document& doc = Load(GeaDocument(), kOffline);
  host.settings.actions["ACT_SCALE"].target = Map(4);
  Script::Instance().OnDialog(DialogMatch::Title("^Downshift injection quantity ECU-1$"),
                              {step::Pick(kVerticalCombo, "Engine speed"), step::PressOK()});
  Call("DEBECHGEA", "ACT_SCALE", kOffline);
  EXPECT_EQ(Words(doc, 31), std::make_pair(Low(kRpmId), High(kRpmId)));
  // Without a machine the table is written and the action ends at once.
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{"ACT_SCALE"});
}

// A map whose label cannot be read: its dialog is titled with the machine name alone.
TEST_F(ActionTest, AnUnreadableMapLabelLeavesTheMachineNameAsTitle) {
  Load(GeaDocument(), kOffline);
  host.Inject(devhost::Failing(fw::ACT_LABEL_TEXT, Map(3), true));
  ExpectBox(Boxed(kDataError));
  Script::Instance().OnDialog(DialogMatch::Title(std::string("^ ") + kMachine + "$"), {step::PressCancel()});
  Call("DEBECHGEA", MapKey(3), kOffline);
  EXPECT_EQ(EndKeys(), Keys{MapKey(3)});
}

struct ChoiceCase {
  const char* what;
  uint32_t handle;
  std::size_t map;
  int32_t combo;
  const char* pick;  // nullptr: no choice
  bool written;
  bool transmitted;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }

class MapChoiceTest : public ActionTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MapChoiceTest, OkWritesWhatChangedAndEndsOnce) {
  const ChoiceCase& c = GetParam();
  devhost::Document& doc = Load(GeaDocument(), c.handle);
  const devhost::Words before = std::get<devhost::Words>(doc.At(kGearbox).value);
  std::vector<step::Step> steps;
  if (c.pick) steps.push_back(step::Pick(c.combo, std::string(c.pick)));
  steps.push_back(step::PressOK());
  Script::Instance().OnDialog(DialogMatch::Template(kMapDialog), steps);
  Call("DEBECHGEA", MapKey(c.map), c.handle);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA, kGearbox), c.written ? 1u : 0u);
  EXPECT_EQ(TransmittedNames().size(), c.transmitted ? 1u : 0u);
  if (c.transmitted) {
    ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  }
  EXPECT_EQ(EndKeys(), Keys{MapKey(c.map)});
  // Only the words of the map's stored inputs may change.
  const devhost::Words& after = std::get<devhost::Words>(doc.At(kGearbox).value);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < after.size(); ++k) {
    const auto w = InputWordsOf(c.map);
    const bool own = k == w.first || k == w.first + 1 || (w.second && (k == *w.second || k == *w.second + 1));
    if (!own) {
      EXPECT_EQ(after[k], before[k]) << "word " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, MapChoiceTest,
    ::testing::Values(ChoiceCase{"NoChange", kLive, 3, kVerticalCombo, nullptr, false, false},
                      ChoiceCase{"SameChoice", kLive, 3, kVerticalCombo, "Vehicle speed", false, false},
                      ChoiceCase{"VerticalOnLiveMachine", kLive, 5, kVerticalCombo, "Vehicle speed", true, true},
                      ChoiceCase{"HorizontalOffline", kOffline, 2, kHorizontalCombo, "Engine speed", true, false},
                      ChoiceCase{"FirstMapVertical", kLive, 0, kVerticalCombo, "NO DATA", true, true}),
    [](const auto& info) { return std::string(info.param.what); });

// Maps 1 and 2 store no horizontal input: their horizontal combo shows the gear position and
// cannot be used.
TEST_F(ActionTest, TheFirstMapsHorizontalComboShowsTheGearPositionDisabled) {
  Load(GeaDocument(), kOffline);
  bool enabled = true;
  std::string shown;
  Script::Instance().OnDialog(DialogMatch::Template(kMapDialog), {step::Inspect([&](plat::ui::Wnd& d) {
                                                                    enabled = d.Control(kHorizontalCombo)->IsEnabled();
                                                                    shown = Selected(d, kHorizontalCombo);
                                                                  }),
                                                                  step::PressOK()});
  Call("DEBECHGEA", MapKey(0), kOffline);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(shown, "Gear position");
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

struct AccessCase {
  const char* what;
  int32_t level;
  Rows rows;
};

void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.what; }

class MapAccessTest : public ActionTest, public ::testing::WithParamInterface<AccessCase> {};

// The current vertical input of map 4 is the pedal, of a protected category: a level-5 user sees
// it alone and keeps it; a level-4 user may choose among every candidate.
TEST_P(MapAccessTest, AProtectedInputIsKeptForAUserWithoutEveryRight) {
  GeaDocument draft;
  draft.gearbox[27] = Low(kPedalId);
  draft.gearbox[28] = High(kPedalId);
  devhost::Document& doc = Write(draft, kOffline);
  doc.accessLevel = GetParam().level;
  Loaded(kOffline);
  Rows rows;
  Script::Instance().OnDialog(DialogMatch::Template(kMapDialog),
                              {step::Inspect([&](plat::ui::Wnd& d) { rows = ComboRows(d, kVerticalCombo); }),
                               step::Pick(kVerticalCombo, 0), step::PressOK()});
  Call("DEBECHGEA", MapKey(3), kOffline);
  EXPECT_EQ(rows, GetParam().rows);
  const bool kept = GetParam().rows.size() == 1;
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA, kGearbox), kept ? 0u : 1u);
  EXPECT_EQ(Words(doc, 27), kept ? std::make_pair(Low(kPedalId), High(kPedalId)) : std::make_pair(uint16_t(0), uint16_t(0xFFFF)));
}

INSTANTIATE_TEST_SUITE_P(Levels, MapAccessTest,
                         ::testing::Values(AccessCase{"Five", 5, {"Pedal position"}},
                                           AccessCase{"Four", 4,
                                                      {"NO DATA", "Gear position", "Engine speed", "Vehicle speed",
                                                       "Pedal position"}}),
    [](const auto& info) { return std::string(info.param.what); });

struct MapRefusal {
  const char* what;
  void (*change)(GeaDocument&);
  std::string key;
  const char* box;  // nullptr: none
};

void PrintTo(const MapRefusal& c, std::ostream* os) { *os << c.what; }

class MapRefusalTest : public ActionTest, public ::testing::WithParamInterface<MapRefusal> {};

TEST_P(MapRefusalTest, EndsTheActionWithoutADialog) {
  GeaDocument draft;
  GetParam().change(draft);
  Load(draft);
  if (GetParam().box) ExpectBox(Boxed(GetParam().box));
  Call("DEBECHGEA", GetParam().key);
  EXPECT_EQ(BoxTexts().size(), GetParam().box ? 1u : 0u);
  EXPECT_EQ(EndKeys(), Keys{GetParam().key});
  EXPECT_TRUE(plat::ui::test::Journal::Instance().Of("dialog-open").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapRefusalTest,
    ::testing::Values(
        MapRefusal{"NotReceived", [](GeaDocument& d) { d.inputs.erase(d.inputs.begin() + 1); }, MapKey(2), kNotReceived},
        MapRefusal{"UnknownFormat", [](GeaDocument& d) { d.gearbox = FortyWords(); }, MapKey(2), kFormatUnknown},
        MapRefusal{"Errors", [](GeaDocument& d) { d.gearbox[13] = 60001; }, MapKey(2), kFormatUnknown},
        MapRefusal{"NoMapNamed", [](GeaDocument&) {}, "ECH_" + std::string(kRpm), nullptr},
        MapRefusal{"NoDatumNamed", [](GeaDocument&) {}, "ECH_NOT_A_MAP", nullptr},
        MapRefusal{"NoUnderscore", [](GeaDocument&) {}, "ECHMAP", nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

// A check stopped because the host no longer marks the table keeps its state; the table read
// since is not one the dialog can edit.
TEST_F(ActionTest, ATableReadAgainToAnUnknownLayoutIsRefused) {
  devhost::Document& doc = Load(GeaDocument());
  doc.At(kGearbox).flags = devhost::kFlagsPlain;
  ChangeGearbox(FortyWords());
  ExpectBox(Boxed(kFormatUnknown));
  Call("DEBECHGEA", MapKey(2));
  EXPECT_EQ(EndKeys(), Keys{MapKey(2)});
}

TEST_F(ActionTest, CancelWritesNothingAndEndsTheAction) {
  Load(GeaDocument());
  Script::Instance().OnDialog(DialogMatch::Template(kMapDialog),
                              {step::Pick(kVerticalCombo, 0), step::PressCancel()});
  Call("DEBECHGEA", MapKey(2));
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(EndKeys(), Keys{MapKey(2)});
}

// A selection abandoned in the list shows the kept entry again; OK then writes nothing.
TEST_F(ActionTest, AnAbandonedSelectionKeepsTheChoice) {
  Load(GeaDocument());
  std::string shown;
  Script::Instance().OnDialog(DialogMatch::Template(kMapDialog),
                              {step::Inspect([&](plat::ui::Wnd& d) { plat::ui::Combo(*d.Control(kVerticalCombo)).SetCurSel(0); }),
                               step::Dismiss(kVerticalCombo),
                               step::Inspect([&](plat::ui::Wnd& d) { shown = Selected(d, kVerticalCombo); }),
                               step::PressOK()});
  Call("DEBECHGEA", MapKey(2));
  EXPECT_EQ(shown, "Engine speed");
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

TEST_F(ActionTest, ATransmissionErrorEndsTheActionWithItsBox) {
  Load(GeaDocument());
  Script::Instance().OnDialog(DialogMatch::Template(kMapDialog), {step::Pick(kVerticalCombo, 0), step::PressOK()});
  Call("DEBECHGEA", MapKey(2));
  ASSERT_EQ(host.Transmissions().size(), 1u);
  host.AnswerTransmission(0, devhost::TransmitOutcome::Error(0));
  EXPECT_TRUE(EndKeys().empty());
  ExpectBox(Boxed("Final transmission error\nLine down\nAction aborted"));
  host.AnswerTransmission(0, devhost::TransmitOutcome::Error(5, "Line down"));
  EXPECT_EQ(EndKeys(), Keys{MapKey(2)});
}

TEST_F(ActionTest, AFailedWriteEndsTheActionOnceAndTransmitsNothing) {
  Load(GeaDocument());
  host.Inject(devhost::Failing(fw::ACT_WRITE_DATA, kGearbox));
  ExpectBox(Boxed(kDataError));
  Script::Instance().OnDialog(DialogMatch::Template(kMapDialog), {step::Pick(kVerticalCombo, 0), step::PressOK()});
  Call("DEBECHGEA", MapKey(2));
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_EQ(EndKeys(), Keys{MapKey(2)});
}

}  // namespace
}  // namespace geatest
