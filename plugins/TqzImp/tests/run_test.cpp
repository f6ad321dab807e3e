// Opening the document: the monitoring table and the data it names, what fails the setting, and
// the save and close of a loaded or failed watch.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "imp_fixture.h"

namespace imptest {
namespace {

TEST_F(ImpTest, TheHandshakeRegistersTheModule) {
  plugin->Handshake("TQZIMP100");
  ASSERT_FALSE(host.Registrations().empty());
  EXPECT_EQ(host.Registrations().back().first, "TQZIMP");
}

TEST_F(ImpTest, RunLoadsWithoutABoxAndTheSaveIsNeverRefused) {
  WriteDocument();
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
  // Everything the table names is read once: 26 commands, 26 companions, 14 PID data, the list.
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 1u + 26u + 26u + 14u + 1u);
  EXPECT_FALSE(Save());
  EXPECT_FALSE(ReportShown());
  Verb("CLSSETIMP", kRunKey);
  // A closed watch was never in error: its save is not refused either.
  EXPECT_FALSE(Save());
  EXPECT_TRUE(host.Doc(kLive).vetoes.empty());
}

TEST_F(ImpTest, RunReadsTheTableThenBothPidGroupsTheCommandsTheCompanionsAndLastTheList) {
  WriteDocument();
  Run();
  std::vector<std::string> expected{kRunKey};
  for (const PidDatumDraft& d : kThrottlePid) expected.push_back(d.name);
  for (const PidDatumDraft& d : kMotorPid) expected.push_back(d.name);
  for (std::size_t i = 0; i < kCommands; ++i) expected.push_back(CommandName(i));
  for (std::size_t i = 0; i < kCommands; ++i) expected.push_back(CompanionName(i));
  expected.push_back(kCommandList);
  std::vector<std::string> read;
  for (const auto& c : host.CallsOf(fw::ACT_READ_DATA)) read.push_back(c.name);
  EXPECT_EQ(read, expected);
  // The machine name comes before the table.
  const auto& calls = host.Calls();
  ASSERT_FALSE(calls.empty());
  std::size_t name = calls.size(), table = calls.size();
  for (std::size_t k = 0; k < calls.size(); ++k) {
    if (calls[k].code == fw::ACT_MACHINE_NAME && name == calls.size()) name = k;
    if (calls[k].code == fw::ACT_READ_DATA && calls[k].name == kRunKey && table == calls.size()) table = k;
  }
  EXPECT_LT(name, table);
}

TEST_F(ImpTest, RunWithoutThrottlePidLoadsAndItsNoticesMatchNothing) {
  Loaded(ImpDocument{}.WithoutThrottlePid());
  EXPECT_TRUE(BoxTexts().empty());
  for (const PidDatumDraft& d : kThrottlePid) Verb(d.notice, d.name);
  Verb("MAPTR0IMP", "");
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_FALSE(Save());
}

// ---- RUN fails ----

struct FailCase {
  const char* what;
  void (*spoil)(ImpDocument& d, devhost::Host& host);
  std::vector<std::string> boxes;  // before the major error
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.what; }

class RunFailTest : public ImpTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(RunFailTest, EndsTheRunKeyAndTheSaveIsRefusedWithTheMajorError) {
  const FailCase& c = GetParam();
  ImpDocument d;
  c.spoil(d, host);
  WriteDocument(d);
  for (const std::string& box : c.boxes) ExpectBox(Boxed(box));
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(BoxTexts().size(), c.boxes.size() + 1);
  // The major error is the whole box, with the error icon and OK alone.
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_EQ(ShownBoxes().back(), (devhost::ShownBox{Boxed(kMajorError), plat::ui::Icon::Error, plat::ui::Buttons::Ok}));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), devhost::Lines(kMajorError));
  EXPECT_TRUE(Save());
  EXPECT_EQ(host.Doc(kLive).vetoes.size(), 2u);
  // A watch that failed watches nothing.
  host.ClearLog();
  Verb("IMASETIMP");
  Verb("MAPER0IMP", kMotorPid[0].name);
  Verb("CNFSETIMP", CommandName(1));
  Verb("EMASETIMP");
  EXPECT_TRUE(host.Calls().empty());
}

void Word(ImpDocument& d, std::size_t word, int32_t value) {
  d.spoil = [word, value](devhost::Ints& w) { w[word] = value; };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunFailTest,
    ::testing::Values(
        FailCase{"TableOf72Words",
                 [](ImpDocument& d, devhost::Host&) {
                   d.spoil = [](devhost::Ints& w) {
                     w.pop_back();
                     w[0] = int32_t(w.size() * 4);
                   };
                 },
                 {}},
        FailCase{"TableOf74Words",
                 [](ImpDocument& d, devhost::Host&) {
                   d.spoil = [](devhost::Ints& w) {
                     w.push_back(0);
                     w[0] = int32_t(w.size() * 4);
                   };
                 },
                 {}},
        // 73 words whose size word does not say the 292 bytes they hold: an answer of another form.
        FailCase{"SizeWordOf288",
                 [](ImpDocument& d, devhost::Host&) { d.spoil = [](devhost::Ints& w) { w[0] = 288; }; },
                 {"Action canceled\nTolmira internal error"}},
        FailCase{"SecondThrottleSlotAbsent", [](ImpDocument& d, devhost::Host&) { d.throttleSlot2 = -1; }, {}},
        FailCase{"FirstThrottleSlotAbsentWithThrottlePid",
                 [](ImpDocument& d, devhost::Host&) { d.throttleSlot1 = d.throttleSlot2 = -1; }, {}},
        FailCase{"ThrottleSlotsWithoutThrottlePid",
                 [](ImpDocument& d, devhost::Host&) {
                   d.WithoutThrottlePid();
                   d.throttleSlot1 = 2;
                   d.throttleSlot2 = 3;
                 },
                 {}},
        FailCase{"SecondThrottleSlotWithoutTheFirst",
                 [](ImpDocument& d, devhost::Host&) {
                   d.WithoutThrottlePid();
                   d.throttleSlot2 = 3;
                 },
                 {}},
        FailCase{"OneThrottlePidDatumAbsent",
                 [](ImpDocument& d, devhost::Host&) { Word(d, kThrottlePidWord + 4, 0); }, {}},
        FailCase{"OneThrottlePidDatumWithoutThrottleSlots",
                 [](ImpDocument& d, devhost::Host&) {
                   d.throttleSlot1 = d.throttleSlot2 = -1;
                   d.spoil = [](devhost::Ints& w) {
                     for (std::size_t k = 0; k < 7; ++k) w[kThrottlePidWord + k] = k == 1 ? kThrottlePid[1].id : 0;
                   };
                 },
                 {}},
        FailCase{"SecondFuelPressureSlotWithoutTheFirst",
                 [](ImpDocument& d, devhost::Host&) { d.fuelPressureSlot1 = -1; }, {}},
        FailCase{"SlotNamingACompanionTable",
                 [](ImpDocument& d, devhost::Host&) { Word(d, kFisaSlotWord, CompanionId(0)); }, {}},
        FailCase{"SlotNamingNoDatum", [](ImpDocument& d, devhost::Host&) { Word(d, kFisaSlotWord, 0x00016999); }, {}},
        FailCase{"CommandListUnknown", [](ImpDocument& d, devhost::Host&) { Word(d, 1, 0x00016999); }, {}},
        FailCase{"CommandListAbsent", [](ImpDocument& d, devhost::Host&) { Word(d, 1, 0); }, {}},
        FailCase{"CommandAbsent", [](ImpDocument& d, devhost::Host&) { Word(d, kFirstCommandWord + 25, 0); }, {}},
        // The whole word names the datum, not only its low half.
        FailCase{"CommandIdWithAnotherHighWord",
                 [](ImpDocument& d, devhost::Host&) { Word(d, kFirstCommandWord + 3, 0x00026103); }, {}},
        FailCase{"CompanionUnknown",
                 [](ImpDocument& d, devhost::Host&) { Word(d, kFirstCompanionWord + 7, 0x00016999); }, {}},
        FailCase{"MotorPidMapAbsent", [](ImpDocument& d, devhost::Host&) { Word(d, kMotorPidWord + 2, 0); }, {}},
        FailCase{"MotorPidVariableAbsent", [](ImpDocument& d, devhost::Host&) { Word(d, kMotorPidWord + 6, 0); }, {}},
        FailCase{"MonitoringTableUnreadable",
                 [](ImpDocument&, devhost::Host& host) { host.Inject(Failing(fw::ACT_READ_DATA, kRunKey)); },
                 {kDataError}},
        FailCase{"CommandUnreadable",
                 [](ImpDocument&, devhost::Host& host) { host.Inject(Failing(fw::ACT_READ_DATA, CommandName(9))); },
                 {kDataError}},
        FailCase{"CompanionUnreadable",
                 [](ImpDocument&, devhost::Host& host) {
                   host.Inject(Failing(fw::ACT_READ_DATA, CompanionName(12)));
                 },
                 {kDataError}},
        FailCase{"ThrottlePidVariableUnreadable",
                 [](ImpDocument&, devhost::Host& host) {
                   host.Inject(Failing(fw::ACT_READ_DATA, kThrottlePid[6].name));
                 },
                 {kDataError}},
        FailCase{"MotorPidMapUnreadable",
                 [](ImpDocument&, devhost::Host& host) { host.Inject(Failing(fw::ACT_READ_DATA, kMotorPid[0].name)); },
                 {kDataError}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ImpTest, OptionalWordsWhoseLowHalfIsZeroAreAbsent) {
  ImpDocument d;
  d.fuelPressureSlot1 = d.fuelPressureSlot2 = d.fisaSlot = -1;
  d.spoil = [](devhost::Ints& w) {
    w[kFirstCompanionWord + 4] = 0x00070000;
    w[kFisaSlotWord] = 0x00050000;
  };
  WriteDocument(d);
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, CompanionName(4)), 0u);
}

TEST_F(ImpTest, ARunAfterAFailedOneLoads) {
  ImpDocument broken;
  broken.throttleSlot2 = -1;
  WriteDocument(broken);
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_TRUE(Save());
  WriteDocument();
  plat::ui::test::Journal::Instance().Clear();
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_FALSE(Save());
  EXPECT_FALSE(ReportShown());
}

TEST_F(ImpTest, RunIsIgnoredWhileLoaded) {
  Loaded();
  Run();
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace imptest
