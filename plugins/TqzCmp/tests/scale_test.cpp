// The scale action on a pilot map end to end: which command the key names, its refusals, what the
// editor offers, what OK writes and transmits, and the end of the action.
#include <gtest/gtest.h>

#include "cmp_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace cmptest {
namespace {

std::string Key(int k) { return "SET_" + Map(k); }

class ScaleTest : public CmpTest {
 protected:
  static std::string Selected(plat::ui::Wnd& dialog, int32_t id) {
    plat::ui::Combo combo(*dialog.Control(id));
    return plat::text::ToUtf8(combo.ItemText(combo.GetCurSel()));
  }
};

TEST_F(ScaleTest, TheEditorOffersNoDataAndTheCandidatesWithTheInputsSelected) {
  Load(CmpDocument());
  std::string title, verticalShown, horizontalShown;
  Rows vertical;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& d) {
                 title = plat::text::ToUtf8(d.GetText());
                 vertical = devhost::ControlItems(d, kVerticalCombo);
                 verticalShown = Selected(d, kVerticalCombo);
                 horizontalShown = Selected(d, kHorizontalCombo);
               }),
               step::PressCancel()});
  BeginScale(Key(0));
  EXPECT_EQ(title, Label(0) + " " + kMachine);
  EXPECT_EQ(vertical, (Rows{"NO DATA", kEngineSpeed.label, kPedal.label, kOilTemp.label}));
  EXPECT_EQ(verticalShown, kEngineSpeed.label);
  EXPECT_EQ(horizontalShown, "NO DATA");
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(EndKeys(), Keys{Key(0)});
}

TEST_F(ScaleTest, OkWritesTheChosenInputsAndTransmitsToALiveMachine) {
  Load(CmpDocument());
  OnMapDialog({step::Pick(kVerticalCombo, kPedal.label), step::Pick(kHorizontalCombo, kPedal.label),
               step::PressOK()});
  BeginScale(Key(2));
  const devhost::Words expected{16, 2, 3, 5, Low(kPedal.id), High(kPedal.id), Low(kPedal.id), High(kPedal.id)};
  EXPECT_EQ(TablesWritten(Config(2)), std::vector<devhost::Words>{expected});
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{Config(2)});
  EXPECT_TRUE(EndKeys().empty());
  Call("FEMSETCMP", Config(2));
  EXPECT_EQ(EndKeys(), Keys{Key(2)});
}

TEST_F(ScaleTest, NoDataIsKeptAsTheStoredNoVariable) {
  CmpDocument d;
  devhost::Document& doc = Write(d);
  doc.At(Config(0)).value = devhost::Words{16, 2, 3, 5, 0, 0xFFFF, Low(kPedal.id), High(kPedal.id)};
  Run();
  host.ClearLog();
  std::string verticalShown;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& w) { verticalShown = Selected(w, kVerticalCombo); }),
               step::Pick(kHorizontalCombo, 0), step::PressOK()});
  BeginScale(Key(0));
  EXPECT_EQ(verticalShown, "NO DATA");
  EXPECT_EQ(TablesWritten(Config(0)), (std::vector<devhost::Words>{{16, 2, 3, 5, 0, 0xFFFF, 0, 0xFFFF}}));
}

TEST_F(ScaleTest, AnUntouchedOkRepairsAWrongSignature) {
  CmpDocument d;
  devhost::Document& doc = Write(d);
  doc.At(Config(0)).value = devhost::Words{16, 2, 3, 9, Low(kPedal.id), High(kPedal.id), 0, 0xFFFF};
  Run();
  host.ClearLog();
  OnMapDialog({step::PressOK()});
  BeginScale(Key(0));
  EXPECT_EQ(TablesWritten(Config(0)),
            (std::vector<devhost::Words>{{16, 2, 3, 5, Low(kPedal.id), High(kPedal.id), 0, 0xFFFF}}));
}

TEST_F(ScaleTest, AnUnchangedOkEndsTheActionAtOnce) {
  Load(CmpDocument());
  OnMapDialog({step::PressOK()});
  BeginScale(Key(0));
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA, Config(0)), 0u);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{Key(0)});
}

TEST_F(ScaleTest, OfflineAChangedTableIsWrittenButNotTransmitted) {
  Load(CmpDocument(), kOffline);
  OnMapDialog({step::Pick(kVerticalCombo, 0), step::PressOK()});
  BeginScale(Key(0), kOffline);
  EXPECT_EQ(TablesWritten(Config(0)).size(), 1u);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), Keys{Key(0)});
}

TEST_F(ScaleTest, WithoutTheHigherAccessARestrictedInputStandsAlone) {
  CmpDocument d;
  d.commands[0].vertical = kOilTemp.id;
  devhost::Document& doc = Write(d);
  doc.accessLevel = 5;
  host.settings.actions.clear();
  Run();
  host.ClearLog();
  Rows vertical, horizontal;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& w) {
                 vertical = devhost::ControlItems(w, kVerticalCombo);
                 horizontal = devhost::ControlItems(w, kHorizontalCombo);
               }),
               step::PressCancel()});
  BeginScale(Key(0));
  EXPECT_EQ(vertical, Rows{kOilTemp.label});
  // The restricted variable is no candidate either.
  EXPECT_EQ(horizontal, (Rows{"NO DATA", kEngineSpeed.label, kPedal.label}));
}

TEST_F(ScaleTest, RefusalsEndTheAction) {
  struct Case {
    const char* what;
    devhost::Words table;  // command 0's table
    int32_t flags;
    std::string box;  // empty: none
  };
  const std::string labelled = Boxed(Label(0) + "\n");
  const Case cases[] = {
      {"UnknownFormat", {14, 2, 3, 5, 0, 0, 0}, devhost::kFlagsMarked, labelled + kFormatUnknown},
      {"NotReceived", CommandDraft{}.TableWords(), devhost::kFlagsPlain, labelled + kNotReceived}};
  uint32_t h = kLive;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CmpDocument d;
    d.commands[0].flags = c.flags;
    devhost::Document& doc = Write(d, h);
    doc.At(Config(0)).value = c.table;
    Run(h);
    host.ClearLog();
    const std::size_t shown = BoxTexts().size();
    const std::size_t ended = EndKeys().size();
    ExpectBox(c.box);
    BeginScale(Key(0), h);
    const std::vector<std::string> boxes = BoxTexts();
    const Keys ends = EndKeys();
    EXPECT_EQ(std::vector<std::string>(boxes.begin() + long(shown), boxes.end()), std::vector<std::string>{c.box});
    EXPECT_EQ(Keys(ends.begin() + long(ended), ends.end()), Keys{Key(0)});
    ++h;
  }
}

TEST_F(ScaleTest, AMapOfNoCommandEndsWithoutABox) {
  Load(CmpDocument());
  BeginScale("SET_" + std::string(kKnockVariable));
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(EndKeys(), Keys{"SET_" + std::string(kKnockVariable)});
}

TEST_F(ScaleTest, TheHostsTargetNamesTheMap) {
  Load(CmpDocument());
  devhost::HostAction a;
  a.target = Map(2);
  host.settings.actions["ACTION42"] = a;
  std::string title;
  OnMapDialog({step::Inspect([&](plat::ui::Wnd& w) { title = plat::text::ToUtf8(w.GetText()); }), step::PressCancel()});
  BeginScale("ACTION42");
  EXPECT_EQ(title, Label(2) + " " + kMachine);
}

TEST_F(ScaleTest, ADebWhileTheEditorIsOpenIsRefused) {
  Load(CmpDocument());
  ExpectBox(Boxed(kAnotherAction));
  OnMapDialog({step::Host([&] { BeginScale(Key(2)); }), step::PressCancel()});
  BeginScale(Key(0));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kAnotherAction)});
  EXPECT_EQ(EndKeys(), (Keys{Key(2), Key(0)}));
}

TEST_F(ScaleTest, AfterCloseTheActionIsRefused) {
  Load(CmpDocument());
  Call("CLSSETCMP", kRunKey);
  ExpectBox(Boxed(kMajorError));
  BeginScale(Key(0));
  EXPECT_EQ(EndKeys(), Keys{Key(0)});
}

}  // namespace
}  // namespace cmptest

namespace cmptest {
namespace {

TEST_F(ScaleTest, ATableReReadWithoutItsCheckIsUnlinkedAndRefused) {
  devhost::Document& doc = Load(CmpDocument());
  doc.At(Config(0)).flags = devhost::kFlagsPlain;
  ChangeTable(0, devhost::Words{14, 2, 3, 5, Low(kPedal.id), High(kPedal.id), 0});
  EXPECT_TRUE(MarksSent(Config(0)).empty());
  EXPECT_EQ(TextsWritten(State(0)), std::vector<std::string>{kErrorState});
  EXPECT_EQ(MapInputsSent(Map(0)), (std::vector<InputSet>{{fw::ACT_SET_MAP_VINPUT, Map(0), -1},
                                                       {fw::ACT_SET_MAP_HINPUT, Map(0), -1}}));
  const std::string box = Boxed(Label(0) + "\n" + kFormatUnknown);
  ExpectBox(box);
  BeginScale(Key(0));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{box});
  EXPECT_EQ(EndKeys(), Keys{Key(0)});
}

TEST_F(ScaleTest, ATransmissionErrorIsShownAndEndsTheAction) {
  devhost::Document& doc = Load(CmpDocument());
  OnMapDialog({step::Pick(kVerticalCombo, 0), step::PressOK()});
  BeginScale(Key(0));
  ASSERT_EQ(TransmittedNames(), std::vector<std::string>{Config(0)});
  doc.At(Config(0)).errorCode = 3;
  doc.At(Config(0)).errorText = "Timeout";
  const std::string box = Boxed("Final transmission error\nTimeout\nAction aborted");
  ExpectBox(box);
  Call("ERRSETCMP", Config(0));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{box});
  EXPECT_EQ(EndKeys(), Keys{Key(0)});
}

}  // namespace
}  // namespace cmptest
