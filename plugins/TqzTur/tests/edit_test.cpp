// The scale edit action on a pack map: the map its key names, its refusals, the two combos of the
// slot's variables, what OK writes and transmits, and the end of the action with the pack table's
// transmission.
#include <gtest/gtest.h>

#include "tur_fixture.h"

namespace turtest {
namespace {

namespace step = plat::ui::test;

using Seen = strategytest::ScaleDialogSeen;
step::Step Look(Seen& seen) { return strategytest::LookAtScaleDialog(seen); }

// Every variable a user with full rights may choose, in the document's order, after "NO DATA".
const std::vector<std::string> kFullRows{
    kNoData,        "Bank 0 pressure", "Intake pressure", "Atmospheric pressure",
    "Bank 0 boost", "Intake boost",    "Engine speed",    "Vehicle speed"};
constexpr int32_t kEngineSpeedRow = 6;
constexpr int32_t kVehicleSpeedRow = 7;

// Pack 1 with the engine speed on the vertical scale of its RCO limit map and the vehicle speed
// on the horizontal one.
TurDocument WithRcoScales() {
  TurDocument d;
  d.packTables[1] = PackTableOf({0, 0, 0, 0, 0, 0, 0, 0, kVId, kWId});
  return d;
}

class EditTest : public TurTest {
 protected:
  // Since the log was emptied: `datum` alone was sent to the machine, and the action ends with
  // the end of that transmission.
  void ExpectEndWithTransmissionOf(const std::string& datum, const std::string& key) {
    std::vector<std::string> sent;
    for (const auto& c : host.CallsOf(fw::ACT_TRANSMIT)) sent.push_back(c.name);
    EXPECT_EQ(sent, std::vector<std::string>{datum});
    EXPECT_TRUE(EndKeys().empty());
    ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
    EXPECT_EQ(EndKeys(), std::vector<std::string>{key});
  }
  // The action is over: a new request opens the dialog without the busy box.
  void ExpectNoActionRuns(uint32_t h = kLive) {
    host.ClearLog();
    plat::ui::test::Journal::Instance().Clear();
    InDialog({step::PressCancel()});
    Edit(h, EditKeyOf(0, 0));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(DialogsOpened(), 1u);
    EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(0, 0)});
  }
};

TEST_F(EditTest, TheDialogShowsTheSlotsVariablesUnderThePacksLabel) {
  Load(WithRcoScales());
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Edit(kLive, EditKeyOf(1, 4));
  EXPECT_EQ(seen.title, std::string("Turbo pack 1 - ") + kMachine);
  EXPECT_EQ(seen.vertical, kFullRows);
  EXPECT_EQ(seen.horizontal, kFullRows);
  EXPECT_EQ(seen.verticalSel, kEngineSpeedRow);
  EXPECT_EQ(seen.horizontalSel, kVehicleSpeedRow);
  // Cancel writes nothing and ends the action.
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(1, 4)});
}

TEST_F(EditTest, EachSlotEditsItsOwnWordPair) {
  // The variable chosen in each combo lands in that slot's words only.
  const int kVerticalIndex[] = {6, 4, 2, 0, 8};
  for (int slot = 0; slot < 5; ++slot) {
    Load(TurDocument{.packTables = {PackTableOf({}), PackTableOf({})}}, kOffline);
    InDialog({step::Pick(kVerticalCombo, "Engine speed"), step::Pick(kHorizontalCombo, "Vehicle speed"),
              step::PressOK()});
    Edit(kOffline, EditKeyOf(0, slot));
    PackIds ids{};
    ids[std::size_t(kVerticalIndex[slot])] = kVId;
    ids[std::size_t(kVerticalIndex[slot] + 1)] = kWId;
    EXPECT_EQ(WrittenTables(0), std::vector<devhost::Words>{PackTableOf(ids)}) << slot;
    EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(0, slot)}) << slot;
    EXPECT_TRUE(TransmittedNames().empty());
    Verb("CLS", kOffline, kRunKey);
  }
}

TEST_F(EditTest, ABusyRequestIsRefusedAndNoDataIsWrittenAndTransmitted) {
  Load(WithRcoScales());
  Seen afterRefusal;
  std::vector<std::string> endsWhileOpen;
  InDialog({step::Host([&] {
              ExpectBox(Boxed(kBusy));
              Edit(kLive, EditKeyOf(0, 2));
              endsWhileOpen = EndKeys();
            }),
            Look(afterRefusal), step::Pick(kHorizontalCombo, 0), step::PressOK()});
  Edit(kLive, EditKeyOf(1, 4));
  EXPECT_EQ(endsWhileOpen, std::vector<std::string>{EditKeyOf(0, 2)});
  EXPECT_TRUE(afterRefusal.open);
  EXPECT_EQ(WrittenTables(1), std::vector<devhost::Words>{PackTableOf({0, 0, 0, 0, 0, 0, 0, 0, kVId, 0})});
  EXPECT_EQ(SentInts(fw::ACT_TRANSMIT, kPackTables[1]), std::vector<int32_t>{-1});
  host.ClearLog();
  // A transmission of another datum does not end the action.
  Verb("FEM", kLive, TwinName(0, 0));
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(1, 4)});
  ExpectNoActionRuns();
}

TEST_F(EditTest, AfterAFailedRunTheEditMeetsTheMajorError) {
  Write(TurDocument{.descriptor = DescriptorOf(0)});
  ExpectBox(Boxed(kMajorError));
  Run();
  ExpectBox(Boxed(kMajorError));
  Edit(kLive, EditKeyOf(0, 0));
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kRunKey, EditKeyOf(0, 0)}));
  // Both ends were answered by the plug-in's one RST.
  EXPECT_EQ(HostVerbs(kRunKey), std::vector<std::string>{"RSTECHTUR"});
  EXPECT_EQ(HostVerbs(EditKeyOf(0, 0)), std::vector<std::string>{"RSTECHTUR"});
  EXPECT_EQ(DialogsOpened(), 0u);
}

TEST_F(EditTest, ARequestWhileATransmissionIsAwaitedTakesTheActionOver) {
  Load(WithRcoScales());
  InDialog({step::Pick(kVerticalCombo, 0), step::PressOK()});
  Edit(kLive, EditKeyOf(1, 4));
  ASSERT_EQ(SentInts(fw::ACT_TRANSMIT, kPackTables[1]), std::vector<int32_t>{-1});
  // No dialog is open: after the busy box the new request opens its own.
  ExpectBox(Boxed(kBusy));
  InDialog({step::PressCancel()});
  Edit(kLive, EditKeyOf(0, 3));
  EXPECT_EQ(DialogsOpened(), 2u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(0, 3)});
  // The first request's transmission no longer ends anything.
  host.ClearLog();
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_TRUE(EndKeys().empty());
}

TEST_F(EditTest, AKeyThatNamesNoPackMapEndsTheActionWithoutABox) {
  Load(TurDocument{});
  for (const std::string& key : {"X" + TwinName(0, 0), "X" + std::string(kPackTables[0]), MapName(0, 0),
                                 std::string("X"), std::string()}) {
    host.ClearLog();
    Edit(kLive, key);
    EXPECT_EQ(EndKeys(), std::vector<std::string>{key}) << key;
  }
  EXPECT_EQ(DialogsOpened(), 0u);
  EXPECT_TRUE(BoxTexts().empty());
  ExpectNoActionRuns();
}

struct RefusalCase {
  const char* what;
  TurDocument document;
  int pack;
  const char* message;
};

class RefusalTest : public EditTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ShowsTheBoxUnderThePacksLabelAndEndsTheAction) {
  const RefusalCase& c = GetParam();
  Load(c.document);
  // The second request meets the same refusal, not the busy box: the reset ended the first.
  for (int i = 0; i < 2; ++i) {
    ExpectBox(std::string(kMachine) + "\n" + kPackLabels[c.pack] + "\n" + c.message);
    Edit(kLive, EditKeyOf(c.pack, 3));
  }
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{EditKeyOf(c.pack, 3), EditKeyOf(c.pack, 3)}));
  EXPECT_EQ(DialogsOpened(), 0u);
}

// A table of `bytes` bytes, its size in word 0.
devhost::Words OfBytes(uint16_t bytes) {
  devhost::Words t(bytes / 2, 0);
  t[0] = bytes;
  return t;
}

TurDocument WithPack0(devhost::Words table) {
  TurDocument d;
  d.packTables[0] = std::move(table);
  return d;
}

const RefusalCase kRefusals[] = {
    {"a pack table not received", TurDocument{.packFlags = devhost::kFlagsPlain}, 1, kNotReceived},
    {"a pack table of 66 bytes", WithPack0(OfBytes(66)), 0, kFormatUnknownBox},
    {"a wrong signature", WithPack0({64, 10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 30, 0, 0, 0, 0,
                                     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 0, 0, 0}),
     0, kFormatUnknownBox},
};
INSTANTIATE_TEST_SUITE_P(Cases, RefusalTest, ::testing::ValuesIn(kRefusals), CaseName);

TEST_F(EditTest, AnUnchangedOkTransmitsOnlyOnceAnEditHasWrittenSinceTheRun) {
  Load(WithRcoScales());
  // The first edit after the RUN: the transmissions of other data mean nothing to it, and an
  // unchanged OK ends it at once.
  InDialog({step::Host([&] {
              Verb("FEM", kLive, TwinName(1, 0));
              host.Doc(kLive).At(TwinName(1, 0)).errorCode = 3;
              Verb("ERR", kLive, TwinName(1, 0));
            }),
            step::PressOK()});
  Edit(kLive, EditKeyOf(0, 1));
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(0, 1)});

  // An edit that writes pack 1.
  host.ClearLog();
  InDialog({step::Pick(kVerticalCombo, 0), step::PressOK()});
  Edit(kLive, EditKeyOf(1, 4));
  ExpectEndWithTransmissionOf(kPackTables[1], EditKeyOf(1, 4));

  // From then on an unchanged OK transmits the edited pack's table.
  host.ClearLog();
  InDialog({step::PressOK()});
  Edit(kLive, EditKeyOf(0, 0));
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  ExpectEndWithTransmissionOf(kPackTables[0], EditKeyOf(0, 0));
}

TEST_F(EditTest, AnEditInADocumentWritesWithoutTransmission) {
  Load(WithRcoScales(), kOffline);
  InDialog({step::Pick(kVerticalCombo, "Intake boost"), step::PressOK()});
  Edit(kOffline, EditKeyOf(1, 4));
  EXPECT_EQ(WrittenTables(1),
            std::vector<devhost::Words>{PackTableOf({0, 0, 0, 0, 0, 0, 0, 0, kDifIntakeId, kWId})});
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(1, 4)});
}

TEST_F(EditTest, WithoutFullRightsAProtectedVariableStaysWhateverIsChosen) {
  TurDocument d;
  d.accessLevel = 5;
  d.packTables[1] = PackTableOf({0, 0, 0, 0, 0, 0, 0, 0, kPId, kVId});
  Load(d);
  Seen seen;
  InDialog({Look(seen), step::Pick(kVerticalCombo, 0), step::Pick(kHorizontalCombo, "Vehicle speed"),
            step::PressOK()});
  Edit(kLive, EditKeyOf(1, 4));
  EXPECT_EQ(seen.vertical, std::vector<std::string>{"Pilot injection"});
  EXPECT_EQ(seen.verticalSel, 0);
  EXPECT_EQ(seen.horizontalSel, kEngineSpeedRow);
  EXPECT_EQ(WrittenTables(1), std::vector<devhost::Words>{PackTableOf({0, 0, 0, 0, 0, 0, 0, 0, kPId, kWId})});
}

TEST_F(EditTest, AnIdThatNamesNoDatumShowsNoData) {
  TurDocument d;
  d.packTables[1] = PackTableOf({0, 0, 0, 0, 0, 0, 0, 0, kUnnamedId, kWId});
  Load(d, kOffline);
  Seen seen;
  InDialog({Look(seen), step::PressOK()});
  Edit(kOffline, EditKeyOf(1, 4));
  EXPECT_EQ(seen.verticalSel, 0);
  // OK stores it as no variable.
  EXPECT_EQ(WrittenTables(1), std::vector<devhost::Words>{PackTableOf({0, 0, 0, 0, 0, 0, 0, 0, 0, kWId})});
}

TEST_F(EditTest, ThePackLabelThatCannotBeReadGivesTheTitleOfThePlugIn) {
  Load(WithRcoScales());
  host.Inject(Failing(fw::ACT_LABEL_TEXT, kPackTables[1]));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Edit(kLive, EditKeyOf(1, 4));
  EXPECT_EQ(seen.title, std::string("Turbo management pack configuration - ") + kMachine);
}

TEST_F(EditTest, AFailedWriteEndsTheActionWithoutTransmission) {
  Load(WithRcoScales());
  host.Inject(Failing(fw::ACT_WRITE_DATA, kPackTables[1]));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  InDialog({step::Pick(kVerticalCombo, 0), step::PressOK()});
  Edit(kLive, EditKeyOf(1, 4));
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(1, 4)});
}

struct ErrorCase {
  const char* what;
  int32_t code;
  const char* text;
  const char* box;  // none: the action goes on
};

class TransmissionErrorTest : public EditTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TransmissionErrorTest, AnErrorOfThePackTableEndsTheActionWithItsLabel) {
  const ErrorCase& c = GetParam();
  Load(WithRcoScales());
  InDialog({step::Pick(kVerticalCombo, 0), step::PressOK()});
  Edit(kLive, EditKeyOf(1, 4));
  host.ClearLog();
  if (c.box) ExpectBox(Boxed(c.box));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(c.code, c.text)));
  if (c.box) {
    EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(1, 4)});
    return;
  }
  EXPECT_TRUE(EndKeys().empty());
  Verb("FEM", kLive, kPackTables[1]);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(1, 4)});
}

const ErrorCase kErrors[] = {
    {"an error code", 4, "Checksum refused",
     "Turbo pack 1\nFinal transmission error\nChecksum refused\nAction aborted"},
    {"code 0", 0, "", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Cases, TransmissionErrorTest, ::testing::ValuesIn(kErrors), CaseName);

TEST_F(EditTest, AChangeOfTheEditedPackIsCheckedAtTheEndOfTheAction) {
  devhost::Document& doc = Load(WithRcoScales());
  std::vector<int32_t> marksWhileOpen;
  InDialog({step::Host([&] {
              host.Change(kLive, kPackTables[1], PackTableOf({kUnnamedId}));
              // The other pack's change is checked at once.
              doc.At(kPackTables[0]).value = PackTableOf({kUnnamedId});
              Verb("VAL", kLive, kPackTables[0]);
              marksWhileOpen = MarksSent(kPackTables[1]);
            }),
            step::PressCancel()});
  Edit(kLive, EditKeyOf(1, 4));
  EXPECT_TRUE(marksWhileOpen.empty());
  EXPECT_EQ(MarksSent(kPackTables[0]), std::vector<int32_t>{1});
  // The RST that answered the end ran the check of pack 1.
  EXPECT_EQ(MarksSent(kPackTables[1]), std::vector<int32_t>{1});
}

TEST_F(EditTest, ACloseDuringTheDialogStillWritesTheChoiceAndTheResetClearsTheAction) {
  Load(WithRcoScales(), kOffline);
  InDialog({step::Host([&] { Verb("CLS", kOffline, kRunKey); }), step::Pick(kHorizontalCombo, "Engine speed"),
            step::PressOK()});
  Edit(kOffline, EditKeyOf(1, 4));
  EXPECT_EQ(WrittenTables(1), std::vector<devhost::Words>{PackTableOf({0, 0, 0, 0, 0, 0, 0, 0, kVId, kVId})});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{EditKeyOf(1, 4)});
  // The document opens again without an action left over.
  Loaded(kOffline);
  ExpectNoActionRuns(kOffline);
}

}  // namespace
}  // namespace turtest
