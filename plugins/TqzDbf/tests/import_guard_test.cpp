// The guard at the end of an importation: what it warns about when the fuel flow management is
// validated, what it undoes when it is not, the changes that do not count, and when it does
// nothing.
#include <gtest/gtest.h>

#include "dbf_fixture.h"
#include "plat/text.h"
#include "plat/ui/test.h"

namespace dbftest {
namespace {

using plat::ui::test::Journal;

std::string Guarded(const std::string& message) { return std::string(kMachine) + "\n\n" + message; }

const std::string kIntegralChanged =
    "DANGEROUS OPERATION:\nThe\n- Integral map\nof the fuel flow PID has been modified by the data importation.\n"
    "VERIFY that the horizontal scale input variable of this map is compatible with the new values of this maps.";
const std::string kIntegralRefused =
    "DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Integral map\nof the fuel flow PID.\nThe "
    "modification of this map has been refused because the fuel flow management is not validated.";

class GuardTest : public DbfTest {
 protected:
  devhost::Document& Imported(const DbfDocument& d) {
    devhost::Document& doc = Load(d);
    Verb("IMA", kLive, "");
    return doc;
  }
  void ChangeMap(devhost::Document& doc, std::size_t m, uint16_t v) {
    doc.At(kMaps[m]).value = MapOf(v);
    Verb("MAP", kLive, kMaps[m]);
  }
  void ChangeConfig(devhost::Document& doc, const std::array<int32_t, 5>& ids) {
    doc.At(kConfig).value = ConfigOf(ids);
    doc.At(kConfig).changeCount = 1;
    Verb("VAL", kLive, kConfig);
  }
  void End() { Verb("EMA", kLive, ""); }
  std::vector<plat::ui::Icon> Icons() {
    std::vector<plat::ui::Icon> icons;
    for (const auto& b : Journal::Instance().Boxes()) icons.push_back(b.icon);
    return icons;
  }
};

TEST_F(GuardTest, AValidatedManagementOnlyWarnsOfAChangedMap) {
  devhost::Document& doc = Imported(DbfDocument{});
  ChangeMap(doc, kIntegral, 5);
  ExpectBox(Guarded(kIntegralChanged));
  End();
  EXPECT_EQ(Icons(), std::vector<plat::ui::Icon>{plat::ui::Icon::Warning});
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

TEST_F(GuardTest, EitherValidatingCommandValidates) {
  for (uint16_t code : {uint16_t(0x2006), uint16_t(0x4001)}) {
    devhost::Document& doc = Imported(DbfDocument{.commands = CommandListOf({code})});
    ChangeMap(doc, kIntegral, 5);
    ExpectBox(Guarded(kIntegralChanged));
    End();
    EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u) << code;
  }
}

TEST_F(GuardTest, WithoutValidationAChangedMapIsWrittenBack) {
  for (const devhost::Words& commands : {CommandListOf({0x1001}), devhost::Words{2}, devhost::Words{6, 0x4001, 0}}) {
    devhost::Document& doc = Imported(DbfDocument{.commands = commands});
    ChangeMap(doc, kIntegral, 5);
    ExpectBox(Guarded(kIntegralRefused));
    End();
    EXPECT_EQ(Written(kMaps[kIntegral]), std::vector<devhost::Words>{MapOf(102)});
  }
}

TEST_F(GuardTest, AnUnreadableCommandListCountsAsNotValidated) {
  devhost::Document& doc = Imported(DbfDocument{});
  ChangeMap(doc, kIntegral, 5);
  host.Inject(Failing(fw::ACT_READ_DATA, kCommandList));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  ExpectBox(Guarded(kIntegralRefused));
  End();
  EXPECT_EQ(Written(kMaps[kIntegral]), std::vector<devhost::Words>{MapOf(102)});
}

TEST_F(GuardTest, SeveralChangedMapsAreNamedInOneBox) {
  devhost::Document& doc = Imported(DbfDocument{.commands = CommandListOf({0x1001})});
  ChangeMap(doc, kDifferential, 5);
  ChangeMap(doc, kMaximum, 5);
  ChangeMap(doc, kMinimum, 5);
  ExpectBox(Guarded("DANGEROUS OPERATION:\nThe data importation has tried to modify these maps of the fuel flow "
                    "PID:\n- Differential\n- Minimum Integral\n- Maximum Integral\nThe modification of these maps has "
                    "been refused because the fuel flow management is not validated."));
  End();
  EXPECT_EQ(Written(kMaps[kDifferential]), std::vector<devhost::Words>{MapOf(101)});
  EXPECT_EQ(Written(kMaps[kMinimum]), std::vector<devhost::Words>{MapOf(103)});
  EXPECT_EQ(Written(kMaps[kMaximum]), std::vector<devhost::Words>{MapOf(104)});
}

TEST_F(GuardTest, SeveralValidatedChangesAreWarnedOfInOneBox) {
  devhost::Document& doc = Imported(DbfDocument{.config = ConfigOf({kVId, kVId, kWId, 0, 0})});
  ChangeMap(doc, kProportional, 5);
  ChangeMap(doc, kIntegral, 5);
  ExpectBox(Guarded("DANGEROUS OPERATION:\nThese maps of the fuel flow PID have been modified by the data "
                    "importation:\n- Proportional\n- Integral\nVERIFY that the horizontal scale input variables of "
                    "these two maps are compatible with the new values of these maps."));
  End();
}

struct HarmlessCase {
  const char* what;
  std::array<int32_t, 5> ids;
  std::size_t map;
};

class HarmlessTest : public GuardTest, public ::testing::WithParamInterface<HarmlessCase> {};

TEST_P(HarmlessTest, RaisesNoBoxAndWritesNothing) {
  const HarmlessCase& c = GetParam();
  devhost::Document& doc = Imported(DbfDocument{.commands = CommandListOf({0x1001}), .config = ConfigOf(c.ids)});
  if (c.map < kMaps.size()) {
    ChangeMap(doc, c.map, 5);
    if (c.map >= kMinimum) doc.At(kMaps[c.map]).value = MapOf(uint16_t(100 + c.map));  // read back as it was
  }
  End();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
}

const HarmlessCase kHarmless[] = {
    {"a Proportional map driven by the injected flow", {kInjectedId, kVId, kVId, 0, 0}, kProportional},
    {"a Differential map driven by the pressure difference", {kInjectedId, kPressureId, kVId, 0, 0}, kDifferential},
    {"an Integral map driven by the pressure difference", {kInjectedId, kVId, kPressureId, 0, 0}, kIntegral},
    {"a limit map that reads as before", kDefaultIds, kMinimum},
    {"the other limit map that reads as before", kDefaultIds, kMaximum},
    {"an importation that changed nothing", kDefaultIds, kMaps.size()},
};
INSTANTIATE_TEST_SUITE_P(Cases, HarmlessTest, ::testing::ValuesIn(kHarmless), CaseName);

TEST_F(GuardTest, RefusedScaleInputsAreRestoredInTheTable) {
  devhost::Document& doc = Imported(DbfDocument{.commands = CommandListOf({0x1001})});
  ChangeConfig(doc, {kInjectedId, kWId, kPressureId, kVId, 0});
  ExpectBox(Guarded("DANGEROUS OPERATION:\nThe data importation has tried to modify the horizontal scale input "
                    "variables of these maps of the fuel flow PID:\n- Differential\n- Integral\nThese new input "
                    "variables have been refused because the fuel flow management is not validated."));
  host.ClearLog();
  End();
  EXPECT_EQ(Written(kConfig), std::vector<devhost::Words>{ConfigOf(kDefaultIds)});
}

TEST_F(GuardTest, AChangedScaleInputIsWarnedOfWhenValidated) {
  devhost::Document& doc = Imported(DbfDocument{});
  ChangeConfig(doc, {kInjectedId, kVId, kWId, kVId, kWId});
  ExpectBox(Guarded("DANGEROUS OPERATION:\nThe horizontal scale input variable of the\nMaximum Integral map\nof the "
                    "fuel flow PID has been modified by the data importation.\nVERIFY that the values of this map are "
                    "compatible with this new input variable."));
  host.ClearLog();
  End();
  EXPECT_TRUE(Written(kConfig).empty());
}

TEST_F(GuardTest, AScaleInputWhoseMapDataChangedTooIsNotRestored) {
  devhost::Document& doc = Imported(DbfDocument{.commands = CommandListOf({0x1001})});
  ChangeConfig(doc, {kInjectedId, kWId, kWId, kVId, 0});
  ChangeMap(doc, kDifferential, 5);
  End();
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(GuardTest, AnIdWithALowWordOfZeroCountsAsNone) {
  devhost::Document& doc = Imported(DbfDocument{.commands = CommandListOf({0x1001})});
  devhost::Words t = ConfigOf(kDefaultIds);
  t[16] = 0x1234;  // Maximum Integral: 0, 0x1234 is no variable as 0, 0xFFFF is
  doc.At(kConfig).value = t;
  doc.At(kConfig).changeCount = 1;
  Verb("VAL", kLive, kConfig);
  End();
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(GuardTest, AConfigurationTableOfAnotherSizeIsNotCompared) {
  devhost::Document& doc = Imported(DbfDocument{.commands = CommandListOf({0x1001})});
  doc.At(kConfig).value = devhost::Words{6, 5, 6};
  doc.At(kConfig).changeCount = 1;
  Verb("VAL", kLive, kConfig);
  host.ClearLog();
  End();
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(GuardTest, AnEndWithoutABeginningOrARunDoesNothing) {
  Load(DbfDocument{});
  End();
  Verb("IMA", kOffline, "");
  Verb("EMA", kOffline, "");
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
}

TEST_F(GuardTest, ASecondEndDoesNothing) {
  devhost::Document& doc = Imported(DbfDocument{});
  ChangeMap(doc, kIntegral, 5);
  ExpectBox(Guarded(kIntegralChanged));
  End();
  End();
  EXPECT_EQ(BoxTexts().size(), 1u);
}

}  // namespace
}  // namespace dbftest
