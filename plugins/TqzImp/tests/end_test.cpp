// The end of an importation: the positioning motor's PID kept, copied to the throttle's or put
// back; the fuel pressure companion tables moved back to their slots; the removed FISA command.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "imp_fixture.h"

namespace imptest {
namespace {

// Imported values of the PID data: other than the document's.
devhost::Value ImportedValue(const PidDatumDraft& d) {
  if (d.map) return SmallTable(uint16_t(0x7000 + (d.id & 0xFF)));
  return int32_t(0x7000 + (d.id & 0xFF));
}

class EndTest : public ImpTest {
 protected:
  void SetUp() override {
    ImpTest::SetUp();
    doc = &Loaded(draft);
    before = *doc;
  }
  // The value the document held before the importation.
  devhost::Value Before(const std::string& name) { return before.At(name).value; }
  // The value the importation brought (the document's at the time of its last change).
  devhost::Value Imported(const std::string& name) { return imported.At(name).value; }
  // IMA, the changes, EMA, with what the document held once the changes were made.
  void Import(const std::function<void()>& changes) {
    ImpTest::Import([&] {
      changes();
      imported = *doc;
    });
  }
  // Each PID datum of `from` written under the name of the same datum of `to`, maps then variables.
  std::vector<Write> GroupWrites(const std::array<PidDatumDraft, 7>& from, const std::array<PidDatumDraft, 7>& to,
                                 bool snapshots) {
    std::vector<Write> w;
    for (std::size_t k = 0; k < from.size(); ++k)
      w.push_back({to[k].name, snapshots ? Before(from[k].name) : Imported(from[k].name)});
    return w;
  }
  void ImportMotorPid() {
    Change(kMotorPid[0].name, ImportedValue(kMotorPid[0]));
    Change(kMotorPid[4].name, ImportedValue(kMotorPid[4]));
  }

  ImpDocument draft;
  devhost::Document* doc = nullptr;
  devhost::Document before;
  devhost::Document imported;
};

// ---- The positioning motor's PID ----

struct MotorCase {
  const char* what;
  std::vector<uint16_t> imported;  // the numbers of the commands imported into slots 10 and on
  bool copiedToThrottle;
  bool putBack;
  bool warned;
};

void PrintTo(const MotorCase& c, std::ostream* os) { *os << c.what; }

class MotorPidTest : public EndTest, public ::testing::WithParamInterface<MotorCase> {};

TEST_P(MotorPidTest, TheImportedCommandsDecide) {
  const MotorCase& c = GetParam();
  if (c.warned) ExpectBox(Warning(kMotorPidRefused));
  Import([&] {
    ImportMotorPid();
    for (std::size_t k = 0; k < c.imported.size(); ++k) ChangeCommand(10 + k, c.imported[k]);
  });
  std::vector<Write> expected;
  if (c.copiedToThrottle) expected = GroupWrites(kMotorPid, kThrottlePid, false);
  if (c.putBack) {
    const std::vector<Write> back = GroupWrites(kMotorPid, kMotorPid, true);
    expected.insert(expected.end(), back.begin(), back.end());
  }
  EXPECT_EQ(Writes(), expected);
  EXPECT_EQ(BoxTexts().size(), c.warned ? 1u : 0u);
  EXPECT_EQ(CallCount(fw::ACT_TRANSMIT), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotorPidTest,
    ::testing::Values(MotorCase{"MotorAndBothThrottles", {kMotor, kThrottlePositive, kThrottleNegative}, true, false,
                                false},
                      MotorCase{"BothThrottlesWithoutMotor", {kThrottlePositive, kThrottleNegative}, true, true, false},
                      MotorCase{"NegativeThrottleFirst", {kThrottleNegative, kOtherCommand, kThrottlePositive}, true,
                                true, false},
                      MotorCase{"MotorAlone", {kMotor}, false, false, false},
                      MotorCase{"MotorAndPositiveThrottle", {kThrottlePositive, kMotor}, false, false, false},
                      MotorCase{"PositiveThrottleAlone", {kThrottlePositive}, false, true, false},
                      MotorCase{"NegativeThrottleAlone", {kThrottleNegative}, false, true, true},
                      MotorCase{"OtherCommandsOnly", {kOtherCommand, kFuelPressure1}, false, true, true},
                      MotorCase{"NoCommand", {}, false, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EndTest, AMotorCommandThatWasNotReimportedDoesNotCount) {
  // Slot 4 holds the motor command, but the importation left it alone.
  ExpectBox(Warning(kMotorPidRefused));
  Import([&] { ImportMotorPid(); });
  EXPECT_EQ(Writes(), GroupWrites(kMotorPid, kMotorPid, true));
}

TEST_F(EndTest, TheMotorPidIsPutBackFromItsSnapshotsTakenOutsideTheImportation) {
  // A change outside an importation is the new state to go back to.
  const devhost::Words edited = SmallTable(0x4444);
  Change(kMotorPid[1].name, edited);
  before.At(kMotorPid[1].name).value = edited;
  host.ClearLog();
  ExpectBox(Warning(kMotorPidRefused));
  Import([&] { Change(kMotorPid[1].name, ImportedValue(kMotorPid[1])); });
  EXPECT_EQ(Writes(), GroupWrites(kMotorPid, kMotorPid, true));
}

TEST_F(EndTest, AThrottlePidDatumImportedTooLeavesBothGroupsAsImported) {
  Import([&] {
    ImportMotorPid();
    Change(kThrottlePid[5].name, ImportedValue(kThrottlePid[5]));
  });
  EXPECT_TRUE(Writes().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EndTest, AFailedWriteShowsItsBoxAndTheRestGoesOn) {
  host.Inject(Failing(fw::ACT_WRITE_DATA, kMotorPid[1].name, true));
  ExpectBox(Boxed(kDataError));
  ExpectBox(Warning(kMotorPidRefused));
  Import([&] { ImportMotorPid(); });
  std::vector<Write> expected = GroupWrites(kMotorPid, kMotorPid, true);
  expected.erase(expected.begin() + 1);
  EXPECT_EQ(Writes(), expected);
}

TEST_F(EndTest, ASecondEndWithoutABeginDoesNothing) {
  ExpectBox(Warning(kMotorPidRefused));
  Import([&] { ImportMotorPid(); });
  host.ClearLog();
  Verb("EMASETIMP");
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(EndTest, AnEndWithoutABeginDoesNothing) {
  Verb("EMASETIMP");
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(EndTest, TheNoticesOfTheWritesTakeNewSnapshots) {
  host.settings.changeNotices = devhost::Delivery::AtOnce;
  ExpectBox(Warning(kBank1FuelPressure));
  Import([&] {
    ChangeCommand(7, kFuelPressure1);
    Change(CompanionName(7), SmallTable(0x6666));
  });
  // Slot 5's companion now holds what was imported into slot 7, and that is what goes back to it
  // when a later importation brings the bank 2 command into slot 5.
  host.ClearLog();
  ExpectBox(Warning(kBank2FuelPressure));
  Import([&] {
    ChangeCommand(5, kFuelPressure2);
    Change(CompanionName(5), SmallTable(0x7777));
  });
  EXPECT_EQ(Writes(), (std::vector<Write>{{CompanionName(6), SmallTable(0x7777)}, {CompanionName(5), SmallTable(0x6666)}}));
}

class NoThrottleEndTest : public EndTest {
 protected:
  void SetUp() override {
    draft.WithoutThrottlePid();
    EndTest::SetUp();
  }
};

TEST_F(NoThrottleEndTest, WithoutThrottleSlotsTheMotorPidStaysAsImported) {
  Import([&] { ImportMotorPid(); });
  EXPECT_TRUE(Writes().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

// ---- The fuel pressure companion tables ----

struct FuelCase {
  const char* what;
  uint16_t number;
  std::size_t slot;  // where the command is imported
  bool companionImported;
  std::size_t ownSlot;  // the slot the monitoring table names for it
  const char* warning;  // null: nothing happens
};

void PrintTo(const FuelCase& c, std::ostream* os) { *os << c.what; }

class FuelPressureTest : public EndTest, public ::testing::WithParamInterface<FuelCase> {};

TEST_P(FuelPressureTest, AnImportedCompanionGoesToItsOwnSlot) {
  const FuelCase& c = GetParam();
  if (c.warning) ExpectBox(Warning(c.warning));
  Import([&] {
    ChangeCommand(c.slot, c.number);
    if (c.companionImported) Change(CompanionName(c.slot), SmallTable(0x6666));
  });
  if (c.warning) {
    EXPECT_EQ(Writes(), (std::vector<Write>{{CompanionName(c.ownSlot), SmallTable(0x6666)},
                                            {CompanionName(c.slot), Before(CompanionName(c.slot))}}));
  } else {
    EXPECT_TRUE(Writes().empty());
  }
  EXPECT_EQ(BoxTexts().size(), c.warning ? 1u : 0u);
  EXPECT_EQ(CallCount(fw::ACT_TRANSMIT), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FuelPressureTest,
                         ::testing::Values(FuelCase{"Bank1InAnotherSlot", kFuelPressure1, 7, true, 5, kBank1FuelPressure},
                                           FuelCase{"Bank1InItsOwnSlot", kFuelPressure1, 5, true, 5, nullptr},
                                           FuelCase{"Bank1WithoutItsCompanion", kFuelPressure1, 7, false, 5, nullptr},
                                           FuelCase{"Bank2InAnotherSlot", kFuelPressure2, 8, true, 6, kBank2FuelPressure},
                                           FuelCase{"Bank2InItsOwnSlot", kFuelPressure2, 6, true, 6, nullptr}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(EndTest, OnlyTheFirstCountingFuelPressureCommandIsLookedAt) {
  Import([&] {
    ChangeCommand(5, kFuelPressure1);
    ChangeCommand(7, kFuelPressure1);
    Change(CompanionName(7), SmallTable(0x6666));
  });
  EXPECT_TRUE(Writes().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EndTest, BothBanksAndTheMotorPidAreGuardedInOneEnd) {
  ExpectBox(Warning(kMotorPidRefused));
  ExpectBox(Warning(kBank1FuelPressure));
  ExpectBox(Warning(kBank2FuelPressure));
  Import([&] {
    ImportMotorPid();
    ChangeCommand(7, kFuelPressure1);
    Change(CompanionName(7), SmallTable(0x6666));
    ChangeCommand(8, kFuelPressure2);
    Change(CompanionName(8), SmallTable(0x7777));
  });
  std::vector<Write> expected = GroupWrites(kMotorPid, kMotorPid, true);
  expected.push_back({CompanionName(5), SmallTable(0x6666)});
  expected.push_back({CompanionName(7), Before(CompanionName(7))});
  expected.push_back({CompanionName(6), SmallTable(0x7777)});
  expected.push_back({CompanionName(8), Before(CompanionName(8))});
  EXPECT_EQ(Writes(), expected);
}

// ---- The FISA fuel pump command ----

TEST_F(EndTest, AFullImportationMayReplaceTheFisaCommand) {
  Import([&] {
    ChangeCommand(0, kOtherCommand);
    for (std::size_t i = 1; i < kCommands; ++i) ChangeCommand(i, draft.numbers[i]);
  });
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(Writes().empty());
}

TEST_F(EndTest, APartialImportationThatRemovesTheFisaCommandIsReported) {
  ExpectBox(Warning(kFisaRemoved));
  Import([&] {
    ChangeCommand(0, kOtherCommand);
    for (std::size_t i = 1; i + 1 < kCommands; ++i) ChangeCommand(i, draft.numbers[i]);
  });
  EXPECT_EQ(BoxTexts().size(), 1u);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(EndTest, AFisaSlotThatHeldAnotherCommandBeforeIsNotReported) {
  ChangeCommand(0, kOtherCommand);
  Import([&] { ChangeCommand(0, kThrottlePositive); });
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EndTest, AFisaCommandCutShortCountsAsRemoved) {
  ExpectBox(Warning(kFisaRemoved));
  Import([&] { Change(CommandName(0), devhost::Words{12, 4, 7, 9, 11, 13}); });
  EXPECT_EQ(BoxTexts().size(), 1u);
}

// ---- What the person sees ----

TEST_F(EndTest, EachWarningIsTheMachineNameAnEmptyLineAndItsWholeTextWithTheExclamationAndOK) {
  struct Case {
    const char* what;
    std::function<void(uint32_t)> changes;
    const char* text;
  };
  const Case cases[] = {
      {"motor PID alone",
       [&](uint32_t h) {
         Change(kMotorPid[0].name, ImportedValue(kMotorPid[0]), h);
         Change(kMotorPid[4].name, ImportedValue(kMotorPid[4]), h);
       },
       kMotorPidRefused},
      {"bank 1 in another slot",
       [&](uint32_t h) {
         ChangeCommand(7, kFuelPressure1, h);
         Change(CompanionName(7), SmallTable(0x6666), h);
       },
       kBank1FuelPressure},
      {"bank 2 in another slot",
       [&](uint32_t h) {
         ChangeCommand(8, kFuelPressure2, h);
         Change(CompanionName(8), SmallTable(0x7777), h);
       },
       kBank2FuelPressure},
      {"FISA removed", [&](uint32_t h) { ChangeCommand(0, kOtherCommand, h); }, kFisaRemoved},
  };
  uint32_t h = kLive + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loaded(draft, h);
    ExpectBox(Warning(c.text));
    ImpTest::Import([&] { c.changes(h); }, h);
    EXPECT_EQ(ShownBoxes(), (std::vector<devhost::ShownBox>{
                                {Warning(c.text), plat::ui::Icon::Warning, plat::ui::Buttons::Ok}}));
    ++h;
  }
}

}  // namespace
}  // namespace imptest
