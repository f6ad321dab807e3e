// The tuning configuration list: its columns, the maps and then the variables that may be tuned,
// each with its label and comment, and what keeps a datum out of it.
#include <gtest/gtest.h>

#include <functional>

#include "eta_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace etatest {
namespace {

// The class of the document's tunable data.
constexpr int32_t kTunable = 1;

// A tunable datum: listable, watched by the host, attribute 28 set, of the tunable class.
devhost::Datum& Tunable(devhost::Document& d, const std::string& name, int32_t kind) {
  devhost::Datum& datum = AddDatum(d, name, kind, int32_t(0), "Label of " + name, kTunable);
  datum.comment = "Comment of " + name;
  datum.watchB = 1;
  datum.attr28 = 1;
  return datum;
}

std::vector<std::string> Row(const std::string& kind, const std::string& name) {
  return {kind, "Label of " + name, "Comment of " + name};
}

class LstTest : public EtaTest {};

TEST_F(LstTest, ItsColumnsAreTypeNameAndCommentWithGridLines) {
  std::vector<std::string> headers;
  std::vector<int32_t> widths;
  uint32_t exStyle = 0;
  OnLst({step::Inspect([&](plat::ui::Wnd& w) {
           exStyle = plat::ui::ListView(*w.Child(kLstList)).GetExStyle();
           for (const auto& c : plat::ui::ListView(*w.Child(kLstList)).Columns()) {
             headers.push_back(plat::text::ToUtf8(c.caption));
             widths.push_back(c.width);
           }
         }),
         step::PressOK()});
  DebLst();
  EXPECT_EQ(headers, (std::vector<std::string>{"Type", "Name", "Comment"}));
  EXPECT_EQ(widths, (std::vector<int32_t>{70, 250, 2000}));
  EXPECT_EQ(exStyle, 0x61u);
}

TEST_F(LstTest, MapsComeFirstThenVariablesEachInTheHostsOrder) {
  Tunable(Doc(), "V1", kVariableKind);
  Tunable(Doc(), "M1", kMapKind);
  Tunable(Doc(), "V2", kVariableKind);
  Tunable(Doc(), "M2", kMapKind);
  EXPECT_EQ(LstRows(), (Cells{Row("Map", "M1"), Row("Map", "M2"), Row("Variable", "V1"), Row("Variable", "V2")}));
  EXPECT_EQ(EndKeys(), Keys{kLstKey});
  // The comment is read without a value sent.
  for (const auto& c : host.CallsOf(fw::ACT_COMMENT_TEXT)) EXPECT_EQ(c.sent.kind, 0) << c.name;
}

struct ExclusionCase {
  const char* what;
  std::function<void(devhost::Datum&)> change;  // of the map M1
};

void PrintTo(const ExclusionCase& c, std::ostream* os) { *os << c.what; }

class ExclusionTest : public LstTest, public ::testing::WithParamInterface<ExclusionCase> {};

TEST_P(ExclusionTest, TheDatumIsNotListed) {
  Tunable(Doc(), "V1", kVariableKind);
  GetParam().change(Tunable(Doc(), "M1", kMapKind));
  EXPECT_EQ(LstRows(), Cells{Row("Variable", "V1")});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExclusionTest,
    ::testing::Values(
        ExclusionCase{"a table", [](devhost::Datum& d) { d.kind = kTableKind; }},
        ExclusionCase{"a datum of another kind", [](devhost::Datum& d) { d.kind = 3; }},
        ExclusionCase{"an id of class 2", [](devhost::Datum& d) { d.id = 0x00020007; }},
        ExclusionCase{"an id of class 0", [](devhost::Datum& d) { d.id = 0x00000007; }},
        ExclusionCase{"an unavailable datum", [](devhost::Datum& d) { d.available = 0; }},
        ExclusionCase{"a datum that is not listable", [](devhost::Datum& d) { d.listable = 0; }},
        ExclusionCase{"a datum the host does not watch", [](devhost::Datum& d) { d.watchB = 0; }},
        ExclusionCase{"a datum without attribute 28", [](devhost::Datum& d) { d.attr28 = 0; }}));

class FailingReadTest : public LstTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(FailingReadTest, ADatumWhoseReadFailsIsBoxedAndLeftOut) {
  Tunable(Doc(), "V1", kVariableKind);
  Tunable(Doc(), "M1", kMapKind);
  host.Inject(devhost::Failing(GetParam(), "M1", true, 3));
  ExpectBox(Boxed("Action canceled\nDll action error"));
  EXPECT_EQ(LstRows(), Cells{Row("Variable", "V1")});
}

INSTANTIATE_TEST_SUITE_P(Codes, FailingReadTest,
                         ::testing::Values(fw::ACT_DATA_KIND, fw::ACT_DATA_AVAILABLE, fw::ACT_DATA_LISTABLE,
                                           fw::ACT_DATA_WATCH_B, fw::ACT_DATA_ATTR_28, fw::ACT_DATA_ID));

TEST_F(LstTest, ALabelOrCommentThatCannotBeReadLeavesItsCellEmpty) {
  Tunable(Doc(), "M1", kMapKind);
  Tunable(Doc(), "V1", kVariableKind);
  host.Inject(devhost::Failing(fw::ACT_LABEL_TEXT, "M1"));
  host.Inject(devhost::Failing(fw::ACT_COMMENT_TEXT, "V1"));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  EXPECT_EQ(LstRows(), (Cells{{"Map", "", "Comment of M1"}, {"Variable", "Label of V1", ""}}));
}

TEST_F(LstTest, AnswersOfAnotherFormAreInternalErrors) {
  Tunable(Doc(), "M1", kMapKind);
  Tunable(Doc(), "V1", kVariableKind);
  Tunable(Doc(), "V2", kVariableKind);
  // Attribute 28 of M1 as a block of four bytes, not an int: M1 is left out.
  devhost::Fault attr = devhost::Failing(fw::ACT_DATA_ATTR_28, "M1", false, 0);
  attr.answer = devhost::RawAnswer::IntOfKind4(1);
  host.Inject(attr);
  // The comment of V1 without its NUL: its cell stays empty.
  devhost::Fault comment = devhost::Failing(fw::ACT_COMMENT_TEXT, "V1", false, 0);
  comment.answer = devhost::RawAnswer::TextWithoutNul("Comment of V1");
  host.Inject(comment);
  ExpectBox(Boxed("Action canceled\nTolmira internal error"));
  ExpectBox(Boxed("Action canceled\nTolmira internal error"));
  EXPECT_EQ(LstRows(), (Cells{{"Variable", "Label of V1", ""}, Row("Variable", "V2")}));
}

TEST_F(LstTest, ADocumentWithNothingToTuneShowsTheHeadersOnly) {
  Tunable(Doc(), "V1", kVariableKind).listable = 0;
  AddTable(Doc(), "TAB_CNFCYL", {6, 4, 0});
  EXPECT_EQ(LstRows(), Cells{});
  EXPECT_EQ(EndKeys(), Keys{kLstKey});
}

class ScrollRepaintTest : public LstTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ScrollRepaintTest, AScrolledListIsRepaintedAtOnceOnlyForHostsUpToLevel3) {
  Doc().hostLevel = GetParam();
  Tunable(Doc(), "V1", kVariableKind);
  int32_t before = 0, after = 0;
  bool erased = false;
  auto paints = [&](int32_t& count) {
    return step::Inspect([&](plat::ui::Wnd& w) {
      plat::ui::FlushPaint();
      count = w.Child(kLstList)->Painted().count;
      erased = w.Child(kLstList)->Painted().erased;
    });
  };
  OnLst({paints(before), step::ScrollList(kLstList), step::Inspect([&](plat::ui::Wnd& w) {
           after = w.Child(kLstList)->Painted().count;
           erased = w.Child(kLstList)->Painted().erased;
         }),
         step::PressOK()});
  DebLst();
  EXPECT_EQ(after - before, GetParam() <= 3 ? 1 : 0);
  if (GetParam() <= 3) {
    EXPECT_TRUE(erased);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ScrollRepaintTest, ::testing::Values(3, 4));

}  // namespace
}  // namespace etatest
