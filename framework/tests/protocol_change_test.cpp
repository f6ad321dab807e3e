// VAL: a datum of the module changed in the document.
#include <gtest/gtest.h>

#include "fw/check_state.h"
#include "protocol_fixture.h"

namespace protocol {
namespace {

using devhost::Fault;

class ChangeTest : public ProtocolTest {
 protected:
  // The host changes the table's value (the change count rises) and tells the plug-in.
  void ChangeValue(uint32_t h, uint16_t value) {
    auto& t = host.Doc(int32_t(h)).At(kTable);
    std::get<devhost::Words>(t.value)[3] = value;
    ++t.changeCount;
    Verb("VAL", h, kTable);
  }
};

TEST_F(ChangeTest, OutsideAnEditTheTableIsReadAgainAndCheckedAtOnce) {
  Setting(9, {.value = 3, .limit = 10});
  Loaded(9);
  ChangeValue(9, 12);
  EXPECT_EQ(Checks(9), 2);
  EXPECT_EQ(CheckState(9), fw::CHECK_ERRORS);
  EXPECT_TRUE(host.Doc(9).At(kTable).errorMark);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));
  EXPECT_TRUE(ReportShown());
  // Put right, the finding goes and so does the report.
  ChangeValue(9, 10);
  EXPECT_FALSE(host.Doc(9).At(kTable).errorMark);
  EXPECT_FALSE(ReportShown());
}

TEST_F(ChangeTest, ACountOfZeroChangesNothing) {
  Setting(9);
  Loaded(9);
  host.Doc(9).At(kTable).changeCount = 0;
  Verb("VAL", 9, kTable);
  EXPECT_EQ(host.CodeSequence(), (std::vector<int32_t>{fw::ACT_CHANGE_COUNT}));
  EXPECT_EQ(Checks(9), 1);
}

TEST_F(ChangeTest, AnUnreadableCountShowsTheHostErrorAndChangesNothing) {
  Setting(9);
  Loaded(9);
  Fault f;
  f.code = fw::ACT_CHANGE_COUNT;
  f.result = 2;
  host.Inject(f);
  ExpectBox(Boxed("Action canceled\nDll target error"));
  Verb("VAL", 9, kTable);
  EXPECT_EQ(Checks(9), 1);
  EXPECT_TRUE(host.CallsOf(fw::ACT_READ_DATA).empty());
}

TEST_F(ChangeTest, ATableThatCannotBeReadAgainIsNotChecked) {
  Setting(9, {.value = 3, .limit = 10});
  Loaded(9);
  Fault f;
  f.code = fw::ACT_READ_DATA;
  f.name = kTable;
  f.result = 1;
  host.Inject(f);
  ExpectBox(Boxed("Action canceled\nDll data error"));
  ChangeValue(9, 12);
  // The session keeps the table it had, and its verdict with it.
  EXPECT_EQ(Checks(9), 1);
  EXPECT_EQ(CheckState(9), fw::CHECK_OK);
  EXPECT_FALSE(host.Doc(9).At(kTable).errorMark);
}

TEST_F(ChangeTest, OtherDataAndSettingsNotLoadedAreIgnored) {
  Setting(9);
  Loaded(9);
  Verb("VAL", 9, kRpm);
  Verb("VAL", 9, "");
  Verb("CLS", 9, kRunKey);
  Verb("VAL", 9, kTable);
  Verb("VAL", 1024, kTable);
  Verb("VAL", 3, kTable);  // no session
  EXPECT_TRUE(host.CallsOf(fw::ACT_CHANGE_COUNT).empty());
}

TEST_F(ChangeTest, DuringAnEditTwoChangesRunOneCheckAtTheEndOfTheAction) {
  Setting(9, {.value = 3, .limit = 10});
  Loaded(9);
  ExpectEdit(plat::ui::IDNO, [&] {
    ChangeValue(9, 11);
    ChangeValue(9, 4);
    EXPECT_EQ(Checks(9), 1);
    EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED | fw::SES_ACTION | fw::SES_RECHECK_PENDING));
    EXPECT_EQ(TableSize(9), 5);
  });
  Verb("DEB", 9, kAction);
  // Cancel ended the action; the RST that answered it ran the one deferred check on the table
  // as it stands now.
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Checks(9), 2);
  EXPECT_EQ(CheckState(9), fw::CHECK_OK);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));
  EXPECT_EQ(EditOpen(9), 0);
  EXPECT_EQ(host.CallsOf(fw::ACT_READ_DATA).size(), 2u);  // each notice read the table again
}

TEST_F(ChangeTest, TheNoticeOfTheDialogsWriteDefersTheCheckToTheEndOfTheAction) {
  Setting(3, {.value = 3, .limit = 10});
  host.settings.changeNotices = devhost::Delivery::Queued;
  Loaded(3);
  ExpectEdit(plat::ui::IDYES);
  Verb("DEB", 3, kAction);
  // After DEB returned, the notice of its write came first (the edit still open), then the RST
  // that answered its end: one check, at the RST, of the table as written.
  std::vector<std::string> verbs;
  for (const auto& e : host.Exports()) verbs.push_back(e.name);
  EXPECT_EQ(verbs, (std::vector<std::string>{"DEBSETFIX", "VALSETFIX", "RSTSETFIX"}));
  EXPECT_EQ(Checks(3), 2);
  EXPECT_EQ(TableSize(3), 5);
  EXPECT_EQ(host.CallsOf(fw::ACT_CHANGE_COUNT).size(), 1u);
  EXPECT_EQ(Flags(3), int32_t(fw::SES_LOADED));
}

TEST_F(ChangeTest, TheModulesOwnWriteIsNotTakenForAChange) {
  Setting(9, {.value = 3, .limit = 10});
  host.Doc(9).Add({.name = "FIX_CHECKED", .id = 0x10030, .value = 0});
  host.settings.changeNotices = devhost::Delivery::AtOnce;
  Run(9);
  // The check wrote its result, and the notice of that write came back at once: skipped, so the
  // check did not run again (nor loop).
  EXPECT_EQ(std::get<int32_t>(host.Doc(9).At("FIX_CHECKED").value), fw::CHECK_OK);
  EXPECT_EQ(host.CallsOf(fw::ACT_WRITE_DATA).size(), 1u);
  EXPECT_TRUE(host.CallsOf(fw::ACT_CHANGE_COUNT).empty());
  EXPECT_EQ(Checks(9), 1);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));

  // A change the host makes to the same datum is one.
  host.settings.changeNotices = devhost::Delivery::Never;
  ++host.Doc(9).At("FIX_CHECKED").changeCount;
  Verb("VAL", 9, "FIX_CHECKED");
  EXPECT_EQ(Checks(9), 2);
}

// Which changes an open edit holds back: every one by default, only the edited table's in the
// fixture variant that names the data its edit holds back.
struct HoldBackCase {
  const char* what;
  const char* plugin;
  const char* datum;       // changed while the edit is open
  int32_t checksWhileOpen;  // after RUN's check
};

void PrintTo(const HoldBackCase& c, std::ostream* os) { *os << c.what; }

class HoldBackTest : public ChangeTest, public ::testing::WithParamInterface<HoldBackCase> {};

TEST_P(HoldBackTest, EachChangeIsCheckedOnceAtOnceOrAtTheEndOfTheAction) {
  const HoldBackCase& c = GetParam();
  plugin = &LoadPlugin(c.plugin);
  plugin->Handshake("TQZFIX100");
  Setting(9, {.value = 3, .limit = 10});
  host.Doc(9).Add({.name = "FIX_CHECKED", .id = 0x10030, .value = 0});
  // The notices of the check's own writes come back at once and are skipped.
  host.settings.changeNotices = devhost::Delivery::AtOnce;
  Loaded(9);
  int32_t checksWhileOpen = -1;
  int32_t flagsWhileOpen = -1;
  ExpectEdit(plat::ui::IDNO, [&] {
    ++host.Doc(9).At(c.datum).changeCount;
    Verb("VAL", 9, c.datum);
    checksWhileOpen = Checks(9);
    flagsWhileOpen = Flags(9);
  });
  Verb("DEB", 9, kAction);
  const bool held = c.checksWhileOpen == 1;
  EXPECT_EQ(checksWhileOpen, c.checksWhileOpen);
  EXPECT_EQ(flagsWhileOpen,
            int32_t(fw::SES_LOADED | fw::SES_ACTION | (held ? fw::SES_RECHECK_PENDING : 0u)));
  // Cancel ended the action; its RST ran the check that waited, and only that one.
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kAction}));
  EXPECT_EQ(Checks(9), 2);
  EXPECT_EQ(Flags(9), int32_t(fw::SES_LOADED));
}

INSTANTIATE_TEST_SUITE_P(
    Data, HoldBackTest,
    ::testing::Values(HoldBackCase{"TableByDefault", "TqzFix", kTable, 1},
                      HoldBackCase{"AnotherDatumByDefault", "TqzFix", "FIX_CHECKED", 1},
                      HoldBackCase{"TableNamedByTheModule", "TqzFixTakeOver", kTable, 1},
                      HoldBackCase{"AnotherDatumNotNamed", "TqzFixTakeOver", "FIX_CHECKED", 2}),
    [](const ::testing::TestParamInfo<HoldBackCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace protocol
