// The map-scale action: the map it edits from the action's target, its refusals, the combo of the
// horizontal variable, and what OK writes and transmits.
#include <gtest/gtest.h>

#include "dbf_fixture.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"

namespace dbftest {
namespace {

namespace step = plat::ui::test;

struct Seen {
  std::string title;
  std::vector<std::string> rows;
  int32_t selected = -1;
  bool verticalEnabled = true;
};

step::Step Look(Seen& seen) {
  return step::Inspect([&seen](plat::ui::Wnd& d) {
    seen.title = plat::text::ToUtf8(d.GetText());
    seen.rows = devhost::ControlItems(d, 1067);
    seen.selected = d.Control(1067)->State().curSel;
    seen.verticalEnabled = devhost::ControlEnabled(d, 1071);
  });
}

const std::vector<std::string> kFullRows{kNoData, kInjectedLabel, kPressureLabel, kVLabel, kWLabel, kPLabel};

TEST_F(DbfTest, TheDialogOffersTheCandidatesForTheTargetMap) {
  Load(DbfDocument{});
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.title, std::string(kMapLabels[kDifferential]) + " " + kMachine);
  EXPECT_FALSE(seen.verticalEnabled);
  EXPECT_EQ(seen.rows, kFullRows);
  EXPECT_EQ(seen.selected, 3);  // V
  EXPECT_TRUE(Written(kConfig).empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(DbfTest, NoDataAndOkWritesNoVariableAndTransmits) {
  Load(DbfDocument{});
  InDialog({step::Pick(1067, 0), step::PressOK()});
  Begin();
  EXPECT_EQ(Written(kConfig), std::vector<devhost::Words>{ConfigOf({kInjectedId, 0, kWId, kVId, 0})});
  ExpectEndAfterOk(kConfig, true, kActionKey);
}

TEST_F(DbfTest, EachMapEditsItsOwnWords) {
  for (std::size_t m = 0; m < kMaps.size(); ++m) {
    Load(DbfDocument{.target = kMaps[m]}, kOffline);
    InDialog({step::Pick(1067, kPressureLabel), step::PressOK()});
    Begin(kOffline);
    std::array<int32_t, 5> ids = kDefaultIds;
    ids[m] = kPressureId;
    EXPECT_EQ(Written(kConfig), std::vector<devhost::Words>{ConfigOf(ids)}) << m;
    Verb("RST", kOffline, kActionKey);
  }
}

TEST_F(DbfTest, WithoutFullRightsALockedVariableIsTheOnlyRow) {
  Load(DbfDocument{.config = ConfigOf({kInjectedId, kPId, 0, 0, 0}), .accessLevel = 5}, kOffline);
  Seen seen;
  InDialog({Look(seen), step::Pick(1067, 0), step::PressOK()});
  Begin(kOffline);
  EXPECT_EQ(seen.rows, std::vector<std::string>{kPLabel});
  EXPECT_TRUE(Written(kConfig).empty());
}

TEST_F(DbfTest, WithoutFullRightsTheRestrictedVariablesAreNoCandidates) {
  Load(DbfDocument{.accessLevel = 5});
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.rows, (std::vector<std::string>{kNoData, kInjectedLabel, kPressureLabel, kVLabel, kWLabel}));
}

TEST_F(DbfTest, ATargetOutsideTheFiveMapsEndsTheActionWithoutABox) {
  for (const char* target : {kConfig, "", "MAP_OTHER"}) {
    Load(DbfDocument{.target = target});
    Begin();
    EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey}) << target;
    EXPECT_EQ(DialogsOpened(), 0u);
    Verb("RST", kLive, kActionKey);
  }
  EXPECT_TRUE(BoxTexts().empty());
}

struct RefusalCase {
  const char* what;
  DbfDocument document;
  const char* message;
};

class RefusalTest : public DbfTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ShowsTheBoxWithTheMapsLabelAndEndsTheAction) {
  Load(GetParam().document);
  ExpectBox(std::string(kMachine) + "\n" + kMapLabels[kDifferential] + "\n" + GetParam().message);
  Begin();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_EQ(DialogsOpened(), 0u);
}

const RefusalCase kRefusals[] = {
    {"a table not received", DbfDocument{.configFlags = 0}, kNotReceived},
    {"a table of an unknown format", DbfDocument{.config = OldConfigOf({0, 0, 0, 0})}, kFormatUnknownBox},
};
INSTANTIATE_TEST_SUITE_P(Cases, RefusalTest, ::testing::ValuesIn(kRefusals), CaseName);

}  // namespace
}  // namespace dbftest
