// The size window shown while the host edits the correction map.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "knk_fixture.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"

namespace knktest {
namespace {

constexpr int32_t kLinesStatic = 1130;
constexpr int32_t kColumnsStatic = 1131;

class MapWindowTest : public KnkTest {
 protected:
  // The map under edit in the host's editor.
  void Edit(const devhost::Words& map) {
    Doc().At(kCorrectionMap).editState = 1;
    Doc().At(kCorrectionMap).editData = map;
  }
  void EndEdit() {
    Doc().At(kCorrectionMap).editState = 0;
    Doc().At(kCorrectionMap).editData.clear();
  }
  void Notify() { Verb("MAPEDI", kCorrectionMap); }

  plat::ui::Wnd* Window() { return plat::ui::test::Desktop::FindByTitle(std::string(kSizeWindow) + " " + kMachine); }
  bool Shown() { return Window() && Window()->IsVisible(); }
  std::string Line(int32_t id) {
    plat::ui::Wnd* w = Window() ? Window()->Child(id) : nullptr;
    return w ? plat::text::ToUtf8(w->GetText()) : "";
  }
};

TEST_F(MapWindowTest, AnEditedMapWithTooManyCellsShowsTheLimitsAtTheCorner) {
  Loaded(KnkDocument());
  Edit(MapDraft{10, 14}.Words());
  Notify();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Window()->TemplateId(), 1016);
  EXPECT_EQ(Window()->WindowRect().left, 0);
  EXPECT_EQ(Window()->WindowRect().top, 0);
  EXPECT_EQ(Line(kLinesStatic), "With 10 lines, the maximum number of columns is 13");
  EXPECT_EQ(Line(kColumnsStatic), "With 14 columnsthe maximum number of lines,  is 9");
}

TEST_F(MapWindowTest, TheSameMapChangesNothingAndAFittingOneHidesIt) {
  Loaded(KnkDocument());
  Edit(MapDraft{10, 14}.Words());
  Notify();
  // What the window shows is left alone for the map it already shows.
  Window()->Child(kLinesStatic)->SetText(u"as left");
  Notify();
  EXPECT_EQ(Line(kLinesStatic), "as left");
  EXPECT_TRUE(Shown());
  Edit(MapDraft{10, 13}.Words());
  Notify();
  EXPECT_NE(Window(), nullptr);
  EXPECT_FALSE(Shown());
  Edit(MapDraft{14, 10}.Words());
  Notify();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Line(kLinesStatic), "With 14 lines, the maximum number of columns is 9");
}

TEST_F(MapWindowTest, TheLimitIsTheCellCountOfTheRunThatMadeTheWindow) {
  KnkDocument d;
  d.userValues["DAT_MAPKNK"] = 200;
  Loaded(d);
  Edit(MapDraft{10, 14}.Words());
  Notify();
  EXPECT_FALSE(Shown());
  Edit(MapDraft{10, 21}.Words());
  Notify();
  EXPECT_EQ(Line(kLinesStatic), "With 10 lines, the maximum number of columns is 20");
}

struct OddMapCase {
  const char* what;
  devhost::Words map;
};

void PrintTo(const OddMapCase& c, std::ostream* os) { *os << c.what; }

class OddMapTest : public MapWindowTest, public ::testing::WithParamInterface<OddMapCase> {};

TEST_P(OddMapTest, AMapThatTellsNoLimitHidesTheWindow) {
  Loaded(KnkDocument());
  Edit(MapDraft{10, 14}.Words());
  Notify();
  Edit(GetParam().map);
  Notify();
  EXPECT_NE(Window(), nullptr);
  EXPECT_FALSE(Shown());
}

INSTANTIATE_TEST_SUITE_P(Maps, OddMapTest,
                         ::testing::Values(OddMapCase{"no line", devhost::Words{18, 0, 200, 0, 0, 0, 0, 0, 0}},
                                           OddMapCase{"no column", devhost::Words{18, 200, 0, 0, 0, 0, 0, 0, 0}},
                                           OddMapCase{"two words", devhost::Words{4, 200}},
                                           OddMapCase{"one word", devhost::Words{2}}));

TEST_F(MapWindowTest, AnotherDatumOrASettingNotLoadedMakesNoWindow) {
  Loaded(KnkDocument());
  Edit(MapDraft{10, 14}.Words());
  Verb("MAPEDI", kKnockTable);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(host.Calls().empty());
  Close();
  Notify();
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(MapWindowTest, DuringTheEditTheMapNoticeWaitsAndTheEndDestroysTheWindow) {
  Loaded(KnkDocument());
  Edit(MapDraft{10, 14}.Words());
  Notify();
  WordsOf(Doc(), kCorrectionMap) = MapDraft{10, 14}.Words();
  host.ClearLog();
  Verb("MAPSET", kCorrectionMap);
  EXPECT_TRUE(host.Calls().empty());
  EndEdit();
  Notify();
  EXPECT_EQ(Window(), nullptr);
  // The host's notice after the edit checks the edited map.
  Verb("MAPSET", kCorrectionMap);
  EXPECT_EQ(ReportRows(kMapReport), (std::vector<std::string>{kMapTooBig}));
}

TEST_F(MapWindowTest, AnEndOfEditWithoutAnEditDoesNothing) {
  Loaded(KnkDocument());
  Notify();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(host.Calls().size(), 1u);  // the edit state
}

TEST_F(MapWindowTest, AnEditBufferThatCannotBeReadLeavesTheWindowHidden) {
  Loaded(KnkDocument());
  Doc().At(kCorrectionMap).editState = 1;  // no buffer: the read fails
  ExpectBox("Action canceled\nDll target error");
  Notify();
  ASSERT_NE(Window(), nullptr);
  EXPECT_FALSE(Shown());
}

TEST_F(MapWindowTest, RunCloseAndUnloadingDestroyTheWindow) {
  Loaded(KnkDocument());
  Edit(MapDraft{10, 14}.Words());
  Notify();
  Close();
  EXPECT_EQ(Window(), nullptr);
  Run();
  Notify();
  ASSERT_NE(Window(), nullptr);
  host.UnloadAll();
  EXPECT_EQ(plat::ui::test::Desktop::LiveWindows(), 0u);
}

}  // namespace
}  // namespace knktest
