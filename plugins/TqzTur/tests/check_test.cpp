// The RUN of the turbo packs plug-in: the descriptor, the check of each pack table into the
// sectioned report with its mark, the scale inputs of the pack maps, the twin maps and the
// atmospheric maps, the repair of pack tables in documents, and SAV, VAL, SEN and CMD.
#include <gtest/gtest.h>

#include "tur_fixture.h"

namespace turtest {
namespace {

using strategytest::FailedRunCase;
using strategytest::NoDraft;
using strategytest::NoFault;

constexpr const char* kPack1Heading = "TURBO PACK 1";
constexpr const char* kPack0Heading = "TURBO PACK 0";

struct PackCase {
  const char* what;
  devhost::Words table;  // pack 1's
  std::vector<std::string> rows;
  int32_t mark;
};

class PackCheckTest : public TurTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(PackCheckTest, ReportsUnderThePacksLabelAndMarksItsTable) {
  const PackCase& c = GetParam();
  TurDocument d;
  d.packTables[1] = c.table;
  Write(d);
  Run();
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_EQ(ReportShown(), !c.rows.empty());
  ASSERT_FALSE(MarksSent(kPackTables[1]).empty());
  EXPECT_EQ(MarksSent(kPackTables[1]).back(), c.mark);
  EXPECT_EQ(MarksSent(kPackTables[0]).back(), 0);
}

PackIds WithId(std::size_t pair, int32_t id) {
  PackIds ids{};
  ids[pair] = id;
  return ids;
}

devhost::Words WithWord(devhost::Words t, std::size_t word, uint16_t value) {
  t[word] = value;
  return t;
}

const PackCase kPackCases[] = {
    {"no variable at all", PackTableOf({}), {}, 0},
    {"every pair naming a scale variable", PackTableOf({kVId, kWId, kVId, kWId, kVId, kWId, kVId, kWId, kVId, kWId}),
     {}, 0},
    {"a low word of 0 whatever its high word", WithWord(PackTableOf({}), 13, 7), {}, 0},
    {"an unnamed horizontal id of the integration reset map",
     PackTableOf(WithId(3, kUnnamedId)),
     {kPack1Heading, "Horizontal scale variable of integration reset map unknown", ""},
     1},
    {"a pilot variable, whose category is no scale category",
     PackTableOf(WithId(0, kPId)),
     {kPack1Heading, "Vertical scale variable of management mode map unknown", ""},
     1},
    {"every pair failing, each listed in word order",
     PackTableOf({kUnnamedId, kUnnamedId, kUnnamedId, kUnnamedId, kUnnamedId, kUnnamedId, kUnnamedId, kUnnamedId,
                  kUnnamedId, kUnnamedId}),
     {kPack1Heading, "Vertical scale variable of management mode map unknown",
      "Horizontal scale variable of management mode map unknown",
      "Vertical scale variable of integration reset map unknown",
      "Horizontal scale variable of integration reset map unknown", "Vertical scale variable of rpm target map unknown",
      "Horizontal scale variable of rpm target map unknown", "Vertical scale variable of pressure target map unknown",
      "Horizontal scale variable of pressure target map unknown", "Vertical scale variable of RCO limit map unknown",
      "Horizontal scale variable of RCO limit map unknown", ""},
     1},
    {"a wrong signature", WithWord(PackTableOf({}), 11, 30), {kPack1Heading, kStructureUnknown, ""}, 1},
    {"a wrong pair count", WithWord(PackTableOf({}), 1, 9), {kPack1Heading, kStructureUnknown, ""}, 1},
    {"a 66-byte table", [] {
       devhost::Words t = PackTableOf({});
       t.push_back(0);
       t[0] = 66;
       return t;
     }(),
     {kPack1Heading, "MAPFOLIO MAJOR ERROR", "This Mapfolio cannot be used and cannot be saved:",
      "Turbo configuration not known by the ECU", ""},
     1},
    {"a table of the previous layout on a live handle",
     {52, 8, 9, 11, 13, 15, 17, 19, 21, 23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {kPack1Heading, "MAPFOLIO MAJOR ERROR", "This Mapfolio cannot be used and cannot be saved:",
      "Turbo configuration not known by the ECU", ""},
     1},
};
INSTANTIATE_TEST_SUITE_P(Cases, PackCheckTest, ::testing::ValuesIn(kPackCases), CaseName);

TEST_F(TurTest, TheReportIsTitledWithTheMachineAndFaultsOfBothPacksFollowInPackOrder) {
  TurDocument d;
  d.packTables[0] = PackTableOf(WithId(9, kUnnamedId));
  d.packTables[1] = PackTableOf(WithId(3, kUnnamedId));
  Write(d);
  Run();
  EXPECT_EQ(ReportRows(),
            (std::vector<std::string>{kPack0Heading, "Horizontal scale variable of RCO limit map unknown", "",
                                      kPack1Heading, "Horizontal scale variable of integration reset map unknown",
                                      ""}));
  EXPECT_EQ(ReportTemplate(), 1010);
}

TEST_F(TurTest, AFaultyPackRefusesTheSave) {
  TurDocument d;
  d.packTables[1] = PackTableOf(WithId(3, kUnnamedId));
  Load(d);
  EXPECT_TRUE(Save());
  EXPECT_EQ(host.Doc(kLive).vetoes.size(), 1u);
  EXPECT_TRUE(ReportShown());
}

TEST_F(TurTest, CloseRemembersAFaultyPackAndSaveThenShowsTheMajorError) {
  for (bool faulty : {false, true}) {
    TurDocument d;
    if (faulty) d.packTables[1] = PackTableOf(WithId(3, kUnnamedId));
    Load(d);
    Verb("CLS", kLive, kRunKey);
    EXPECT_EQ(Save(), faulty);
    // The general text of a sectioned report ends with an empty row.
    std::vector<std::string> rows;
    if (faulty) {
      rows = devhost::Lines(kMajorError);
      rows.push_back("");
    }
    EXPECT_EQ(ReportRows(), rows) << faulty;
  }
}

TEST_F(TurTest, GoodPacksAllowTheSave) {
  Load(TurDocument{});
  EXPECT_FALSE(Save());
  EXPECT_FALSE(ReportShown());
}

TEST_F(TurTest, PackZerosMapsGetTheirInputsFromItsPairsAndAFaultyPackUnlinksItsMaps) {
  TurDocument d;
  d.packTables[1] = PackTableOf(WithId(3, kUnnamedId));
  Write(d);
  Run();
  // Pack 0: {V, 0, 0, W, V, 0, 0, 0, W, V} in word order.
  struct Expected {
    int slot;
    int32_t vertical, horizontal;
  };
  const Expected pack0[] = {{3, kVId, -1}, {2, -1, kWId}, {1, kVId, -1}, {0, -1, -1}, {4, kWId, kVId}};
  std::vector<std::string> order;
  for (const auto& c : host.CallsOf(fw::ACT_SET_MAP_VINPUT))
    if (c.name.rfind("MAP_P0", 0) == 0) order.push_back(c.name);
  EXPECT_EQ(order, (std::vector<std::string>{MapName(0, 3), MapName(0, 2), MapName(0, 1), MapName(0, 0),
                                             MapName(0, 4)}));
  for (const Expected& e : pack0) {
    EXPECT_EQ(Vertical(MapName(0, e.slot)), std::vector<int32_t>{e.vertical}) << e.slot;
    EXPECT_EQ(Horizontal(MapName(0, e.slot)), std::vector<int32_t>{e.horizontal}) << e.slot;
  }
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(Vertical(MapName(1, s)), std::vector<int32_t>{-1});
    EXPECT_EQ(Horizontal(MapName(1, s)), std::vector<int32_t>{-1});
  }
}

TEST_F(TurTest, ADescriptorOfElevenWordsHasOnePack) {
  TurDocument d;
  d.descriptor = DescriptorOf(1);
  d.packTables[0] = PackTableOf(WithId(9, kUnnamedId));
  Write(d);
  Run();
  EXPECT_EQ(ReportRows(),
            (std::vector<std::string>{kPack0Heading, "Horizontal scale variable of RCO limit map unknown", ""}));
  EXPECT_EQ(MarksSent(kPackTables[0]), std::vector<int32_t>{1});
  EXPECT_TRUE(MarksSent(kPackTables[1]).empty());
  EXPECT_TRUE(Vertical(MapName(1, 0)).empty());
  EXPECT_EQ(Vertical(MapName(0, 0)), std::vector<int32_t>{-1});
}

TEST_F(TurTest, APackTableNotReceivedIsNeitherReportedNorMarkedAndItsMapsAreUnlinked) {
  TurDocument d;
  d.packFlags = devhost::kFlagsPlain;
  d.packTables[1] = PackTableOf(WithId(3, kUnnamedId));
  Write(d);
  Run();
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(ReportRows().empty());
  for (int p = 0; p < 2; ++p) {
    EXPECT_TRUE(MarksSent(kPackTables[p]).empty()) << p;
    for (int s = 0; s < 5; ++s) {
      EXPECT_EQ(Vertical(MapName(p, s)), std::vector<int32_t>{-1}) << p << s;
      EXPECT_EQ(Horizontal(MapName(p, s)), std::vector<int32_t>{-1}) << p << s;
    }
  }
  // Not yet received is no reason to refuse the save.
  EXPECT_FALSE(Save());
  EXPECT_TRUE(host.Doc(kLive).vetoes.empty());
}

const FailedRunCase<TurDocument> kFailedRuns[] = {
    {"a descriptor of 5 words", [](TurDocument& d) { d.descriptor = DescriptorOf(0); }, NoFault, {}},
    {"a descriptor of 6 words", [](TurDocument& d) { d.descriptor = {24, kTwinTableId, kAtmoListId, kSensorTableId,
                                                                    kCommandListId, MapId(0, 0)}; },
     NoFault, {}},
    {"a descriptor of 23 words (three packs)",
     [](TurDocument& d) {
       d.descriptor = DescriptorOf(2);
       for (int i = 0; i < 6; ++i) d.descriptor.push_back(MapId(0, 0));
       d.descriptor[0] = int32_t(4 * d.descriptor.size());
     },
     NoFault, {}},
    {"a descriptor whose byte size disagrees", [](TurDocument& d) { d.descriptor[0] = 64; }, NoFault,
     {"Action canceled\nTolmira internal error"}},
    {"a missing pilot category mask", NoDraft,
     [](devhost::Host& h) { h.settings.userValues.erase("VALUSER_LSTPIL"); }, {}},
    {"a map id without a name", [](TurDocument& d) { d.descriptor[7] = kUnnamedId; }, NoFault, {}},
    {"a pack table id without a name", [](TurDocument& d) { d.descriptor[16] = kUnnamedId; }, NoFault, {}},
    {"a sensor table id without a name", [](TurDocument& d) { d.descriptor[3] = kUnnamedId; }, NoFault, {}},
    {"a command list id without a name", [](TurDocument& d) { d.descriptor[4] = kUnnamedId; }, NoFault, {}},
};

class FailedRunTest : public TurTest, public ::testing::WithParamInterface<FailedRunCase<TurDocument>> {};

TEST_P(FailedRunTest, ShowsTheMajorErrorAndEndsTheRunKeysAction) {
  RunFailing(GetParam(), kMajorError);
  EXPECT_EQ(CallCount(fw::ACT_END_ACTION), 1u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_TRUE(Save());
  EXPECT_EQ(host.Doc(kLive).vetoes.size(), 1u);
  // The report made at the save holds the major error alone, as its general text.
  std::vector<std::string> rows = devhost::Lines(kMajorError);
  rows.push_back("");
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), rows);
}
INSTANTIATE_TEST_SUITE_P(Cases, FailedRunTest, ::testing::ValuesIn(kFailedRuns), CaseName);

}  // namespace
}  // namespace turtest
