// DEB and RST: beginning an edit action, its refusals, its dialog (the fixture's stand-in box),
// and its end on a handle without a live machine.
#include <gtest/gtest.h>

#include "fw/check_state.h"
#include "protocol_fixture.h"

namespace protocol {
namespace {

using devhost::Fault;

constexpr uint32_t kOffline = 3;  // below 8: never a live machine

using EditTest = ProtocolTest;

TEST_F(EditTest, ARequestOnASettingNotLoadedShowsTheMajorErrorAndEndsIt) {
  Setting(kOffline).At(kRunKey).value = devhost::Ints{4};
  ExpectBox(Boxed(kMajorError));
  Run(kOffline);
  host.ClearLog();
  ExpectBox(Boxed(kMajorError));
  Verb("DEB", kOffline, kAction);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_RUN_FAILED));
  EXPECT_EQ(BoxTexts().size(), 2u);
}

TEST_F(EditTest, ARequestWhileAnotherActionRunsIsRefusedAndEndedWithItsOwnKey) {
  Setting(kOffline);
  Loaded(kOffline);
  ExpectEdit(plat::ui::IDNO, [&] {
    ExpectBox(Boxed(kAnotherAction));
    Verb("DEB", kOffline, "ACT_OTHER");
    // The refusal is answered at once; the running action, its key and its mark stay.
    EXPECT_EQ(EndKeys(), (std::vector<std::string>{"ACT_OTHER"}));
    EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED | fw::SES_ACTION));
    EXPECT_EQ(EditOpen(kOffline), 1);
  });
  Verb("DEB", kOffline, kAction);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"ACT_OTHER", kAction}));
  EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED));
}

TEST_F(EditTest, ARequestRepeatingTheRunningKeyIsRefusedWithoutAnEnd) {
  Setting(kOffline);
  Loaded(kOffline);
  ExpectEdit(plat::ui::IDNO, [&] {
    ExpectBox(Boxed(kAnotherAction));
    Verb("DEB", kOffline, kAction);
    EXPECT_TRUE(host.EndActions().empty());
  });
  Verb("DEB", kOffline, kAction);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kEditBox, Boxed(kAnotherAction)}));
}

struct RefusalCase {
  const char* what;
  std::function<void(devhost::Document&, devhost::Host&)> spoil;
  std::string box;
};

class EditRefusalTest : public ProtocolTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(EditRefusalTest, ShowsItsBoxAndEndsTheAction) {
  GetParam().spoil(Setting(kOffline), host);
  Loaded(kOffline);
  ExpectBox(GetParam().box);
  Verb("DEB", kOffline, kAction);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{GetParam().box}));
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED));
  EXPECT_EQ(EditOpen(kOffline), 0);
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditRefusalTest,
    ::testing::Values(
        RefusalCase{"not_received", [](devhost::Document& d, devhost::Host&) { d.At(kTable).available = 0; },
                    Boxed(kNotReceived)},
        RefusalCase{"format_unknown",
                    [](devhost::Document& d, devhost::Host&) { d.At(kTable).value = devhost::Words{4, 9}; },
                    Boxed(kFormatUnknown)},
        RefusalCase{"target_unreadable",
                    [](devhost::Document&, devhost::Host& h) {
                      Fault f;
                      f.code = fw::ACT_ACTION_TARGET;
                      f.result = 3;
                      h.Inject(f);
                    },
                    Boxed("Action canceled\nDll action error")},
        RefusalCase{"target_of_another_datum",
                    [](devhost::Document&, devhost::Host& h) { h.settings.actions[kAction].target = kRpm; },
                    Boxed(kNotReceived)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EditTest, CancelEndsTheActionWithoutWriting) {
  Setting(kOffline);
  Loaded(kOffline);
  ExpectEdit(plat::ui::IDNO, [&] {
    EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED | fw::SES_ACTION));
    EXPECT_EQ(EditOpen(kOffline), 1);
  });
  Verb("DEB", kOffline, kAction);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED));
  EXPECT_EQ(EditOpen(kOffline), 0);
}

TEST_F(EditTest, OkWithoutAChangeWritesNothingAndEndsAtOnce) {
  Setting(8, {.value = 3});
  host.settings.userValues["FIX_EDIT_VALUE"] = 3;
  Loaded(8);
  ExpectEdit(plat::ui::IDYES);
  Verb("DEB", 8, kAction);
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_MACHINE_LINK).empty());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(8), int32_t(fw::SES_LOADED));
}

TEST_F(EditTest, OkOnAHandleWithoutMachineWritesAndEndsWithoutTransmission) {
  Setting(kOffline, {.value = 3});
  host.settings.userValues["FIX_EDIT_VALUE"] = 7;
  Loaded(kOffline);
  ExpectEdit(plat::ui::IDYES);
  Verb("DEB", kOffline, kAction);
  EXPECT_EQ(DocumentTable(kOffline), (std::vector<uint16_t>{10, kSignature, 0, 7, 10}));
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  // The RST that answered the end cleared the action's bits, the written one too.
  EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED));
  EXPECT_EQ(EditOpen(kOffline), 0);
}

TEST_F(EditTest, AFailedWriteEndsTheAction) {
  Setting(kOffline);
  Loaded(kOffline);
  Fault f;
  f.code = fw::ACT_WRITE_DATA;
  f.result = 1;
  host.Inject(f);
  ExpectEdit(plat::ui::IDYES);
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Verb("DEB", kOffline, kAction);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED));
}

TEST_F(EditTest, AnRstWhileTheDialogIsUpCancelsItAndNothingIsWritten) {
  Setting(8);
  Loaded(8);
  ExpectEdit(plat::ui::IDYES, [&] {
    Verb("RST", 8, kAction);
    EXPECT_EQ(Flags(8), int32_t(fw::SES_LOADED));
    EXPECT_EQ(EditOpen(8), 0);
  });
  Verb("DEB", 8, kAction);
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_TRUE(host.Transmissions().empty());
  // The end of action that answers the request is still sent; the RST answering it finds none.
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(8), int32_t(fw::SES_LOADED));
}

TEST_F(EditTest, AnRstForAnotherKeyOrWithoutActionIsIgnored) {
  Setting(kOffline);
  Loaded(kOffline);
  ExpectEdit(plat::ui::IDNO, [&] {
    Verb("RST", kOffline, "ACT_OTHER");
    EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED | fw::SES_ACTION));
  });
  Verb("DEB", kOffline, kAction);
  Verb("RST", kOffline, kAction);
  EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED));
}

TEST_F(EditTest, ARunAfterACloseDuringTheActionKeepsTheActionAndItsTable) {
  Setting(kOffline);
  Loaded(kOffline);
  host.settings.userValues["FIX_EDIT_VALUE"] = 6;
  ExpectEdit(plat::ui::IDYES, [&] {
    Verb("CLS", kOffline, kRunKey);
    // Closed while the dialog is up: what the dialog uses is kept until the action ends.
    EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_ACTION));
    EXPECT_EQ(TableSize(kOffline), 5);
    Run(kOffline);
    EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED | fw::SES_ACTION));
    EXPECT_EQ(EditOpen(kOffline), 1);
  });
  Verb("DEB", kOffline, kAction);
  EXPECT_EQ(DocumentTable(kOffline)[3], 6);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kOffline), int32_t(fw::SES_LOADED));
  EXPECT_EQ(TableSize(kOffline), 5);  // the open setting keeps its table
}

TEST_F(EditTest, TheTableOfASettingClosedDuringTheActionIsFreedWhenTheActionEnds) {
  Setting(kOffline);
  Loaded(kOffline);
  ExpectEdit(plat::ui::IDNO, [&] { Verb("CLS", kOffline, kRunKey); });
  Verb("DEB", kOffline, kAction);
  EXPECT_EQ(Flags(kOffline), 0);
  EXPECT_EQ(TableSize(kOffline), 0);
}

TEST_F(EditTest, VerbsForHandlesWithoutSessionAreIgnored) {
  for (const char* verb : {"CLS", "SAV", "VAL", "DEB", "RST", "FEM", "ERR", "CON", "DEC", "TIM"}) {
    Verb(verb, 4, kAction);
    Verb(verb, 1024, kAction);
    Verb(verb, 0xFFFFFFFFu, kAction);
  }
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
}  // namespace protocol
