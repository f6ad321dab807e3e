// After the dialog's OK on a handle with a live machine: the transmission of the written table,
// the machine reset it may need, and its end by FEM or ERR.
#include <gtest/gtest.h>

#include <algorithm>

#include "fw/check_state.h"
#include "protocol_fixture.h"

namespace protocol {
namespace {

using devhost::Delivery;
using devhost::Fault;
using devhost::TransmitOutcome;

constexpr uint32_t kLive = 8;
// How many times the fixture's edit sends its table while its box is up.
constexpr const char* kEarlySends = "FIX_EARLY_SENDS";

class TransmitTest : public ProtocolTest {
 protected:
  // A loaded setting whose edit changes the value from 3 to 4.
  void LoadedLive(TableWords words = {}) {
    Setting(kLive, words);
    Loaded(kLive);
  }
  // DEB, answered OK in the stand-in box.
  void EditOk() {
    ExpectEdit(plat::ui::IDYES);
    Verb("DEB", kLive, kAction);
  }
};

TEST_F(TransmitTest, TheWrittenTableIsTransmittedAndTheActionEndsAtItsFem) {
  LoadedLive();
  EditOk();
  EXPECT_EQ(DocumentTable(kLive)[3], 4);
  ASSERT_EQ(Transmitted(-1), (std::vector<int32_t>{int32_t(kLive)}));
  EXPECT_EQ(host.Transmissions()[0].name, kTable);
  // Waiting for the machine: the action stays open.
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED | fw::SES_ACTION | fw::SES_TABLE_WRITTEN));

  host.AnswerTransmission(0, TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
  EXPECT_EQ(host.Doc(kLive).machineResets, 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kEditBox}));
}

// A kind that keeps its written bit transmits the table at every later OK until the next RUN,
// also when nothing changed; the others only after a write of their own action.
struct KeptWrittenCase {
  const char* plugin;
  std::size_t transmissionsAfterUnchangedOk;
  int32_t flagsAfterRst;
};

class KeptWrittenTest : public TransmitTest, public ::testing::WithParamInterface<KeptWrittenCase> {
 protected:
  void SetUp() override {
    TransmitTest::SetUp();
    plugin = &LoadPlugin(GetParam().plugin);
    plugin->Handshake("TQZFIX100");
    host.ClearLog();
  }
};

TEST_P(KeptWrittenTest, AnUnchangedOkAfterAWriteTransmitsAgainOnlyWhenTheBitIsKept) {
  LoadedLive();
  EditOk();
  host.AnswerTransmission(0, TransmitOutcome::Done());
  EXPECT_EQ(Flags(kLive), GetParam().flagsAfterRst);
  // The person types the value the session's copy holds: nothing changes.
  host.settings.userValues["FIX_EDIT_VALUE"] = 3;
  EditOk();
  EXPECT_EQ(Transmitted(-1).size(), 1 + GetParam().transmissionsAfterUnchangedOk);
  host.AnswerLastTransmission(TransmitOutcome::Done());
  // A new RUN forgets the write: it reads the table the first edit wrote.
  Verb("CLS", kLive, kRunKey);
  Loaded(kLive);
  host.settings.userValues["FIX_EDIT_VALUE"] = 4;
  const std::size_t before = Transmitted(-1).size();
  EditOk();
  EXPECT_EQ(Transmitted(-1).size(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeptWrittenTest,
    ::testing::Values(KeptWrittenCase{"TqzFix", 0, int32_t(fw::SES_LOADED)},
                      KeptWrittenCase{"TqzFixKeepWritten", 1, int32_t(fw::SES_LOADED | fw::SES_TABLE_WRITTEN)}),
    [](const auto& info) { return std::string(info.param.plugin); });

TEST_F(TransmitTest, AFemAnsweredBeforeTheRequestReturnsEndsTheActionToo) {
  LoadedLive();
  host.ScriptTransmission(TransmitOutcome::Done(), Delivery::AtOnce);
  EditOk();
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

TEST_F(TransmitTest, AScriptedErrComesOnceTheRequestHasReturned) {
  LoadedLive();
  host.ScriptTransmission(TransmitOutcome::Error(5, "Timeout"), Delivery::Queued);
  ExpectEdit(plat::ui::IDYES);
  ExpectBox(Boxed("Final transmission error\nTimeout\nAction aborted"));
  Verb("DEB", kLive, kAction);
  std::vector<std::string> verbs;
  for (const auto& e : host.Exports())
    if (e.name != "VALFIX") verbs.push_back(e.name);
  EXPECT_EQ(verbs, (std::vector<std::string>{"DEBSETFIX", "ERRSETFIX", "RSTSETFIX"}));
  EXPECT_EQ(host.Exports()[1].depth, 1u);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

TEST_F(TransmitTest, AFemForAnotherDatumOrWithoutActionIsIgnored) {
  LoadedLive();
  EditOk();
  Verb("FEM", kLive, kRpm);
  EXPECT_TRUE(host.EndActions().empty());
  host.AnswerTransmission(0, TransmitOutcome::Done());
  Verb("FEM", kLive, kTable);
  EXPECT_EQ(host.EndActions().size(), 1u);
}

TEST_F(TransmitTest, NoLiveMachineMeansNoTransmission) {
  LoadedLive();
  host.Doc(kLive).link = -1;
  EditOk();
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

TEST_F(TransmitTest, AnUnreadableLinkShowsTheHostErrorAndEndsTheAction) {
  LoadedLive();
  Fault f;
  f.code = fw::ACT_MACHINE_LINK;
  f.result = 5;
  host.Inject(f);
  ExpectEdit(plat::ui::IDYES);
  ExpectBox(Boxed("Action canceled\nDll transfert error"));
  Verb("DEB", kLive, kAction);
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

TEST_F(TransmitTest, AFailedTransmissionShowsTheHostErrorAndEndsTheAction) {
  LoadedLive();
  Fault f;
  f.code = fw::ACT_TRANSMIT;
  f.result = 3;
  host.Inject(f);
  ExpectEdit(plat::ui::IDYES);
  ExpectBox(Boxed("Action canceled\nDll action error"));
  Verb("DEB", kLive, kAction);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

struct ResetCase {
  const char* what;
  int32_t rpm;
  bool rpmReadable;
  int answer;                       // to the reset question (0: none is asked)
  std::vector<std::string> boxes;   // after the edit box
  std::vector<plat::ui::Icon> icons;
  uint32_t flagsWhileTransmitting;
  int32_t resets;                   // at FEM
};

class ResetTest : public TransmitTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, AskedOnlyOfAStillEngine) {
  const auto& c = GetParam();
  LoadedLive({.reset = 1});
  host.Doc(kLive).At(kRpm).value = c.rpm;
  if (!c.rpmReadable) {
    Fault f;
    f.code = fw::ACT_READ_DATA;
    f.name = kRpm;
    f.result = 2;
    host.Inject(f);
  }
  ExpectEdit(plat::ui::IDYES);
  for (std::size_t i = 0; i < c.boxes.size(); ++i)
    ExpectBox(c.boxes[i], c.icons[i] == plat::ui::Icon::Question ? c.answer : plat::ui::IDOK);
  Verb("DEB", kLive, kAction);

  std::vector<std::string> boxes{kEditBox};
  boxes.insert(boxes.end(), c.boxes.begin(), c.boxes.end());
  EXPECT_EQ(BoxTexts(), boxes);
  std::vector<plat::ui::Icon> icons{plat::ui::Icon::Question};
  icons.insert(icons.end(), c.icons.begin(), c.icons.end());
  EXPECT_EQ(BoxIcons(), icons);
  // The table goes to the machine in every case.
  ASSERT_EQ(Transmitted(-1).size(), 1u);
  EXPECT_EQ(Flags(kLive), int32_t(c.flagsWhileTransmitting));

  host.AnswerTransmission(0, TransmitOutcome::Done());
  EXPECT_EQ(host.Doc(kLive).machineResets, c.resets);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

constexpr uint32_t kWritten = fw::SES_LOADED | fw::SES_ACTION | fw::SES_TABLE_WRITTEN;

INSTANTIATE_TEST_SUITE_P(
    Cases, ResetTest,
    ::testing::Values(
        ResetCase{"yes", 0, true, plat::ui::IDYES, {Boxed(kResetQuestion)}, {plat::ui::Icon::Question},
                  kWritten | fw::SES_RESET_NEEDED, 1},
        ResetCase{"no", 0, true, plat::ui::IDNO, {Boxed(kResetQuestion)}, {plat::ui::Icon::Question},
                  kWritten, 0},
        // A running engine is never reset under it: the person is told to switch off.
        ResetCase{"engine_running", 850, true, 0, {Boxed(kSwitchOff)}, {plat::ui::Icon::Information},
                  kWritten, 0},
        ResetCase{"engine_speed_unreadable",
                  0,
                  false,
                  0,
                  {Boxed("Action canceled\nDll target error"), Boxed(kSwitchOff)},
                  {plat::ui::Icon::Error, plat::ui::Icon::Information},
                  kWritten,
                  0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TransmitTest, AFailingResetShowsTheHostErrorThenTheResetFailedText) {
  LoadedLive({.reset = 1});
  ExpectEdit(plat::ui::IDYES);
  ExpectBox(Boxed(kResetQuestion), plat::ui::IDYES);
  Verb("DEB", kLive, kAction);
  Fault f;
  f.code = fw::ACT_TRANSMIT;
  f.name = "VSYS_RSTMAC";
  f.result = 5;
  host.Inject(f);
  ExpectBox(Boxed("Action canceled\nDll transfert error"));
  ExpectBox(Boxed(kResetFailed));
  host.AnswerTransmission(0, TransmitOutcome::Done());
  auto boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[2], Boxed("Action canceled\nDll transfert error"));
  EXPECT_EQ(boxes[3], Boxed(kResetFailed));
  EXPECT_EQ(BoxIcons()[3], plat::ui::Icon::Error);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

TEST_F(TransmitTest, AnRstWhileTheResetQuestionIsUpStopsTheTransmission) {
  LoadedLive({.reset = 1});
  ExpectEdit(plat::ui::IDYES);
  ExpectBox(Boxed(kResetQuestion), plat::ui::IDYES, [&] { Verb("RST", kLive, kAction); });
  Verb("DEB", kLive, kAction);
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
  EXPECT_EQ(host.Doc(kLive).machineResets, 0);
}

TEST_F(TransmitTest, AnErrWithCodeZeroLeavesTheActionOpen) {
  LoadedLive();
  EditOk();
  host.AnswerTransmission(0, TransmitOutcome::Error(0));
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_EQ(Flags(kLive), int32_t(kWritten));
  EXPECT_EQ(BoxTexts().size(), 1u);
  // The transmission still ends it.
  Verb("FEM", kLive, kTable);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

TEST_F(TransmitTest, AnErrWithACodeShowsItsTextAndEndsTheAction) {
  LoadedLive();
  EditOk();
  ExpectBox(Boxed("Final transmission error\nChecksum refused\nAction aborted"));
  host.AnswerTransmission(0, TransmitOutcome::Error(17, "Checksum refused"));
  EXPECT_EQ(BoxIcons().back(), plat::ui::Icon::Error);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

TEST_F(TransmitTest, AnErrWhoseTextCannotBeReadShowsTheBoxWithoutIt) {
  LoadedLive();
  EditOk();
  Fault f;
  f.code = fw::ACT_ERROR_TEXT;
  f.result = 1;
  host.Inject(f);
  ExpectBox(Boxed("Action canceled\nDll data error"));
  ExpectBox(Boxed("Final transmission error\nAction aborted"));
  host.AnswerTransmission(0, TransmitOutcome::Error(3, "lost"));
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

TEST_F(TransmitTest, AnErrWhoseCodeCannotBeReadShowsTheHostErrorAndEndsTheAction) {
  LoadedLive();
  EditOk();
  Fault f;
  f.code = fw::ACT_ERROR_CODE;
  f.answer = devhost::RawAnswer::IntOfKind4(3);
  host.Inject(f);
  ExpectBox(Boxed("Action canceled\nTolmira internal error"));
  host.AnswerTransmission(0, TransmitOutcome::Error(3, "lost"));
  EXPECT_EQ(BoxTexts().size(), 2u);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

TEST_F(TransmitTest, AnErrWhileAnotherBoxIsUpIsServedInsideIt) {
  // The machine answers while the box refusing another request is up: the ERR is served inside
  // it, and the refused request is still ended afterwards.
  LoadedLive();
  EditOk();
  ExpectBox(Boxed(kAnotherAction), plat::ui::IDOK, [&] {
    ExpectBox(Boxed("Final transmission error\nRefused\nAction aborted"));
    host.AnswerLastTransmission(TransmitOutcome::Error(9, "Refused"));
  });
  Verb("DEB", kLive, "ACT_OTHER");
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction, "ACT_OTHER"}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

// ---- Transmissions the dialog asks for while it is open ----

struct EarlyCase {
  const char* name;
  int32_t earlySends;
  int answer;             // in the edit box
  bool changes;           // the edit changes the value (OK writes the table)
  bool lastAnsweredFirst;
};

class EarlyTransmitTest : public TransmitTest, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(EarlyTransmitTest, TheActionEndsOnlyOnceTheDialogClosedAndEveryTransmissionEnded) {
  const EarlyCase& c = GetParam();
  LoadedLive();
  host.settings.userValues[kEarlySends] = c.earlySends;
  if (!c.changes) host.settings.userValues["FIX_EDIT_VALUE"] = 3;
  ExpectEdit(c.answer);
  Verb("DEB", kLive, kAction);
  const std::size_t afterOk = c.answer == plat::ui::IDYES && c.changes ? 1 : 0;
  ASSERT_EQ(Transmitted(-1).size(), std::size_t(c.earlySends) + afterOk);
  for (const auto& t : host.Transmissions()) EXPECT_EQ(t.name, kTable);
  std::vector<std::size_t> order;
  for (std::size_t k = 0; k < host.Transmissions().size(); ++k) order.push_back(k);
  if (c.lastAnsweredFirst) std::reverse(order.begin(), order.end());
  for (std::size_t k = 0; k < order.size(); ++k) {
    EXPECT_TRUE(host.EndActions().empty()) << "before answer " << k;
    host.AnswerTransmission(order[k], TransmitOutcome::Done());
  }
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EarlyTransmitTest,
    ::testing::Values(EarlyCase{"one_then_ok_writing", 1, plat::ui::IDYES, true, false},
                      EarlyCase{"one_then_ok_writing_answered_backwards", 1, plat::ui::IDYES, true, true},
                      EarlyCase{"one_then_ok_without_change", 1, plat::ui::IDYES, false, false},
                      EarlyCase{"two_then_cancel", 2, plat::ui::IDNO, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

class FemWhileOpenTest : public TransmitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FemWhileOpenTest, AFemThatComesWhileTheDialogIsOpenNeverEndsTheAction) {
  const bool changes = GetParam();
  LoadedLive();
  host.settings.userValues[kEarlySends] = 1;
  if (!changes) host.settings.userValues["FIX_EDIT_VALUE"] = 3;
  std::size_t endsWhileOpen = 99;
  ExpectEdit(plat::ui::IDYES, [&] {
    host.AnswerLastTransmission(TransmitOutcome::Done());
    endsWhileOpen = host.EndActions().size();
  });
  Verb("DEB", kLive, kAction);
  EXPECT_EQ(endsWhileOpen, 0u);
  if (changes) {
    ASSERT_EQ(host.Transmissions().size(), 2u);
    EXPECT_TRUE(host.EndActions().empty());
    host.AnswerLastTransmission(TransmitOutcome::Done());
  } else {
    EXPECT_EQ(host.Transmissions().size(), 1u);
  }
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

INSTANTIATE_TEST_SUITE_P(OkWrites, FemWhileOpenTest, ::testing::Bool());

TEST_F(TransmitTest, WithoutTransmissionsWhileOpenOkWithoutChangeEndsAtOnce) {
  LoadedLive();
  host.settings.userValues["FIX_EDIT_VALUE"] = 3;
  EditOk();
  EXPECT_TRUE(Transmitted(-1).empty());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

TEST_F(TransmitTest, AnErrOfATransmissionAskedWhileTheDialogIsOpenEndsTheActionAndTheDialog) {
  LoadedLive();
  host.settings.userValues[kEarlySends] = 1;
  ExpectEdit(plat::ui::IDYES, [&] {
    ExpectBox(Boxed("Final transmission error\nTimeout\nAction aborted"));
    host.AnswerLastTransmission(TransmitOutcome::Error(5, "Timeout"));
  });
  Verb("DEB", kLive, kAction);
  // The RST that answers the end closed the dialog with Cancel: nothing was written.
  EXPECT_EQ(DocumentTable(kLive)[3], 3);
  EXPECT_EQ(Transmitted(-1).size(), 1u);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

TEST_F(TransmitTest, ATransmissionThatCouldNotBeAskedWhileOpenIsNotAwaited) {
  LoadedLive();
  host.settings.userValues[kEarlySends] = 1;
  host.Inject(devhost::Failing(fw::ACT_TRANSMIT, kTable, true));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  EditOk();
  EXPECT_EQ(host.CallsOf(fw::ACT_TRANSMIT).size(), 2u);  // the refused request, then the one after OK
  ASSERT_EQ(Transmitted(-1).size(), 1u);
  EXPECT_TRUE(host.EndActions().empty());
  host.AnswerLastTransmission(TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

}  // namespace
}  // namespace protocol
