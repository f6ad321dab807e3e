// The edit action around the dialog: its refusals, the requests that come while it runs, the
// host's RST during the dialog, and the end or failure of the transmission.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "lim_fixture.h"
#include "plat/ui/wnd.h"

namespace limtest {
namespace {

namespace step = plat::ui::test;
using plat::ui::test::Journal;

struct RefusalCase {
  const char* what;
  std::function<void(LimDocument&)> draft;
  const char* box;
};

const RefusalCase kRefusals[] = {
    {"a table that is not usable", [](LimDocument& d) { d.tableFlags = 0; }, kNotReceived},
    {"eight words", [](LimDocument& d) { d.table.resize(8); d.table[0] = 16; }, kFormatUnknown},
    {"ten words", [](LimDocument& d) { d.table.push_back(0); d.table[0] = 20; }, kFormatUnknown},
};

class LimRefusalTest : public LimTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LimRefusalTest, ShowsItsBoxAndEndsTheActionEachTime) {
  const RefusalCase& c = GetParam();
  LimDocument d;
  c.draft(d);
  Load(d);
  // The host's RST after the first end clears the action: the second request meets the same
  // refusal, not the busy box.
  for (int n = 1; n <= 2; ++n) {
    ExpectBox(Boxed(c.box));
    Begin();
    EXPECT_EQ(EndKeys(), std::vector<std::string>(std::size_t(n), kActionKey));
  }
  EXPECT_EQ(DialogsOpened(), 0u);
}

INSTANTIATE_TEST_SUITE_P(States, LimRefusalTest, ::testing::ValuesIn(kRefusals), CaseName);

TEST_F(LimTest, ChangesDuringTheDialogWaitForItsEndAndRstChecksOnce) {
  devhost::Document& doc = Load(LimDocument{});
  auto changed = [&](uint16_t type) {
    return step::Host([&, type] {
      TableOf(doc)[1] = type;
      Verb("VAL", kLive, kTable);
    });
  };
  std::size_t marksDuringDialog = 99;
  InDialog({changed(2), changed(3), step::Host([&] {
              marksDuringDialog = CallCount(fw::ACT_SET_DATA_ERROR);
              Verb("RST", kLive, kActionKey);
            })});
  Begin();
  EXPECT_EQ(marksDuringDialog, 0u);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kTable), 2u);
  // One check, of the table as last read; the dialog ended as Cancel writes nothing and sends one
  // more end with the key.
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kTable), std::vector<int32_t>{1});
  EXPECT_TRUE(WrittenTables().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_TRUE(Save());

  // The action is over: a new request opens the dialog at once.
  host.ClearLog();
  InDialog({step::PressCancel()});
  Begin(kLive, kOtherKey);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kOtherKey});
}

TEST_F(LimTest, ARequestWithAnotherKeyWhileTheDialogIsOpenIsRefused) {
  Load(LimDocument{});
  std::vector<std::string> endsWhileOpen;
  bool stillOpen = false;
  InDialog({step::Host([&] {
              ExpectBox(Boxed(kBusy));
              Begin(kLive, kOtherKey);
              endsWhileOpen = EndKeys();
            }),
            step::Inspect([&](plat::ui::Wnd& d) { stillOpen = d.IsVisible(); }), step::SetText(kBandEdit, "250"),
            step::PressOK()});
  Begin();
  EXPECT_EQ(endsWhileOpen, std::vector<std::string>{kOtherKey});
  EXPECT_TRUE(stillOpen);
  // The running action goes on under its own key.
  EXPECT_EQ(WrittenTables().size(), 1u);
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kOtherKey, kActionKey}));
}

TEST_F(LimTest, ARequestWithTheRunningKeyWhileTheDialogIsOpenOnlyShowsTheBox) {
  Load(LimDocument{});
  InDialog({step::Host([&] {
              ExpectBox(Boxed(kBusy));
              Begin();
            }),
            step::PressCancel()});
  Begin();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(LimTest, TheRunningActionsRstDuringTheBusyBoxEndsTheNewRequest) {
  Load(LimDocument{});
  InDialog({step::Host([&] {
    ExpectBox(Boxed(kBusy), [&] { Verb("RST", kLive, kActionKey); });
    Begin(kLive, kOtherKey);
  })});
  Begin();
  EXPECT_EQ(DialogsOpened(), 1u);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kOtherKey, kActionKey}));
}

TEST_F(LimTest, ARequestWhileATransmissionIsAwaitedTakesTheActionOver) {
  Load(LimDocument{});
  InDialog({step::SetText(kBandEdit, "250"), step::PressOK()});
  Begin();
  ASSERT_EQ(TransmittedNames().size(), 1u);

  InDialog({step::PressCancel()});
  ExpectBox(Boxed(kBusy));
  Begin(kLive, kOtherKey);
  EXPECT_EQ(DialogsOpened(), 2u);
  // The old key gets no end; the transmission of the old action is no longer awaited.
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kOtherKey});
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kOtherKey});
}

TEST_F(LimTest, ARequestWhoseRunningActionEndsDuringTheBusyBoxIsEnded) {
  Load(LimDocument{});
  InDialog({step::SetText(kBandEdit, "250"), step::PressOK()});
  Begin();
  ASSERT_EQ(TransmittedNames().size(), 1u);
  ExpectBox(Boxed(kBusy), [&] { Verb("RST", kLive, kActionKey); });
  Begin(kLive, kOtherKey);
  EXPECT_EQ(DialogsOpened(), 1u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kOtherKey});
}

// A table read again to another length while the check waited for the end of the edit cannot be
// edited: the dialog copies nine words.
TEST_F(LimTest, ATakeOverOnATableReadAgainToAnotherLengthIsRefused) {
  devhost::Document& doc = Load(LimDocument{});
  InDialog({step::Host([&] {
              TableOf(doc) = {16, 1, 150, 6500, 4200, 350, 250, 1200};
              Verb("VAL", kLive, kTable);
            }),
            step::SetText(kBandEdit, "250"), step::PressOK()});
  Begin();
  ASSERT_EQ(TransmittedNames().size(), 1u);
  ExpectBox(Boxed(kBusy));
  ExpectBox(Boxed(kFormatUnknown));
  Begin(kLive, kOtherKey);
  EXPECT_EQ(DialogsOpened(), 1u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kOtherKey});
}

// The host closes and reopens the document while the dialog is up: the action and its dialog
// stay, and OK writes into the table of the reopened document.
TEST_F(LimTest, ACloseAndRunDuringTheDialogLeaveTheActionRunning) {
  devhost::Document& doc = Load(LimDocument{}, kOffline);
  InDialog({step::Host([&] {
              Verb("CLS", kOffline, kRunKey);
              TableOf(doc)[3] = 7000;  // the race limit
              Run(kOffline);
            }),
            step::SetText(kBandEdit, "250"), step::PressOK()});
  Begin(kOffline);
  // The copy the dialog opened on is written whole: the dialog edits what it showed.
  devhost::Words expected = ValidTable();
  expected[2] = 250;  // the band
  EXPECT_EQ(WrittenTables(), std::vector<devhost::Words>{expected});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_TRUE(BoxTexts().empty());
}

// Once its OK is handled the edit is no longer open: the notice of the written table is checked
// at once, while the transmission is still awaited.
TEST_F(LimTest, TheNoticeOfTheWrittenTableIsCheckedAtOnceAfterOk) {
  Load(LimDocument{});
  InDialog({step::SetText(kBandEdit, "250"), step::PressOK()});
  Begin();
  host.ClearLog();
  Verb("VAL", kLive, kTable);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kTable), 1u);
  EXPECT_EQ(SentInts(fw::ACT_SET_DATA_ERROR, kTable), std::vector<int32_t>{0});
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 1u);
}

struct OutcomeCase {
  const char* what;
  std::function<void(devhost::Host&, devhost::Plugin&)> answer;
  std::vector<std::string> boxes;
  bool ended;
};

void AnswerError(devhost::Host& h, int32_t code, const char* text) {
  ASSERT_TRUE(h.AnswerLastTransmission(devhost::TransmitOutcome::Error(code, text)));
}

const OutcomeCase kOutcomes[] = {
    {"an error code 0", [](devhost::Host& h, devhost::Plugin&) { AnswerError(h, 0, ""); }, {}, false},
    {"an error code 2 with its text", [](devhost::Host& h, devhost::Plugin&) { AnswerError(h, 2, "T"); },
     {Boxed("Final transmission error\nT\nAction aborted")}, true},
    {"an error whose text cannot be read",
     [](devhost::Host& h, devhost::Plugin&) {
       h.Inject(Failing(fw::ACT_ERROR_TEXT, kTable, false, 3));
       AnswerError(h, 5, "lost");
     },
     {Boxed("Action canceled\nDll action error"), Boxed("Final transmission error\nAction aborted")}, true},
    {"an error code that cannot be read",
     [](devhost::Host& h, devhost::Plugin&) {
       h.Inject(Failing(fw::ACT_ERROR_CODE, kTable, false, 1));
       AnswerError(h, 5, "lost");
     },
     {Boxed("Action canceled\nDll data error")}, true},
    {"the end of another datum", [](devhost::Host&, devhost::Plugin& p) { p.Verb("FEMSETLIM", kLive, kRunKey); }, {},
     false},
    {"an error of another datum", [](devhost::Host&, devhost::Plugin& p) { p.Verb("ERRSETLIM", kLive, kRunKey); }, {},
     false},
};

class LimOutcomeTest : public LimTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(LimOutcomeTest, EndsTheActionOnlyWhenTheTransmissionIsOver) {
  const OutcomeCase& c = GetParam();
  Load(LimDocument{});
  InDialog({step::SetText(kBandEdit, "250"), step::PressOK()});
  Begin();
  ASSERT_EQ(TransmittedNames().size(), 1u);
  for (const auto& b : c.boxes) ExpectBox(b);
  c.answer(host, *plugin);
  EXPECT_EQ(BoxTexts(), c.boxes);
  if (c.ended) {
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
    return;
  }
  EXPECT_TRUE(EndKeys().empty());
  // Still awaited: the real end of the transmission ends the action.
  Verb("FEM", kLive, kTable);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LimOutcomeTest, ::testing::ValuesIn(kOutcomes), CaseName);

}  // namespace
}  // namespace limtest
