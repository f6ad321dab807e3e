// The two condition texts as the inputs check applies them: the first switches host functions,
// actions and data by the inputs' channels, the second chooses maps' horizontal inputs.
#include <gtest/gtest.h>

#include <cstdio>

#include "fw/host_api.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

constexpr int32_t kCommVariableId = 0x00020050;
constexpr const char* kCommVariable = "TNT_1A";

std::string Hex(int32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", unsigned(v));
  return text;
}

// Input 0 may be measured on an analog channel or from the network.
SenDocument NetworkDocument(bool onNetwork) {
  SenDocument draft(1);
  draft.inputs[0].allowedKinds = 0x4 | 0x4000;
  if (onNetwork) {
    draft.inputs[0].channelCode = 0xFFFE;
    draft.inputs[0].recordTail = {uint16_t(kCommVariableId & 0xFFFF), uint16_t(kCommVariableId >> 16), 0, 0, 0, 0, 0, 0};
  }
  return draft;
}

class ConditionApplyTest : public SenTest, public ::testing::WithParamInterface<bool> {
 protected:
  devhost::Document& WriteNetwork(SenDocument draft) {
    devhost::Document& doc = Write(draft);
    doc.Add(SenDocument::Variable(kCommVariable, kCommVariableId, 0, "Wheel speed", UserMaskBit("VALUSER_LSTSIC")));
    return doc;
  }
};

TEST_P(ConditionApplyTest, TheConnectionScriptSwitchesByTheChosenChannel) {
  const bool onNetwork = GetParam();
  SenDocument draft = NetworkDocument(onNetwork);
  draft.connectionScript = "CN0=" + Hex(MeasurementId(0)) + " CN1=0x4000 FNC=F1 SUP=S1 DAT=" + std::string(kAverageVariable);
  host.settings.functions["F1"].enabled = onNetwork ? 0 : 1;
  host.settings.actions["S1"].enabled = onNetwork ? 0 : 1;
  devhost::Document& doc = WriteNetwork(draft);
  doc.At(kAverageVariable).enabled = onNetwork ? 0 : 1;
  Run();
  const int32_t expected = onNetwork ? 1 : 0;
  EXPECT_EQ(host.settings.functions["F1"].enabled, expected);
  EXPECT_EQ(host.settings.actions["S1"].enabled, expected);
  EXPECT_EQ(doc.At(kAverageVariable).enabled, expected);
}

TEST_P(ConditionApplyTest, TheMapInputScriptSetsTheHorizontalInputOfMapsOnly) {
  const bool onNetwork = GetParam();
  SenDocument draft = NetworkDocument(onNetwork);
  draft.mapInputScript = "CN0=" + Hex(MeasurementId(0)) + " CN1=0x4000 DAT=" + AverageMap(0) + " DAT=" +
                         std::string(kAverageVariable);
  devhost::Document& doc = WriteNetwork(draft);
  doc.At(AverageMap(0)).horizontalInput = 5;
  Run();
  EXPECT_EQ(doc.At(AverageMap(0)).horizontalInput, onNetwork ? MeasurementId(0) : -1);
  EXPECT_TRUE(SentInts(fw::ACT_SET_MAP_HINPUT, kAverageVariable).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionApplyTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "on_the_network" : "on_an_analog_channel"; });

TEST_F(SenTest, ConnectionRequestsTheDataOfActiveRecordsOnceTheInputsAreValid) {
  SenDocument draft(1);
  draft.connectionScript = "CN0=" + Hex(MeasurementId(0)) + " CN1=0x4 DAT=" + Measurement(0) + " ";
  devhost::Document& doc = Write(draft);
  Loaded();
  doc.At(Measurement(0)).watchA = 0;
  doc.At(Measurement(0)).watchB = 0;
  Verb("CON", kLive, "");
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_EQ(host.Transmissions()[0].mode, 3);
}

}  // namespace
}  // namespace sentest
