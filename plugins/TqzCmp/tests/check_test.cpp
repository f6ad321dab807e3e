// The check of each command: its findings in its own report section, its state and mark, its
// state text, and the scale inputs its pilot map is given.
#include <gtest/gtest.h>

#include "cmp_fixture.h"
#include "fw/host_api.h"

namespace cmptest {
namespace {

using CheckTest = CmpTest;
constexpr int32_t V = fw::ACT_SET_MAP_VINPUT;
constexpr int32_t H = fw::ACT_SET_MAP_HINPUT;

// The rows of command k's section.
Rows Section(int k, const Rows& lines) {
  std::string heading = Label(k);
  for (char& c : heading) c = char(std::toupper(static_cast<unsigned char>(c)));
  Rows rows{heading};
  rows.insert(rows.end(), lines.begin(), lines.end());
  rows.push_back("");
  return rows;
}

struct CommandCase {
  const char* what;
  void (*change)(devhost::Words&);
  Rows findings;  // command 0's section lines; none: no report
  bool vetoed;
  std::vector<int32_t> marks;
  const char* stateText;
  int32_t vertical;  // what the pilot map's inputs are set to
  int32_t horizontal;
};
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.what; }

class CommandCheckTest : public CheckTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandCheckTest, ReportsMarksWritesAndLinks) {
  CmpDocument d;
  d.commands[0].horizontal = kPedal.id;
  devhost::Words words = d.commands[0].TableWords();
  GetParam().change(words);
  Write(d).At(Config(0)).value = words;
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  if (GetParam().findings.empty()) {
    EXPECT_FALSE(ReportShown());
  } else {
    Save();
    EXPECT_EQ(ReportRows(), Section(0, GetParam().findings));
  }
  EXPECT_EQ(MarksSent(Config(0)), GetParam().marks);
  EXPECT_EQ(TextsWritten(State(0)), std::vector<std::string>{GetParam().stateText});
  const std::vector<InputSet> inputs{{V, Map(0), GetParam().vertical}, {H, Map(0), GetParam().horizontal}};
  EXPECT_EQ(MapInputsSent(Map(0)), inputs);
  EXPECT_EQ(CallCount(fw::ACT_REFRESH_DATA, Map(0)), GetParam().stateText == std::string(kErrorState) ? 0u : 1u)
      << "only a right command's map is refreshed";
  // The other commands are right whatever this one is.
  EXPECT_EQ(MarksSent(Config(2)), std::vector<int32_t>{0});
  EXPECT_EQ(Save(), GetParam().vetoed);
}

void Keep(devhost::Words&) {}

INSTANTIATE_TEST_SUITE_P(
    Tables, CommandCheckTest,
    ::testing::Values(
        CommandCase{"Right", Keep, {}, false, {0}, kActivated, kEngineSpeed.id, kPedal.id},
        CommandCase{"SevenWords", [](devhost::Words& w) { w.pop_back(); w[0] = 14; },
                    {kHeading1, kHeading2, kNotKnown}, true, {1}, kErrorState, -1, -1},
        CommandCase{"NineWords", [](devhost::Words& w) { w.push_back(0); w[0] = 18; },
                    {kHeading1, kHeading2, kNotKnown}, true, {1}, kErrorState, -1, -1},
        CommandCase{"WrongSignature", [](devhost::Words& w) { w[2] = 4; }, {kUnknownStructure}, true, {1},
                    kErrorState, -1, -1},
        CommandCase{"WrongSignatureAndUnknownInput", [](devhost::Words& w) { w[1] = 0; w[4] = Low(kUnknownId); },
                    {kUnknownStructure, kVerticalUnknown}, true, {1}, kErrorState, -1, -1},
        CommandCase{"UnknownVertical", [](devhost::Words& w) { w[4] = Low(kUnknownId); }, {kVerticalUnknown}, true,
                    {1}, kErrorState, -1, -1},
        CommandCase{"UnknownHorizontal", [](devhost::Words& w) { w[6] = Low(kUnknownId); }, {kHorizontalUnknown},
                    true, {1}, kErrorState, -1, -1},
        CommandCase{"Inactive", [](devhost::Words& w) { w[4] = 0; w[5] = 0xFFFF; w[6] = 0; w[7] = 0xFFFF; }, {},
                    false, {0}, kNotActivated, -1, -1},
        CommandCase{"HorizontalOnly", [](devhost::Words& w) { w[4] = 0; }, {}, false, {0}, kActivated, -1,
                    kPedal.id}));

TEST_F(CheckTest, AConfigurationTheFlagsDoNotLetCheckKeepsItsState) {
  CmpDocument d;
  d.commands[0].flags = devhost::kFlagsPlain;
  devhost::Document& doc = Write(d);
  doc.At(Config(0)).value = devhost::Words{14, 2, 3, 5, 0, 0, 0};
  Run();
  EXPECT_TRUE(MarksSent(Config(0)).empty());
  EXPECT_EQ(TextsWritten(State(0)), std::vector<std::string>{kErrorState});
  EXPECT_EQ(MapInputsSent(Map(0)), (std::vector<InputSet>{{V, Map(0), -1}, {H, Map(0), -1}}));
  EXPECT_FALSE(Save());
}

TEST_F(CheckTest, APresentConfigurationIsCheckedButNotMarked) {
  CmpDocument d;
  d.commands[0].flags = devhost::kFlagsPresent;
  devhost::Document& doc = Write(d);
  doc.At(Config(0)).value = devhost::Words{14, 2, 3, 5, 0, 0, 0};
  Run();
  EXPECT_EQ(MarksSent(Config(0)), std::vector<int32_t>{});
  EXPECT_TRUE(Save());
}

TEST_F(CheckTest, AValOfOneCommandRechecksThatCommandAlone) {
  Load(CmpDocument());
  devhost::Words words = CommandDraft{}.TableWords();
  words[4] = Low(kUnknownId);
  ChangeTable(2, words);
  EXPECT_EQ(MarksSent(Config(2)), std::vector<int32_t>{1});
  EXPECT_TRUE(MarksSent(Config(0)).empty());
  EXPECT_TRUE(TextsWritten(State(0)).empty());
  EXPECT_EQ(TextsWritten(State(2)), std::vector<std::string>{kErrorState});
  EXPECT_TRUE(Save());
  // Repaired, the save goes through again.
  ChangeTable(2, CommandDraft{}.TableWords());
  EXPECT_FALSE(Save());
}

TEST_F(CheckTest, AnUnchangedValReadsNothing) {
  Load(CmpDocument());
  host.Doc(kLive).At(Config(0)).changeCount = 0;
  Call("VALSETCMP", Config(0));
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
}

TEST_F(CheckTest, AnEmptyLabelLeavesTheHeadingEmptyWithTheInternalErrorBox) {
  CmpDocument d;
  devhost::Document& doc = Write(d);
  doc.At(Config(0)).label = "";
  doc.At(Config(0)).value = devhost::Words{16, 2, 3, 6, 0, 0, 0, 0};
  ExpectBox(Boxed("Action canceled\nTolmira internal error"));
  Run();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed("Action canceled\nTolmira internal error")});
  Save();
  EXPECT_EQ(ReportRows(), (Rows{"", kUnknownStructure, ""}));
}

}  // namespace
}  // namespace cmptest
