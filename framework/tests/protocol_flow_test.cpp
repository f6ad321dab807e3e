// The action flow beyond one table: many data transmitted after one OK and awaited each, the two
// rules for a begin request while an action runs (refused, or taking the action over), the end of
// a flow that an RST and a newer action overtook, and the datum labels some boxes carry.
#include <gtest/gtest.h>

#include "fw/check_state.h"
#include "protocol_fixture.h"

namespace protocol {
namespace {

using devhost::Delivery;
using devhost::Fault;
using devhost::TransmitOutcome;

constexpr uint32_t kLive = 8;
constexpr const char* kOther = "ACT_OTHER";
constexpr const char* kLabel = "Fixture table";

std::string CopyName(int k) { return "TAB_FIX_COPY_" + std::to_string(k); }

class FlowTest : public ProtocolTest {
 protected:
  void SetUp() override {
    ProtocolTest::SetUp();
    // A second action that edits the same table.
    devhost::HostAction other = host.settings.actions[kAction];
    other.id = 8;
    host.settings.actions[kOther] = other;
  }
  // A live setting whose table has `copies` copies: the edit writes and transmits the table and
  // each copy.
  void LoadedWithCopies(int copies) {
    devhost::Document& doc = Setting(kLive);
    devhost::Ints ids{4 * (1 + copies)};
    for (int k = 0; k < copies; ++k) {
      const int32_t id = 0x30000 + k;
      doc.Add({.name = CopyName(k), .id = id, .kind = 1, .value = devhost::Words{10, kSignature, 0, 3, 10}});
      ids.push_back(id);
    }
    doc.Add({.name = "FIX_COPIES", .id = 0x10040, .kind = 1, .value = ids});
    Loaded(kLive);
  }
  void EditOk(const std::string& key = kAction) {
    ExpectEdit(plat::ui::IDYES);
    Verb("DEB", kLive, key);
  }
};

// ---- Many data after one OK. ----

TEST_F(FlowTest, FortyDataAreTransmittedAndTheActionEndsAfterTheLastFem) {
  LoadedWithCopies(39);
  EditOk();
  std::vector<std::string> expected{kTable};
  for (int k = 0; k < 39; ++k) expected.push_back(CopyName(k));
  ASSERT_EQ(TransmittedNames(), expected);
  // The copies' FEMs in reverse order, the table's last: the end waits for every one.
  for (int k = 39; k >= 1; --k) {
    host.AnswerTransmission(std::size_t(k), TransmitOutcome::Done());
    ASSERT_TRUE(host.EndActions().empty()) << "ended after the FEM of " << expected[std::size_t(k)];
  }
  // A second FEM of a datum already arrived counts for nothing.
  Verb("FEM", kLive, CopyName(5));
  EXPECT_TRUE(host.EndActions().empty());
  host.AnswerTransmission(0, TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

TEST_F(FlowTest, AnErrOfTheThirtyFifthEndsTheActionWithItsBox) {
  LoadedWithCopies(39);
  EditOk();
  ASSERT_EQ(host.Transmissions().size(), 40u);
  for (std::size_t k = 0; k < 34; ++k) host.AnswerTransmission(k, TransmitOutcome::Done());
  EXPECT_TRUE(host.EndActions().empty());
  ExpectBox(Boxed("Final transmission error\nLine down\nAction aborted"));
  host.AnswerTransmission(34, TransmitOutcome::Error(5, "Line down"));
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  // What comes of the others after the end changes nothing.
  for (std::size_t k = 35; k < 40; ++k) host.AnswerTransmission(k, TransmitOutcome::Done());
  EXPECT_EQ(host.EndActions().size(), 1u);
  EXPECT_EQ(BoxTexts().size(), 2u);  // the edit box and the error box
}

TEST_F(FlowTest, DataAnsweredAtOnceEndTheActionOnceAfterTheLast) {
  LoadedWithCopies(3);
  for (int k = 0; k < 4; ++k) host.ScriptTransmission(TransmitOutcome::Done(), Delivery::AtOnce);
  EditOk();
  EXPECT_EQ(host.Transmissions().size(), 4u);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

TEST_F(FlowTest, AFailedRequestStopsTheTransmissionsAndEndsTheAction) {
  LoadedWithCopies(39);
  Fault f;
  f.code = fw::ACT_TRANSMIT;
  f.name = CopyName(20);
  f.result = 5;
  host.Inject(f);
  ExpectEdit(plat::ui::IDYES);
  ExpectBox(Boxed("Action canceled\nDll transfert error"));
  Verb("DEB", kLive, kAction);
  EXPECT_EQ(host.Transmissions().size(), 21u);  // the table and the copies up to the failed one
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  // The FEMs of the data sent before it find nothing to end.
  host.AnswerTransmission(0, TransmitOutcome::Done());
  EXPECT_EQ(host.EndActions().size(), 1u);
}

TEST_F(FlowTest, ADatumWrittenTwiceIsTransmittedOnce) {
  // The copies name the table itself: it is one datum, sent once and awaited once.
  devhost::Document& doc = Setting(kLive);
  doc.Add({.name = "FIX_COPIES", .id = 0x10040, .kind = 1, .value = devhost::Ints{12, kTableId, kTableId}});
  Loaded(kLive);
  EditOk();
  EXPECT_EQ(TransmittedNames(), (std::vector<std::string>{kTable}));
  host.AnswerTransmission(0, TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

// ---- A flow overtaken by an RST and a newer action. ----

TEST_F(FlowTest, AnOlderFlowThatANewerActionOvertookEndsNothing) {
  Setting(kLive);
  Loaded(kLive);
  ExpectEdit(plat::ui::IDYES, [&] {
    // The host aborts the action and starts another while the first dialog is still up; the
    // second one writes and waits for its transmission.
    Verb("RST", kLive, kAction);
    ExpectEdit(plat::ui::IDYES);
    Verb("DEB", kLive, kOther);
  });
  Verb("DEB", kLive, kAction);
  // The first dialog came back ended by the RST: its flow neither ends the newer action nor
  // writes or transmits anything of its own.
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_EQ(host.CallsOf(fw::ACT_WRITE_DATA).size(), 1u);
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED | fw::SES_ACTION | fw::SES_TABLE_WRITTEN));
  host.AnswerTransmission(0, TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kOther}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

// ---- Busy requests refused (the default rule). ----

TEST_F(FlowTest, ARequestWhileTheActionAwaitsItsFemIsRefusedAndTheActionGoesOn) {
  Setting(kLive);
  Loaded(kLive);
  EditOk();
  ExpectBox(Boxed(kAnotherAction));
  Verb("DEB", kLive, kOther);
  ExpectBox(Boxed(kAnotherAction));
  Verb("DEB", kLive, kAction);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kOther}));
  host.AnswerTransmission(0, TransmitOutcome::Done());
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kOther, kAction}));
}

// ---- Busy requests taking the action over, and boxes with labels (the other fixture). ----

class TakeOverTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    plugin = &LoadPlugin("TqzFixTakeOver");
    plugin->Handshake("TQZFIX100");
    host.ClearLog();
  }
  devhost::Document& Labelled(uint32_t h, TableWords words = {}) {
    devhost::Document& doc = Setting(h, words);
    doc.At(kTable).label = kLabel;
    return doc;
  }
};

TEST_F(TakeOverTest, ARequestWhileTheActionAwaitsItsFemTakesItOverAndStartsIt) {
  Labelled(kLive);
  Loaded(kLive);
  EditOk();
  ASSERT_EQ(host.Transmissions().size(), 1u);
  host.settings.userValues["FIX_EDIT_VALUE"] = 9;
  ExpectBox(Boxed(kAnotherAction));
  EditOk(kOther);
  // The action started again under the new key: its dialog ran and wrote, and it awaits the FEM
  // of its own transmission.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kEditBox, Boxed(kAnotherAction), kEditBox}));
  EXPECT_EQ(DocumentTable(kLive)[3], 9);
  ASSERT_EQ(host.Transmissions().size(), 2u);
  EXPECT_TRUE(host.EndActions().empty());
  // The old key is no longer the action's.
  Verb("RST", kLive, kAction);
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED | fw::SES_ACTION | fw::SES_TABLE_WRITTEN));
  host.AnswerTransmission(1, TransmitOutcome::Done());
  // Only the new key gets an end; the taken-over action's key never does.
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kOther}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

TEST_F(TakeOverTest, TheRunningKeyRepeatedStartsTheActionAgainWithoutAnEnd) {
  Labelled(kLive);
  Loaded(kLive);
  EditOk();
  ExpectBox(Boxed(kAnotherAction));
  ExpectEdit(plat::ui::IDNO);
  Verb("DEB", kLive, kAction);
  // Cancel of the restarted action ends it, once, with its key.
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

struct OpenDialogCase {
  const char* what;
  const char* key;
  std::vector<std::string> ended;  // while the dialog is up
};

class TakeOverWhileOpenTest : public TakeOverTest, public ::testing::WithParamInterface<OpenDialogCase> {};

TEST_P(TakeOverWhileOpenTest, IsRefusedAndTheDialogGoesOn) {
  Labelled(kLive);
  Loaded(kLive);
  ExpectEdit(plat::ui::IDYES, [&] {
    ExpectBox(Boxed(kAnotherAction));
    Verb("DEB", kLive, GetParam().key);
    EXPECT_EQ(EndKeys(), GetParam().ended);
    EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED | fw::SES_ACTION));
  });
  Verb("DEB", kLive, kAction);
  // The open dialog's OK is still the one that writes and transmits, under the first key.
  ASSERT_EQ(host.Transmissions().size(), 1u);
  host.AnswerTransmission(0, TransmitOutcome::Done());
  std::vector<std::string> ended = GetParam().ended;
  ended.push_back(kAction);
  EXPECT_EQ(EndKeys(), ended);
}

INSTANTIATE_TEST_SUITE_P(Keys, TakeOverWhileOpenTest,
                         ::testing::Values(OpenDialogCase{"new_key", kOther, {kOther}},
                                           OpenDialogCase{"running_key", kAction, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TakeOverTest, TheFlowThatWasTakenOverInABoxStopsThere) {
  Labelled(kLive, {.reset = 1});
  Loaded(kLive);
  ExpectEdit(plat::ui::IDYES);
  // While the reset question of the first action is up, another request takes the action over,
  // writes, declines the reset and transmits; the Yes that then closes the first question
  // belongs to nobody.
  ExpectBox(Boxed(kResetQuestion), plat::ui::IDYES, [&] {
    ExpectBox(Boxed(kAnotherAction));
    ExpectEdit(plat::ui::IDYES);
    ExpectBox(Boxed(kResetQuestion), plat::ui::IDNO);
    Verb("DEB", kLive, kOther);
  });
  Verb("DEB", kLive, kAction);
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_TRUE(host.EndActions().empty());
  host.AnswerTransmission(0, TransmitOutcome::Done());
  EXPECT_EQ(host.Doc(kLive).machineResets, 0);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kOther}));
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

TEST_F(TakeOverTest, ARequestWhoseActionEndedDuringTheBusyBoxIsEnded) {
  Labelled(kLive);
  Loaded(kLive);
  EditOk();
  ExpectBox(Boxed(kAnotherAction), plat::ui::IDOK, [&] {
    host.AnswerLastTransmission(TransmitOutcome::Done());
    Verb("RST", kLive, kAction);
  });
  Verb("DEB", kLive, kOther);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction, kOther}));
  EXPECT_EQ(BoxTexts().size(), 2u);  // no second edit box
  EXPECT_EQ(Flags(kLive), int32_t(fw::SES_LOADED));
}

struct LabelCase {
  const char* what;
  bool labelReadable;
  std::vector<std::string> boxes;
};

class RefusalLabelTest : public TakeOverTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(RefusalLabelTest, TheRefusalNamesTheTableWhenItsLabelCanBeRead) {
  Labelled(kLive).At(kTable).value = devhost::Words{4, 9};
  Loaded(kLive);
  if (!GetParam().labelReadable) {
    Fault f;
    f.code = fw::ACT_LABEL_TEXT;
    f.result = 1;
    host.Inject(f);
  }
  for (const auto& b : GetParam().boxes) ExpectBox(b);
  Verb("DEB", kLive, kAction);
  EXPECT_EQ(BoxTexts(), GetParam().boxes);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, RefusalLabelTest,
    ::testing::Values(LabelCase{"readable", true, {Boxed(std::string(kLabel) + "\n" + kFormatUnknown)}},
                      LabelCase{"unreadable", false, {Boxed("Action canceled\nDll data error"), Boxed(kFormatUnknown)}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TakeOverTest, ANoticeWithoutAChangeReadsATableInErrorAgainAndAGoodOneNot) {
  Setting(kLive, {.value = 12, .limit = 10});
  Loaded(kLive);
  devhost::Datum& t = host.Doc(kLive).At(kTable);
  t.changeCount = 0;
  std::get<devhost::Words>(t.value)[3] = 9;
  Verb("VAL", kLive, kTable);
  EXPECT_EQ(Checks(kLive), 2);
  EXPECT_EQ(CheckState(kLive), fw::CHECK_OK);
  std::get<devhost::Words>(t.value)[3] = 12;
  Verb("VAL", kLive, kTable);
  EXPECT_EQ(Checks(kLive), 2);
}

TEST_F(TakeOverTest, TheTransmissionErrorBoxNamesTheDatum) {
  Labelled(kLive);
  Loaded(kLive);
  EditOk();
  ExpectBox(Boxed(std::string(kLabel) + "\nFinal transmission error\nTimeout\nAction aborted"));
  host.AnswerTransmission(0, TransmitOutcome::Error(5, "Timeout"));
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
}

// An ERR of a datum the action did not transmit: a kind whose errors count for any datum (the
// take-over fixture's) shows the error and ends; the plain fixture's awaits its own data only.
struct AnyDatumErrorCase {
  const char* what;
  const char* library;
  std::vector<std::string> boxes;
  std::vector<std::string> ends;
};

class AnyDatumErrorTest : public FlowTest, public ::testing::WithParamInterface<AnyDatumErrorCase> {};

TEST_P(AnyDatumErrorTest, EndsOnlyAKindThatCountsEveryDatum) {
  const AnyDatumErrorCase& c = GetParam();
  if (std::string(c.library) != "TqzFix") {
    plugin = &LoadPlugin(c.library);
    plugin->Handshake("TQZFIX100");
  }
  devhost::Document& doc = Setting(kLive);
  doc.At(kTable).label = kLabel;
  doc.Add({.name = "FIX_FORCED", .id = 0x10050, .value = int32_t(0), .label = "Forced", .errorCode = 7,
           .errorText = "Timeout"});
  Loaded(kLive);
  EditOk();
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  for (const auto& box : c.boxes) ExpectBox(box);
  Verb("ERR", kLive, "FIX_FORCED");
  EXPECT_EQ(BoxTexts(), c.boxes);
  EXPECT_EQ(EndKeys(), c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AnyDatumErrorTest,
    ::testing::Values(AnyDatumErrorCase{"Awaited", "TqzFix", {}, {}},
                      AnyDatumErrorCase{"Any", "TqzFixTakeOver",
                                        {Boxed("Forced\nFinal transmission error\nTimeout\nAction aborted")},
                                        {kAction}}),
    [](const auto& info) { return std::string(info.param.what); });

// An ERR of the table while the edit box is up: the action has asked for no transmission of it.
struct UnawaitedErrorCase {
  const char* what;
  const char* plugin;
  std::vector<std::string> ends;
};

void PrintTo(const UnawaitedErrorCase& c, std::ostream* os) { *os << c.what; }

class UnawaitedErrorTest : public FlowTest, public ::testing::WithParamInterface<UnawaitedErrorCase> {};

TEST_P(UnawaitedErrorTest, AbortsTheActionOnlyWhereTheKindSaysSo) {
  const UnawaitedErrorCase& c = GetParam();
  plugin = &LoadPlugin(c.plugin);
  plugin->Handshake("TQZFIX100");
  Setting(kLive).At(kTable).label = kLabel;
  Loaded(kLive);
  host.Doc(kLive).At(kTable).errorCode = 4;
  host.Doc(kLive).At(kTable).errorText = "Timeout";
  std::vector<std::string> endsInBox;
  ExpectEdit(plat::ui::IDNO, [&] {
    if (!c.ends.empty()) ExpectBox(Boxed(std::string(kLabel) + "\nFinal transmission error\nTimeout\nAction aborted"));
    Verb("ERR", kLive, kTable);
    Verb("ERR", kLive, "FIX_OTHER");
    endsInBox = EndKeys();
  });
  Verb("DEB", kLive, kAction);
  EXPECT_EQ(endsInBox, c.ends);
  // One end in either case: the abort's, or the Cancel's.
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnawaitedErrorTest,
                         ::testing::Values(UnawaitedErrorCase{"Ignored", "TqzFix", {}},
                                           UnawaitedErrorCase{"OfAnyTransmission", "TqzFixTakeOver", {kAction}}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace protocol
