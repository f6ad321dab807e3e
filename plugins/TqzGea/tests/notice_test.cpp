// The notices that follow the document: a changed gearbox table or inputs configuration is read
// again and checked, at once or, under an open map scale dialog, at the end of its action; and the
// gear potentiometer's values during a gearbox setting.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "gea_fixture.h"

namespace geatest {
namespace {

using Rows = std::vector<std::string>;
namespace step = plat::ui::test;

class NoticeTest : public GeaTest {};

struct IgnoredNotice {
  const char* what;
  const char* verb;
  const char* datum;
  int32_t changeCount;
};

void PrintTo(const IgnoredNotice& c, std::ostream* os) { *os << c.what; }

class IgnoredNoticeTest : public NoticeTest, public ::testing::WithParamInterface<IgnoredNotice> {};

TEST_P(IgnoredNoticeTest, ReadsNothingAndChecksNothing) {
  const IgnoredNotice& c = GetParam();
  devhost::Document& doc = Load(GeaDocument());
  doc.At(kGearbox).value = GearboxWords({});
  doc.At(kGearbox).changeCount = c.changeCount;
  doc.At(kInputs).changeCount = c.changeCount;
  Call(c.verb, c.datum);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
}

INSTANTIATE_TEST_SUITE_P(Notices, IgnoredNoticeTest,
                         ::testing::Values(IgnoredNotice{"TableUnchanged", "VALSETGEA", kGearbox, 0},
                                           IgnoredNotice{"OtherDatum", "VALSETGEA", kRpm, 1},
                                           IgnoredNotice{"InputsNamedToVal", "VALSETGEA", kInputs, 1},
                                           IgnoredNotice{"GearboxNamedToSen", "SENSETGEA", kGearbox, 1},
                                           IgnoredNotice{"InputsUnchanged", "SENSETGEA", kInputs, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(NoticeTest, AChangedTableIsReadAgainAndItsReportReplaced) {
  GeaDocument draft;
  draft.gearbox = GearboxWords({});
  Load(draft);
  ASSERT_EQ(ReportRows(), Rows{kNoGear});
  ChangeGearbox(GearboxWords(kTwoGears));
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kGearbox), 1u);
  EXPECT_FALSE(ReportShown());
  EXPECT_EQ(MarksSent(kGearbox), std::vector<int32_t>{0});
  EXPECT_FALSE(Save());
}

// The switch input removed from the inputs configuration: its type is not judged any more.
TEST_F(NoticeTest, AChangedInputsConfigurationIsCheckedAgain) {
  GeaDocument draft;
  draft.gearbox[16] = 2;  // analog, on a logic input
  devhost::Document& doc = Load(draft);
  ASSERT_EQ(ReportRows(), Rows{kInvalidSwitch});
  draft.inputs.pop_back();
  doc.At(kInputs).value = draft.InputsWords();
  Call("SENSETGEA", kInputs);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kInputs), 1u);
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save());
}

// An unreadable table keeps the last check: nothing is judged on what was not read.
TEST_F(NoticeTest, ATableThatCannotBeReadAgainKeepsTheLastCheck) {
  Load(GeaDocument());
  host.Inject(devhost::Failing(fw::ACT_READ_DATA, kGearbox, true));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  ChangeGearbox(GearboxWords({}));
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
  EXPECT_FALSE(Save());
}

// Under the open map scale dialog the change is only noted; RST of the action checks it once.
TEST_F(NoticeTest, AChangeDuringTheMapScaleDialogIsCheckedAtItsEnd) {
  devhost::Document& doc = Load(GeaDocument(), kOffline);
  std::size_t checksWhileOpen = 99;
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog),
                                    {step::Host([&] {
                                       host.ClearLog();
                                       ChangeGearbox(GearboxWords({}), kOffline);
                                       checksWhileOpen = CallCount(fw::ACT_SET_DATA_ERROR);
                                     }),
                                     step::PressCancel()});
  Call("DEBECHGEA", MapKey(3), kOffline);
  EXPECT_EQ(checksWhileOpen, 0u);
  // The end of action was answered by RST after the export returned: the check ran then.
  EXPECT_EQ(EndKeys(), std::vector<std::string>{MapKey(3)});
  EXPECT_EQ(ReportRows(), Rows{kNoGear});
  EXPECT_TRUE(doc.At(kGearbox).errorMark);
  EXPECT_TRUE(Save(kOffline));
}

// A changed inputs configuration under the open dialog is read, but not checked, not even at the
// end of the action: the next check judges it.
TEST_F(NoticeTest, AnInputsChangeDuringTheDialogIsNotCheckedLater) {
  GeaDocument draft;
  draft.inputs[2].type = kAnalogInput;
  draft.gearbox[16] = 2;  // analog, on an analog input
  draft.gearbox[17] = 1000;
  draft.gearbox[18] = 4000;
  devhost::Document& doc = Load(draft, kOffline);
  draft.inputs[2].type = kLogicInput;
  std::size_t readsWhileOpen = 0;
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog),
                                    {step::Host([&] {
                                       doc.At(kInputs).value = draft.InputsWords();
                                       host.ClearLog();
                                       Call("SENSETGEA", kInputs, kOffline);
                                       readsWhileOpen = CallCount(fw::ACT_READ_DATA, kInputs);
                                     }),
                                     step::PressCancel()});
  Call("DEBECHGEA", MapKey(3), kOffline);
  EXPECT_EQ(readsWhileOpen, 1u);
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save(kOffline));
  // The next change of the table is checked with the inputs read then.
  ChangeGearbox(draft.gearbox, kOffline);
  EXPECT_EQ(ReportRows(), Rows{kInvalidSwitch});
}

struct PotCase {
  const char* what;
  bool duringSetting;
  const char* datum;
  std::size_t reads;
};

void PrintTo(const PotCase& c, std::ostream* os) { *os << c.what; }

class PotentiometerTest : public NoticeTest, public ::testing::WithParamInterface<PotCase> {};

// The potentiometer is read only while a gearbox setting runs (here while its refusal is shown),
// and only for its own name.
TEST_P(PotentiometerTest, IsReadDuringTheGearboxSettingOnly) {
  const PotCase& c = GetParam();
  GeaDocument draft;
  draft.gearboxFlags = devhost::kFlagsPlain;  // the setting is refused with a box
  devhost::Document& doc = Load(draft);
  doc.At(kPotentiometer).value = int32_t(2345);
  std::size_t reads = 99;
  auto notice = [&] {
    host.ClearLog();
    Call("NIVSETGEA", c.datum);
    reads = CallCount(fw::ACT_READ_DATA);
  };
  if (c.duringSetting) {
    ExpectBox(Boxed(kNotReceived), plat::ui::IDOK, notice);
    Call("DEBSETGEA", kSetKey);
  } else {
    notice();
  }
  EXPECT_EQ(reads, c.reads);
}

INSTANTIATE_TEST_SUITE_P(Cases, PotentiometerTest,
                         ::testing::Values(PotCase{"DuringTheSetting", true, kPotentiometer, 1},
                                           PotCase{"OtherDatum", true, kRpm, 0},
                                           PotCase{"NoAction", false, kPotentiometer, 0}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace geatest
