// The permission dialog and the edit action around it: the refusal of a permission not received,
// the title, what OK writes and transmits, and the end or failure of the transmission.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"
#include "rgn_fixture.h"

namespace rgntest {
namespace {

namespace step = plat::ui::test;

const std::string kLabelled = std::string(kPermissionLabel) + "\n";

TEST_F(RgnTest, APermissionNotReceivedRefusesTheEditWithItsLabel) {
  Load(RgnDocument{.permissionFlags = 0});
  ExpectBox(Boxed(kLabelled + kNotReceived));
  Begin();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_EQ(DialogsOpened(), 0u);
  // The label is read in its form with an int 0.
  const auto labels = host.CallsOf(fw::ACT_LABEL_TEXT);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].sent.kind, fw::KIND_INT);
  EXPECT_EQ(labels[0].sent.Int(-1), 0);
}

TEST_F(RgnTest, ARefusalWhoseLabelCannotBeReadLeavesTheLabelLineOut) {
  Load(RgnDocument{.permissionFlags = 0});
  host.Inject(Failing(fw::ACT_LABEL_TEXT, kPermission, false, 1));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  ExpectBox(Boxed(kNotReceived));
  Begin();
  EXPECT_EQ(BoxTexts().back(), Boxed(kNotReceived));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

struct Seen {
  std::string title;
  std::string note;
  int32_t checked = -1;
};

step::Step Look(Seen& seen) {
  return step::Inspect([&seen](plat::ui::Wnd& d) {
    seen.title = plat::text::ToUtf8(d.GetText());
    seen.note = plat::text::ToUtf8(d.Control(kNote)->GetText());
    seen.checked = d.Control(kAllowedBox)->State().check;
  });
}

TEST_F(RgnTest, TheDialogIsTitledWithThePermissionsLabel) {
  Load(RgnDocument{});
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.title, std::string(kPermissionLabel) + " - " + kMachine);
  EXPECT_EQ(seen.note.rfind("The permission of DPF (Diesel Particules Filter) regeneration allows the ECU", 0), 0u);
  EXPECT_EQ(seen.checked, 1);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(RgnTest, WithoutItsLabelTheDialogIsTitledWithItsOwnText) {
  Load(RgnDocument{});
  host.Inject(Failing(fw::ACT_LABEL_TEXT, kPermission, false, 1));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.title, std::string("DPF regeneration calculation configuration - ") + kMachine);
}

struct WriteCase {
  const char* what;
  uint32_t handle;
  int32_t permission;
  std::optional<bool> check;       // the box set to this before OK
  int32_t checkedAtOpen;
  std::optional<int32_t> written;  // none: nothing written
  bool transmitted;
};

const WriteCase kWrites[] = {
    {"unticked on a live handle", kLive, 1, false, 1, 0, true},
    {"ticked on a live handle", kLive, 0, true, 0, 1, true},
    {"unticked offline", kOffline, 1, false, 1, 0, false},
    {"unchanged on a live handle", kLive, 1, std::nullopt, 1, std::nullopt, false},
    {"unchanged permission 0", kLive, 0, std::nullopt, 0, std::nullopt, false},
    // An unknown permission opens ticked and is written as 1 even unchanged.
    {"permission 2 unchanged", kOffline, 2, std::nullopt, 1, 1, false},
    {"permission 2 unticked", kOffline, 2, false, 1, 0, false},
};

class RgnWriteTest : public RgnTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(RgnWriteTest, OkWritesWhatChangedAndTransmitsItToALiveMachine) {
  const WriteCase& c = GetParam();
  devhost::Document& doc = Load(RgnDocument{.permission = c.permission}, c.handle);
  Seen seen;
  std::vector<step::Step> steps{Look(seen)};
  if (c.check) steps.push_back(step::Check(kAllowedBox, *c.check));
  steps.push_back(step::PressOK());
  InDialog(steps);
  Begin(c.handle);
  EXPECT_EQ(seen.checked, c.checkedAtOpen);
  const std::vector<int32_t> written = SentInts(fw::ACT_WRITE_DATA, kPermission);
  if (c.written) {
    EXPECT_EQ(written, std::vector<int32_t>{*c.written});
    EXPECT_EQ(std::get<int32_t>(doc.At(kPermission).value), *c.written);
  } else {
    EXPECT_TRUE(written.empty());
  }
  ExpectEndAfterOk(kPermission, c.transmitted, kActionKey);
}

INSTANTIATE_TEST_SUITE_P(Edits, RgnWriteTest, ::testing::ValuesIn(kWrites), CaseName);

struct ErrorCase {
  const char* what;
  std::function<void(devhost::Host&)> spoil;
  int32_t code;
  std::vector<std::string> boxes;
  bool ended;
};

const ErrorCase kErrors[] = {
    {"an error with its text", [](devhost::Host&) {}, 2,
     {Boxed(kLabelled + "Final transmission error\nT\nAction aborted")}, true},
    {"an error without a label",
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_LABEL_TEXT, kPermission, false, 1)); }, 2,
     {Boxed("Action canceled\nDll data error"), Boxed("Final transmission error\nT\nAction aborted")}, true},
    {"an error without its text",
     [](devhost::Host& h) { h.Inject(Failing(fw::ACT_ERROR_TEXT, kPermission, false, 5)); }, 2,
     {Boxed("Action canceled\nDll transfert error"), Boxed(kLabelled + "Final transmission error\nAction aborted")},
     true},
    {"an error code 0", [](devhost::Host&) {}, 0, {}, false},
};

class RgnErrorTest : public RgnTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RgnErrorTest, TheTransmissionErrorBoxNamesThePermission) {
  const ErrorCase& c = GetParam();
  Load(RgnDocument{});
  InDialog({step::Check(kAllowedBox, false), step::PressOK()});
  Begin();
  ASSERT_EQ(TransmittedNames(), std::vector<std::string>{kPermission});
  c.spoil(host);
  for (const auto& b : c.boxes) ExpectBox(b);
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(c.code, "T")));
  EXPECT_EQ(BoxTexts(), c.boxes);
  EXPECT_EQ(EndKeys(), c.ended ? std::vector<std::string>{kActionKey} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Errors, RgnErrorTest, ::testing::ValuesIn(kErrors), CaseName);

TEST_F(RgnTest, AFailedWriteEndsTheActionWithoutTransmission) {
  Load(RgnDocument{});
  host.Inject(Failing(fw::ACT_WRITE_DATA, kPermission, false, 1));
  InDialog({step::Check(kAllowedBox, false), step::PressOK()});
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Begin();
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(RgnTest, ARequestWhileTheDialogIsOpenIsRefusedWithTheBusyBox) {
  Load(RgnDocument{});
  InDialog({step::Host([&] {
              ExpectBox(Boxed(kBusy));
              Begin(kLive, kOtherKey);
            }),
            step::PressCancel()});
  Begin();
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kOtherKey, kActionKey}));
}

// A change of the permission during the dialog waits for the end of the action; RST checks it
// once, with the items switched again.
TEST_F(RgnTest, AChangedPermissionDuringTheDialogIsCheckedAtRst) {
  devhost::Document& doc = Load(RgnDocument{});
  std::size_t marksDuringDialog = 99;
  InDialog({step::Host([&] {
    doc.At(kPermission).value = 2;
    Verb("VAL", kLive, kPermission);
    marksDuringDialog = CallCount(fw::ACT_SET_DATA_ERROR);
    Verb("RST", kLive, kActionKey);
  })});
  Begin();
  EXPECT_EQ(marksDuringDialog, 0u);
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kPermission), std::vector<int32_t>{1});
  EXPECT_EQ(Switches(), FourSwitches(1, 1, 0, 1));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_TRUE(Save());
}

}  // namespace
}  // namespace rgntest
