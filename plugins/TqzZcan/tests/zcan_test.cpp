// The Z-CAN plug-in: the X-CAN sources built with the Z-CAN module, bus types, texts and
// templates; what differs from the X-CAN plug-in, through its own exports.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"

namespace xcantest {
namespace {

using devhost::ControlItems;
using devhost::ControlText;
using Names = std::vector<std::string>;

constexpr const char* kZcanMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of auxiliary "
    "Z-CAN aborted.\nContact Velqor";
constexpr const char* kTooManyFrames = "The frame number is greater than the allowed one, you have to cancel some of them";
const SlotDraft kConstant{0, kNoVariableHigh, 0, 0x0100};

class ZcanTest : public EditorTest {
 protected:
  ZcanTest() : EditorTest(kZcanBuild) {}
};

TEST_F(ZcanTest, TheHandshakeRegistersTheZcanModule) {
  plugin->Handshake("TQZZCA100");
  ASSERT_FALSE(host.Registrations().empty());
  EXPECT_EQ(host.Registrations().back().first, "TQZZCA");
}

TEST_F(ZcanTest, TheRecordMayAllowOnlyTheZcanBusTypes) {
  XcanDocument d = Draft();
  d.busTypes = 0xFF00;
  Write(d);
  ExpectBox(Boxed(kZcanMajorError));
  Run();
  EXPECT_EQ(EndKeys(), Names{kRunKey});
  for (const int32_t bus : {0x0100, 0x0200, 0x0400, 0x10000}) {
    d.busTypes = 0x8000 | bus;
    Write(d, kLive + 1);
    ExpectBox(Boxed(kZcanMajorError));
    Run(kLive + 1);
    EXPECT_EQ(EndKeys(), Names{kRunKey}) << bus;
    Verb("CLS", kLive + 1, kRunKey);
  }
  d.busTypes = 0xF800;
  Write(d, kOffline);
  Run(kOffline);
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_FALSE(Save(kOffline));
}

TEST_F(ZcanTest, BusVariablesArePrefixedWithZc) {
  XcanDocument d = Draft();
  d.pairs[0].name = "ZCAN_2";
  Loaded(d);
  EXPECT_EQ(host.Doc(kLive).At("ZCAN_2").titlePrefixes, (devhost::Names{"(ZC3) ", "(ZC3) "}));
  EXPECT_EQ(host.Doc(kLive).At("XCAN_1F").titlePrefixes, (devhost::Names{"(ZC32) ", "(ZC32) "}));
}

TEST_F(ZcanTest, TheFormatterGivesTheXcanTexts) {
  Loaded();
  EXPECT_EQ(Format(kLive, kSentVariableId, 0x1234), "  0x1234");
  EXPECT_EQ(Format(kLive, 0x00021311, 0x8010), "   32784");
  EXPECT_EQ(Format(kLive, 0x00021311, 0x8010, 1), "     +16");
  EXPECT_EQ(Format(kOffline, 0x00021311, 0x8010), "        ");
}

TEST_F(ZcanTest, BothEditorsHaveTheirZcanTemplatesAndTitles) {
  Loaded();
  std::string full, restricted;
  Edit({step::Inspect([&](plat::ui::Wnd& w) { full = plat::text::ToUtf8(w.GetText()); }), step::PressCancel()});
  host.settings.accessLevel = 5;
  EditRestricted(
      {step::Inspect([&](plat::ui::Wnd& w) { restricted = plat::text::ToUtf8(w.GetText()); }), step::PressCancel()});
  EXPECT_EQ(full, "Auxiliary Z-CAN setting ECU-1");
  EXPECT_EQ(restricted, "Auxiliary Z-CAN setting ECU-1");
}

TEST_F(ZcanTest, TheBusListHoldsTheAllowedZcanTypes) {
  XcanDocument d = WithFrames({}, 0x8000);
  d.busTypes = 0x4000 | 0x8000;
  Loaded(d);
  Names items;
  std::string selected, label;
  Edit({step::Inspect([&](plat::ui::Wnd& w) {
          items = ControlItems(w, kBusList);
          selected = ControlText(w, kBusList);
          label = ControlText(w, 1076);
        }),
        step::PressCancel()});
  EXPECT_EQ(items, (Names{"Not activated", "1 Mbit", "Quorex type"}));
  EXPECT_EQ(selected, "Quorex type");
  EXPECT_EQ(label, "CAN bus speed or special Quorex");
}

TEST_F(ZcanTest, OneFrameAboveTheMaximumIsRefusedWithItsOwnText) {
  Loaded(WithFrames({}, 0x2000));
  ExpectPlainBox(kTooManyFrames);
  ExpectPlainBox(kTooManyFrames);
  Edit({step::Pick(kFrameCount, "04"), step::SelectTab(kFrameTabs, 0), step::Inspect([&](plat::ui::Wnd& w) {
          EXPECT_EQ(ControlItems(w, kFrameCount).size(), 5u);
        }),
        step::PressCancel()});
  // The list never offers more than the maximum on a table within it: a table of five frames does.
  std::vector<FrameDraft> five;
  for (uint16_t i = 0; i < 5; ++i) five.push_back({100, uint16_t(0x100 + i), kEmission, {kConstant}});
  Loaded(WithFrames(five), kLive + 1);
  Edit({step::Pick(kFrameCount, "05"), step::PressOK(), step::PressCancel()}, kLive + 1);
  EXPECT_TRUE(WrittenTables(kFrames).empty());
}

TEST_F(ZcanTest, QuorexRefusesItsEmissionIdentifiers) {
  Loaded(WithFrames({{100, 0x300, kEmission, {kConstant}}}, 0x2000));
  ExpectPlainBox("Some emission frames identifiers are not compatible with Quorex CAN bus type.");
  Edit({step::Pick(kBusList, "Quorex type"), step::PressOK(), step::Pick(kBusList, "1 Mbit"), step::PressOK()});
  EXPECT_EQ(LastWritten(), BuildFrameTable({{100, 0x300, kEmission, {kConstant}}}, 0, 0x4000));
}

TEST_F(ZcanTest, TheRestrictedDialogOffersQuorexAlone) {
  XcanDocument d = WithFrames({{100, 0x400, kEmission, {kConstant}}}, 0x8000);
  Loaded(d);
  host.settings.accessLevel = 5;
  Names items;
  EditRestricted({step::Inspect([&](plat::ui::Wnd& w) { items = ControlItems(w, kRestrictedList); }),
                  step::Pick(kRestrictedList, "Not activated"), step::PressOK()});
  EXPECT_EQ(items, (Names{"Not activated", "Quorex type"}));
  EXPECT_EQ(LastWritten(), BuildFrameTable({{100, 0x400, kEmission, {kConstant}}}, 0, 0));
}

TEST_F(ZcanTest, APlainSpeedCannotBeChangedInTheRestrictedDialog) {
  Loaded(WithFrames({}, 0x4000));
  host.settings.accessLevel = 5;
  bool enabled = true;
  EditRestricted({step::Inspect([&](plat::ui::Wnd& w) { enabled = devhost::ControlEnabled(w, kRestrictedList); }),
                  step::PressOK()});
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(WrittenTables(kFrames).empty());
}

}  // namespace
}  // namespace xcantest
