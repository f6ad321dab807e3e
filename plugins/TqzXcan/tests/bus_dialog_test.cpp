// The restricted bus-type dialog of users without full rights: which tables it lets them change,
// the dash-board types it offers, what OK stores, its announcement and its help.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"

namespace xcantest {
namespace {

using devhost::ControlEnabled;
using devhost::ControlItems;
using devhost::ControlText;
using Names = std::vector<std::string>;
using plat::ui::test::Journal;

constexpr const char* kLockedNote =
    "Your acces rights do not allow you to modifie this selected configuration of the auxiliary CAN bus.\nIf you "
    "really have to change this configuration, that could make not work properly the machine or other device "
    "connected on the CAN bus, you have to start from a standard Mapfolio to tune the machine.";
constexpr const char* kCanceled =
    "Auxiliary X-CAN bus original configuration have been canceled due to some some irrecoverable configuration "
    "errors\nThe machine or other devices connected on the auxiliary CAN bus could not work as desired";

const SlotDraft kConstant{0, kNoVariableHigh, 7, 0x0100};

class BusDialogTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    host.settings.accessLevel = 5;
  }
  // What the dialog shows: its list, whether the list is enabled, its note.
  struct Seen {
    Names items;
    std::string selected;
    bool enabled = false;
    std::string note;
  };
  plat::ui::test::Step Look(Seen& seen) {
    return step::Inspect([&seen](plat::ui::Wnd& w) {
      seen.items = ControlItems(w, kRestrictedList);
      seen.selected = ControlText(w, kRestrictedList);
      seen.enabled = ControlEnabled(w, kRestrictedList);
      seen.note = ControlText(w, kRestrictedNote);
    });
  }
};

TEST_F(BusDialogTest, AnEmptyConfigurationOffersTheDashBoardTypesAllowed) {
  XcanDocument d = WithFrames({}, 0, 0x2000);
  d.busTypes = 0x8000 | 0x0400;
  Loaded(d);
  Seen seen;
  EditRestricted({Look(seen), step::Pick(kRestrictedList, "Extension type"), step::PressOK()});
  EXPECT_EQ(seen.items, (Names{"Not activated", "Quorex type", "Extension type"}));
  EXPECT_EQ(seen.selected, "Not activated");
  EXPECT_TRUE(seen.enabled);
  EXPECT_EQ(seen.note.rfind("Select the type of transmission that you need.", 0), 0u);
  EXPECT_EQ(LastWritten(), (devhost::Words{10, 0, 0x2000, 0, 0x0400}));
  EXPECT_EQ(TransmittedNames(), Names{kFrames});
}

struct LockedCase {
  const char* what;
  std::vector<FrameDraft> frames;
  uint16_t bus;
};

void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.what; }

class LockedTableTest : public BusDialogTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedTableTest, ATableWithVariablesReceptionOrAPlainSpeedCannotBeChanged) {
  Loaded(WithFrames(GetParam().frames, GetParam().bus));
  Seen seen;
  EditRestricted({Look(seen), step::PressOK()});
  EXPECT_EQ(seen.items, Names{""});
  EXPECT_FALSE(seen.enabled);
  EXPECT_EQ(seen.note, kLockedNote);
  EXPECT_TRUE(WrittenTables(kFrames).empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_TRANSMIT).empty());
  EXPECT_EQ(EndKeys(), Names{kEditKey});
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LockedTableTest,
    ::testing::Values(LockedCase{"plain_500k", {}, 0x2000},
                      LockedCase{"reception_frame_on_quorex", {{0, 0x200, 0, {kConstant}}}, 0x8000},
                      LockedCase{"variable_sent_on_quorex", {EmissionFrame()}, 0x8000}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BusDialogTest, EmissionFramesOfConstantsStayBehindTheNewBusType) {
  const std::vector<FrameDraft> frames{{100, 0x400, kEmission, {kConstant}}, {200, 0x401, kEmission, {kConstant}}};
  Loaded(WithFrames(frames, 0x8000));
  Seen seen;
  EditRestricted({Look(seen), step::Pick(kRestrictedList, "Not activated"), step::PressOK()});
  EXPECT_TRUE(seen.enabled);
  EXPECT_EQ(seen.selected, "Quorex type");
  EXPECT_EQ(LastWritten(), BuildFrameTable(frames, 0, 0));
}

TEST_F(BusDialogTest, AFaultyConfigurationIsOfferedEmptyAfterItsAnnouncement) {
  Loaded(WithFrames({{5, 0x400, kEmission, {kConstant}}}, 0x8000));
  ExpectBox(std::string(build.editorTitle) + "\n" + kCanceled);
  Seen seen;
  EditRestricted({Look(seen), step::PressOK()});
  EXPECT_EQ(seen.selected, "Not activated");
  EXPECT_EQ(LastWritten(), (devhost::Words{10, 0, 0, 0, 0}));
}

// The check state can be older than a table read again while the host stopped checking it: a
// table too short for the layout is not offered for editing, and nothing reads past it.
TEST_F(BusDialogTest, ATableReadAgainTooShortIsNotEditable) {
  Loaded(WithFrames({}, 0));
  host.Doc(kLive).At(kFrames).flags = devhost::kFlagsPlain;
  ChangeTable("VAL", kFrames, {6, 0, 0});
  Seen seen;
  EditRestricted({Look(seen), step::PressOK()});
  EXPECT_FALSE(seen.enabled);
  EXPECT_TRUE(WrittenTables(kFrames).empty());
}

TEST_F(BusDialogTest, TheHelpTellsWhetherTheBusCanBeChanged) {
  Loaded(WithFrames({}, 0));
  EditRestricted({step::Help(kRestrictedList), step::Help(plat::ui::IDOK), step::PressCancel()});
  Loaded(WithFrames({}, 0x2000), kLive + 1);
  EditRestricted({step::Help(1099), step::PressCancel()}, kLive + 1);
  const auto popups = Journal::Instance().Of("help-popup");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(popups[0].text).rfind("The already selected CAN bus configuration can not be modified", 0),
            0u);
  EXPECT_TRUE(WrittenTables(kFrames).empty());
}

TEST_F(BusDialogTest, TheFirstHelpIsTheEditableOne) {
  Loaded(WithFrames({}, 0));
  EditRestricted({step::Help(1095), step::PressCancel()});
  const auto popups = Journal::Instance().Of("help-popup");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(popups[0].text).rfind("Select the type of CAN bus with which the ECU has to communicate.", 0),
            0u);
  const auto requests = Journal::Instance().Of("help");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].handled);
}

}  // namespace
}  // namespace xcantest
