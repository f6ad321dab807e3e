// The scale action on a limit map end to end: which entry and map the key names, its refusals,
// what the dialog offers, what OK writes and transmits, the end of the transmission or its error,
// and the notices that wait for the end of the action.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "vit_fixture.h"

namespace vittest {
namespace {

using plat::ui::test::DialogMatch;
using plat::ui::test::Script;

inline constexpr const char* kDialogTitle = "Speed measurement 0 - ECU-1";

class ScaleTest : public VitTest {
 protected:
  static std::string Selected(plat::ui::Wnd& dialog, int32_t id) {
    plat::ui::Combo combo(*dialog.Control(id));
    return plat::text::ToUtf8(combo.ItemText(combo.GetCurSel()));
  }
};

TEST_F(ScaleTest, TheDialogOffersNoDataAndTheCandidatesWithTheInputsSelected) {
  Load(VitDocument());
  std::string title;
  Rows vertical, horizontal;
  std::string verticalShown, horizontalShown;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& d) {
                 title = plat::text::ToUtf8(d.GetText());
                 vertical = devhost::ControlItems(d, kVerticalCombo);
                 horizontal = devhost::ControlItems(d, kHorizontalCombo);
                 verticalShown = Selected(d, kVerticalCombo);
                 horizontalShown = Selected(d, kHorizontalCombo);
               }),
               step::PressCancel()});
  BeginScale(MinMap(0));
  EXPECT_EQ(title, kDialogTitle);
  const Rows all{"NO DATA", kEngineSpeed.label, kVehicleSpeed.label, kPedal.label};
  EXPECT_EQ(vertical, all);
  EXPECT_EQ(horizontal, all);
  EXPECT_EQ(verticalShown, kEngineSpeed.label);
  EXPECT_EQ(horizontalShown, kVehicleSpeed.label);
  // Cancel: nothing written, the action ended.
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
}

TEST_F(ScaleTest, TheMaximumMapShowsItsOwnInputs) {
  Load(VitDocument());
  std::string verticalShown, horizontalShown;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& d) {
                 verticalShown = Selected(d, kVerticalCombo);
                 horizontalShown = Selected(d, kHorizontalCombo);
               }),
               step::Pick(kHorizontalCombo, kPedal.label), step::PressOK()});
  BeginScale(MaxMap(1));
  EXPECT_EQ(verticalShown, kEngineSpeed.label);
  EXPECT_EQ(horizontalShown, "NO DATA");
  devhost::Words expected = EntryDraft().TableWords();
  expected[12] = Low(kPedal.id), expected[13] = High(kPedal.id);
  EXPECT_EQ(TablesWritten(Table(1)), std::vector<devhost::Words>{expected});
}

TEST_F(ScaleTest, WithoutFullAccessARestrictedInputStandsAlone) {
  VitDocument d;
  d.entries[0].inputs[0] = kPedal.id;
  devhost::Document& doc = Write(d);
  doc.accessLevel = 5;
  Loaded();
  Rows vertical, horizontal;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& w) {
                 vertical = devhost::ControlItems(w, kVerticalCombo);
                 horizontal = devhost::ControlItems(w, kHorizontalCombo);
               }),
               step::Pick(kVerticalCombo, 0), step::PressOK()});
  BeginScale(MinMap(0));
  EXPECT_EQ(vertical, Rows{kPedal.label});
  // The restricted variable is no candidate for such a user.
  EXPECT_EQ(horizontal, (Rows{"NO DATA", kEngineSpeed.label, kVehicleSpeed.label}));
  // The single row stands for the input it shows: OK changes nothing.
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
}

TEST_F(ScaleTest, NoDataAndOkWritesTransmitsAndEndsAtItsOwnFem) {
  VitDocument d;
  Load(d);
  host.settings.endActions = devhost::Delivery::Never;
  OnMapDialog({step::Pick(kVerticalCombo, "NO DATA"), step::PressOK()});
  BeginScale(MinMap(0));
  devhost::Words expected = d.entries[0].TableWords();
  expected[6] = 0, expected[7] = 0xFFFF;
  EXPECT_EQ(TablesWritten(Table(0)), std::vector<devhost::Words>{expected});
  EXPECT_EQ(Transmitted(), Names{Table(0)});
  EXPECT_TRUE(EndKeys().empty());
  // Another entry's table transmitted by a parameter notice meanwhile: its FEM ends nothing.
  ChangeInt(Acm(1), 42, "ACMSETVIT");
  ASSERT_EQ(host.Transmissions().size(), 2u);
  host.AnswerTransmission(1, devhost::TransmitOutcome::Done());
  Call("FEMSETVIT", Table(1));
  EXPECT_TRUE(EndKeys().empty());
  host.AnswerTransmission(0, devhost::TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
  // A late FEM ends nothing more.
  Call("FEMSETVIT", Table(0));
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
}

// Entries past the 32nd are told apart from those 32 places before them: a FEM or ERR of another
// entry's table neither ends the action nor shows a box, also before the dialog's OK.
TEST_F(ScaleTest, OnlyTheTableTheOkTransmittedEndsTheActionWhateverItsPlace) {
  VitDocument d;
  d.entries.resize(34);
  devhost::Document& doc = Load(d);
  host.settings.endActions = devhost::Delivery::Never;
  doc.At(Table(1)).errorCode = 5;
  OnMapDialog({step::Host([&] { Call("FEMSETVIT", Table(33)); }), step::Pick(kVerticalCombo, 0), step::PressOK()});
  BeginScale(MaxMap(33));
  EXPECT_EQ(Transmitted(), Names{Table(33)});
  Call("FEMSETVIT", Table(1));
  Call("ERRSETVIT", Table(1));
  EXPECT_TRUE(EndKeys().empty());
  Call("FEMSETVIT", Table(33));
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MaxMap(33))});
}

TEST_F(ScaleTest, ATransmissionErrorShowsTheLabelledBoxAndEndsTheAction) {
  Load(VitDocument());
  OnMapDialog({step::Pick(kHorizontalCombo, 0), step::PressOK()});
  BeginScale(MinMap(0));
  ASSERT_EQ(host.Transmissions().size(), 1u);
  host.AnswerTransmission(0, devhost::TransmitOutcome::Error(0));
  EXPECT_TRUE(EndKeys().empty());
  ExpectBox(Boxed(TableLabel(0) + "\nFinal transmission error\nLine down\nAction aborted"));
  host.AnswerTransmission(0, devhost::TransmitOutcome::Error(5, "Line down"));
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
}

TEST_F(ScaleTest, AnOfflineHandleOrAMissingLinkWritesWithoutTransmitting) {
  for (bool offline : {true, false}) {
    const uint32_t h = offline ? kOffline : kLive;
    devhost::Document& doc = Load(VitDocument(), h);
    if (!offline) doc.link = -1;
    OnMapDialog({step::Pick(kVerticalCombo, kVehicleSpeed.label), step::PressOK()});
    Call("DEBECHVIT", ScaleKey(MinMap(0)), h);
    EXPECT_EQ(TablesWritten(Table(0)).size(), 1u) << offline;
    EXPECT_TRUE(Transmitted().empty());
    EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
  }
}

TEST_F(ScaleTest, OkWithoutAChangeEndsWithoutWritingAlsoAfterAnEarlierWrite) {
  Load(VitDocument(), kOffline);
  OnMapDialog({step::Pick(kVerticalCombo, kVehicleSpeed.label), step::PressOK()});
  Call("DEBECHVIT", ScaleKey(MinMap(0)), kOffline);
  // The host's notice of that write re-reads the table, which is checked at once.
  Call("VALSETVIT", Table(0), kOffline);
  EXPECT_EQ(MarksSent(Table(0)), std::vector<int32_t>{0});
  host.ClearLog();
  OnMapDialog({step::PressOK()});
  Call("DEBECHVIT", ScaleKey(MinMap(0)), kOffline);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
}

TEST_F(ScaleTest, ANameOfAMinimumAndAMaximumMapEditsTheMinimumMap) {
  VitDocument d;
  devhost::Document& doc = Write(d);
  // Entry 1's maximum map is entry 0's minimum map.
  auto command = d.CommandWords();
  command[2 + 11 + 5] = FieldId(0, 4);
  doc.At(kRunKey).value = command;
  Loaded();
  OnMapDialog({step::Pick(kHorizontalCombo, "NO DATA"), step::PressOK()});
  BeginScale(MinMap(0));
  devhost::Words expected = d.entries[0].TableWords();
  expected[8] = 0, expected[9] = 0xFFFF;
  EXPECT_EQ(TablesWritten(Table(0)), std::vector<devhost::Words>{expected});
  EXPECT_TRUE(TablesWritten(Table(1)).empty());
}

TEST_F(ScaleTest, AChangeOfTheEditedEntryIsCheckedOnlyAtTheEndOfTheAction) {
  VitDocument d;
  Load(d);
  std::vector<int32_t> marksDuringDialog;
  std::vector<int32_t> marksOfTheOther;
  OnMapDialog({step::Host([&] {
                 devhost::Words faulty = d.entries[0].TableWords();
                 faulty[2] = 0;
                 ChangeTable(0, faulty);
                 marksDuringDialog = MarksSent(Table(0));
                 // The other entry is checked at once.
                 ChangeTable(1, d.entries[1].TableWords());
                 marksOfTheOther = MarksSent(Table(1));
               }),
               step::PressCancel()});
  BeginScale(MinMap(0));
  EXPECT_TRUE(marksDuringDialog.empty());
  EXPECT_EQ(marksOfTheOther, std::vector<int32_t>{0});
  // The host's RST after the end of action ran the check.
  EXPECT_EQ(MarksSent(Table(0)), std::vector<int32_t>{1});
  EXPECT_TRUE(Save());
}

// ---- Refusals ----

struct Refusal {
  const char* what;
  void (*change)(VitDocument&, devhost::Document&);
  std::string box;  // empty: none
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.what; }

class RefusalTest : public ScaleTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, EndsTheActionWithItsBox) {
  VitDocument d;
  devhost::Document& doc = Write(d);
  GetParam().change(d, doc);
  Script::Instance().AllowBoxes();  // a RUN that fails shows its box
  Run();
  Script::Instance().AllowBoxes(false);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  if (!GetParam().box.empty()) ExpectBox(GetParam().box);
  BeginScale(MinMap(0));
  EXPECT_EQ(BoxTexts().size(), GetParam().box.empty() ? 0u : 1u);
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    States, RefusalTest,
    ::testing::Values(
        Refusal{"NotLoaded", [](VitDocument&, devhost::Document& doc) { doc.At(kRunKey).value = devhost::Ints{8, 1}; },
                Boxed(kMajorError)},
        Refusal{"NotReceived",
                [](VitDocument&, devhost::Document& doc) { doc.At(Table(0)).flags = devhost::kFlagsPlain; },
                Boxed(TableLabel(0) + "\n" + kNotReceived)},
        Refusal{"UnknownFormat",
                [](VitDocument& d, devhost::Document& doc) {
                  auto w = d.entries[0].TableWords();
                  w[5] = 0;
                  doc.At(Table(0)).value = w;
                },
                Boxed(TableLabel(0) + "\n" + kFormatUnknown)},
        Refusal{"NoLimitMap",
                [](VitDocument& d, devhost::Document& doc) {
                  // The key names entry 0's table, not a map.
                  auto command = d.CommandWords();
                  command[2 + 4] = FieldId(0, 0);
                  doc.At(kRunKey).value = command;
                },
                ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScaleTest, AnEntryWithErrorsIsEdited) {
  VitDocument d;
  d.entries[0].inputs[1] = kUnknownId;
  Load(d, kOffline);
  OnMapDialog({step::Pick(kHorizontalCombo, kEngineSpeed.label), step::PressOK()});
  Call("DEBECHVIT", ScaleKey(MinMap(0)), kOffline);
  EXPECT_EQ(TablesWritten(Table(0)).size(), 1u);
}

TEST_F(ScaleTest, AnUnreadableLabelLeavesTheLineOutAndTitlesWithTheFallback) {
  VitDocument d;
  devhost::Document& doc = Load(d);
  std::string title;
  host.Inject(devhost::Failing(fw::ACT_LABEL_TEXT, Table(0), true));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& w) { title = plat::text::ToUtf8(w.GetText()); }),
               step::PressCancel()});
  BeginScale(MinMap(0));
  EXPECT_EQ(title, "Speed measurement error configuration - ECU-1");
  // A refusal whose label cannot be read: the machine name and the text.
  doc.At(Table(1)).flags = devhost::kFlagsPlain;
  auto w = d.entries[1].TableWords();
  w.push_back(0);
  w[0] = 40;
  ChangeTable(1, w);  // skipped: the state stays 1 on a table the dialog cannot edit
  host.Inject(devhost::Failing(fw::ACT_LABEL_TEXT, Table(1), true));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  ExpectBox(Boxed(kFormatUnknown));
  host.ClearLog();
  BeginScale(MaxMap(1));
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MaxMap(1))});
}

TEST_F(ScaleTest, ABeginWhileTheDialogIsOpenIsRefusedAndTheDialogGoesOn) {
  Load(VitDocument(), kOffline);
  Keys endsWhileOpen;
  OnMapDialog({step::Host([&] {
                 ExpectBox(Boxed(kAnotherAction));
                 Call("DEBECHVIT", ScaleKey(MaxMap(1)), kOffline);
                 // The running action's own key: the box only, no end.
                 ExpectBox(Boxed(kAnotherAction));
                 Call("DEBECHVIT", ScaleKey(MinMap(0)), kOffline);
                 endsWhileOpen = EndKeys();
               }),
               step::Pick(kVerticalCombo, 0), step::PressOK()});
  Call("DEBECHVIT", ScaleKey(MinMap(0)), kOffline);
  EXPECT_EQ(endsWhileOpen, Keys{ScaleKey(MaxMap(1))});
  EXPECT_EQ(EndKeys(), (Keys{ScaleKey(MaxMap(1)), ScaleKey(MinMap(0))}));
  ASSERT_EQ(TablesWritten(Table(0)).size(), 1u);
  EXPECT_EQ(TablesWritten(Table(0))[0][6], 0);
}

TEST_F(ScaleTest, AnAbandonedSelectionKeepsTheChoice) {
  Load(VitDocument());
  std::string shown;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& d) { plat::ui::Combo(*d.Control(kVerticalCombo)).SetCurSel(0); }),
               step::Dismiss(kVerticalCombo),
               step::Inspect([&](plat::ui::Wnd& d) { shown = Selected(d, kVerticalCombo); }), step::PressOK()});
  BeginScale(MinMap(0));
  EXPECT_EQ(shown, kEngineSpeed.label);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

TEST_F(ScaleTest, AFailedWriteEndsTheActionOnceAndTransmitsNothing) {
  Load(VitDocument());
  host.Inject(devhost::Failing(fw::ACT_WRITE_DATA, Table(0)));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  OnMapDialog({step::Pick(kVerticalCombo, 0), step::PressOK()});
  BeginScale(MinMap(0));
  EXPECT_TRUE(Transmitted().empty());
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
}

TEST_F(ScaleTest, AnRstDuringTheDialogClosesItAsCancel) {
  Load(VitDocument());
  host.settings.endActions = devhost::Delivery::Never;
  OnMapDialog({step::Host([&] { Call("RSTECHVIT", ScaleKey(MinMap(0))); })});
  BeginScale(MinMap(0));
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
}

TEST_F(ScaleTest, ACloseDuringTheDialogFreesTheEntriesOnlyAfterTheRst) {
  Load(VitDocument(), kOffline);
  host.settings.endActions = devhost::Delivery::Never;
  OnMapDialog({step::Host([&] { Call("CLSSETVIT", kRunKey, kOffline); }), step::Pick(kVerticalCombo, 0),
               step::PressOK()});
  Call("DEBECHVIT", ScaleKey(MinMap(0)), kOffline);
  // The dialog's OK still had its entry: the table is written.
  EXPECT_EQ(TablesWritten(Table(0)).size(), 1u);
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
  Call("RSTECHVIT", ScaleKey(MinMap(0)), kOffline);
  host.ClearLog();
  // Freed: a RUN loads the setting again.
  Run(kOffline);
  EXPECT_EQ(IntWrites().size(), 10u);
}

TEST_F(ScaleTest, ARunDuringTheActionKeepsItAndItsRstEndsIt) {
  Load(VitDocument(), kOffline);
  host.settings.endActions = devhost::Delivery::Never;
  OnMapDialog({step::Host([&] {
                 Call("CLSSETVIT", kRunKey, kOffline);
                 Run(kOffline);
               }),
               step::PressCancel()});
  Call("DEBECHVIT", ScaleKey(MinMap(0)), kOffline);
  EXPECT_EQ(EndKeys(), Keys{ScaleKey(MinMap(0))});
  Call("RSTECHVIT", ScaleKey(MinMap(0)), kOffline);
  // The action is over: a new one opens its dialog.
  bool opened = false;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd&) { opened = true; }), step::PressCancel()});
  Call("DEBECHVIT", ScaleKey(MaxMap(0)), kOffline);
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace vittest
