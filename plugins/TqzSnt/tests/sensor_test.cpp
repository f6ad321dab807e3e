// The sensor of an enhanced C0 serial channel, configured from the track dialog: the choices its
// type code gives, the controls' rules, the OK check and what it stores, the conversion maps it
// creates, the conversion map dialog and the help popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"
#include "snt_fixture.h"

namespace snttest {
namespace {

namespace step = plat::ui::test;
namespace ui = plat::ui;
using Rows = std::vector<std::string>;

constexpr int32_t kSensorDialog = 1013;
constexpr int32_t kMapDialog = 1014;
constexpr int32_t kFast1Combo = 1092;
constexpr int32_t kFast1Kind = 1094;
constexpr int32_t kFast1TypeCombo = 1096;
constexpr int32_t kFast1Bits12 = 1098;
constexpr int32_t kFast1Bits16 = 1100;
constexpr int32_t kFast1Map = 1102;
constexpr int32_t kFast2Combo = 1104;
constexpr int32_t kFast2Bits8 = 1110;
constexpr int32_t kSlowCombo = 1116;
constexpr int32_t kSlowBits12 = 1120;

// Words of the sensor part.
constexpr std::size_t kAuxiliaryKinds = 11;
constexpr std::size_t kFast2Low = 21;
constexpr std::size_t kFast1Characteristic = 27;
constexpr std::size_t kFast2Characteristic = 31;

// The measures of the list after the document's own (rail pressure, absolute pressure).
const Measure kMeasures[] = {
    {"VAR_SNTHPR_0", 0x00021330, 0x1000, "High pressure", "MAP_SNTHPR_0", 0x00031331},
    {"VAR_SNTATM_0", 0x00021332, 0x4000, "Atmospheric pressure", "MAP_SNTATM_0", 0x00031333},
    {"VAR_SNTDIF_0", 0x00021334, 0x2000, "Differential pressure", "MAP_SNTDIF_0", 0x00031335},
    {"VAR_SNTAUX_0", 0x00021336, 0x1, "Analog auxiliary", "MAP_SNTAUX_0", 0x00031337},
    {"VAR_SNTAUX_1", 0x00021338, 0x2, "Resistive auxiliary", "MAP_SNTAUX_1", 0x00031339},
    {"VAR_SNTFLO_0", 0x0002133A, 0x20000, "Air flow", "MAP_SNTFLO_0", 0x0003133B},
    {"VAR_SNTTPS_1", 0x0002133C, 0x8, "Throttle track 1", "", 0},
    {"VAR_SNTTPS_2", 0x0002133E, 0x10, "Throttle track 2", "", 0},
    {"VAR_SNTTMP_0", 0x00021340, 0x8000, "Air temperature", "MAP_SNTTMP_0", 0x00031341},
    {"VAR_SNTRAT_0", 0x00021342, 0x80000, "Ratio", "MAP_SNTRAT_0", 0x00031343},
    {"VAR_SNTLIN_0", 0x00021344, 0x400, "Linear position", "MAP_SNTLIN_0", 0x00031345},
};
const Measure& Named(const std::string& label) {
  for (const Measure& m : kMeasures)
    if (label == m.label) return m;
  return kMeasures[0];
}

// A track the machine answered with an enhanced C0 serial channel of `sensorType`, fast channel
// 1 assigned to the variable `variableId`.
devhost::Words C0Track(uint16_t sensorType, int32_t variableId = kMeasureId, uint16_t serialType = 0x0002) {
  devhost::Words t = ConfiguredTrack();
  t[word::kSerialType] = serialType;
  t[word::kSensorType] = sensorType;
  t[word::kFast1Variable] = uint16_t(variableId & 0xFFFF);
  t[word::kFast1Variable + 1] = uint16_t(uint32_t(variableId) >> 16);
  const uint16_t fast1[] = {100, 900, 200, 3800};
  for (std::size_t i = 0; i < 4; ++i) t[kFast1Characteristic + i] = fast1[i];
  return t;
}

// The same with fast channel 2 feeding `variableId` on 12 bits.
devhost::Words C0TrackWithFast2(uint16_t sensorType, int32_t variableId) {
  devhost::Words t = C0Track(sensorType);
  t[word::kFast2Variable] = uint16_t(variableId & 0xFFFF);
  t[word::kFast2Variable + 1] = uint16_t(uint32_t(variableId) >> 16);
  t[word::kFast2Bits] = 12;
  t[kFast2Low + 1] = 4095;
  for (std::size_t i = 0; i < 4; ++i) t[kFast2Characteristic + i] = 0x100;
  return t;
}

class SensorTest : public SntTest {
 protected:
  // Track 1 of a document with every measure, its dialog opened; `inTrack` and `inSensor` are
  // what the person does in the track dialog and in the sensor dialog.
  // `inSensorAgain`, when given, is what the person does when the sensor dialog opens a second time.
  void Open(const devhost::Words& track, std::vector<step::Step> inSensor, std::vector<step::Step> inTrack = {},
            uint32_t h = kOffline, std::vector<step::Step> inSensorAgain = {}) {
    doc = &OpenSensorDialog(kMeasures, kSensorDialog, track, std::move(inSensor), std::move(inTrack), h, std::move(inSensorAgain));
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
  void Box(const std::string& text, int answer = ui::IDOK) { step::Script::Instance().Box(text, answer); }
  std::vector<step::Event> Boxes() { return step::Journal::Instance().Boxes(); }
  devhost::Words WrittenTrack() {
    const auto written = WrittenTables(kTracks[0]);
    return written.empty() ? devhost::Words{} : written.back();
  }

  devhost::Document* doc = nullptr;
};

constexpr const char* kNoData = "NO DATA";
constexpr const char* kFast1KindMissing =
    "The auxiliary measurements must indicate which kind of sensor they read.\nThe auxiliary measurement assigned to "
    "Fast channel 1 does not indicate it";
constexpr const char* kNoFast1Variable =
    "No variable is assigned to Fast channel 1.\nIf you don't want to use this SENT track, exit the sensor "
    "configuration by \"Cancel\" and set the tick time of the track to \"NOT ACTIVATED\".";

struct ChoiceCase {
  const char* what;
  uint16_t sensorType;
  uint16_t fast1Word2;
  Rows fast1;
};

TEST_F(SensorTest, TheSensorTypeDecidesTheMeasuresOfFastChannel1) {
  const ChoiceCase cases[] = {
      {"pressure", 1, 900,
       {kNoData, kMeasureLabel, "High pressure", "Atmospheric pressure", "Analog auxiliary", "Resistive auxiliary"}},
      {"differential pressure", 1, 0x800, {kNoData, "Differential pressure", "Analog auxiliary", "Resistive auxiliary"}},
      {"air flow", 19, 900, {kNoData, "Air flow"}},
      {"temperature", 65, 900, {kNoData, "Analog auxiliary", "Resistive auxiliary", "Air temperature"}},
      {"throttle", 84, 900, {kNoData, "Analog auxiliary", "Resistive auxiliary", "Throttle track 1", "Linear position"}},
      {"ratio", 177, 900,
       {kNoData, "Analog auxiliary", "Resistive auxiliary", "Ratio", "Linear position"}},
      {"nothing", 68, 900, {kNoData}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    devhost::Words track = C0Track(c.sensorType);
    track[kFast1Characteristic + 1] = c.fast1Word2;
    Rows fast1;
    step::Script::Instance().AllowBoxes();
    Open(track, {Items(kFast1Combo, fast1), step::PressCancel()});
    EXPECT_EQ(fast1, c.fast1);
    Close(kOffline);
  }
}

TEST_F(SensorTest, TheBitsOfEachChannelFollowTheSensorType) {
  struct Case {
    uint16_t sensorType;
    int32_t fast1Bits;
    int32_t fast2Bits;  // 0: no fast channel 2
  };
  // Air flow on 16 bits with fast channel 2 on 8; a pressure on 12 bits alone.
  for (const Case& c : {Case{19, kFast1Bits16, kFast2Bits8}, Case{1, kFast1Bits12, 0}}) {
    SCOPED_TRACE(c.sensorType);
    const Measure& flow = Named("Air flow");
    int32_t fast1Checked = -1;
    int32_t fast2Checked = -1;
    std::string fast2Entries;
    Rows fast2;
    devhost::Words track = C0Track(c.sensorType, c.sensorType == 19 ? flow.id : kMeasureId);
    track[kFast2Characteristic] = track[kFast2Characteristic + 1] = 0x100;  // no differential pressure
    Open(track,
         {step::Inspect([&](ui::Wnd& d) {
            fast1Checked = devhost::ButtonCheck(d, c.fast1Bits);
            if (c.fast2Bits) fast2Checked = devhost::ButtonCheck(d, c.fast2Bits);
          }),
          Items(kFast2Combo, fast2), step::PressCancel()});
    EXPECT_EQ(fast1Checked, 1);
    if (c.fast2Bits) {
      // Fast channel 2's bits show once a measure is chosen there.
      EXPECT_EQ(fast2Checked, 0);
      EXPECT_EQ(fast2, (Rows{kNoData, "Atmospheric pressure", "Analog auxiliary", "Resistive auxiliary"}));
    }
    Close(kOffline);
  }
}

TEST_F(SensorTest, ATrack1ThrottleGetsItsTrack2PartnerOnFastChannel2) {
  Rows fast2;
  bool fast2Enabled = false;
  Open(C0Track(84, Named("Throttle track 1").id), {Items(kFast2Combo, fast2), Enabled(kFast2Combo, fast2Enabled),
                                                    step::PressCancel()});
  EXPECT_EQ(fast2, (Rows{"Throttle track 2"}));
  EXPECT_TRUE(fast2Enabled);
}

TEST_F(SensorTest, ASensorThatAdmitsNothingRefusesOk) {
  bool fast2 = true;
  bool slow = true;
  Box(Boxed(kNoFast1Variable));
  Open(C0Track(72), {Enabled(kFast2Combo, fast2), Enabled(kSlowCombo, slow), step::PressOK(), step::PressCancel()});
  EXPECT_FALSE(fast2);
  EXPECT_FALSE(slow);
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(boxes[0].text), Boxed(kNoFast1Variable));
  EXPECT_EQ(boxes[0].icon, ui::Icon::Error);
}

TEST_F(SensorTest, OkFillsTheChannelWordsThenTheTrackDialogWritesThem) {
  struct Case {
    uint16_t s3;
    uint16_t s4;
    uint16_t low;
    uint16_t high;
  };
  for (const Case& c : {Case{200, 3800, 200, 3800}, Case{0xFFFF, 0xFFFF, 193, 3896}}) {
    SCOPED_TRACE(c.s3);
    devhost::Words track = C0Track(1);
    track[kFast1Characteristic + 2] = c.s3;
    track[kFast1Characteristic + 3] = c.s4;
    Open(track, {step::PressOK()}, {step::PressOK()});
    const devhost::Words written = WrittenTrack();
    ASSERT_EQ(written.size(), 40u);
    EXPECT_EQ(written[word::kFast1Variable], uint16_t(kMeasureId & 0xFFFF));
    EXPECT_EQ(written[word::kFast1Variable + 1], uint16_t(kMeasureId >> 16));
    EXPECT_EQ(written[kAuxiliaryKinds], 12);
    EXPECT_EQ(written[word::kSerialType], 0x0002);
    EXPECT_EQ(written[word::kFast1Low], c.low);
    EXPECT_EQ(written[word::kFast1High], c.high);
    for (std::size_t w : {word::kFast2Variable, word::kSlowVariable}) {
      EXPECT_EQ(written[w], 0);
      EXPECT_EQ(written[w + 1], 0xFFFF);
    }
    for (std::size_t w : {std::size_t(word::kFast2Bits), std::size_t(word::kSlowBits), kFast2Low, kFast2Low + 1,
                          std::size_t(word::kSlowLow), std::size_t(word::kSlowHigh)})
      EXPECT_EQ(written[w], 0) << w;
    Close(kOffline);
  }
}

TEST_F(SensorTest, AnAuxiliaryMeasureWithoutItsKindIsAskedForItUntilOneIsChosen) {
  const Measure& aux = Named("Analog auxiliary");
  Box(Boxed(kFast1KindMissing));
  Box(Boxed(kFast1KindMissing));
  bool variableEnabled = true;
  Rows kinds;
  Open(C0Track(1, aux.id), {Enabled(kFast1Combo, variableEnabled), Items(kFast1Kind, kinds), step::PressOK(),
                            step::Pick(kFast1Kind, "Absolute pressure measurement"), step::PressOK()},
       {step::PressOK()});
  EXPECT_FALSE(variableEnabled);
  EXPECT_EQ(kinds, (Rows{"Analog auxiliary measurement", "Absolute pressure measurement"}));
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].icon, ui::Icon::Information);
  EXPECT_EQ(boxes[1].icon, ui::Icon::Error);
  const devhost::Words written = WrittenTrack();
  ASSERT_EQ(written.size(), 40u);
  EXPECT_EQ(written[kAuxiliaryKinds], 12);  // the kind the auxiliary measurement reads
}

TEST_F(SensorTest, TwoAuxiliaryMeasuresSwappedKeepTheChosenKind) {
  devhost::Words track = C0Track(1, Named("Analog auxiliary").id);
  track[kAuxiliaryKinds] = 12;  // it reads an absolute pressure sensor
  Rows kinds;
  Open(track, {step::Pick(kFast1Combo, "Resistive auxiliary"), Items(kFast1Kind, kinds), step::PressOK()},
       {step::PressOK()});
  EXPECT_EQ(kinds, (Rows{"Resistive auxiliary measurement", "Absolute pressure measurement"}));
  EXPECT_TRUE(Boxes().empty());
  const devhost::Words written = WrittenTrack();
  ASSERT_EQ(written.size(), 40u);
  EXPECT_EQ(written[word::kFast1Variable], uint16_t(Named("Resistive auxiliary").id & 0xFFFF));
  EXPECT_EQ(written[kAuxiliaryKinds], 12);
}

TEST_F(SensorTest, CancelLeavesTheMeasuresWithTheirLoadedKinds) {
  // A kind chosen and cancelled is not the measure's when the dialog opens again.
  Box(Boxed(kFast1KindMissing));
  Box(Boxed(kFast1KindMissing));
  Open(C0Track(1, Named("Analog auxiliary").id),
       {step::Pick(kFast1Kind, "Absolute pressure measurement"), step::PressCancel()},
       {step::Click(kConfigure), step::PressOK()}, kOffline, {step::PressCancel()});
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  const devhost::Words written = WrittenTrack();
  EXPECT_TRUE(written.empty());  // nothing changed in the track dialog
}

TEST_F(SensorTest, AnotherFastChannel1VariableEmptiesTheOtherChannels) {
  const devhost::Words track = C0TrackWithFast2(6, Named("Atmospheric pressure").id);  // pressures on both
  std::string before;
  std::string after;
  Open(track, {Text(kFast2Combo, before), step::Pick(kFast1Combo, "High pressure"), Text(kFast2Combo, after),
               step::PressCancel()});
  EXPECT_EQ(before, "Atmospheric pressure");
  EXPECT_EQ(after, kNoData);
}

TEST_F(SensorTest, AStoredVariableThatNoCandidateCarriesIsDropped) {
  std::string shown;
  Box(Boxed(kNoFast1Variable));
  Open(C0Track(19, kMeasureId), {Text(kFast1Combo, shown), step::PressOK(), step::PressCancel()});
  EXPECT_EQ(shown, kNoData);
}

TEST_F(SensorTest, ASlowChannelCode16GivesA12BitSlowChannelForTemperatures) {
  devhost::Words track = C0Track(1);
  track[word::kSlowCode] = 16;
  Rows slow;
  Open(track, {Items(kSlowCombo, slow), step::PressCancel()});
  EXPECT_EQ(slow, (Rows{kNoData, "Analog auxiliary", "Resistive auxiliary", "Air temperature"}));
}

TEST_F(SensorTest, ANativeRatioMapNeedsNoDialog) {
  const Measure& ratio = Named("Ratio");
  Box("Conversion map successfully created.");
  Open(C0Track(177, ratio.id), {step::Click(kFast1Map), step::PressOK()}, {step::PressOK()});
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(boxes[0].text), "Conversion map successfully created.");
  const auto maps = WrittenTables(ratio.map);
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0], (devhost::Words{28, 1, 2, 0, 11, 12, 13, 14, 15, 0, 0, 65535, 0, 32768}));
  EXPECT_TRUE(TransmittedNames(-1).size() <= 1u);  // a handle without a machine: the map is not sent
  for (const std::string& name : TransmittedNames(-1)) EXPECT_NE(name, ratio.map);
  const devhost::Words written = WrittenTrack();
  ASSERT_EQ(written.size(), 40u);
  EXPECT_EQ(written[word::kFast1Low], 444);
  EXPECT_EQ(written[word::kFast1High], 3644);
}

TEST_F(SensorTest, TheConversionMapDialogAsksForTwoLinearPositions) {
  const Measure& linear = Named("Linear position");
  devhost::Words track = C0Track(81, linear.id);
  for (std::size_t i = 0; i < 4; ++i) track[kFast1Characteristic + i] = 0xFFFF;
  std::string caption, kind, label1, label2, value1, value2, raised, lowest;
  step::Script::Instance().OnDialog(
      step::DialogMatch::Template(kMapDialog),
      {step::Inspect([&](ui::Wnd& d) {
         caption = plat::text::ToUtf8(d.GetText());
         kind = devhost::ControlText(d, 1076);
         label1 = devhost::ControlText(d, 1078);
         label2 = devhost::ControlText(d, 1084);
         value1 = devhost::ControlText(d, 1077);
         value2 = devhost::ControlText(d, 1083);
       }),
       step::Spin(1079, step::SpinDirection::Up), step::Spin(1079, step::SpinDirection::Up), Text(1077, raised),
       step::Spin(1085, step::SpinDirection::Down), Text(1083, lowest), step::PressOK()});
  Box("Conversion map successfully created.");
  Open(track, {step::Click(kFast1Map), step::PressOK()}, {step::PressOK()});
  EXPECT_EQ(caption, "CONVERSION MAP CONFIGURATION");
  EXPECT_EQ(kind, "Linear position measurement");
  EXPECT_EQ(label1, "Position in integers when the sensor sends the value 193 (0xC1)");
  EXPECT_EQ(label2, "Position in integers when the sensor sends the value 3896 (0xF38)");
  EXPECT_EQ(value1, "0");
  EXPECT_EQ(value2, "0");
  EXPECT_EQ(raised, "2000");
  EXPECT_EQ(lowest, "-1000");
  const auto maps = WrittenTables(linear.map);
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0], (devhost::Words{28, 1, 2, 0, 11, 12, 13, 14, 15, 0, 0, 65535, 34768, 31768}));
}

TEST_F(SensorTest, AirFlowValuesThatCannotRiseAreRefused) {
  // Value 1 lowered to -1000; value 2 raised or lowered by 1000 that many times.
  const Measure& flow = Named("Air flow");
  for (const auto& [ups2, box] : {std::pair{0, "Impossible to use the data of this sensor."},
                                  std::pair{-2, "Impossible to use the data of this sensor."},
                                  std::pair{1, "The conversion map cannot use part of the data"}}) {
    SCOPED_TRACE(ups2);
    devhost::Words track = C0Track(17, flow.id);
    track[kFast1Characteristic] = 0xFFFF;
    std::vector<step::Step> inMap = {step::Spin(1079, step::SpinDirection::Down)};
    for (int i = 0; i < std::abs(ups2); ++i)
      inMap.push_back(step::Spin(1085, ups2 > 0 ? step::SpinDirection::Up : step::SpinDirection::Down));
    inMap.push_back(step::PressOK());
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), inMap);
    Box(box);
    Open(track, {step::Click(kFast1Map), step::PressOK()}, {step::PressOK()});
    const auto maps = WrittenTables(flow.map);
    if (ups2 > 0) {
      ASSERT_EQ(maps.size(), 1u);
      EXPECT_EQ(maps[0][10], 32768);  // the zero crossing of -1000 .. 1000
      EXPECT_EQ(maps[0][12], 0);
      EXPECT_EQ(maps[0][13], 1000);
    } else {
      EXPECT_TRUE(maps.empty());
    }
    Close(kOffline);
  }
}

TEST_F(SensorTest, ConfiguringAnAnsweredSensorKeepsItAcrossAFrameChange) {
  Open(C0Track(1, kMeasureId, 0x0002), {step::PressOK()},
       {step::Spin(kTickSpin1, step::SpinDirection::Up), step::Spin(kTickSpin1, step::SpinDirection::Down),
        step::PressOK()});
  const devhost::Words written = WrittenTrack();
  ASSERT_EQ(written.size(), 40u);
  EXPECT_EQ(written[kAuxiliaryKinds], 12);
  EXPECT_EQ(written[word::kFast1Low], 200);
}

TEST_F(SensorTest, HelpExplainsTheChannelControls) {
  Open(C0Track(1), {step::Help(kFast1Combo), step::Help(kFast1Map), step::Help(1091), step::PressCancel()});
  const auto popups = step::Journal::Instance().Of("help-popup");
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_TRUE(plat::text::ToUtf8(popups[0].text).rfind("Select the measurement variable to which will be assigned", 0) ==
              0);
  EXPECT_TRUE(plat::text::ToUtf8(popups[1].text).rfind("Some measurement variables such as temperatures", 0) == 0);
}

// ---- The air flow meters of the enhanced C1 and the short serial channels ----

namespace {

constexpr uint16_t kEnhancedC1 = 0x0003;
constexpr uint16_t kShortSerial = 0x0001;
constexpr int32_t kFast2KindCombo = 1106;
constexpr int32_t kFast2TypeCombo = 1108;
constexpr int32_t kFast2Map = 1114;
constexpr int32_t kSlowMap = 1124;
constexpr int32_t kRatioDialog = 1015;
constexpr const char* kFast2KindMissing =
    "The auxiliary measurements must indicate which kind of sensor they read.\nThe auxiliary measurement assigned to "
    "Fast channel 2 does not indicate it";
constexpr const char* kMapCreated = "Conversion map successfully created.";

void Assign(devhost::Words& t, std::size_t word, int32_t id) {
  t[word] = uint16_t(id & 0xFFFF);
  t[word + 1] = uint16_t(uint32_t(id) >> 16);
}

// An air flow meter on fast channel 1 of `serialType`, with `fast2` and `slow` (0: none).
devhost::Words FlowTrack(uint16_t serialType, int32_t fast2 = 0, int32_t slow = 0, uint16_t fast1Bits = 12) {
  devhost::Words t = C0Track(19, Named("Air flow").id, serialType);
  t[word::kFast1Bits] = fast1Bits;
  if (fast2 != 0) {
    Assign(t, word::kFast2Variable, fast2);
    t[word::kFast2Bits] = 12;
    t[kFast2Low + 1] = 4095;
  }
  if (slow != 0) {
    Assign(t, word::kSlowVariable, slow);
    t[word::kSlowCode] = 0;
    t[word::kSlowBits] = 12;
    t[word::kSlowHigh] = 4095;
  }
  return t;
}

}  // namespace

TEST_F(SensorTest, AnEnhancedC1FlowMeterNeedsSixDataNibbles) {
  struct Case {
    uint16_t frame;
    Rows fast1;
    bool fast2Enabled;
  };
  for (const Case& c : {Case{0x8005, {kNoData, "Air flow"}, true}, Case{0x8003, {kNoData}, false},
                        Case{0x8002, {kNoData}, false}}) {
    SCOPED_TRACE(c.frame);
    devhost::Words track = FlowTrack(kEnhancedC1);
    track[word::kFrame] = c.frame;
    Rows fast1, fast1Kinds;
    bool kindEnabled = true, kindLabelEnabled = true, fast2Enabled = !c.fast2Enabled;
    std::string caption;
    std::vector<step::Step> steps = {
        step::Inspect([&](ui::Wnd& d) { caption = plat::text::ToUtf8(d.GetText()); }), Items(kFast1Combo, fast1),
        Items(kFast1Kind, fast1Kinds), Enabled(kFast1Kind, kindEnabled), Enabled(1095, kindLabelEnabled),
        Enabled(kFast2Combo, fast2Enabled)};
    if (!c.fast2Enabled) {
      Box(Boxed(kNoFast1Variable));
      steps.push_back(step::PressOK());
    }
    steps.push_back(step::PressCancel());
    Open(track, steps);
    EXPECT_EQ(caption, "CONFIGURATION OF SENSOR WITH ENHANCED C1 SERIAL CHANNEL");
    EXPECT_EQ(fast1, c.fast1);
    EXPECT_TRUE(fast1Kinds.empty());
    EXPECT_FALSE(kindEnabled);
    EXPECT_FALSE(kindLabelEnabled);
    EXPECT_EQ(fast2Enabled, c.fast2Enabled);
    const auto boxes = Boxes();
    if (!c.fast2Enabled) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].icon, ui::Icon::Error);
    }
    Close(kOffline);
  }
}

TEST_F(SensorTest, FastChannel2HasTheBitsFastChannel1Leaves) {
  struct Case {
    uint16_t storedFast1Bits;
    int32_t clicked;  // 0: none
    uint16_t fast1Bits;
    uint16_t fast2Bits;
  };
  const Case cases[] = {{12, kFast1Bits16, 16, 8}, {12, 1099, 14, 10}, {12, 0, 12, 12}, {14, kFast1Bits12, 12, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicked);
    bool eight = false, ten = true, eightChecked = false;
    std::vector<step::Step> steps;
    if (c.clicked != 0) steps.push_back(step::Click(c.clicked));
    steps.insert(steps.end(), {Enabled(kFast2Bits8, eight), Enabled(kFast2Bits8 + 1, ten),
                               step::Inspect([&](ui::Wnd& d) {
                                 eightChecked = devhost::ButtonCheck(d, kFast2Bits8) == 1;
                               }),
                               step::PressOK()});
    Open(FlowTrack(kEnhancedC1, Named("Air temperature").id, 0, c.storedFast1Bits), steps, {step::PressOK()});
    EXPECT_EQ(eight, c.fast2Bits == 8);
    EXPECT_EQ(eightChecked, c.fast2Bits == 8);
    EXPECT_EQ(ten, c.fast2Bits == 10);
    const devhost::Words written = WrittenTrack();
    ASSERT_EQ(written.size(), 40u);
    EXPECT_EQ(written[word::kFast1Bits], c.fast1Bits);
    EXPECT_EQ(written[word::kFast2Bits], c.fast2Bits);
    Close(kOffline);
  }
}

TEST_F(SensorTest, TheSlowChannelCodeFollowsTheKindOfItsMeasure) {
  struct Case {
    const char* slow;  // null: none
    uint16_t code;
    uint16_t low;
    uint16_t high;
  };
  const Case cases[] = {{"Atmospheric pressure", 4, 193, 3896},
                        {"Air temperature", 0, 1, 4088},
                        {"Ratio", 2, 444, 3644},
                        {nullptr, 0xFFFF, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Open(FlowTrack(kEnhancedC1, 0, c.slow ? Named(c.slow).id : 0), {step::PressOK()}, {step::PressOK()});
    const devhost::Words written = WrittenTrack();
    ASSERT_EQ(written.size(), 40u);
    EXPECT_EQ(written[word::kSlowCode], c.code);
    EXPECT_EQ(written[word::kSlowBits], c.slow ? 12 : 0);
    EXPECT_EQ(written[word::kSlowLow], c.low);
    EXPECT_EQ(written[word::kSlowHigh], c.high);
    EXPECT_EQ(written[word::kFast1Low], 193);
    EXPECT_EQ(written[word::kFast1High], 3896);
    Close(kOffline);
  }
}

TEST_F(SensorTest, TheSlowChannelNeverOffersTheFastChannel2Measure) {
  Rows slow;
  Open(FlowTrack(kEnhancedC1, Named("Air temperature").id), {Items(kSlowCombo, slow), step::PressCancel()});
  EXPECT_EQ(slow, (Rows{kNoData, "Atmospheric pressure", "Analog auxiliary", "Resistive auxiliary", "Ratio"}));
}

TEST_F(SensorTest, AnotherFlowVariableEmptiesTheOtherChannels) {
  // Choosing "NO DATA" on fast channel 1 drops what the other two channels carried.
  Open(FlowTrack(kEnhancedC1, Named("Air temperature").id, Named("Ratio").id),
       {step::Pick(kFast1Combo, kNoData), step::Pick(kFast1Combo, "Air flow"), step::PressOK()}, {step::PressOK()});
  const devhost::Words written = WrittenTrack();
  ASSERT_EQ(written.size(), 40u);
  for (std::size_t w : {word::kFast2Variable, word::kSlowVariable}) {
    EXPECT_EQ(written[w], 0);
    EXPECT_EQ(written[w + 1], 0xFFFF);
  }
  EXPECT_EQ(written[word::kSlowCode], 0xFFFF);
}

TEST_F(SensorTest, AnAuxiliaryMeasureOnFastChannel2MustSayWhatItReads) {
  const Measure& aux = Named("Resistive auxiliary");
  Rows kinds;
  int32_t selected = -1;
  // Kind number 16 in the fast channel 2 field: a standard temperature.
  devhost::Words reading = FlowTrack(kEnhancedC1, aux.id);
  reading[kAuxiliaryKinds] = 16 * 32;
  Open(reading, {Items(kFast2KindCombo, kinds),
                 step::Inspect([&](ui::Wnd& d) { selected = ui::Combo(*d.Child(kFast2KindCombo)).GetCurSel(); }),
                 step::PressCancel()});
  EXPECT_EQ(kinds, (Rows{"Resistive auxiliary measurement", "Standard temperature measurement"}));
  EXPECT_EQ(selected, 1);
  Close(kOffline);

  Box(Boxed(kFast2KindMissing));
  Box(Boxed(kFast2KindMissing));
  bool variable = true, map = true, type = true, bits = true;
  Open(FlowTrack(kEnhancedC1, aux.id),
       {Enabled(kFast2Combo, variable), Enabled(kFast2Map, map), Enabled(kFast2TypeCombo, type),
        Enabled(kFast2Bits8 + 2, bits), step::PressOK(), step::PressCancel()});
  EXPECT_FALSE(variable);
  EXPECT_FALSE(map);
  EXPECT_FALSE(type);
  EXPECT_FALSE(bits);
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(plat::text::ToUtf8(boxes[0].text), Boxed(kFast2KindMissing));
  EXPECT_EQ(boxes[0].icon, ui::Icon::Information);
  EXPECT_EQ(boxes[1].icon, ui::Icon::Error);
}

TEST_F(SensorTest, EnhancedC1TemperatureMapsAreComputedOn12Bits) {
  struct Case {
    const char* measure;
    uint16_t kinds;
    uint16_t v1;
    uint16_t v2;
  };
  for (const Case& c : {Case{"Air temperature", 0, 200, 711}, Case{"Analog auxiliary", 16 * 32, 32695, 33206}}) {
    SCOPED_TRACE(c.measure);
    devhost::Words track = FlowTrack(kEnhancedC1, Named(c.measure).id);
    track[kAuxiliaryKinds] = c.kinds;
    Box(kMapCreated);
    Open(track, {step::Click(kFast2Map), step::PressOK()}, {step::PressOK()});
    const auto maps = WrittenTables(Named(c.measure).map);
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0], (devhost::Words{28, 1, 2, 0, 11, 12, 13, 14, 15, 0, 0, 65535, c.v1, c.v2}));
    // A handle without a machine: the map is written, never sent.
    for (const std::string& name : TransmittedNames(-1)) EXPECT_NE(name, Named(c.measure).map);
    const devhost::Words written = WrittenTrack();
    ASSERT_EQ(written.size(), 40u);
    EXPECT_EQ(written[kFast2Low], 1);
    EXPECT_EQ(written[kFast2Low + 1], 4088);
    Close(kOffline);
  }
}

TEST_F(SensorTest, FlowMapsFromTypedValues) {
  // Value 1 lowered by 100; value 2 raised by 100 that many times.
  struct Case {
    const char* serial;
    uint16_t serialType;
    int lowered;
    int raised;
    const char* box;
    devhost::Words map;  // empty: none
  };
  const Case cases[] = {
      {"C1, one negative", kEnhancedC1, 1, 9, "The conversion map cannot use part of the data",
       {28, 1, 2, 0, 11, 12, 13, 14, 15, 0, 6554, 65535, 0, 900}},
      {"C1, both positive", kEnhancedC1, -1, 9, "The conversion map created for this air flowmeter is a linear",
       {28, 1, 2, 0, 11, 12, 13, 14, 15, 0, 0, 65535, 100, 900}},
      {"short, negative and zero", kShortSerial, 1, 0, "Impossible to use the data of this sensor.", {}},
  };
  const Measure& flow = Named("Air flow");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    std::vector<step::Step> inMap = {step::Spin(1080, c.lowered > 0 ? step::SpinDirection::Down : step::SpinDirection::Up)};
    for (int i = 0; i < c.raised; ++i) inMap.push_back(step::Spin(1086, step::SpinDirection::Up));
    inMap.push_back(step::PressOK());
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), inMap);
    Box(c.box);
    Open(FlowTrack(c.serialType), {step::Click(kFast1Map), step::PressOK()}, {step::PressOK()});
    const auto maps = WrittenTables(flow.map);
    if (c.map.empty()) {
      EXPECT_TRUE(maps.empty());
    } else {
      ASSERT_EQ(maps.size(), 1u);
      EXPECT_EQ(maps[0], c.map);
    }
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(plat::text::ToUtf8(boxes[0].text).rfind(c.box, 0), 0u);
    Close(kOffline);
  }
}

TEST_F(SensorTest, DefaultBoundsByChannelAndSerialType) {
  struct Case {
    const char* what;
    uint16_t serialType;
    uint16_t fast1Bits;
    uint16_t fast1[2];
    uint16_t fast2Type;
    uint16_t fast2Bits;
    uint16_t fast2[2];
  };
  const Case cases[] = {
      {"C1 on 16 bits", kEnhancedC1, 16, {3080, 62449}, 0, 8, {1, 248}},
      {"C1 on 14 bits", kEnhancedC1, 14, {770, 15607}, 0, 10, {1, 1016}},
      {"short on 12 bits", kShortSerial, 12, {1, 4095}, 1, 12, {1, 4095}},
      {"short on 16 bits", kShortSerial, 16, {1, 65535}, 1, 8, {1, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(FlowTrack(c.serialType, Named("Air temperature").id, 0, c.fast1Bits), {step::PressOK()}, {step::PressOK()});
    const devhost::Words written = WrittenTrack();
    ASSERT_EQ(written.size(), 40u);
    EXPECT_EQ(written[word::kFast1Type], c.fast2Type);
    EXPECT_EQ(written[word::kFast2Type], c.fast2Type);
    EXPECT_EQ(written[word::kFast2Bits], c.fast2Bits);
    EXPECT_EQ(written[word::kFast1Low], c.fast1[0]);
    EXPECT_EQ(written[word::kFast1High], c.fast1[1]);
    EXPECT_EQ(written[kFast2Low], c.fast2[0]);
    EXPECT_EQ(written[kFast2Low + 1], c.fast2[1]);
    Close(kOffline);
  }
}

TEST_F(SensorTest, AShortChannelTemperatureMapIsAskedFor) {
  const Measure& temperature = Named("Air temperature");
  std::string caption, label1, label2, value1, value2;
  Rows types;
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog),
                                    {step::Inspect([&](ui::Wnd& d) {
                                       label1 = devhost::ControlText(d, 1078);
                                       label2 = devhost::ControlText(d, 1084);
                                       value1 = devhost::ControlText(d, 1077);
                                       value2 = devhost::ControlText(d, 1083);
                                     }),
                                     step::PressOK()});
  Box(kMapCreated);
  Open(FlowTrack(kShortSerial, temperature.id),
       {step::Inspect([&](ui::Wnd& d) { caption = plat::text::ToUtf8(d.GetText()); }), Items(kFast1TypeCombo, types),
        step::Click(kFast2Map), step::PressOK()},
       {step::PressOK()});
  EXPECT_EQ(caption, "CONFIGURATION OF SENSOR WITH SHORT SERIAL CHANNEL");
  EXPECT_EQ(types, (Rows{"Error if null value"}));
  EXPECT_EQ(label1, "Temperature in C\xC2\xB0 when the sensor sends the value 1 (0x1)");
  EXPECT_EQ(label2, "Temperature in C\xC2\xB0 when the sensor sends the value 4095 (0xFFF)");
  EXPECT_EQ(value1, "     -73");
  EXPECT_EQ(value2, "    +438");
  const auto maps = WrittenTables(temperature.map);
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0][12], 200);
  EXPECT_EQ(maps[0][13], 711);
}

TEST_F(SensorTest, AShortChannelRatioAsksForItsRawBounds) {
  const Measure& ratio = Named("Ratio");
  struct Case {
    const char* what;
    std::vector<step::Step> inRatio;
    uint16_t low;
    uint16_t high;
  };
  const Case cases[] = {
      {"cancelled", {step::PressCancel()}, 1, 16383},
      {"kept", {step::PressOK()}, 1, 16383},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string caption;
    std::vector<step::Step> inRatio = {step::Inspect([&](ui::Wnd& d) { caption = plat::text::ToUtf8(d.GetText()); })};
    inRatio.insert(inRatio.end(), c.inRatio.begin(), c.inRatio.end());
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kRatioDialog), inRatio);
    devhost::Words track = FlowTrack(kShortSerial, 0, ratio.id);
    track[word::kSlowBits] = 14;
    Open(track, {step::PressOK()}, {step::PressOK()});
    EXPECT_EQ(caption, "RATIO CONFIGURATION");
    const devhost::Words written = WrittenTrack();
    ASSERT_EQ(written.size(), 40u);
    EXPECT_EQ(written[word::kSlowLow], c.low);
    EXPECT_EQ(written[word::kSlowHigh], c.high);
    EXPECT_EQ(written[word::kSlowCode], 2);
    Close(kOffline);
  }
}

TEST_F(SensorTest, ANativeRatioMapNeedsOnlyTheRatioDialog) {
  const Measure& ratio = Named("Ratio");
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kRatioDialog), {step::PressOK()});
  Box(kMapCreated);
  Open(FlowTrack(kShortSerial, 0, ratio.id), {step::Click(kSlowMap), step::PressOK()}, {step::PressOK()});
  const auto maps = WrittenTables(ratio.map);
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0][12], 0);
  EXPECT_EQ(maps[0][13], 32768);
}

TEST_F(SensorTest, NewSlowChannelBitsDropItsCreatedMap) {
  const Measure& temperature = Named("Air temperature");
  Box(kMapCreated);
  Open(FlowTrack(kEnhancedC1, 0, temperature.id), {step::Click(kSlowMap), step::Click(1121), step::PressOK()},
       {step::PressOK()});
  EXPECT_TRUE(WrittenTables(temperature.map).empty());
  const devhost::Words written = WrittenTrack();
  ASSERT_EQ(written.size(), 40u);
  EXPECT_EQ(written[word::kSlowBits], 14);
  EXPECT_EQ(written[word::kSlowLow], 1);
  EXPECT_EQ(written[word::kSlowHigh], 16376);
}

TEST_F(SensorTest, HelpOnTheBitButtons) {
  Open(FlowTrack(kEnhancedC1), {step::Help(kFast1Bits12), step::Help(kSlowBits12), step::Help(1), step::PressCancel()});
  const auto popups = step::Journal::Instance().Of("help-popup");
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(plat::text::ToUtf8(popups[0].text).rfind("The majority of sensor types operate in 12 bits (3 data", 0), 0u);
  EXPECT_EQ(plat::text::ToUtf8(popups[1].text).rfind("The majority of sensor types operate in 12 bits on their Slow", 0),
            0u);
}

}  // namespace
}  // namespace snttest
