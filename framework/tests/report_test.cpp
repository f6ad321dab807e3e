// The report window in its three shapes: headings from the host's labels, rows split at every
// line break, shown while any text is non-empty, Close only hiding it, the repaint after a
// scroll on older hosts.
#include <gtest/gtest.h>

#include "fw/report.h"
#include "plat/ui/controls.h"
#include "plat/ui/styles.h"
#include "ui_module_fixture.h"

namespace uitests {
namespace {

namespace ui = plat::ui;
namespace t = plat::ui::test;
using Rows = std::vector<std::u16string>;

fw::ReportLayout Shape(fw::ReportShape shape) {
  fw::ReportLayout l;
  l.shape = shape;
  return l;
}

class ReportTest : public ModuleTest {
 protected:
  std::unique_ptr<fw::CZelReport> Make(fw::ReportLayout layout, std::vector<std::string> names = {}) {
    return fw::CreateSessionReport(*session, layout, names);
  }
  // The person presses one of the report's ways out.
  void Close(t::Step step) {
    Script().OnDialog(t::DialogMatch::Template(IDD_REPORT), {std::move(step)});
    t::Idle();
  }
  static t::Script& Script() { return t::Script::Instance(); }
};

TEST_F(ReportTest, ASectionedReportShowsTheGeneralTextThenEachItemUnderItsHeading) {
  Label("CMD_0", "first");
  Label("CMD_1", "second");
  Label("CMD_2", "h");
  auto report = Make(Shape(fw::ReportShape::Sectioned), {"CMD_0", "CMD_1", "CMD_2"});
  report->SetText(-1, u"G");
  report->SetText(2, u"a\nb");
  EXPECT_EQ(report->Rows(), (Rows{u"G", u"", u"H", u"a", u"b", u""}));
  EXPECT_TRUE(report->IsVisible());
  EXPECT_TRUE(report->IsEnabled());
  EXPECT_EQ(report->Headers(), (Rows{u"FIRST", u"SECOND", u"H"}));
}

TEST_F(ReportTest, ItShowsWhileAnyTextIsNonEmptyAndCloseOnlyHidesIt) {
  Label("A", "a");
  Label("B", "b");
  auto report = Make(Shape(fw::ReportShape::Sectioned), {"A", "B"});
  std::vector<std::pair<bool, bool>> seen;  // visible, enabled
  auto look = [&] { seen.push_back({report->IsVisible(), report->IsEnabled()}); };

  look();  // created invisible and disabled
  report->SetText(1, u"x");
  look();
  report->SetText(1, u"");
  look();
  report->SetText(-1, u"general");
  look();
  Close(t::PressOK());
  look();
  report->SetText(0, u"again");
  look();
  Close(t::CloseBox());
  look();
  report->ShowByContent();
  look();
  EXPECT_TRUE(report->Exists());
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{
                      {false, false}, {true, true}, {false, true}, {true, true}, {false, true}, {true, true},
                      {false, true}, {true, true}}));
}

TEST_F(ReportTest, AllTextsEmptyHidesItAndShowByContentFollowsTheTexts) {
  Label("A", "a");
  Label("B", "b");
  auto report = Make(Shape(fw::ReportShape::Item), {"A", "B"});
  report->SetText(0, u"one");
  report->SetText(0, u"");
  EXPECT_FALSE(report->IsVisible());
  EXPECT_TRUE(report->Rows().empty());
  report->ShowByContent();
  EXPECT_FALSE(report->IsVisible());
}

TEST_F(ReportTest, AnUnreadableLabelGivesOneHostErrorBoxPerItemAndAnEmptyHeading) {
  LabelFails("A", 1);
  LabelFails("B", 1);
  Script().Box("ECU-1\nAction canceled\nDll data error");
  Script().Box("ECU-1\nAction canceled\nDll data error");
  auto report = Make(Shape(fw::ReportShape::Item), {"A", "B"});
  EXPECT_EQ(report->Headers(), (Rows{u"", u""}));
  report->SetText(1, u"finding");
  EXPECT_EQ(report->Rows(), (Rows{u"", u"finding", u""}));
}

TEST_F(ReportTest, AnEmptyLabelIsAMalformedAnswerOnlyWhereTheLayoutSaysSo) {
  Label("A", "");
  Label("B", "b");
  fw::ReportLayout strict = Shape(fw::ReportShape::Sectioned);
  strict.emptyLabelMalformed = true;
  Script().Box("ECU-1\nAction canceled\nTolmira internal error");
  auto report = Make(strict, {"A", "B"});
  EXPECT_EQ(report->Headers(), (Rows{u"", u"B"}));
  // By default an empty label is an empty heading and no box.
  auto plain = Make(Shape(fw::ReportShape::Sectioned), {"A", "B"});
  EXPECT_EQ(plain->Headers(), (Rows{u"", u"B"}));
}

TEST_F(ReportTest, HeadingsAreTheUpperCasedLabelsInTheHostsCodePage) {
  Label("A", "r\xE9glage \xE0 froid");  // Windows-1252
  auto report = Make(Shape(fw::ReportShape::Item), {"A"});
  EXPECT_EQ(Utf8(report->Headers()[0]), "R\xC3\x89GLAGE \xC3\x80 FROID");
}

struct PlainCase {
  const char* what;
  std::u16string text;
  Rows rows;
  bool visible;
};

class PlainReportTest : public ReportTest, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainReportTest, OneTextIsOneRowPerLine) {
  const auto& c = GetParam();
  auto report = Make(Shape(fw::ReportShape::Plain));
  report->SetText(c.text);
  EXPECT_EQ(report->Rows(), c.rows);
  EXPECT_EQ(report->IsVisible(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainReportTest,
                         ::testing::Values(PlainCase{"one_line", u"one", {u"one"}, true},
                                           PlainCase{"two_lines", u"one\ntwo", {u"one", u"two"}, true},
                                           PlainCase{"final_break", u"one\n", {u"one", u""}, true},
                                           PlainCase{"blank_line", u"\n", {u"", u""}, true},
                                           PlainCase{"tab_kept", u"a\tb", {u"a\tb"}, true},
                                           PlainCase{"empty", u"", {}, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ReportTest, ATextSetBeforeTheWindowExistsIsShownWhenItIsCreated) {
  fw::CZelReport report(*session, Shape(fw::ReportShape::Plain), u"Title");
  report.SetText(u"early\nfinding");
  EXPECT_FALSE(report.Exists());
  EXPECT_TRUE(report.Rows().empty());
  ASSERT_TRUE(report.Create(nullptr));
  EXPECT_EQ(report.Rows(), (Rows{u"early", u"finding"}));
  EXPECT_TRUE(report.IsVisible());
  report.DestroyWindow();
  EXPECT_FALSE(report.Exists());
  EXPECT_EQ(report.Text(), u"early\nfinding");
}

TEST_F(ReportTest, TheWindowIsTitledAndItsListSetUpAsTheTemplateAndLayoutSay) {
  fw::ReportLayout layout = Shape(fw::ReportShape::Plain);
  layout.dialogId = IDD_REPORT_INPUTS;
  layout.listId = IDC_INPUTS_LIST;
  layout.groupId = IDC_INPUTS_GROUP;
  layout.titleId = IDS_INPUTS_REPORT;
  auto report = Make(layout);
  report->SetText(u"x");
  const ui::Wnd* w = report->Window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(report->Title(), u"Inputs configuration errors ECU-1");
  EXPECT_EQ(w->GetText(), report->Title());
  ui::Wnd& list = *w->Child(IDC_INPUTS_LIST);
  ui::ListView view(list);
  EXPECT_EQ(view.GetExStyle(), 0x61u);
  ASSERT_EQ(view.ColumnCount(), 1);
  EXPECT_EQ(view.Columns()[0].caption, u"");
  EXPECT_EQ(view.Columns()[0].width, 1000);
  EXPECT_EQ(view.Columns()[0].align, ui::LVCFMT_LEFT);
  EXPECT_EQ(report->Rows(), (Rows{u"x"}));
}

TEST_F(ReportTest, AnItemReportThatSkipsEmptyNamesAsksNoLabelAndRefusesTheirTexts) {
  fw::ReportLayout layout = Shape(fw::ReportShape::Item);
  layout.skipEmptyHeadings = true;
  Label("B", "bee");
  auto report = Make(layout, {"", "B"});
  EXPECT_EQ(host.CallsOf(fw::ACT_LABEL_TEXT).size(), 1u);
  report->SetText(0, u"refused");
  report->SetText(1, u"kept");
  EXPECT_EQ(report->Items(), (Rows{u"", u"kept"}));
  EXPECT_EQ(report->Rows(), (Rows{u"BEE", u"kept", u""}));
}

TEST_F(ReportTest, AnItemWithoutANameHasAnEmptyHeadingThatIsNotAskedFor) {
  Label("B", "bee");
  auto report = Make(Shape(fw::ReportShape::Item), {"", "B"});
  EXPECT_EQ(host.CallsOf(fw::ACT_LABEL_TEXT).size(), 1u);
  report->SetText(0, u"shown");
  EXPECT_EQ(report->Rows(), (Rows{u"", u"shown", u""}));
}

TEST_F(ReportTest, AGeneralTextThatReplacesItemsEmptiesThem) {
  fw::ReportLayout layout = Shape(fw::ReportShape::Sectioned);
  layout.generalTextReplacesItems = true;
  Label("A", "a");
  auto report = Make(layout, {"A"});
  report->SetText(0, u"item");
  report->SetText(-1, u"general");
  EXPECT_EQ(report->Rows(), (Rows{u"general", u""}));
  report->SetText(5, u"outside");
  report->SetText(-1, u"");
  EXPECT_FALSE(report->IsVisible());
}

TEST_F(ReportTest, HeadingsGivenByThePluginStandAsWordedAndNoLabelIsRead) {
  auto report = fw::CreateSessionReport(*session, Shape(fw::ReportShape::Sectioned),
                                        fw::ItemHeadings{{u"Track one", u"TRACK 2"}});
  EXPECT_TRUE(host.CallsOf(fw::ACT_LABEL_TEXT).empty());
  EXPECT_EQ(report->Headers(), (Rows{u"Track one", u"TRACK 2"}));
  report->SetText(1, u"x\ny");
  report->SetText(-1, u"G");
  EXPECT_EQ(report->Rows(), (Rows{u"G", u"", u"TRACK 2", u"x", u"y", u""}));
  report->SetText(2, u"beyond the items");
  EXPECT_EQ(report->Items().size(), 2u);
}

TEST_F(ReportTest, ItemsThatGrowAreHeadedByTheirNumbersAndGoWithTheGeneralText) {
  fw::ReportLayout layout = Shape(fw::ReportShape::Sectioned);
  layout.generalTextReplacesItems = true;
  layout.heading = fw::ReportHeading::Numbered;
  layout.headingId = IDS_NUMBERED_HEADING;
  layout.itemsGrow = true;
  auto report = Make(layout);
  report->SetText(0, u"");
  report->SetText(2, u"third");
  report->SetText(0, u"first\nagain");
  EXPECT_EQ(report->Rows(), (Rows{u"Frame 1", u"first", u"again", u"", u"Frame 3", u"third", u""}));
  EXPECT_EQ(report->Headers(), (Rows{u"Frame 1", u"Frame 2", u"Frame 3"}));
  report->SetText(-2, u"ignored");
  EXPECT_EQ(report->Items().size(), 3u);
  // The general text removes the items; the next ones grow again from the first.
  report->SetText(-1, u"general");
  EXPECT_TRUE(report->Items().empty());
  report->SetText(1, u"second");
  EXPECT_EQ(report->Rows(), (Rows{u"general", u"", u"Frame 2", u"second", u""}));
  EXPECT_TRUE(host.CallsOf(fw::ACT_LABEL_TEXT).empty());
}

TEST_F(ReportTest, ANumberInTheHeadingsTextTakesThePlaceOfItsMarker) {
  fw::ReportLayout layout = Shape(fw::ReportShape::Sectioned);
  layout.heading = fw::ReportHeading::NumberInText;
  layout.headingId = IDS_NUMBER_IN_HEADING;
  auto report = Make(layout, {"A", "B"});
  report->SetText(1, u"x");
  report->SetText(2, u"past the last");
  EXPECT_EQ(report->Rows(), (Rows{u"Modification #2 configuration", u"x", u""}));
  EXPECT_TRUE(host.CallsOf(fw::ACT_LABEL_TEXT).empty());
}

class ScrollRepaintTest : public ReportTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ScrollRepaintTest, TheListIsRepaintedAfterAScrollOnlyForHostsUpToLevel3) {
  session->hostLevel = GetParam();
  auto report = Make(Shape(fw::ReportShape::Plain));
  report->SetText(u"one\ntwo");
  ui::FlushPaint();
  const ui::Wnd& list = *report->Window()->Child(IDC_REPORT_LIST);
  int32_t before = list.Painted().count;
  Close(t::ScrollList(IDC_REPORT_LIST));
  EXPECT_EQ(list.Painted().count - before, GetParam() <= 3 ? 1 : 0);
  if (GetParam() <= 3) {
    EXPECT_TRUE(list.Painted().erased);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ScrollRepaintTest, ::testing::Values(2, 3, 4));

}  // namespace
}  // namespace uitests
