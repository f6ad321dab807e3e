// Which editor the edit action opens, how each opens on the document's table, and the action
// around it: busy requests, a change of the table while it is open, the end of the action.
#include <gtest/gtest.h>

#include <optional>

#include "editor_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace xcantest {
namespace {

using devhost::ControlItems;
using devhost::ControlShown;
using devhost::ControlText;
using Names = std::vector<std::string>;

constexpr const char* kCanceled =
    "Auxiliary X-CAN bus original configuration have been canceled due to some some irrecoverable configuration "
    "errors\nThe machine or other devices connected on the auxiliary CAN bus could not work as desired";
constexpr const char* kModified =
    "Auxiliary X-CAN bus original configuration have been modified due to some some configuration errors\nThe "
    "machine or other devices connected on the auxiliary CAN bus could not work as desired";

struct AccessCase {
  const char* what;
  std::optional<int32_t> level;  // none: the query fails
  bool full;
};

void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.what; }

class EditorChoiceTest : public EditorTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(EditorChoiceTest, TheAccessLevelChoosesTheEditor) {
  Loaded();
  if (GetParam().level) {
    host.settings.accessLevel = *GetParam().level;
  } else {
    host.Inject(Failing(fw::ACT_ACCESS_LEVEL, "", false, 4));
    ExpectBox(Boxed("Action canceled\nAcces rights too low"));
  }
  std::string title;
  auto look = step::Inspect([&](plat::ui::Wnd& d) { title = plat::text::ToUtf8(d.GetText()); });
  if (GetParam().full)
    Edit({look, step::PressCancel()});
  else
    EditRestricted({look, step::PressCancel()});
  EXPECT_EQ(title, build.editorTitle);
  EXPECT_EQ(EndKeys(), Names{kEditKey});
  EXPECT_TRUE(WrittenTables(kFrames).empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, EditorChoiceTest,
                         ::testing::Values(AccessCase{"level_0", 0, true}, AccessCase{"level_4", 4, true},
                                           AccessCase{"level_5", 5, false}, AccessCase{"failed_query", {}, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// While either editor is open another request is refused with its own end, and the request of the
// running key with the box alone; the editor goes on untouched.
TEST_F(EditorTest, RequestsDuringTheEditorAreRefused) {
  Loaded(WithFrames({EmissionFrame()}));
  ExpectBox(Boxed(kAnotherAction));
  ExpectBox(Boxed(kAnotherAction));
  std::vector<std::string> endsDuring;
  Edit({step::SetText(kPeriod, "250"), step::Host([&] {
          Begin("ACT_OTHER");
          Begin(kEditKey);
          endsDuring = EndKeys();
        }),
        step::PressOK()});
  EXPECT_EQ(endsDuring, Names{"ACT_OTHER"});
  const devhost::Words written = LastWritten();
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written, BuildFrameTable({{250, 0x123, kEmission, {SlotOf(kSentVariableId)}}}, 0, 0x2000));
}

// A new table during the edit is read but its check waits for the end of the action.
TEST_F(EditorTest, AChangeDuringTheEditIsCheckedOnceAtTheReset) {
  host.settings.endActions = devhost::Delivery::Held;  // the action runs until its RST comes
  Loaded(WithFrames({EmissionFrame()}));
  const devhost::Words faulty = BuildFrameTable({{5, 0x123, kEmission, {SlotOf(kSentVariableId)}}}, 0, 0x2000);
  bool reportDuring = true;
  Edit({step::Host([&] {
          ChangeTable("VAL", kFrames, faulty);
          reportDuring = ReportShown();
        }),
        step::PressCancel()});
  EXPECT_FALSE(reportDuring);
  EXPECT_FALSE(ReportShown());
  host.ReleaseHeld();
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(MarksSent(kFrames), std::vector<int32_t>{1});
}

TEST_F(EditorTest, AnUnknownLayoutOpensEmptyAfterItsAnnouncement) {
  XcanDocument d = Draft();
  d.frames = {6, 5, 0};
  d.maskType = 0x2000;
  Loaded(d);
  plat::ui::test::Journal::Instance().Clear();
  ExpectPlainBox(std::string(build.editorTitle) + "\n" + kCanceled);
  bool listShown = true;
  std::vector<std::string> tabs{"x"};
  Edit({step::Inspect([&](plat::ui::Wnd& w) {
          listShown = ControlShown(w, kFrameCount);
          tabs = ControlItems(w, kFrameTabs);
        }),
        step::PressOK()});
  EXPECT_FALSE(listShown);
  EXPECT_TRUE(tabs.empty());
  EXPECT_EQ(LastWritten(), (devhost::Words{10, 0, 0x2000, 0, 0}));
  const auto boxes = plat::ui::test::Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, plat::ui::Icon::Warning);
}

struct CleanCase {
  const char* what;
  FrameDraft frame;
  bool announced;
  devhost::Words slot;  // what the table holds of the slot after OK
};

void PrintTo(const CleanCase& c, std::ostream* os) { *os << c.what; }

class SlotCleaningTest : public EditorTest, public ::testing::WithParamInterface<CleanCase> {};

// A slot the editor does not accept is cleaned when it opens; a variable replaced is announced.
TEST_P(SlotCleaningTest, TheOpeningCleansTheSlot) {
  XcanDocument d = WithFrames({GetParam().frame});
  devhost::Datum hidden;
  hidden.name = "VAR_NOT_OFFERED";
  hidden.id = 0x00020500;
  hidden.value = int32_t(0);
  hidden.flags = devhost::kFlagsPlain;
  hidden.category = 0x8;
  Loaded(d).Add(hidden);
  if (GetParam().announced) ExpectPlainBox(std::string(build.editorTitle) + "\n" + kModified);
  Edit({step::PressOK()});
  // A table that the cleaning left as it was is not written again.
  const devhost::Words written = WrittenTables(kFrames).empty() ? d.frames : LastWritten();
  ASSERT_GE(written.size(), 4u);
  EXPECT_EQ(devhost::Words(written.end() - 4, written.end()), GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, SlotCleaningTest,
    ::testing::Values(
        CleanCase{"class_2_not_offered", {100, 0x123, kEmission, {{0x0500, 2, 77, 0x0100}}}, true, {0, 0xFFFF, 0, 0x0100}},
        CleanCase{"class_4_constant", {100, 0x123, kEmission, {{0x0500, 4, 77, 0x0302}}}, false, {0, 0xFFFF, 77, 0x0302}},
        CleanCase{"offered_variable", {100, 0x123, kEmission, {{0x0400, 1, 0, 0x0100}}}, false, {0x0400, 1, 0, 0x0100}},
        CleanCase{"reception_no_variable", {0, 0x200, 0, {{0, 0xFFFF, 500, 0x0100}}}, false, {0, 0xFFFF, 0, 0x0100}},
        CleanCase{"reception_not_a_bus_variable", {0, 0x200, 0, {{0x0400, 1, 500, 0x0100}}}, true,
                  {0, 0xFFFF, 0, 0x0100}},
        CleanCase{"reception_bus_variable", {0, 0x200, 0, {{0x1311, 2, 500, 0x0100}}}, false, {0x1311, 2, 500, 0x0100}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace xcantest
