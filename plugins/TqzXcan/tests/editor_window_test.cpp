// The full editor's window: what it shows of the bus type, the frames and the slots, the count
// lists, the frame and slot menus of the tabs, the direction buttons and the help popups.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace xcantest {
namespace {

using devhost::ButtonCheck;
using devhost::ControlItems;
using devhost::ControlShown;
using devhost::ControlText;
using Names = std::vector<std::string>;
using plat::ui::test::Journal;
using plat::ui::test::Script;

const SlotDraft kConstantAt0100{0, kNoVariableHigh, 0, 0x0100};
const SlotDraft kConstantAt0302{0, kNoVariableHigh, 0, 0x0302};

int32_t SelectedTab(plat::ui::Wnd& w, int32_t id) { return plat::ui::Tab(*w.Control(id)).GetCurSel(); }

std::vector<std::string> MenuItems() {
  const auto menus = Journal::Instance().Of("menu");
  if (menus.empty()) return {"<no menu>"};
  std::vector<std::string> items;
  for (const auto& i : menus.back().items) items.push_back(plat::text::ToUtf8(i));
  return items;
}

TEST_F(EditorTest, AnEmptyConfigurationShowsTheFrameControlsOnceABusIsChosen) {
  Loaded(WithFrames({}, 0));
  bool countShown = true, labelShown = true, frameShown = true;
  bool countAfter = false, labelAfter = false;
  Names tabs;
  int32_t selected = -1;
  std::string identifier, period, label;
  int32_t reception = -1;
  Edit({step::Inspect([&](plat::ui::Wnd& w) {
          countShown = ControlShown(w, kFrameCount);
          labelShown = ControlShown(w, kFrameCountLabel);
          frameShown = ControlShown(w, kIdentifier) || ControlShown(w, kSlotTabs);
          label = ControlText(w, kFrameCountLabel);
        }),
        step::Pick(kBusList, "500 kbits"), step::Inspect([&](plat::ui::Wnd& w) {
          countAfter = ControlShown(w, kFrameCount);
          labelAfter = ControlShown(w, kFrameCountLabel);
        }),
        step::Pick(kFrameCount, "03"), step::Inspect([&](plat::ui::Wnd& w) {
          tabs = ControlItems(w, kFrameTabs);
          selected = SelectedTab(w, kFrameTabs);
          identifier = ControlText(w, kIdentifier);
          period = ControlText(w, kPeriod);
          reception = ButtonCheck(w, kReceptionButton);
        }),
        step::PressCancel()});
  EXPECT_FALSE(countShown);
  EXPECT_FALSE(labelShown);
  EXPECT_FALSE(frameShown);
  EXPECT_EQ(label, "Number of frames (maxi allowed : 4 )");
  EXPECT_TRUE(countAfter);
  EXPECT_TRUE(labelAfter);
  EXPECT_EQ(tabs, (Names{"Frame 01", "Frame 02", "Frame 03"}));
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(identifier, "7FF");
  EXPECT_EQ(period, "0");
  EXPECT_EQ(reception, 1);
}

TEST_F(EditorTest, TheFrameCountListOffersTheMaximumOrTheFramesHeld) {
  Loaded(WithFrames({EmissionFrame()}));
  Names items;
  Edit({step::Inspect([&](plat::ui::Wnd& w) { items = ControlItems(w, kFrameCount); }), step::PressCancel()});
  EXPECT_EQ(items, (Names{"00", "01", "02", "03", "04"}));
}

TEST_F(EditorTest, AFrameCountAboveTheMaximumIsRefused) {
  std::vector<FrameDraft> six;
  for (uint16_t i = 0; i < 6; ++i) six.push_back(EmissionFrame(uint16_t(0x100 + i)));
  Loaded(WithFrames(six));
  Names items;
  std::string shown;
  ExpectPlainBox("The frame number is greater than the allowed one, you have to cancel some of them");
  Edit({step::Inspect([&](plat::ui::Wnd& w) { items = ControlItems(w, kFrameCount); }), step::Pick(kFrameCount, "05"),
        step::Inspect([&](plat::ui::Wnd& w) { shown = ControlText(w, kFrameCount); }), step::PressCancel()});
  EXPECT_EQ(items, (Names{"00", "01", "02", "03", "04", "05", "06"}));
  EXPECT_EQ(shown, "06");
}

TEST_F(EditorTest, TooManyFramesAreRefusedAtOk) {
  std::vector<FrameDraft> five;
  for (uint16_t i = 0; i < 5; ++i) five.push_back(EmissionFrame(uint16_t(0x100 + i)));
  Loaded(WithFrames(five));
  ExpectPlainBox("The frame number is greater than the allowed one, you have to cancel some of them");
  Edit({step::PressOK(), step::Pick(kFrameCount, "04"), step::PressOK()});
  EXPECT_EQ(LastWritten(), WithFrames({five.begin(), five.begin() + 4}).frames);
}

TEST_F(EditorTest, NotActivatedRemovesEveryFrame) {
  Loaded(WithFrames({EmissionFrame(), ReceptionFrame()}));
  Names tabs{"x"};
  Edit({step::Pick(kBusList, "Not activated"), step::Pick(kBusList, "1 Mbit"),
        step::Inspect([&](plat::ui::Wnd& w) { tabs = ControlItems(w, kFrameTabs); }), step::Pick(kBusList, "Not activated"),
        step::PressOK()});
  EXPECT_TRUE(tabs.empty());
  EXPECT_EQ(LastWritten(), (devhost::Words{10, 0, 0, 0, 0}));
}

TEST_F(EditorTest, ARightClickOnAFrameTabValidatesTheFrameFirst) {
  Loaded(WithFrames({EmissionFrame(), EmissionFrame(0x456)}));
  ExpectPlainBox("Frame identifier has to be between 007 and 7FF in hexadecimal value.");
  Edit({step::SetText(kIdentifier, "800"), step::RightClickTab(kFrameTabs, 1), step::PressCancel()});
  EXPECT_TRUE(Journal::Instance().Of("menu").empty());
}

struct MenuCase {
  const char* what;
  std::size_t frames;
  int32_t tab;
  const char* choice;
  Names items;
  Names tabsAfter;
  int32_t selectedAfter;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.what; }

class FrameMenuTest : public EditorTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(FrameMenuTest, TheFrameMenuEditsTheFrameList) {
  const MenuCase& c = GetParam();
  std::vector<FrameDraft> frames;
  for (std::size_t i = 0; i < c.frames; ++i) frames.push_back(EmissionFrame(uint16_t(0x100 + i)));
  Loaded(WithFrames(frames));
  Script::Instance().Menu(c.choice);
  Names tabs;
  int32_t selected = -1;
  std::string identifier;
  Edit({step::RightClickTab(kFrameTabs, c.tab), step::Inspect([&](plat::ui::Wnd& w) {
          tabs = ControlItems(w, kFrameTabs);
          selected = SelectedTab(w, kFrameTabs);
          identifier = ControlText(w, kIdentifier);
        }),
        step::PressCancel()});
  EXPECT_EQ(MenuItems(), c.items);
  EXPECT_EQ(tabs, c.tabsAfter);
  EXPECT_EQ(selected, c.selectedAfter);
}

const Names kAllFrameItems{"Insert frame before", "Insert frame behind", "Suppress frame"};

INSTANTIATE_TEST_SUITE_P(
    Menus, FrameMenuTest,
    ::testing::Values(
        MenuCase{"insert_behind", 2, 0, "Insert frame behind", kAllFrameItems, {"Frame 01", "Frame 02", "Frame 03"}, 1},
        MenuCase{"insert_before", 2, 1, "Insert frame before", kAllFrameItems, {"Frame 01", "Frame 02", "Frame 03"}, 1},
        MenuCase{"suppress_last", 2, 1, "Suppress frame", kAllFrameItems, {"Frame 01"}, 0},
        MenuCase{"at_the_maximum", 4, 0, "Suppress frame", {"Suppress frame"}, {"Frame 01", "Frame 02", "Frame 03"}, 0},
        MenuCase{"dismissed", 2, 1, "", kAllFrameItems, {"Frame 01", "Frame 02"}, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// The frame list behind the menu: the new frame is a reception frame 7FF, the others keep their
// place.
TEST_F(EditorTest, AnInsertedFrameIsANewReceptionFrame) {
  Loaded(WithFrames({EmissionFrame(0x100), EmissionFrame(0x101)}));
  Script::Instance().Menu("Insert frame before");
  Edit({step::RightClickTab(kFrameTabs, 1), step::PressOK()});
  EXPECT_EQ(LastWritten(), WithFrames({EmissionFrame(0x100), {0, 0x7FF, 0, {}}, EmissionFrame(0x101)}).frames);
}

TEST_F(EditorTest, TheSlotMenuOfAFullFrameOnlySuppresses) {
  FrameDraft full{100, 0x123, kEmission, {}};
  for (uint16_t k = 0; k < 8; ++k) full.slots.push_back({0, kNoVariableHigh, 0, uint16_t(k | 0xFF00)});
  Loaded(WithFrames({full}));
  Script::Instance().MenuNone();
  Edit({step::RightClickTab(kSlotTabs, 3), step::PressCancel()});
  EXPECT_EQ(MenuItems(), Names{"Suppress data"});
}

struct SlotEditCase {
  const char* what;
  std::vector<const char*> choices;  // one menu choice per right click on the first slot's tab
  std::vector<uint16_t> positions;   // of the slots written
};

void PrintTo(const SlotEditCase& c, std::ostream* os) { *os << c.what; }

class SlotMenuTest : public EditorTest, public ::testing::WithParamInterface<SlotEditCase> {};

TEST_P(SlotMenuTest, InsertedAndSuppressedSlotsMoveTheOthers) {
  const XcanDocument d = WithFrames({{100, 0x123, kEmission, {kConstantAt0100, kConstantAt0302}}});
  Loaded(d);
  Steps steps;
  for (const char* choice : GetParam().choices) {
    Script::Instance().Menu(choice);
    steps.push_back(step::RightClickTab(kSlotTabs, 0));
  }
  steps.push_back(step::PressOK());
  Edit(steps);
  FrameDraft expected{100, 0x123, kEmission, {}};
  for (const uint16_t p : GetParam().positions) expected.slots.push_back({0, kNoVariableHigh, 0, p});
  // A list edited back to the document's table is not written again.
  EXPECT_EQ(WrittenTables(kFrames).empty() ? d.frames : LastWritten(), BuildFrameTable({expected}, 0, 0x2000));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, SlotMenuTest,
    ::testing::Values(SlotEditCase{"insert_before_0", {"Insert data before"}, {0x0100, 0x0302, 0x0504}},
                      SlotEditCase{"insert_then_suppress_0", {"Insert data before", "Suppress data"}, {0x0100, 0x0302}},
                      SlotEditCase{"insert_behind_0", {"Insert data behind"}, {0x0100, 0x0302, 0x0504}},
                      SlotEditCase{"suppress_0", {"Suppress data"}, {0x0100}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EditorTest, ADirectionClickEmptiesTheFrame) {
  Loaded(WithFrames({{250, 0x123, kEmission, {kConstantAt0100, kConstantAt0302}}}));
  std::string period;
  Names slotTabs{"x"};
  Edit({step::Click(kEmissionButton), step::Inspect([&](plat::ui::Wnd& w) {
          period = ControlText(w, kPeriod);
          slotTabs = ControlItems(w, kSlotTabs);
        }),
        step::Click(kReceptionButton), step::PressOK()});
  EXPECT_EQ(period, "10");
  EXPECT_TRUE(slotTabs.empty());
  EXPECT_EQ(LastWritten(), BuildFrameTable({{0, 0x123, 0, {}}}, 0, 0x2000));
}

// The width box rewrites the identifier in the width's digits, without a range test.
TEST_F(EditorTest, TheWidthBoxRewritesTheIdentifier) {
  Loaded(WithFrames({EmissionFrame()}));
  std::string wide, narrow, unread;
  Edit({step::SetText(kIdentifier, "1a"), step::Check(kExtendedBox, true),
        step::Inspect([&](plat::ui::Wnd& w) { wide = ControlText(w, kIdentifier); }),
        step::SetText(kIdentifier, "12345"), step::Check(kExtendedBox, false),
        step::Inspect([&](plat::ui::Wnd& w) { narrow = ControlText(w, kIdentifier); }),
        step::SetText(kIdentifier, "zz"), step::Check(kExtendedBox, true),
        step::Inspect([&](plat::ui::Wnd& w) { unread = ControlText(w, kIdentifier); }), step::PressCancel()});
  EXPECT_EQ(wide, "0000001A");
  EXPECT_EQ(narrow, "12345");
  EXPECT_EQ(unread, "zz");
}

// The first four new slots take the byte pairs of a standard frame; a fifth is on no byte until the
// user places it.
TEST_F(EditorTest, TheSlotCountListAddsSlotsOnTheStandardPairs) {
  Loaded(WithFrames({{100, 0x123, kEmission, {}}}));
  ExpectPlainBox("A Variable on this frame is not positioned on any byte.");
  Names tabs;
  Edit({step::Pick(kSlotCount, "05"), step::Inspect([&](plat::ui::Wnd& w) { tabs = ControlItems(w, kSlotTabs); }),
        step::PressOK(), step::Pick(kSlotCount, "04"), step::PressOK()});
  EXPECT_EQ(tabs, (Names{"Var 01", "Var 02", "Var 03", "Var 04", "Var 05"}));
  FrameDraft expected{100, 0x123, kEmission, {}};
  for (const uint16_t p : {0x0100, 0x0302, 0x0504, 0x0706})
    expected.slots.push_back({0, kNoVariableHigh, 0, p});
  EXPECT_EQ(LastWritten(), BuildFrameTable({expected}, 0, 0x2000));
}

TEST_F(EditorTest, TheVariableListOffersTheCandidatesOfTheDirection) {
  Loaded(WithFrames({EmissionFrame(), ReceptionFrame()}));
  Names emission, reception;
  bool valueShown = true;
  Edit({step::Inspect([&](plat::ui::Wnd& w) {
          emission = ControlItems(w, kVariableList);
          valueShown = ControlShown(w, kValue);
        }),
        step::SelectTab(kFrameTabs, 1),
        step::Inspect([&](plat::ui::Wnd& w) { reception = ControlItems(w, kVariableList); }), step::PressCancel()});
  EXPECT_EQ(emission, (Names{"FIXED VALUE", "XCAN_0A value", "XCAN_1F value", "XCAN_0 value", "Engine speed"}));
  EXPECT_FALSE(valueShown);
  EXPECT_EQ(reception, (Names{"NO DATA", "XCAN_0A value", "XCAN_1F value", "XCAN_0 value"}));
  // The labels are asked in the form that sends 0.
  for (const auto& c : host.CallsOf(fw::ACT_LABEL_TEXT)) {
    EXPECT_EQ(c.sent.kind, fw::KIND_INT);
  }
}

TEST_F(EditorTest, HelpFollowsTheControlAndTheDirection) {
  Loaded(WithFrames({EmissionFrame(), ReceptionFrame()}));
  Edit({step::Help(kPeriod), step::SelectTab(kFrameTabs, 1), step::Help(kPeriod), step::Help(kBusList),
        step::Help(plat::ui::IDOK), step::PressCancel()});
  const auto popups = Journal::Instance().Of("help-popup");
  ASSERT_EQ(popups.size(), 3u);
  EXPECT_EQ(plat::text::ToUtf8(popups[0].text).rfind("Select the time gap between the frame emissions", 0), 0u);
  EXPECT_EQ(plat::text::ToUtf8(popups[1].text).rfind("Select the maximum time gap between the frame receptions", 0),
            0u);
  EXPECT_EQ(plat::text::ToUtf8(popups[2].text).rfind("Select the type of CAN bus", 0), 0u);
  const auto requests = Journal::Instance().Of("help");
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_FALSE(requests[3].handled);
}

}  // namespace
}  // namespace xcantest
