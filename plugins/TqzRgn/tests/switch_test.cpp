// The host items of the description, switched after every check and every change of the sensor
// table by the permission and the available sensors.
#include <gtest/gtest.h>

#include <functional>

#include "fw/host_api.h"
#include "rgn_fixture.h"

namespace rgntest {
namespace {

TEST_F(RgnTest, APermittedRegenerationSwitchesEachEntryByTheSensorsItNeeds) {
  Write(RgnDocument{});
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Switches(), FourSwitches(1, 1, 0, 1));
}

struct SwitchCase {
  const char* what;
  std::function<void(RgnDocument&)> draft;
  std::vector<Switch> switched;
};

const SwitchCase kSwitchCases[] = {
    {"permission 0", [](RgnDocument& d) { d.permission = 0; }, FourSwitches(0, 0, 0, 0)},
    {"permission 0 with both sensors",
     [](RgnDocument& d) {
       d.permission = 0;
       d.sensorTable = SensorTableOf({{kSensorAId, 0x200}, {kSensorBId, 0x300}});
     },
     FourSwitches(0, 0, 0, 0)},
    // Any other value switches as 1 does, with 1.
    {"permission 2", [](RgnDocument& d) { d.permission = 2; }, FourSwitches(1, 1, 0, 1)},
    {"permission -1", [](RgnDocument& d) { d.permission = -1; }, FourSwitches(1, 1, 0, 1)},
    {"only the second sensor of an entry",
     [](RgnDocument& d) { d.sensorTable = SensorTableOf({{kSensorBId, 0x100}}); }, FourSwitches(0, 1, 1, 1)},
    {"both sensors", [](RgnDocument& d) { d.sensorTable = SensorTableOf({{kSensorAId, 0x200}, {kSensorBId, 0xA00}}); },
     FourSwitches(1, 1, 1, 1)},
    {"a sensor table of flags 0x88000000", [](RgnDocument& d) { d.sensorFlags = devhost::kFlagsMarkedStrict; },
     FourSwitches(0, 0, 0, 1)},
    {"a sensor table of flags 0x40000000", [](RgnDocument& d) { d.sensorFlags = devhost::kFlagsPresent; },
     FourSwitches(0, 0, 0, 1)},
    {"a sensor table of flags 0", [](RgnDocument& d) { d.sensorFlags = 0; },
     FourSwitches(0, 0, 0, 1)},
    {"a record cut short",
     [](RgnDocument& d) {
       d.sensorTable.push_back(0);
       d.sensorTable[0] = uint16_t(2 * d.sensorTable.size());
     },
     FourSwitches(0, 0, 0, 1)},
    {"a sensor table without records", [](RgnDocument& d) { d.sensorTable = {2}; }, FourSwitches(0, 0, 0, 1)},
    // Type codes below 0x100 are no sensor; 0xFFFF (kind 0x8000) and 0xC00 (no kind) are of no
    // kind that counts as an available sensor.
    {"a type code below 0x100", [](RgnDocument& d) { d.sensorTable = SensorTableOf({{kSensorAId, 0xFF}}); },
     FourSwitches(0, 0, 0, 1)},
    {"a type code 0xFFFF", [](RgnDocument& d) { d.sensorTable = SensorTableOf({{kSensorAId, 0xFFFF}}); },
     FourSwitches(0, 0, 0, 1)},
    {"a type code 0xFFFC", [](RgnDocument& d) { d.sensorTable = SensorTableOf({{kSensorAId, 0xFFFC}}); },
     FourSwitches(1, 1, 0, 1)},
    {"a type code 0xB00", [](RgnDocument& d) { d.sensorTable = SensorTableOf({{kSensorAId, 0xB00}}); },
     FourSwitches(1, 1, 0, 1)},
    {"a type code 0xC00", [](RgnDocument& d) { d.sensorTable = SensorTableOf({{kSensorAId, 0xC00}}); },
     FourSwitches(0, 0, 0, 1)},
    {"names the host does not know",
     [](RgnDocument& d) { d.description = "CN0=1\nFNC=F_UNKNOWN\nSUP=S_UNKNOWN\nDAT=D_UNKNOWN\nFNC=F_A"; },
     {{fw::ACT_ENABLE_FUNCTION, "F_A", 1}}},
    {"an entry with hexadecimal and ORed values",
     [](RgnDocument& d) { d.description = "CN0=0x1|2\nCN1=0x00020009|PRS_A\nFNC=F_A"; },
     {{fw::ACT_ENABLE_FUNCTION, "F_A", 0}}},
    {"a description that names nothing", [](RgnDocument& d) { d.descriptor[1] = 0x00019999; }, {}},
    {"an empty description", [](RgnDocument& d) { d.description = ""; }, {}},
};

class RgnSwitchTest : public RgnTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(RgnSwitchTest, SwitchesTheItemsAfterTheCheck) {
  const SwitchCase& c = GetParam();
  RgnDocument d;
  c.draft(d);
  Write(d);
  Run();
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_EQ(Switches(), c.switched);
}

INSTANTIATE_TEST_SUITE_P(Documents, RgnSwitchTest, ::testing::ValuesIn(kSwitchCases), CaseName);

struct SensorChangeCase {
  const char* what;
  std::function<void(devhost::Document&)> change;
  const char* datum;
  std::vector<Switch> switched;
};

const SensorChangeCase kSensorChanges[] = {
    {"the sensor removed",
     [](devhost::Document& doc) { doc.At(kSensorTable).value = SensorTableOf({}); }, kSensorTable,
     FourSwitches(0, 0, 0, 1)},
    {"the second sensor added",
     [](devhost::Document& doc) {
       doc.At(kSensorTable).value = SensorTableOf({{kSensorAId, 0x200}, {kSensorBId, 0x200}});
     },
     kSensorTable, FourSwitches(1, 1, 1, 1)},
    {"the table no longer written by its plug-in",
     [](devhost::Document& doc) { doc.At(kSensorTable).flags = devhost::kFlagsPresent; }, kSensorTable,
     FourSwitches(0, 0, 0, 1)},
    {"no change counted",
     [](devhost::Document& doc) {
       doc.At(kSensorTable).value = SensorTableOf({});
       doc.At(kSensorTable).changeCount = 0;
     },
     kSensorTable, {}},
    {"another datum", [](devhost::Document& doc) { doc.At(kSensorTable).value = SensorTableOf({}); }, kPermission,
     {}},
};

class RgnSensorChangeTest : public RgnTest, public ::testing::WithParamInterface<SensorChangeCase> {};

TEST_P(RgnSensorChangeTest, SwitchesTheItemsAgainWithoutACheck) {
  const SensorChangeCase& c = GetParam();
  devhost::Document& doc = Load(RgnDocument{});
  c.change(doc);
  Verb("SEN", kLive, c.datum);
  EXPECT_EQ(Switches(), c.switched);
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
}

INSTANTIATE_TEST_SUITE_P(Notices, RgnSensorChangeTest, ::testing::ValuesIn(kSensorChanges), CaseName);

TEST_F(RgnTest, AnUnreadableSensorTableAtItsChangeSwitchesNothing) {
  Load(RgnDocument{});
  host.Inject(Failing(fw::ACT_READ_DATA, kSensorTable, false, 1));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Verb("SEN", kLive, kSensorTable);
  EXPECT_TRUE(Switches().empty());
}

TEST_F(RgnTest, AClosedSettingFollowsNoSensorChange) {
  devhost::Document& doc = Load(RgnDocument{});
  Verb("CLS", kLive, kRunKey);
  doc.At(kSensorTable).value = SensorTableOf({});
  Verb("SEN", kLive, kSensorTable);
  EXPECT_TRUE(host.Calls().empty());
}

// A switch the host refuses shows its box; the next item is switched all the same.
TEST_F(RgnTest, AFailedSwitchShowsItsBoxAndTheNextGoesOn) {
  Write(RgnDocument{});
  host.Inject(Failing(fw::ACT_ENABLE_ACTION, "S_B", false, 3));
  ExpectBox(Boxed("Action canceled\nDll action error"));
  Run();
  EXPECT_EQ(Switches(), FourSwitches(1, 1, 0, 1));
}

}  // namespace
}  // namespace rgntest
