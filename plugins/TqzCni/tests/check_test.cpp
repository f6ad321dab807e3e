// RUN, VAL, SAV and CLS through the exports: the pack table checked, split into the two command
// maps and the pack name, marked and reported; the save of a faulty document refused.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "cni_fixture.h"
#include "fw/host_api.h"

namespace cnitest {
namespace {

const char* const kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nConfig table format unknown\nAction "
    "canceled";

using devhost::Lines;

const Words kTime = Map(1, 1, 7);   // 12 words
const Words kWait = Map(2, 2, 50);  // 17 words
const Words kAbc{0x4241, 0x0043};

struct CheckCase {
  const char* what = "";
  uint32_t handle = 1;
  Words pack{};
  int32_t maxWaitMapWords = 40;
  int32_t flags = devhost::kFlagsMarked;
  // What the person and the document see.
  std::string finding{};   // the report's text; "" for none
  std::string refusal{};   // the pack save's refusal box; "" when it offers the save dialog
  bool vetoed = false;
  std::vector<int32_t> marks{};
  std::string name{};
  Words timeMap{};
  Words waitMap{};
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class PackCheckTest : public CniTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PackCheckTest, ReportsMarksAndWritesTheNameAndBothMaps) {
  const CheckCase& c = GetParam();
  Install(c.pack, c.handle, c.maxWaitMapWords).At(kPackTable).flags = c.flags;
  Run(c.handle);

  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(ReportShown(), !c.finding.empty());
  EXPECT_EQ(ReportRows(), c.finding.empty() ? std::vector<std::string>{} : Lines(c.finding));
  EXPECT_EQ(MarksSent(kPackTable), c.marks);
  EXPECT_EQ(TextOf(kPackName, c.handle), c.name);
  EXPECT_EQ(TablesWritten(kTimeMap), std::vector<Words>{c.timeMap});
  EXPECT_EQ(TablesWritten(kWaitMap), std::vector<Words>{c.waitMap});
  // The name first, then the mark, then the maps: the injection time map before the wait map.
  std::vector<std::string> order;
  for (const auto& call : host.Calls())
    if (call.code == fw::ACT_WRITE_DATA || call.code == fw::ACT_SET_DATA_ERROR) order.push_back(call.name);
  std::vector<std::string> expected{kPackName};
  if (!c.marks.empty()) expected.push_back(kPackTable);
  expected.insert(expected.end(), {kTimeMap, kWaitMap});
  EXPECT_EQ(order, expected);

  EXPECT_EQ(Save(c.handle), c.vetoed);
  host.ClearLog();
  PackSaveAnswers(c.refusal, c.handle);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
}

const std::vector<CheckCase> kCheckCases = {
    {.what = "a sound pack",
     .pack = PackTable(kTime, kWait, kAbc),
     .marks = {0},
     .name = "ABC",
     .timeMap = kTime,
     .waitMap = kWait},
    {.what = "one word with a zero low byte",
     .pack = PackTable(kTime, kWait, {0x4100}),
     .marks = {0},
     .name = "A",
     .timeMap = kTime,
     .waitMap = kWait},
    {.what = "a wait map of the largest word count",
     .pack = PackTable(kTime, kWait, kAbc),
     .maxWaitMapWords = 17,
     .marks = {0},
     .name = "ABC",
     .timeMap = kTime,
     .waitMap = kWait},
    {.what = "a wait map one word too large",
     .pack = PackTable(kTime, kWait, kAbc),
     .maxWaitMapWords = 16,
     .finding = "Wait time command structure too large",
     .refusal = kFormatUnknown,
     .vetoed = true,
     .marks = {1},
     .name = kNoPackName,
     .timeMap = DefaultMap(),
     .waitMap = DefaultMap()},
    {.what = "fewer than 9 words",
     .pack = {16, 1, 1, 0, 0, 0, 0, 0},
     .finding = kUnknownStructure,
     .refusal = kFormatUnknown,
     .vetoed = true,
     .marks = {1},
     .name = kNoPackName,
     .timeMap = DefaultMap(),
     .waitMap = DefaultMap()},
    {.what = "an injection time map longer than the table",
     .pack = {20, 3, 3, 0, 0, 0, 0, 0, 0, 10},
     .finding = kUnknownStructure,
     .refusal = kFormatUnknown,
     .vetoed = true,
     .marks = {1},
     .name = kNoPackName,
     .timeMap = DefaultMap(),
     .waitMap = DefaultMap()},
    {.what = "an injection time map whose axis falls",
     .pack = [] {
       Words time = Map(2, 1);
       std::swap(time[9], time[10]);
       return PackTable(time, kWait, kAbc);
     }(),
     .finding = "Unknown injection time command structure",
     .refusal = kFormatUnknown,
     .vetoed = true,
     .marks = {1},
     .name = kNoPackName,
     .timeMap = DefaultMap(),
     .waitMap = DefaultMap()},
    {.what = "a table that ends inside the wait map's header",
     .pack = [] {
       Words t = PackTable(kTime, kWait, {});
       t.resize(12 + 5);
       t[0] = uint16_t(2 * t.size());
       return t;
     }(),
     .finding = kUnknownStructure,
     .refusal = kFormatUnknown,
     .vetoed = true,
     .marks = {1},
     .name = kNoPackName,
     .timeMap = DefaultMap(),
     .waitMap = DefaultMap()},
    {.what = "a wait map longer than the table",
     .pack = [] {
       Words t = PackTable(kTime, kWait, {});
       t.pop_back();
       t[0] = uint16_t(2 * t.size());
       return t;
     }(),
     .finding = kUnknownStructure,
     .refusal = kFormatUnknown,
     .vetoed = true,
     .marks = {1},
     .name = kNoPackName,
     .timeMap = DefaultMap(),
     .waitMap = DefaultMap()},
    {.what = "a wait map of no rows",
     .pack = PackTable(kTime, Words{20, 1, 0, 0, 0, 0, 0, 0, 0, 10}, kAbc),
     .finding = "Unknown wait time command structure",
     .refusal = kFormatUnknown,
     .vetoed = true,
     .marks = {1},
     .name = kNoPackName,
     .timeMap = DefaultMap(),
     .waitMap = DefaultMap()},
    {.what = "no name on a handle without a machine",
     .handle = 3,
     .pack = PackTable(kTime, kWait, {}),
     .marks = {0},
     .name = kNoPackName,
     .timeMap = kTime,
     .waitMap = kWait},
    {.what = "no name on a machine's handle",
     .handle = 8,
     .pack = PackTable(kTime, kWait, {0, 0}),
     .finding = kNotSelected,
     .refusal = kFormatUnknown,
     .vetoed = true,
     .marks = {1},
     .name = kNoPackName,
     .timeMap = kTime,
     .waitMap = kWait},
    {.what = "a faulty table whose mark the host keeps",
     .pack = {16, 1, 1, 0, 0, 0, 0, 0},
     .flags = devhost::kFlagsPresent,
     .finding = kUnknownStructure,
     .refusal = kFormatUnknown,
     .vetoed = true,
     .name = kNoPackName,
     .timeMap = DefaultMap(),
     .waitMap = DefaultMap()},
    {.what = "a table not received",
     .pack = PackTable(kTime, kWait, kAbc),
     .flags = devhost::kFlagsPlain,
     .refusal = kNotReceived,
     .name = kNoPackName,
     .timeMap = DefaultMap(),
     .waitMap = DefaultMap()},
};

INSTANTIATE_TEST_SUITE_P(Cases, PackCheckTest, ::testing::ValuesIn(kCheckCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

using CheckTest = CniTest;

TEST_F(CheckTest, TheHandshakeRegistersTheModuleAndAnswersVersionOneZero) {
  const devhost::HandshakeAnswer a = plugin->Handshake("TQZCNI100");
  EXPECT_EQ(a.version, 0x00010000);
  EXPECT_EQ(a.language, 1033);
  ASSERT_EQ(host.Registrations().size(), 1u);
  EXPECT_EQ(host.Registrations()[0].first, "TQZCNI");
}

TEST_F(CheckTest, AChangedPackTableIsReadAgainAndChecked) {
  Install(PackTable(kTime, kWait, kAbc));
  Loaded();
  Doc().At(kPackTable).value = Words{16, 1, 1, 0, 0, 0, 0, 0};
  Verb("VALSETCNI", kPackTable);
  EXPECT_EQ(ReportRows(), Lines(kUnknownStructure));
  EXPECT_TRUE(Doc().At(kPackTable).errorMark);
  EXPECT_EQ(TablesWritten(kTimeMap), std::vector<Words>{DefaultMap()});
  EXPECT_TRUE(Save());

  // Put right again.
  Doc().At(kPackTable).value = PackTable(kTime, kWait, {0x4241});
  Verb("VALSETCNI", kPackTable);
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Doc().At(kPackTable).errorMark);
  EXPECT_EQ(TextOf(kPackName), "AB");
  EXPECT_FALSE(Save());
}

TEST_F(CheckTest, ATableNoLongerReceivedKeepsItsStateAndGetsTheDefaultMaps) {
  Install(PackTable(kTime, kWait, {}), kLive);
  Loaded(kLive);  // no name on a machine: in error
  Doc(kLive).At(kPackTable).flags = devhost::kFlagsPlain;
  Verb("VALSETCNI", kPackTable, kLive);
  EXPECT_TRUE(MarksSent(kPackTable).empty());
  EXPECT_EQ(TablesWritten(kTimeMap), std::vector<Words>{DefaultMap()});
  EXPECT_EQ(TablesWritten(kWaitMap), std::vector<Words>{DefaultMap()});
  EXPECT_EQ(TextOf(kPackName, kLive), kNoPackName);
  EXPECT_FALSE(ReportShown());
  // Still in error: the save stays refused.
  EXPECT_TRUE(Save(kLive));
}

TEST_F(CheckTest, OtherDataAndAnUnchangedTableAreNotChecked) {
  Install(PackTable(kTime, kWait, kAbc));
  Loaded();
  Verb("VALSETCNI", kTimeMap);
  Doc().At(kPackTable).changeCount = 0;
  Verb("VALSETCNI", kPackTable);
  EXPECT_TRUE(host.CallsOf(fw::ACT_READ_DATA).empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
}

TEST_F(CheckTest, ATableThatCannotBeReadAgainIsNotCheckedAgain) {
  Install(PackTable(kTime, kWait, kAbc));
  Loaded();
  FailCall(fw::ACT_READ_DATA, kPackTable, 1);
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Verb("VALSETCNI", kPackTable);
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_TRUE(host.CallsOf(fw::ACT_SET_DATA_ERROR).empty());
}

TEST_F(CheckTest, AClosedDocumentInErrorKeepsRefusingItsSave) {
  Install({16, 1, 1, 0, 0, 0, 0, 0});
  Run();
  Verb("CLSSETCNI", kRunKey);
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(Save());
  EXPECT_EQ(Doc().vetoes, (std::vector<int32_t>{-3}));
}

// A descriptor RUN refuses: the change made to the document before RUN.
struct RunRefusal {
  const char* what;
  std::function<void(devhost::Host&, devhost::Document&)> change;
  std::vector<std::string> boxes{};  // before the major error
};

void PrintTo(const RunRefusal& c, std::ostream* os) { *os << c.what; }

class RunRefusalTest : public CniTest, public ::testing::WithParamInterface<RunRefusal> {};

TEST_P(RunRefusalTest, ShowsTheMajorErrorEndsTheRunAndVetoesTheSave) {
  Install(PackTable(kTime, kWait, kAbc));
  GetParam().change(host, Doc());
  for (const auto& b : GetParam().boxes) ExpectBox(Boxed(b));
  ExpectBox(Boxed(kMajorError));
  Run();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), Lines(kMajorError));
  // The RST that answers the failed RUN's end of action leaves a RUN free to load again.
  Doc().At(kRunKey).value = devhost::Ints{24, 0x00020001, 40, 0x00030001, 0x00040001, 0x00040002};
  Doc().At(kPackTable).value = PackTable(kTime, kWait, kAbc);
  host.ClearFaults();
  Run();
  EXPECT_FALSE(Save());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunRefusalTest,
    ::testing::Values(
        RunRefusal{"a descriptor of five words",
                   [](devhost::Host&, devhost::Document& d) {
                     d.At(kRunKey).value = devhost::Ints{20, 0x00020001, 40, 0x00030001, 0x00040001};
                   }},
        RunRefusal{"a descriptor whose size word lies",
                   [](devhost::Host&, devhost::Document& d) {
                     d.At(kRunKey).value = devhost::Ints{28, 0x00020001, 40, 0x00030001, 0x00040001, 0x00040002};
                   },
                   {"Action canceled\nTolmira internal error"}},
        RunRefusal{"a pack table id the host does not know",
                   [](devhost::Host&, devhost::Document& d) {
                     d.At(kRunKey).value = devhost::Ints{24, 0x00090009, 40, 0x00030001, 0x00040001, 0x00040002};
                   }},
        RunRefusal{"a wait map id the host does not know",
                   [](devhost::Host&, devhost::Document& d) {
                     d.At(kRunKey).value = devhost::Ints{24, 0x00020001, 40, 0x00030001, 0x00040001, 0x00090009};
                   }},
        RunRefusal{"a pack table that cannot be read",
                   [](devhost::Host& h, devhost::Document&) {
                     h.Inject(devhost::Failing(fw::ACT_READ_DATA, kPackTable, false, 2));
                   },
                   {"Action canceled\nDll target error"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace cnitest
