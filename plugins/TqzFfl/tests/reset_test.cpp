// The reset of the consumption to zero from either dialog and its processing notice, and the
// read-only view.
#include <gtest/gtest.h>

#include <algorithm>

#include "ffl_fixture.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"

namespace ffltest {
namespace {

namespace step = plat::ui::test;

step::Step EnabledOf(int32_t id, bool& enabled) {
  return step::Inspect([id, &enabled](plat::ui::Wnd& d) { enabled = d.Control(id)->IsEnabled(); });
}

struct ResetCase {
  const char* what;
  int32_t editRight;
  int32_t button;
};

const ResetCase kResets[] = {{"the editor", 1, 1093}, {"the view", 0, 1098}};

class FflResetTest : public FflTest, public ::testing::WithParamInterface<ResetCase> {
 protected:
  void InOpenDialog(std::vector<step::Step> steps) {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(GetParam().editRight ? kEditor : kView),
                                      std::move(steps));
  }
};

TEST_P(FflResetTest, TheButtonWritesTransmitsAndWaitsForTheProcessing) {
  const ResetCase& c = GetParam();
  Load(FflDocument{.editRight = c.editRight, .link = 1});
  bool afterClick = true, afterOtherName = true, afterProcessing = false;
  InOpenDialog({step::Click(c.button), EnabledOf(c.button, afterClick), step::Host([&] {
                  Verb("RAZ", kLive, kActive1);
                }),
                EnabledOf(c.button, afterOtherName), step::Host([&] { Verb("RAZ", kLive, kResetNow); }),
                EnabledOf(c.button, afterProcessing), step::PressCancel()});
  Begin();
  EXPECT_FALSE(afterClick);
  EXPECT_FALSE(afterOtherName);
  EXPECT_TRUE(afterProcessing);
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kResetNow), std::vector<int32_t>{1});
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kResetNow});
  EXPECT_EQ(SentInts(fw::ACT_TRANSMIT, kResetNow), std::vector<int32_t>{-1});
  // The action ends once the reset's transmission has ended too.
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_P(FflResetTest, WithoutAMachineTheResetIsOnlyWritten) {
  const ResetCase& c = GetParam();
  Load(FflDocument{.editRight = c.editRight, .link = -1});
  InOpenDialog({step::Click(c.button), step::PressCancel()});
  Begin();
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, kResetNow), std::vector<int32_t>{1});
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_P(FflResetTest, AFailedWriteEndsTheAction) {
  const ResetCase& c = GetParam();
  Write(FflDocument{.editRight = c.editRight, .link = 1});
  Run();
  host.ClearLog();
  host.Inject(Failing(fw::ACT_WRITE_DATA, kResetNow, false, 1));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  InOpenDialog({step::Click(c.button), step::PressCancel()});
  Begin();
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_P(FflResetTest, OnAHandleWithoutMachineTheButtonIsDisabled) {
  const ResetCase& c = GetParam();
  Load(FflDocument{.editRight = c.editRight}, kOffline);
  bool enabled = true;
  InOpenDialog({EnabledOf(c.button, enabled), step::PressCancel()});
  Begin(kOffline);
  EXPECT_FALSE(enabled);
}

TEST_P(FflResetTest, TheActionsEndClosesTheOpenDialogWithoutWriting) {
  const ResetCase& c = GetParam();
  // OK would write the copy with its unnamed variable dropped; a dialog left open with no step
  // to play fails the test.
  Load(FflDocument{.table = {16, 1, 2, Low(kUnnamedId), High(kUnnamedId), 30, 20, 1}, .editRight = c.editRight});
  InOpenDialog({step::Host([&] { Verb("RST", kLive, kActionKey); })});
  Begin();
  EXPECT_TRUE(WrittenTables().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FflResetTest, ::testing::ValuesIn(kResets), CaseName);

TEST_F(FflTest, AProcessingNoticeOutsideAnActionDoesNothing) {
  Load(FflDocument{.link = 1});
  Verb("RAZ", kLive, kResetNow);
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

struct ViewCase {
  const char* what;
  devhost::Words table;
  std::vector<int32_t> checked;
  std::vector<int32_t> disabled;
};

const ViewCase kViews[] = {
    {"active with an external reset", {16, 1, 2, Low(kVariableId), High(kVariableId), 10, 20, 1}, {1102, 1097},
     {1101, 1096}},
    {"active without an external reset", {16, 1, 2, 0, 0xFFFF, 0, 0, 1}, {1102, 1096}, {1101, 1097}},
    {"inactive", {16, 1, 2, Low(kVariableId), High(kVariableId), 10, 20, 0}, {1101}, {1102, 1096, 1097, 1098}},
};

class FflViewTest : public FflTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(FflViewTest, ShowsTheActivationAndTheExternalReset) {
  const ViewCase& c = GetParam();
  Load(FflDocument{.table = c.table, .editRight = 0, .link = 1});
  std::vector<int32_t> checked, disabled;
  std::string note, title;
  InView({step::Inspect([&](plat::ui::Wnd& d) {
            for (int32_t id : {1101, 1102, 1096, 1097, 1098}) {
              if (d.Control(id)->State().check == 1) checked.push_back(id);
              if (!d.Control(id)->IsEnabled()) disabled.push_back(id);
            }
            note = plat::text::ToUtf8(d.Control(1100)->GetText());
            title = plat::text::ToUtf8(d.GetText());
          }),
          step::PressOK()});
  Begin();
  std::sort(checked.begin(), checked.end());
  std::sort(disabled.begin(), disabled.end());
  std::vector<int32_t> wantChecked = c.checked, wantDisabled = c.disabled;
  std::sort(wantChecked.begin(), wantChecked.end());
  std::sort(wantDisabled.begin(), wantDisabled.end());
  EXPECT_EQ(checked, wantChecked);
  EXPECT_EQ(disabled, wantDisabled);
  EXPECT_EQ(title, std::string("Fuel consumption configuration ") + kMachine);
  EXPECT_EQ(note.rfind("This page displays the configuration of the fuel consumption calculation in the ECU, but", 0),
            0u);
  // Nothing was changed, so nothing is written or sent.
  EXPECT_TRUE(WrittenTables().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

INSTANTIATE_TEST_SUITE_P(Tables, FflViewTest, ::testing::ValuesIn(kViews), CaseName);

struct ViewCopyCase {
  const char* what;
  devhost::Words table;
  devhost::Words written;
};

const ViewCopyCase kViewCopies[] = {
    {"a reset variable without a name is dropped", {16, 1, 2, Low(kUnnamedId), High(kUnnamedId), 30, 20, 1},
     {16, 1, 2, 0, 0xFFFF, 0, 0, 1}},
    // The view takes the datum's range, [0, 2], not the switch rule's [0, 1].
    {"limits of a switch-like variable in error", {16, 1, 2, Low(kSwitchId), High(kSwitchId), 2, 1, 1},
     {16, 1, 2, Low(kSwitchId), High(kSwitchId), 2, 2, 1}},
    {"an unknown format becomes the default", {14, 1, 2, 0, 0xFFFF, 0, 0}, {16, 1, 2, 0, 0xFFFF, 0, 0, 0}},
};

class FflViewCopyTest : public FflTest, public ::testing::WithParamInterface<ViewCopyCase> {};

TEST_P(FflViewCopyTest, OkWritesWhatTheViewsRulesChanged) {
  const ViewCopyCase& c = GetParam();
  Load(FflDocument{.table = c.table, .editRight = 0}, kOffline);
  InView({step::PressOK()});
  Begin(kOffline);
  EXPECT_EQ(WrittenTables(), std::vector<devhost::Words>{c.written});
}

INSTANTIATE_TEST_SUITE_P(Tables, FflViewCopyTest, ::testing::ValuesIn(kViewCopies), CaseName);

}  // namespace
}  // namespace ffltest
