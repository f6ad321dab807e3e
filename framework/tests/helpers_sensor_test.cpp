// The sensor configuration table as other plug-ins read it: when they trust it, and which of its
// records are available sensors.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>

#include "fw/host_api.h"
#include "fw/sensor_table.h"
#include "helpers_session_fixture.h"
#include "plat/ui/test.h"

namespace {

using Words = std::vector<uint16_t>;
using Ids = std::set<int32_t>;

constexpr const char* kTable = "TAB_SENCFG";

// A table of records {id, type code}, the other words of each record set to `filler`.
Words TableOf(const std::vector<std::pair<int32_t, uint16_t>>& records, uint16_t filler = 0) {
  Words t(1 + 16 * records.size(), filler);
  t[0] = uint16_t(2 * t.size());
  for (std::size_t r = 0; r < records.size(); ++r) {
    t[1 + 16 * r] = uint16_t(uint32_t(records[r].first) & 0xFFFF);
    t[2 + 16 * r] = uint16_t(uint32_t(records[r].first) >> 16);
    t[7 + 16 * r] = records[r].second;
  }
  return t;
}

struct IdsCase {
  const char* what;
  Words table;
  Ids ids;
};

const IdsCase kIdsCases[] = {
    {"no record", {2}, {}},
    {"a record cut short", [] { Words t = TableOf({{0x20001, 0x200}}); t.pop_back(); return t; }(), {}},
    {"a record and a part", [] { Words t = TableOf({{0x20001, 0x200}}); t.push_back(0); return t; }(), {}},
    {"the first sensor code", TableOf({{0x20001, 0x100}}), {0x20001}},
    {"a code below the sensor codes", TableOf({{0x20001, 0xFF}}), {}},
    {"kinds 0x28 and 0xC0", TableOf({{0x20001, 0x4FF}, {0x20002, 0x800}}), {0x20001, 0x20002}},
    {"the last ranged code", TableOf({{0x20001, 0xBFF}}), {0x20001}},
    {"a code without a kind", TableOf({{0x20001, 0xC00}}), {}},
    {"the calculated codes", TableOf({{0x20001, 0xFFFC}, {0x20002, 0xFFFD}, {0x20003, 0xFFFE}}),
     {0x20001, 0x20002, 0x20003}},
    {"kind 0x8000", TableOf({{0x20001, 0xFFFF}}), {}},
    {"a high id word", TableOf({{int32_t(0xFFFF0001u), 0x300}}), {int32_t(0xFFFF0001u)}},
    {"one id twice", TableOf({{0x20001, 0x300}, {0x20001, 0x400}}), {0x20001}},
    {"the other words do not count", TableOf({{0x20001, 0x300}, {0x20002, 0xFF}}, 0xFFFF), {0x20001}},
};

class AvailableSensorsTest : public ::testing::TestWithParam<IdsCase> {};

TEST_P(AvailableSensorsTest, AreTheRecordsOfASensorKind) {
  EXPECT_EQ(fw::AvailableSensorIds(GetParam().table), GetParam().ids);
}

auto CaseName = [](const auto& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
};

INSTANTIATE_TEST_SUITE_P(Tables, AvailableSensorsTest, ::testing::ValuesIn(kIdsCases), CaseName);

struct UsableCase {
  const char* what;
  std::function<void(devhost::Host&, devhost::Document&)> setUp;
  Words table;
  bool usable;
  std::vector<int32_t> codes;  // the host calls made
  const char* box;             // a host error box, or nullptr
};

const Words kOneRecord = TableOf({{0x20001, 0x200}});

const UsableCase kUsableCases[] = {
    {"written by the inputs plug-in", [](auto&, devhost::Document&) {}, kOneRecord, true,
     {fw::ACT_DATA_ID, fw::ACT_DATA_FLAGS}, nullptr},
    {"of flags 0x88000000", [](auto&, devhost::Document& d) { d.At(kTable).flags = int32_t(0x88000000u); },
     kOneRecord, false, {fw::ACT_DATA_ID, fw::ACT_DATA_FLAGS}, nullptr},
    {"of flags 0x40000000", [](auto&, devhost::Document& d) { d.At(kTable).flags = 0x40000000; }, kOneRecord,
     false, {fw::ACT_DATA_ID, fw::ACT_DATA_FLAGS}, nullptr},
    // Only the access bits count.
    {"of flags 0x97000000", [](auto&, devhost::Document& d) { d.At(kTable).flags = int32_t(0x97000000u); },
     kOneRecord, true, {fw::ACT_DATA_ID, fw::ACT_DATA_FLAGS}, nullptr},
    {"not in the document", [](auto&, devhost::Document& d) { d.data.clear(); }, kOneRecord, false,
     {fw::ACT_DATA_ID}, nullptr},
    {"whose flags cannot be read",
     [](devhost::Host& h, devhost::Document&) {
       h.Inject({fw::ACT_DATA_FLAGS, std::string(kTable), std::nullopt, 1, std::nullopt, false});
     },
     kOneRecord, false, {fw::ACT_DATA_ID, fw::ACT_DATA_FLAGS, fw::ACT_MACHINE_NAME},
     "ECU-1\nAction canceled\nDll data error"},
    {"of a shape without records", [](auto&, devhost::Document&) {}, Words{2}, false,
     {fw::ACT_DATA_ID, fw::ACT_DATA_FLAGS}, nullptr},
};

class SensorTableTest : public helpers_test::SessionTest, public ::testing::WithParamInterface<UsableCase> {};

TEST_P(SensorTableTest, IsUsableOnlyAsTheInputsPluginWroteIt) {
  const UsableCase& c = GetParam();
  AddDatum(kTable, 0x10003).value = c.table;
  c.setUp(host, Doc());
  if (c.box) plat::ui::test::Script::Instance().Box(c.box);
  host.ClearLog();
  EXPECT_EQ(fw::SensorTableUsable(*session, kTable, c.table), c.usable);
  EXPECT_EQ(host.CodeSequence(), c.codes);
}

INSTANTIATE_TEST_SUITE_P(Tables, SensorTableTest, ::testing::ValuesIn(kUsableCases), CaseName);

class SensorReadTest : public helpers_test::SessionTest {};

TEST_F(SensorReadTest, ASensorTableWithoutNameIsNotUsedNorAsked) {
  EXPECT_FALSE(fw::SensorTableUsable(*session, "", kOneRecord));
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(SensorReadTest, ReadingTheAvailableSensorsEmptiesThemFirst) {
  AddDatum(kTable, 0x10003).value = TableOf({{0x20001, 0x200}, {0x20002, 0xFFFF}});
  std::vector<uint16_t> table;
  Ids sensors{7};
  EXPECT_TRUE(fw::ReadAvailableSensors(*session, kTable, table, sensors));
  EXPECT_EQ(sensors, Ids{0x20001});
  EXPECT_EQ(table.size(), 33u);

  // Read, but no longer the inputs plug-in's: no sensor.
  Doc().At(kTable).flags = 0x40000000;
  EXPECT_TRUE(fw::ReadAvailableSensors(*session, kTable, table, sensors));
  EXPECT_TRUE(sensors.empty());

  // Not read: no sensor either, and the read's box.
  Doc().At(kTable).flags = int32_t(0x80000000u);
  host.Inject({fw::ACT_READ_DATA, std::string(kTable), std::nullopt, 2, std::nullopt, false});
  plat::ui::test::Script::Instance().Box("ECU-1\nAction canceled\nDll target error");
  sensors = {7};
  EXPECT_FALSE(fw::ReadAvailableSensors(*session, kTable, table, sensors));
  EXPECT_TRUE(sensors.empty());
}

}  // namespace
