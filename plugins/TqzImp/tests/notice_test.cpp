// The host's notices of the watched data: what an importation marks, what the snapshots follow
// outside one, how a command's structure and the command list give its status, and the notices
// that must do nothing.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "imp_fixture.h"

namespace imptest {
namespace {

constexpr std::size_t kMotorSlot = 4;

class NoticeTest : public ImpTest {
 protected:
  void SetUp() override {
    ImpTest::SetUp();
    doc = &Loaded();
    before = *doc;
  }
  // A notice of the datum whose change count says it did not change.
  void UncountedNotice(const std::string& exportName, const std::string& name) {
    devhost::Datum& d = doc->At(name);
    d.changeCount = 0;
    d.countsChanges = false;
    Verb(exportName, name);
  }
  // An importation of the motor's PID map R; the motor command's slot is marked without a change.
  void ImportMotorPidMarkingTheMotorSlot() {
    Import([&] {
      Change(kMotorPid[0].name, SmallTable(0x7777));
      UncountedNotice("CNFSETIMP", CommandName(kMotorSlot));
    });
  }
  std::vector<Write> MotorPidPutBack() {
    std::vector<Write> w;
    for (const PidDatumDraft& d : kMotorPid) w.push_back({d.name, before.At(d.name).value});
    return w;
  }

  devhost::Document* doc = nullptr;
  devhost::Document before;
};

TEST_F(NoticeTest, ACommandNoticeWithoutAChangeIsMarkedButNotRead) {
  Import([&] {
    ChangeCommand(0, kOtherCommand);
    host.ClearLog();
    for (std::size_t i = 1; i < kCommands; ++i) UncountedNotice("CNFSETIMP", CommandName(i));
    EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
    EXPECT_EQ(CallCount(fw::ACT_DATA_FLAGS), 0u);
  });
  // Every command is marked: the FISA command was replaced by a full importation.
  EXPECT_TRUE(BoxTexts().empty());
}

// ---- A command's status, from its last re-read outside an importation ----

struct StatusCase {
  const char* what;
  devhost::Words configuration;
  int32_t flags;
  bool counts;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.what; }

class CommandStatusTest : public NoticeTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(CommandStatusTest, OnlyAnExaminedCommandOfTheKnownStructureCounts) {
  const StatusCase& c = GetParam();
  doc->At(CommandName(kMotorSlot)).flags = c.flags;
  Change(CommandName(kMotorSlot), c.configuration);
  host.ClearLog();
  if (!c.counts) ExpectBox(Warning(kMotorPidRefused));
  ImportMotorPidMarkingTheMotorSlot();
  EXPECT_EQ(Writes(), c.counts ? std::vector<Write>{} : MotorPidPutBack());
}

devhost::Words NineteenWords() {
  devhost::Words w = Configuration(kMotor);
  w.pop_back();
  w[0] = 38;
  return w;
}

devhost::Words WithSignatureWord(std::size_t k, uint16_t v) {
  devhost::Words w = Configuration(kMotor);
  w[k] = v;
  return w;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandStatusTest,
    ::testing::Values(StatusCase{"KnownStructure", Configuration(kMotor), devhost::kFlagsMarked, true},
                      StatusCase{"KnownStructurePresentOnly", Configuration(kMotor), devhost::kFlagsPresent, true},
                      StatusCase{"KnownStructureMarkedStrict", Configuration(kMotor), devhost::kFlagsMarkedStrict, true},
                      StatusCase{"NineteenWords", NineteenWords(), devhost::kFlagsMarked, false},
                      StatusCase{"WrongSignature", WithSignatureWord(5, 12), devhost::kFlagsMarked, false},
                      // A datum of no flag class is not examined: it stays as RUN left it.
                      StatusCase{"PlainFlags", Configuration(kMotor), devhost::kFlagsPlain, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(NoticeTest, TheSnapshotOfACommandOfAnotherStructureFollowsToo) {
  // The FISA slot now holds another command of 19 words: its removal is not the importation's.
  devhost::Words other = NineteenWords();
  other[6] = kOtherCommand;
  Change(CommandName(0), other);
  Import([&] { ChangeCommand(1, kOtherCommand); });
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(NoticeTest, AFailedReadOfACommandLeavesItUnexamined) {
  host.Inject(Failing(fw::ACT_READ_DATA, CommandName(kMotorSlot), true));
  ExpectBox(Boxed(kDataError));
  Change(CommandName(kMotorSlot), Configuration(kMotor));
  host.ClearLog();
  ExpectBox(Warning(kMotorPidRefused));
  ImportMotorPidMarkingTheMotorSlot();
  EXPECT_EQ(Writes(), MotorPidPutBack());
}

// ---- The command list ----

struct ListCase {
  const char* what;
  devhost::Words list;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.what; }

class CommandListTest : public NoticeTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(CommandListTest, NeverMakesAnUnexaminedCommandCount) {
  Change(kCommandList, GetParam().list);
  host.ClearLog();
  ExpectBox(Warning(kMotorPidRefused));
  ImportMotorPidMarkingTheMotorSlot();
  EXPECT_EQ(Writes(), MotorPidPutBack());
}

devhost::Words ListOf(uint16_t number, int32_t id) {
  return {8, number, testdoc::Low(id), testdoc::High(id)};
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandListTest,
                         ::testing::Values(ListCase{"ConfirmingTheMotor", ListOf(kMotor, CommandId(kMotorSlot))},
                                           ListCase{"OfFiveWords", {10, kMotor, testdoc::Low(CommandId(kMotorSlot)),
                                                                    testdoc::High(CommandId(kMotorSlot)), 0}},
                                           ListCase{"Empty", {2}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(NoticeTest, AnExaminedCommandCountsWhateverNumberTheListGivesIt) {
  ChangeCommand(kMotorSlot, kMotor);
  Change(kCommandList, ListOf(kOtherCommand, CommandId(kMotorSlot)));
  host.ClearLog();
  ImportMotorPidMarkingTheMotorSlot();
  EXPECT_TRUE(Writes().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(NoticeTest, TheListIsReadOnlyWhenChangedAndOfTheFlagClassOfAWrittenTable) {
  UncountedNotice("CMDSETIMP", kCommandList);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kCommandList), 0u);
  doc->At(kCommandList).countsChanges = true;
  doc->At(kCommandList).flags = devhost::kFlagsPresent;
  Change(kCommandList, ListOf(kMotor, CommandId(kMotorSlot)));
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kCommandList), 0u);
  doc->At(kCommandList).flags = devhost::kFlagsMarked;
  Change(kCommandList, ListOf(kMotor, CommandId(kMotorSlot)));
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kCommandList), 1u);
  EXPECT_TRUE(BoxTexts().empty());
}

// ---- The PID data ----

class ThrottlePidMarkTest : public NoticeTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ThrottlePidMarkTest, AThrottlePidDatumImportedWithTheMotorsKeepsBoth) {
  const PidDatumDraft& d = kThrottlePid[GetParam()];
  Import([&] {
    Change(kMotorPid[0].name, SmallTable(0x7777));
    if (d.map) {
      Change(d.name, SmallTable(0x7878));
    } else {
      Change(d.name, int32_t(0x7878));
    }
  });
  EXPECT_TRUE(Writes().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(EachDatum, ThrottlePidMarkTest, ::testing::Range<std::size_t>(0, 7));

class MotorPidMarkTest : public NoticeTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(MotorPidMarkTest, AnyMotorPidDatumImportedAloneIsPutBack) {
  const PidDatumDraft& d = kMotorPid[GetParam()];
  ExpectBox(Warning(kMotorPidRefused));
  Import([&] {
    if (d.map) {
      Change(d.name, SmallTable(0x7878));
    } else {
      Change(d.name, int32_t(0x7878));
    }
  });
  EXPECT_EQ(Writes(), MotorPidPutBack());
}

INSTANTIATE_TEST_SUITE_P(EachDatum, MotorPidMarkTest, ::testing::Range<std::size_t>(0, 7));

TEST_F(NoticeTest, APidNoticeReReadsItsDatumWithoutAskingItsChangeCount) {
  for (const auto* group : {&kThrottlePid, &kMotorPid})
    for (const PidDatumDraft& d : *group) {
      host.ClearLog();
      Verb(d.notice, d.name);
      EXPECT_EQ(CallCount(fw::ACT_READ_DATA, d.name), 1u) << d.name;
      EXPECT_EQ(CallCount(fw::ACT_CHANGE_COUNT), 0u) << d.name;
    }
}

TEST_F(NoticeTest, APidNoticeOfAnotherDatumDoesNothing) {
  Import([&] {
    Verb("MAPER0IMP", kMotorPid[1].name);
    Verb("VAREZ0IMP", kThrottlePid[3].name);
    Verb("VAREI0IMP", CommandName(2));
  });
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 1u);  // the command list at the end
  EXPECT_TRUE(Writes().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(NoticeTest, AFailedPidReadShowsItsBoxAndStillMarks) {
  host.Inject(Failing(fw::ACT_READ_DATA, kMotorPid[5].name, true));
  ExpectBox(Boxed(kDataError));
  ExpectBox(Warning(kMotorPidRefused));
  Import([&] { Verb("VARER0IMP", kMotorPid[5].name); });
  EXPECT_EQ(Writes(), MotorPidPutBack());
}

// ---- Companion tables ----

TEST_F(NoticeTest, TheSnapshotOfACompanionFollowsOutsideAnImportation) {
  Change(CompanionName(7), SmallTable(0x5555));
  host.ClearLog();
  ExpectBox(Warning(kBank1FuelPressure));
  Import([&] {
    ChangeCommand(7, kFuelPressure1);
    Change(CompanionName(7), SmallTable(0x6666));
  });
  EXPECT_EQ(Writes(), (std::vector<Write>{{CompanionName(5), SmallTable(0x6666)}, {CompanionName(7), SmallTable(0x5555)}}));
}

TEST_F(NoticeTest, ACompanionNoticeWithoutAChangeIsMarkedButNotRead) {
  ExpectBox(Warning(kBank1FuelPressure));
  Import([&] {
    ChangeCommand(7, kFuelPressure1);
    UncountedNotice("MABSETIMP", CompanionName(7));
  });
  // The copy is what RUN read: it goes to slot 5, and slot 7 gets its snapshot, the same.
  EXPECT_EQ(Writes(), (std::vector<Write>{{CompanionName(5), before.At(CompanionName(7)).value},
                                          {CompanionName(7), before.At(CompanionName(7)).value}}));
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, CompanionName(7)), 0u);
}

// ---- Notices that do nothing ----

TEST_F(ImpTest, NoticesBeforeRunAndAfterCloseDoNothing) {
  WriteDocument();
  auto notices = [&] {
    Verb("IMASETIMP");
    Verb("CNFSETIMP", CommandName(3));
    Verb("MABSETIMP", CompanionName(3));
    Verb("CMDSETIMP", kCommandList);
    Verb("MAPER0IMP", kMotorPid[0].name);
    Verb("VARTI0IMP", kThrottlePid[6].name);
    Verb("EMASETIMP");
    Verb("CONSETIMP");
    Verb("DECSETIMP");
    Verb("TIMSETIMP");
  };
  notices();
  Run();
  Verb("CLSSETIMP", kRunKey);
  host.ClearLog();
  notices();
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(NoticeTest, NoticesOfDataNotWatchedDoNothing) {
  Verb("CNFSETIMP", "TAB_OTHER");
  Verb("MABSETIMP", CommandName(3));
  Verb("CMDSETIMP", CommandName(3));
  Verb("CNFSETIMP", "");
  Verb("MABSETIMP", "");
  Verb("CMDSETIMP", "");
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(ImpTest, ACommandNamedTwiceIsMarkedInItsFirstSlotOnly) {
  ImpDocument d;
  d.spoil = [](devhost::Ints& w) { w[kFirstCommandWord + 9] = CommandId(1); };
  Loaded(d);
  // Every command's notice comes, but slot 9 is never marked: the importation is partial.
  ExpectBox(Warning(kFisaRemoved));
  Import([&] {
    ChangeCommand(0, kOtherCommand);
    for (std::size_t i = 1; i < kCommands; ++i) ChangeCommand(i, d.numbers[i]);
  });
  EXPECT_EQ(BoxTexts().size(), 1u);
}

}  // namespace
}  // namespace imptest
