// The map-scale action: which key opens it, its refusals, the two combos and their candidates,
// and what OK writes and transmits.
#include <gtest/gtest.h>

#include "cou_fixture.h"

namespace coutest {
namespace {

namespace step = plat::ui::test;

using Seen = strategytest::ScaleDialogSeen;
step::Step Look(Seen& seen) { return strategytest::LookAtScaleDialog(seen); }

const std::vector<std::string> kFullRows{kNoData, kVLabel, kWLabel, kRLabel};

TEST_F(CouTest, TheDialogOffersTheCandidatesWithTheCurrentVariablesSelected) {
  Load(CouDocument{});
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.title, std::string("Deceleration cutoff configuration ") + kMachine);
  EXPECT_EQ(seen.vertical, kFullRows);
  EXPECT_EQ(seen.horizontal, kFullRows);
  EXPECT_EQ(seen.verticalSel, 1);
  EXPECT_EQ(seen.horizontalSel, 0);
  EXPECT_TRUE(WrittenTables().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(CouTest, WithoutFullRightsTheRestrictedCategoriesAreNoCandidates) {
  Load(CouDocument{.accessLevel = 5});
  Seen seen;
  InDialog({Look(seen), step::PressCancel()});
  Begin();
  EXPECT_EQ(seen.vertical, (std::vector<std::string>{kNoData, kVLabel, kWLabel}));
}

TEST_F(CouTest, AChosenHorizontalVariableIsWrittenAndTransmitted) {
  Load(CouDocument{});
  InDialog({step::Pick(1023, kWLabel), step::PressOK()});
  Begin();
  EXPECT_EQ(WrittenTables(), std::vector<devhost::Words>{ScaleTableOf(kVId, kWId)});
  ExpectEndAfterOk(kScaleTable, true, kActionKey);
}

TEST_F(CouTest, NoDataWritesNoVariable) {
  Load(CouDocument{.scaleTable = ScaleTableOf(kVId, kWId)}, kOffline);
  InDialog({step::Pick(1022, 0), step::PressOK()});
  Begin(kOffline);
  EXPECT_EQ(WrittenTables(), std::vector<devhost::Words>{ScaleTableOf(0, kWId)});
  ExpectEndAfterOk(kScaleTable, false, kActionKey);
}

TEST_F(CouTest, TheDialogRewritesTheSignatureOfATableInError) {
  // An unknown vertical id is CHECK_ERRORS: the dialog opens and shows no variable for it.
  Load(CouDocument{.scaleTable = ScaleTableOf(kUnnamedId, kWId)}, kOffline);
  Seen seen;
  InDialog({Look(seen), step::PressOK()});
  Begin(kOffline);
  EXPECT_EQ(seen.verticalSel, 0);
  EXPECT_EQ(WrittenTables(), std::vector<devhost::Words>{ScaleTableOf(0, kWId)});
}

TEST_F(CouTest, ALockedVariableStaysWhateverIsChosen) {
  Load(CouDocument{.scaleTable = ScaleTableOf(kPId, kVId), .accessLevel = 5}, kOffline);
  Seen seen;
  InDialog({Look(seen), step::Pick(1022, 0), step::Pick(1023, 0), step::PressOK()});
  Begin(kOffline);
  EXPECT_EQ(seen.vertical, std::vector<std::string>{kPLabel});
  EXPECT_EQ(seen.verticalSel, 0);
  EXPECT_EQ(WrittenTables(), std::vector<devhost::Words>{ScaleTableOf(kPId, 0)});
}

TEST_F(CouTest, AClosedListShowsTheLastChoice) {
  Load(CouDocument{}, kOffline);
  Seen seen;
  InDialog({step::Pick(1023, kWLabel), step::Dismiss(1023), Look(seen), step::PressCancel()});
  Begin(kOffline);
  EXPECT_EQ(seen.horizontalSel, 2);
}

TEST_F(CouTest, AKeyOfAnotherMapEndsTheActionWithoutABox) {
  Load(CouDocument{});
  for (const char* key : {"XMAP_OTHER", "MAP_COEFCOU", "X"}) {
    host.ClearLog();
    Begin(kLive, key);
    EXPECT_EQ(EndKeys(), std::vector<std::string>{key});
    EXPECT_EQ(DialogsOpened(), 0u);
    Verb("RST", kLive, key);
  }
  EXPECT_TRUE(BoxTexts().empty());
}

struct RefusalCase {
  const char* what;
  CouDocument document;
  const char* message;
};

class RefusalTest : public CouTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ShowsTheBoxWithTheTablesLabelAndEndsTheAction) {
  Load(GetParam().document);
  ExpectBox(std::string(kMachine) + "\n" + kScaleTableLabel + "\n" + GetParam().message);
  Begin();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_EQ(DialogsOpened(), 0u);
}

const RefusalCase kRefusals[] = {
    {"a table not received", CouDocument{.scaleFlags = 0}, kNotReceived},
    {"a wrong signature", CouDocument{.scaleTable = {16, 2, 3, 6, 0, 0xFFFF, 0, 0xFFFF}}, kFormatUnknownBox},
    {"a table of another size", CouDocument{.scaleTable = {14, 2, 3, 5, 0, 0xFFFF, 0}}, kFormatUnknownBox},
};
INSTANTIATE_TEST_SUITE_P(Cases, RefusalTest, ::testing::ValuesIn(kRefusals), CaseName);

}  // namespace
}  // namespace coutest
