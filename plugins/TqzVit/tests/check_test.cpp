// The check of each entry: its findings in its own report section, its state and mark, the
// parameter variables it writes, and what it enables and gives the two limit maps.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "vit_fixture.h"

namespace vittest {
namespace {

using CheckTest = VitTest;
using Enable = std::pair<std::string, int32_t>;

// The rows of entry e's section.
Rows Section(int e, const Rows& lines) {
  Rows rows{"SPEED MEASUREMENT " + std::to_string(e)};
  rows.insert(rows.end(), lines.begin(), lines.end());
  rows.push_back("");
  return rows;
}

struct EntryCase {
  const char* what;
  void (*change)(EntryDraft&, devhost::Words&);
  Rows findings;        // entry 0's section lines; none: no section
  bool vetoed;
  std::vector<int32_t> marks;  // sent on the entry table
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }

class EntryCheckTest : public CheckTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryCheckTest, ReportsMarksAndVetoes) {
  VitDocument d;
  devhost::Words words = d.entries[0].TableWords();
  GetParam().change(d.entries[0], words);
  Write(d).At(Table(0)).value = words;
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  if (GetParam().findings.empty()) {
    EXPECT_FALSE(ReportShown());
  } else {
    EXPECT_EQ(ReportRows(), Section(0, GetParam().findings));
  }
  EXPECT_EQ(MarksSent(Table(0)), GetParam().marks);
  // The other entry is right whatever this one is.
  EXPECT_EQ(MarksSent(Table(1)), std::vector<int32_t>{0});
  EXPECT_EQ(Save(), GetParam().vetoed);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, EntryCheckTest,
    ::testing::Values(
        EntryCase{"Right", [](EntryDraft&, devhost::Words&) {}, {}, false, {0}},
        EntryCase{"Word0Is39", [](EntryDraft&, devhost::Words& w) { w[0] = 39; }, {}, false, {0}},
        EntryCase{"FortyBytes", [](EntryDraft&, devhost::Words& w) { w.push_back(0); w[0] = 40; },
                  {kHeading1, kHeading2, kNotKnown}, true, {1}},
        EntryCase{"ThirtySixBytes", [](EntryDraft&, devhost::Words& w) { w.pop_back(); w[0] = 36; },
                  {kHeading1, kHeading2, kNotKnown}, true, {1}},
        EntryCase{"WrongSignature", [](EntryDraft&, devhost::Words& w) { w[3] = 8; }, {kUnknownStructure}, true, {1}},
        EntryCase{"FourUnknownInputs",
                  [](EntryDraft&, devhost::Words& w) {
                    for (std::size_t k : {6u, 8u, 10u, 12u}) w[k] = Low(kUnknownId), w[k + 1] = High(kUnknownId);
                  },
                  {kMinVertical, kMinHorizontal, kMaxVertical, kMaxHorizontal}, true, {1}},
        EntryCase{"InputOfAnUnlistedCategory",
                  [](EntryDraft&, devhost::Words& w) { w[10] = Low(kOilTemp.id), w[11] = High(kOilTemp.id); },
                  {kMaxVertical}, true, {1}},
        EntryCase{"LowWordZeroWithAnyHighWordIsNoInput",
                  [](EntryDraft&, devhost::Words& w) {
                    w[6] = 0, w[7] = 0x1234;
                    w[8] = 0, w[9] = 0;
                    w[10] = 0, w[11] = 0xFFFF;
                  },
                  {}, false, {0}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CheckTest, TheParametersAreWrittenFromTheirWordsInTheirOrder) {
  VitDocument d;
  d.entries[0].dcm = 101, d.entries[0].acm = 102, d.entries[0].tvd = 103, d.entries[0].tmd = 104;
  d.entries[0].tvf = 0xFFFF;  // zero-extended
  Write(d);
  Run();
  const Names order = IntWrites();
  ASSERT_GE(order.size(), 5u);
  EXPECT_EQ(Names(order.begin(), order.begin() + 5), (Names{Dcm(0), Acm(0), Tvd(0), Tmd(0), Tvf(0)}));
  EXPECT_EQ(IntsWritten(Dcm(0)), std::vector<int32_t>{101});
  EXPECT_EQ(IntsWritten(Acm(0)), std::vector<int32_t>{102});
  EXPECT_EQ(IntsWritten(Tvd(0)), std::vector<int32_t>{103});
  EXPECT_EQ(IntsWritten(Tmd(0)), std::vector<int32_t>{104});
  EXPECT_EQ(IntsWritten(Tvf(0)), std::vector<int32_t>{0xFFFF});
}

TEST_F(CheckTest, AFaultyTableWritesNoParameters) {
  VitDocument d;
  devhost::Document& doc = Write(d);
  auto w = d.entries[0].TableWords();
  w[1] = 0;
  doc.At(Table(0)).value = w;
  Run();
  EXPECT_TRUE(IntsWritten(Dcm(0)).empty());
  EXPECT_EQ(IntsWritten(Dcm(1)).size(), 1u);
}

struct MarkCase {
  int32_t flags;
  bool checked;
  std::vector<int32_t> faultyMarks;
};

TEST_F(CheckTest, TheTablesAccessClassDecidesTheCheckAndTheMark) {
  const MarkCase cases[] = {{devhost::kFlagsMarked, true, {1}},
                            {devhost::kFlagsMarkedStrict, true, {1}},
                            {devhost::kFlagsPresent, true, {}},
                            {devhost::kFlagsPlain, false, {}}};
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.flags);
    for (bool faulty : {false, true}) {
      VitDocument d;
      d.entries[0].tableFlags = c.flags;
      if (faulty) d.entries[0].inputs[0] = kUnknownId;
      const uint32_t h = faulty ? 4 : 5;
      Write(d, h);
      Run(h);
      const std::vector<int32_t> right = c.checked ? std::vector<int32_t>{0} : std::vector<int32_t>{};
      EXPECT_EQ(MarksSent(Table(0)), faulty ? c.faultyMarks : right) << faulty;
      EXPECT_EQ(IntsWritten(Dcm(0)).size(), c.checked ? 1u : 0u);
      EXPECT_EQ(Save(h), faulty && c.checked);
      Call("CLSSETVIT", kRunKey, h);
    }
  }
}

TEST_F(CheckTest, ARightSpeedEntryEnablesItsNineDataAndGivesItsMapsTheirInputs) {
  Write(VitDocument());
  Run();
  std::vector<Enable> entry0;
  for (const Enable& e : Enables())
    if (e.first.back() == '0') entry0.push_back(e);
  EXPECT_EQ(entry0, (std::vector<Enable>{{LiveB(0), 1}, {LiveA(0), 1}, {Acm(0), 1}, {Dcm(0), 1}, {Tvd(0), 1},
                                         {Tmd(0), 1}, {Tvf(0), 1}, {MinMap(0), 1}, {MaxMap(0), 1}}));
  std::vector<InputSet> inputs0;
  for (const InputSet& s : MapInputsSent())
    if (s.map.back() == '0') inputs0.push_back(s);
  EXPECT_EQ(inputs0, (std::vector<InputSet>{{fw::ACT_SET_MAP_VINPUT, MinMap(0), kEngineSpeed.id},
                                            {fw::ACT_SET_MAP_HINPUT, MinMap(0), kVehicleSpeed.id},
                                            {fw::ACT_SET_MAP_VINPUT, MaxMap(0), kEngineSpeed.id},
                                            {fw::ACT_SET_MAP_HINPUT, MaxMap(0), -1}}));
}

struct EnableCase {
  const char* what;
  void (*change)(VitDocument&, devhost::Document&);
  int32_t enabled;
  bool inputs;  // the maps get the table's inputs, else -1
};
void PrintTo(const EnableCase& c, std::ostream* os) { *os << c.what; }

class EnableTest : public CheckTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(EnableTest, SwitchesTheEntrysDataByItsInputAndState) {
  VitDocument d;
  devhost::Document& doc = Write(d);
  GetParam().change(d, doc);
  Run();
  std::vector<Enable> expected;
  for (const auto& n : {LiveB(0), LiveA(0), Acm(0), Dcm(0), Tvd(0), Tmd(0), Tvf(0), MinMap(0), MaxMap(0)})
    expected.emplace_back(n, GetParam().enabled);
  std::vector<Enable> entry0;
  for (const Enable& e : Enables())
    if (e.first.back() == '0') entry0.push_back(e);
  EXPECT_EQ(entry0, expected);
  std::vector<int32_t> ids;
  for (const InputSet& s : MapInputsSent())
    if (s.map.back() == '0') ids.push_back(s.id);
  EXPECT_EQ(ids, GetParam().inputs ? (std::vector<int32_t>{kEngineSpeed.id, kVehicleSpeed.id, kEngineSpeed.id, -1})
                                   : (std::vector<int32_t>{-1, -1, -1, -1}));
}

devhost::Words Record(int32_t id, uint16_t type, uint16_t word12 = 0) {
  devhost::Words r(16, 0);
  r[0] = Low(id), r[1] = High(id), r[6] = type, r[12] = word12;
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EnableTest,
    ::testing::Values(
        EnableCase{"SpeedInputRight", [](VitDocument&, devhost::Document&) {}, 1, true},
        EnableCase{"NotASpeedInput",
                   [](VitDocument& d, devhost::Document& doc) {
                     d.entries[0].speedInput = false;
                     doc.At(kSensors).value = d.SensorWords();
                   },
                   0, true},
        EnableCase{"SpeedInputWithWord12Set",
                   [](VitDocument&, devhost::Document& doc) {
                     devhost::Words w{0};
                     for (const auto& r : {Record(FieldId(0, 0), kSpeedInput, 1), Record(FieldId(1, 0), kSpeedInput)})
                       w.insert(w.end(), r.begin(), r.end());
                     w[0] = uint16_t(2 * w.size());
                     doc.At(kSensors).value = w;
                   },
                   0, true},
        EnableCase{"SensorTableNotMarked",
                   [](VitDocument&, devhost::Document& doc) { doc.At(kSensors).flags = devhost::kFlagsPresent; }, 0,
                   true},
        EnableCase{"SensorTableOfAShortRecord",
                   [](VitDocument&, devhost::Document& doc) {
                     auto w = std::get<devhost::Words>(doc.At(kSensors).value);
                     w.pop_back();
                     w[0] = uint16_t(2 * w.size());
                     doc.At(kSensors).value = w;
                   },
                   0, true},
        EnableCase{"StateZeroKeepsTheDataButNotTheInputs",
                   [](VitDocument& d, devhost::Document& doc) {
                     d.entries[0].inputs[3] = kUnknownId;
                     doc.At(Table(0)).value = d.entries[0].TableWords();
                   },
                   1, false},
        EnableCase{"StateMinusOneDisablesAll",
                   [](VitDocument& d, devhost::Document& doc) {
                     auto w = d.entries[0].TableWords();
                     w[2] = 0;
                     doc.At(Table(0)).value = w;
                   },
                   0, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CheckTest, SensorNoticeReEnablesWithoutACheck) {
  VitDocument d;
  Load(d);
  d.entries[0].speedInput = false;
  devhost::Datum& s = host.Doc(kLive).At(kSensors);
  s.value = d.SensorWords();
  s.changeCount = 5;
  Call("SENSETVIT", kSensors);
  EXPECT_TRUE(IntWrites().empty());
  EXPECT_TRUE(MarksSent(Table(0)).empty());
  const std::vector<Enable> enables = Enables();
  ASSERT_EQ(enables.size(), 18u);
  EXPECT_EQ(enables[0], (Enable{LiveB(0), 0}));
  EXPECT_EQ(enables[9], (Enable{LiveB(1), 1}));
  EXPECT_EQ(MapInputsSent().size(), 8u);
}

TEST_F(CheckTest, SensorNoticesThatChangeNothingAreIgnored) {
  Load(VitDocument());
  host.Doc(kLive).At(kSensors).changeCount = 0;
  Call("SENSETVIT", kSensors);
  Call("SENSETVIT", Table(0));  // not the sensor table
  EXPECT_TRUE(Enables().empty());
  // An unreadable sensor table leaves the data as they were.
  host.Doc(kLive).At(kSensors).changeCount = 2;
  host.Doc(kLive).At(kSensors).value = std::monostate{};
  ExpectBox(Boxed(kTargetError));
  Call("SENSETVIT", kSensors);
  EXPECT_TRUE(Enables().empty());
}

TEST_F(CheckTest, AFaultyEntryLeavesTheOtherAlone) {
  VitDocument d;
  Load(d);
  auto w = d.entries[1].TableWords();
  w[0] = 40;
  w.push_back(0);
  ChangeTable(1, w);
  EXPECT_EQ(ReportRows(), Section(1, {kHeading1, kHeading2, kNotKnown}));
  EXPECT_EQ(MarksSent(Table(1)), std::vector<int32_t>{1});
  for (const auto& c : host.Calls()) EXPECT_NE(c.name.back(), '0') << c.name;
  EXPECT_TRUE(Save());
  // Mended, the section empties and the save goes through.
  ChangeTable(1, d.entries[1].TableWords());
  EXPECT_FALSE(ReportShown());
  EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace vittest
