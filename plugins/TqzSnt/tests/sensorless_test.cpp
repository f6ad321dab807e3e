// The sensors that report no characteristic data, configured from the track dialog: a track
// without serial channel and an enhanced C0 sensor of an unknown type. What each fast channel
// admits, the types and bits, what OK stores, the conversion maps and the help popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"
#include "snt_fixture.h"

namespace snttest {
namespace {

namespace step = plat::ui::test;
namespace ui = plat::ui;
using Rows = std::vector<std::string>;

constexpr int32_t kSensorDialog = 1012;
constexpr int32_t kMapDialog = 1014;
constexpr int32_t kFast1Combo = 1047;
constexpr int32_t kFast1TypeCombo = 1051;
constexpr int32_t kFast1Bits12 = 1060;
constexpr int32_t kFast1Bits14 = 1061;
constexpr int32_t kFast1Bits16 = 1062;
constexpr int32_t kFast1Map = 1064;
constexpr int32_t kFast2Combo = 1054;
constexpr int32_t kFast2Kind = 1056;
constexpr int32_t kFast2TypeCombo = 1058;
constexpr int32_t kFast2Bits8 = 1065;
constexpr int32_t kFast2Bits10 = 1066;
constexpr int32_t kFast2Bits12 = 1067;

constexpr std::size_t kAuxiliaryKinds = 11;
constexpr std::size_t kFast2Low = 21;
constexpr std::size_t kFast2High = 22;

constexpr const char* kNoData = "NO DATA";
constexpr const char* kMapCreated = "Conversion map successfully created.";
constexpr const char* kFast1KindMissing =
    "The auxiliary measurements must indicate which kind of sensor they read.\nThe auxiliary measurement assigned to "
    "Fast channel 1 does not indicate it";
constexpr const char* kAllUnusable =
    "Impossible to use the data of this sensor.\nAll the data correspond to physical values that cannot be used by "
    "the ECU.";
constexpr const char* kPartUnusable =
    "The conversion map cannot use part of the data transmitted by the sensor\nbecause these data correspond to "
    "physical values that cannot be used by the ECU.";

// The measures of the list after the document's own (rail pressure, absolute pressure).
const Measure kMeasures[] = {
    {"VAR_SNTTPS_1", 0x00021350, 0x8, "Throttle track 1", "", 0},
    {"VAR_SNTTPS_2", 0x00021352, 0x10, "Throttle track 2", "", 0},
    {"VAR_SNTTPS_3", 0x00021354, 0x10, "Throttle track 2 again", "", 0},
    {"VAR_SNTPED_1", 0x00021356, 0x100, "Pedal track 1", "", 0},
    {"VAR_SNTPED_2", 0x00021358, 0x200, "Pedal track 2", "", 0},
    {"VAR_SNTFLO_0", 0x0002135A, 0x20000, "Air flow", "MAP_SNTFLO_0", 0x0003135B},
    {"VAR_SNTTMP_0", 0x0002135C, 0x8000, "Air temperature", "MAP_SNTTMP_0", 0x0003135D},
    {"VAR_SNTATM_0", 0x0002135E, 0x4000, "Atmospheric pressure", "MAP_SNTATM_0", 0x0003135F},
    {"VAR_SNTAUX_0", 0x00021360, 0x1, "Analog auxiliary", "MAP_SNTAUX_0", 0x00031361},
    {"VAR_SNTAUX_1", 0x00021362, 0x2, "Resistive auxiliary", "MAP_SNTAUX_1", 0x00031363},
    {"VAR_SNTHTP_0", 0x00021364, 0x10000, "Exhaust temperature", "MAP_SNTHTP_0", 0x00031365},
    {"VAR_SNTRAT_0", 0x00021366, 0x80000, "Ratio", "MAP_SNTRAT_0", 0x00031367},
    {"VAR_SNTLIN_0", 0x00021368, 0x400, "Linear position", "MAP_SNTLIN_0", 0x00031369},
};
const Measure& Named(const std::string& label) {
  for (const Measure& m : kMeasures)
    if (label == m.label) return m;
  return kMeasures[0];
}

void SetVariable(devhost::Words& t, std::size_t at, int32_t id) {
  t[at] = uint16_t(id & 0xFFFF);
  t[at + 1] = uint16_t(uint32_t(id) >> 16);
}

constexpr int32_t kNoVariable = int32_t(0xFFFF0000u);

// A track without serial channel, `nibbles` 3 to 6 data nibbles, fast channel 1 on `variableId`.
devhost::Words NopTrack(int32_t variableId, uint16_t nibbles = 6, uint16_t serialType = 0) {
  devhost::Words t = ConfiguredTrack();
  t[word::kFrame] = uint16_t(0x8000 | (nibbles - 1));
  t[word::kSerialType] = serialType;
  SetVariable(t, word::kFast1Variable, variableId);
  return t;
}

// The same with fast channel 2 feeding `variableId` on 12 bits.
devhost::Words WithFast2(devhost::Words t, int32_t variableId) {
  SetVariable(t, word::kFast2Variable, variableId);
  t[word::kFast2Bits] = 12;
  t[kFast2High] = 4095;
  return t;
}

// An enhanced C0 sensor of an unknown type code.
devhost::Words UnlistedTrack(int32_t variableId, uint16_t nibbles = 6) {
  devhost::Words t = NopTrack(variableId, nibbles, 2);
  t[word::kSensorType] = 15;
  return t;
}

class SensorlessTest : public SntTest {
 protected:
  // Track 1 of a document with every measure; "Configure the sensor" pressed in its dialog.
  void Open(const devhost::Words& track, std::vector<step::Step> inSensor, std::vector<step::Step> inTrack = {},
            uint32_t h = kOffline) {
    doc = &OpenSensorDialog(kMeasures, kSensorDialog, track, std::move(inSensor), std::move(inTrack), h);
  }
  // OK in the sensor dialog and in the track dialog; the track as written.
  devhost::Words Stored(const devhost::Words& track, std::vector<step::Step> inSensor) {
    inSensor.push_back(step::PressOK());
    Open(track, std::move(inSensor), {step::PressOK()});
    const auto written = WrittenTables(kTracks[0]);
    return written.empty() ? devhost::Words{} : written.back();
  }
  step::Step Items(int32_t id, Rows& into) {
    return step::Inspect([id, &into](ui::Wnd& d) { into = devhost::ControlItems(d, id); });
  }
  step::Step Text(int32_t id, std::string& into) {
    return step::Inspect([id, &into](ui::Wnd& d) { into = devhost::ControlText(d, id); });
  }
  step::Step Enabled(int32_t id, bool& into) {
    return step::Inspect([id, &into](ui::Wnd& d) { into = devhost::ControlEnabled(d, id); });
  }
  // The enabled and checked bits buttons, as "12+" for enabled and checked, "14" enabled only.
  step::Step Bits(std::initializer_list<int32_t> ids, std::string& into) {
    std::vector<int32_t> all(ids);
    return step::Inspect([all, &into](ui::Wnd& d) {
      into.clear();
      for (int32_t id : all) {
        if (!devhost::ControlEnabled(d, id)) continue;
        into += devhost::ControlText(d, id).substr(0, 2);
        if (devhost::ButtonCheck(d, id) == 1) into += "+";
        into += " ";
      }
    });
  }
  void Box(const std::string& text) { step::Script::Instance().Box(text, ui::IDOK); }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& b : step::Journal::Instance().Boxes()) texts.push_back(plat::text::ToUtf8(b.text));
    return texts;
  }
  // The map dialog's two values moved by the given spin steps, then OK.
  void MapValues(std::vector<step::Step> spins) {
    spins.push_back(step::PressOK());
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), std::move(spins));
  }

  devhost::Document* doc = nullptr;
};

const Rows kAllFast1 = {kNoData,         kMeasureLabel,         "Throttle track 1",  "Pedal track 1",
                        "Air flow",      "Air temperature",     "Atmospheric pressure", "Analog auxiliary",
                        "Resistive auxiliary", "Exhaust temperature", "Ratio",          "Linear position"};
const Rows kShortFrameFast1 = {kNoData,          kMeasureLabel,         "Atmospheric pressure", "Analog auxiliary",
                               "Resistive auxiliary", "Ratio",           "Linear position"};

TEST_F(SensorlessTest, TheDataNibblesDecideWhatFastChannel1Offers) {
  struct Case {
    uint16_t nibbles;
    Rows fast1;
    bool fast2Enabled;
  };
  for (const Case& c : {Case{6, kAllFast1, true}, Case{4, kShortFrameFast1, false}, Case{3, kShortFrameFast1, false}}) {
    SCOPED_TRACE(c.nibbles);
    Rows fast1;
    bool fast2 = false;
    Open(NopTrack(kMeasureId, c.nibbles),
         {Items(kFast1Combo, fast1), Enabled(kFast2Combo, fast2), step::PressCancel()});
    // The measure is already chosen: "NO DATA" is not offered any more.
    ASSERT_FALSE(fast1.empty());
    fast1.insert(fast1.begin(), kNoData);
    EXPECT_EQ(fast1, c.fast1);
    EXPECT_EQ(fast2, c.fast2Enabled);
    Close(kOffline);
  }
}

TEST_F(SensorlessTest, WithoutAVariableNoDataIsOfferedFirst) {
  Rows fast1;
  step::Script::Instance().AllowBoxes();
  Open(NopTrack(kNoVariable), {Items(kFast1Combo, fast1), step::PressCancel()});
  EXPECT_EQ(fast1, kAllFast1);
}

TEST_F(SensorlessTest, ShortFramesStoreNoFastChannel2) {
  struct Case {
    uint16_t nibbles;
    Rows types;
  };
  for (const Case& c : {Case{4, {"High speed"}}, Case{3, {"Standard"}}}) {
    SCOPED_TRACE(c.nibbles);
    const devhost::Words track = NopTrack(kMeasureId, c.nibbles);
    Rows types;
    const devhost::Words written = Stored(track, {Items(kFast1TypeCombo, types)});
    EXPECT_EQ(types, c.types);
    ASSERT_EQ(written.size(), 40u);
    EXPECT_EQ(written[word::kFast2Variable], 0);
    EXPECT_EQ(written[word::kFast2Variable + 1], 0xFFFF);
    for (std::size_t w : {std::size_t(word::kFast2Bits), std::size_t(word::kFast2Type), kFast2Low, kFast2High})
      EXPECT_EQ(written[w], 0) << w;
    EXPECT_EQ(written[word::kFast1Type], c.nibbles == 4 ? 3 : 0);
    Close(kOffline);
  }
}

TEST_F(SensorlessTest, ADualTrackThrottleImposesItsSecondTrack) {
  Rows types1, fast2, types2;
  const devhost::Words written =
      Stored(NopTrack(Named("Throttle track 1").id),
             {Items(kFast1TypeCombo, types1), Items(kFast2Combo, fast2), Items(kFast2TypeCombo, types2)});
  EXPECT_EQ(types1, (Rows{"Dual track throttle"}));
  EXPECT_EQ(fast2, (Rows{"Throttle track 2"}));  // the first of the two second tracks
  EXPECT_EQ(types2, (Rows{"Error if null value"}));
  ASSERT_EQ(written.size(), 40u);
  EXPECT_EQ(written[word::kFast2Variable], uint16_t(Named("Throttle track 2").id & 0xFFFF));
  EXPECT_EQ(written[word::kFast1Type], 2);
  EXPECT_EQ(written[word::kFast2Type], 1);
  EXPECT_EQ(written[word::kFast1Low], 0);
  EXPECT_EQ(written[word::kFast1High], 4094);
  EXPECT_EQ(written[kFast2Low], 1);
  EXPECT_EQ(written[kFast2High], 4095);
}

TEST_F(SensorlessTest, APedalTrackOffersStandardOrDualTrack) {
  struct Case {
    const char* type;
    uint16_t fast2Type;
    uint16_t low1, high1, low2, high2;
  };
  for (const Case& c : {Case{"Standard", 0, 193, 3896, 193, 3896}, Case{"Dual track pedal", 1, 0, 4094, 1, 4095}}) {
    SCOPED_TRACE(c.type);
    Rows types;
    const devhost::Words written = Stored(NopTrack(Named("Pedal track 1").id),
                                          {Items(kFast1TypeCombo, types), step::Pick(kFast1TypeCombo, c.type)});
    EXPECT_EQ(types, (Rows{"Standard", "Dual track pedal"}));
    ASSERT_EQ(written.size(), 40u);
    EXPECT_EQ(written[word::kFast2Variable], uint16_t(Named("Pedal track 2").id & 0xFFFF));
    EXPECT_EQ(written[word::kFast2Type], c.fast2Type);
    EXPECT_EQ(written[word::kFast1Low], c.low1);
    EXPECT_EQ(written[word::kFast1High], c.high1);
    EXPECT_EQ(written[kFast2Low], c.low2);
    EXPECT_EQ(written[kFast2High], c.high2);
    Close(kOffline);
  }
}

TEST_F(SensorlessTest, SecuredFastChannel1LeavesNoFastChannel2) {
  const devhost::Words track = WithFast2(NopTrack(kMeasureId), Named("Air temperature").id);
  std::string before, after;
  bool enabled = true;
  const devhost::Words written = Stored(track, {Text(kFast2Combo, before), step::Pick(kFast1TypeCombo, "Secured"),
                                                Text(kFast2Combo, after), Enabled(kFast2Combo, enabled)});
  EXPECT_EQ(before, "Air temperature");
  EXPECT_EQ(after, "");
  EXPECT_FALSE(enabled);
  ASSERT_EQ(written.size(), 40u);
  EXPECT_EQ(written[word::kFast1Type], 4);
  EXPECT_EQ(written[word::kFast2Variable + 1], 0xFFFF);
}

TEST_F(SensorlessTest, AnAirFlowMeterSharesItsBitsWithFastChannel2) {
  struct Case {
    int32_t button;
    std::string fast1, fast2;
    uint16_t fast2Bits;
  };
  const devhost::Words track = WithFast2(NopTrack(Named("Air flow").id), Named("Air temperature").id);
  for (const Case& c : {Case{kFast1Bits14, "12 14+ 16 ", "10+ ", 10}, Case{kFast1Bits16, "12 14 16+ ", "8 + ", 8},
                        Case{kFast1Bits12, "12+ 14 16 ", "12+ ", 12}}) {
    SCOPED_TRACE(c.fast1);
    std::string fast1, fast2;
    const devhost::Words written =
        Stored(track, {step::Click(kFast1Bits16), step::Click(c.button),
                       Bits({kFast1Bits12, kFast1Bits14, kFast1Bits16}, fast1),
                       Bits({kFast2Bits8, kFast2Bits10, kFast2Bits12}, fast2)});
    EXPECT_EQ(fast1, c.fast1);
    EXPECT_EQ(fast2, c.fast2);
    ASSERT_EQ(written.size(), 40u);
    EXPECT_EQ(written[word::kFast2Bits], c.fast2Bits);
    Close(kOffline);
  }
}

TEST_F(SensorlessTest, AnAirFlowMeterErrorIfNullTypeStoresItsFullRange) {
  Rows types, fast2;
  const devhost::Words written =
      Stored(NopTrack(Named("Air flow").id), {Items(kFast1TypeCombo, types), step::Pick(kFast1TypeCombo, "Error if null value"),
                                              step::Click(kFast1Bits16), Items(kFast2Combo, fast2)});
  EXPECT_EQ(types, (Rows{"Standard", "Error if null value"}));
  EXPECT_EQ(fast2, (Rows{kNoData, "Air temperature", "Atmospheric pressure", "Analog auxiliary", "Resistive auxiliary"}));
  ASSERT_EQ(written.size(), 40u);
  EXPECT_EQ(written[word::kFast1Type], 1);
  EXPECT_EQ(written[word::kFast1Bits], 16);
  EXPECT_EQ(written[word::kFast1Low], 1);
  EXPECT_EQ(written[word::kFast1High], 65535);
}

TEST_F(SensorlessTest, AnAuxiliaryMeasurementMustSayWhatItReads) {
  Box(Boxed(kFast1KindMissing));
  Box(Boxed(kFast1KindMissing));
  bool variable = true, map = true;
  Open(NopTrack(Named("Analog auxiliary").id),
       {Enabled(kFast1Combo, variable), Enabled(kFast1Map, map), step::PressOK(), step::PressCancel()});
  EXPECT_FALSE(variable);
  EXPECT_FALSE(map);
  const auto boxes = step::Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(plat::text::ToUtf8(boxes[0].text), Boxed(kFast1KindMissing));
  EXPECT_EQ(boxes[0].icon, ui::Icon::Information);
  EXPECT_EQ(boxes[1].icon, ui::Icon::Error);
}

TEST_F(SensorlessTest, FastChannel2KindsFollowFastChannel1) {
  // An absolute pressure on fast channel 1.
  devhost::Words track = WithFast2(NopTrack(kMeasureId), Named("Resistive auxiliary").id);
  track[kAuxiliaryKinds] = 32 * 12;  // fast channel 2 reads an absolute pressure sensor
  Rows kinds;
  std::string shown, afterwards;
  Open(track, {Items(kFast2Kind, kinds), Text(kFast2Kind, shown), step::Pick(kFast1Combo, "Air temperature"),
               Text(kFast2Combo, afterwards), step::PressCancel()});
  EXPECT_EQ(kinds, (Rows{"Resistive auxiliary measurement", "Absolute pressure measurement",
                         "Standard temperature measurement"}));
  EXPECT_EQ(shown, "Absolute pressure measurement");
  EXPECT_EQ(afterwards, kNoData);
}

TEST_F(SensorlessTest, BuiltInFormulasGiveTemperatureAndRatioMaps) {
  struct Case {
    const char* what;
    devhost::Words track;
    const char* map;
    uint16_t v1, v2;
  };
  devhost::Words auxTemperature = NopTrack(Named("Analog auxiliary").id);
  auxTemperature[kAuxiliaryKinds] = 16;
  devhost::Words auxShort = auxTemperature;
  auxShort[kAuxiliaryKinds] = 20;  // a ratio
  const Case cases[] = {
      {"standard temperature", NopTrack(Named("Air temperature").id), "MAP_SNTTMP_0", 200, 711},
      {"auxiliary temperature", auxTemperature, "MAP_SNTAUX_0", 200 + 32495, 711 + 32495},
      {"high temperature", NopTrack(Named("Exhaust temperature").id), "MAP_SNTHTP_0", 200, 1562},
      {"ratio", NopTrack(Named("Ratio").id), "MAP_SNTRAT_0", 0, 32768},
      {"unlisted type temperature", UnlistedTrack(Named("Air temperature").id), "MAP_SNTTMP_0", 200, 711},
      {"unlisted type ratio", UnlistedTrack(Named("Ratio").id), "MAP_SNTRAT_0", 0, 32768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Box(kMapCreated);
    Stored(c.track, {step::Click(kFast1Map)});
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kMapCreated}));
    const auto maps = WrittenTables(c.map);
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0], (devhost::Words{28, 1, 2, 0, 11, 12, 13, 14, 15, 0, 0, 65535, c.v1, c.v2}));
    EXPECT_TRUE(TransmittedNames(-1).empty() || TransmittedNames(-1).back() != c.map);
    Close(kOffline);
  }
}

TEST_F(SensorlessTest, AskedMapValues) {
  // Spins of the map dialog: 1079/1085 by 1000, 1080/1086 by 100.
  const auto down100 = step::Spin(1080, step::SpinDirection::Down);
  const auto up1000 = step::Spin(1085, step::SpinDirection::Up);
  const auto down100High = step::Spin(1086, step::SpinDirection::Down);
  struct Case {
    const char* what;
    devhost::Words track;
    const char* map;
    devhost::Words values;  // words 10 to 13
    std::vector<std::string> boxes;
  };
  devhost::Words auxRatio = UnlistedTrack(Named("Analog auxiliary").id);
  auxRatio[kAuxiliaryKinds] = 20;
  const Case cases[] = {
      {"air flow", NopTrack(Named("Air flow").id), "MAP_SNTFLO_0", {6554, 65535, 0, 900}, {kPartUnusable}},
      {"linear position", NopTrack(Named("Linear position").id), "MAP_SNTLIN_0",
       {0, 65535, 32768 - 100, 32768 + 900}, {kMapCreated}},
      {"unlisted auxiliary ratio", auxRatio, "MAP_SNTAUX_0", {0, 65535, 32768, 32768 + 900}, {kMapCreated}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapValues({down100, up1000, down100High});
    for (const std::string& b : c.boxes) Box(b);
    Stored(c.track, {step::Click(kFast1Map)});
    EXPECT_EQ(BoxTexts(), c.boxes);
    const auto maps = WrittenTables(c.map);
    ASSERT_EQ(maps.size(), 1u);
    ASSERT_EQ(maps[0].size(), 14u);
    EXPECT_EQ(devhost::Words(maps[0].begin() + 10, maps[0].end()), c.values);
    Close(kOffline);
  }
}

TEST_F(SensorlessTest, AnAirFlowBelowZeroBesideZeroGivesNoMap) {
  MapValues({step::Spin(1080, step::SpinDirection::Down)});
  Box(kAllUnusable);
  Stored(NopTrack(Named("Air flow").id), {step::Click(kFast1Map)});
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kAllUnusable}));
  EXPECT_TRUE(WrittenTables("MAP_SNTFLO_0").empty());
}

TEST_F(SensorlessTest, AnUnlistedSensorTypeCarriesNoAirFlowAnd12Bits) {
  devhost::Words track = WithFast2(UnlistedTrack(kMeasureId), Named("Air temperature").id);
  track[word::kFast1Bits] = 16;
  // A slow channel as a listed sensor type would have it.
  SetVariable(track, word::kSlowVariable, Named("Exhaust temperature").id);
  track[word::kSlowBits] = 12;
  track[word::kSlowHigh] = 4095;
  Rows fast1, fast2, types;
  std::string bits1, bits2, caption;
  const devhost::Words written =
      Stored(track, {step::Inspect([&](ui::Wnd& d) { caption = plat::text::ToUtf8(d.GetText()); }),
                     Items(kFast1Combo, fast1), Items(kFast2Combo, fast2), Items(kFast1TypeCombo, types),
                     Bits({kFast1Bits12, kFast1Bits14, kFast1Bits16}, bits1),
                     Bits({kFast2Bits8, kFast2Bits10, kFast2Bits12}, bits2)});
  EXPECT_EQ(caption, "CONFIGURATION OF SENSOR WITH ENHANCED C0 SERIAL CHANNEL");
  for (const Rows* list : {&fast1, &fast2})
    for (const std::string& entry : *list) EXPECT_NE(entry, "Air flow");
  EXPECT_EQ(types, (Rows{"Standard", "Secured"}));
  EXPECT_EQ(bits1, "12+ ");
  EXPECT_EQ(bits2, "12+ ");
  ASSERT_EQ(written.size(), 40u);
  EXPECT_EQ(written[word::kFast1Bits], 12);
  EXPECT_EQ(written[word::kFast2Bits], 12);
  EXPECT_EQ(written[word::kSlowBits], 0);
  EXPECT_EQ(written[word::kSerialType], 2);
}

TEST_F(SensorlessTest, AnUnlistedTypeWithFourNibblesRunsHighSpeedOnly) {
  Rows types;
  Open(UnlistedTrack(kMeasureId, 4), {Items(kFast1TypeCombo, types), step::PressCancel()});
  EXPECT_EQ(types, (Rows{"High speed"}));
}

TEST_F(SensorlessTest, HelpExplainsTheChannelControls) {
  Open(NopTrack(kMeasureId), {step::Help(kFast1Combo), step::Help(kFast1Bits12), step::Help(1), step::PressCancel()});
  const auto popups = step::Journal::Instance().Of("help-popup");
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(plat::text::ToUtf8(popups[0].text).rfind("Select the measurement variable to which will be assigned", 0), 0u);
  EXPECT_EQ(plat::text::ToUtf8(popups[1].text).rfind("The majority of sensor types operate in 12 bits", 0), 0u);
}

}  // namespace
}  // namespace snttest
