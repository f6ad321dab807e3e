// The conversion map's lines scale variable action end to end: the person's choice in the scale
// dialog, what OK writes into the input's record, the transmission to a live machine and the one
// end of action of every path.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

using plat::ui::test::DialogMatch;
using plat::ui::test::Script;
namespace step = plat::ui::test;

constexpr int32_t kLinesScaleFlag = 0x0100;
constexpr uint16_t kSpeedChannel = 0x800;  // of a kind that serves a lines scale variable
const std::string kKey = "X_" + ConversionMap(0);

class ScaleActionTest : public SenTest {
 protected:
  // Two inputs; input 0 is on a speed channel and its map has the lines scale variable `scaleId`.
  devhost::Document& Load(uint32_t h, int32_t scaleId) {
    SenDocument draft(2);
    draft.inputs[0].channelCode = kSpeedChannel;
    draft.channels[0].code = kSpeedChannel;
    draft.inputs[0].allowedKinds = 0xC0;
    draft.inputs[0].options = uint16_t(0x80 | (1 << 8));  // inductive, one tooth
    draft.inputs[0].inputFlags = kLinesScaleFlag;
    draft.inputs[0].recordTail[0] = Low(scaleId);
    draft.inputs[0].recordTail[1] = High(scaleId);
    devhost::Document& doc = Write(draft, h);
    Loaded(h);
    return doc;
  }
  // Words 4 and 5 of input 0's record.
  std::pair<uint16_t, uint16_t> ScaleWords(devhost::Document& doc) {
    const devhost::Words& w = WordsOf(doc, kInputsConfig);
    const std::size_t at = 4 * 2 + 2 + 4;
    return {w[at], w[at + 1]};
  }
  void Begin(uint32_t h) { plugin->Verb("DEBINVSEN", h, kKey); }
};

struct ChoiceCase {
  const char* what;
  uint32_t handle;
  int32_t scaleBefore;
  const char* pick;          // the entry chosen; nullptr: none
  bool written;
  bool transmitted;
  std::pair<uint16_t, uint16_t> wordsAfter;
};

class ScaleChoiceTest : public ScaleActionTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ScaleChoiceTest, OkWritesTransmitsAndEndsOnce) {
  const ChoiceCase& c = GetParam();
  devhost::Document& doc = Load(c.handle, c.scaleBefore);
  std::vector<plat::ui::test::Step> steps;
  if (c.pick) steps.push_back(step::Pick(kScaleVertical, std::string(c.pick)));
  steps.push_back(step::PressOK());
  Script::Instance().OnDialog(DialogMatch::Title("^Conversion map 0 ECU-1$"), steps);
  Begin(c.handle);
  EXPECT_EQ(ScaleWords(doc), c.wordsAfter);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA, kInputsConfig), c.written ? 1u : 0u);
  std::size_t sent = 0;
  for (const auto& t : host.Transmissions()) sent += t.name == kInputsConfig && t.mode == -1;
  EXPECT_EQ(sent, c.transmitted ? 1u : 0u);
  if (c.transmitted) {
    EXPECT_TRUE(EndKeys().empty());  // open until the machine has the table
    ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  }
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kKey});
  EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ScaleChoiceTest,
    ::testing::Values(
        ChoiceCase{"ChosenOnLiveMachine", kLive, int32_t(0xFFFF0000u), "Engine speed", true, true,
                   {Low(kAverageVariableId), High(kAverageVariableId)}},
        ChoiceCase{"NoDataOnLiveMachine", kLive, kAverageVariableId, "NO DATA", true, true, {0, 0xFFFF}},
        ChoiceCase{"ChosenOffline", kOffline, int32_t(0xFFFF0000u), "Engine speed", true, false,
                   {Low(kAverageVariableId), High(kAverageVariableId)}},
        ChoiceCase{"NoChange", kLive, kAverageVariableId, nullptr, false, false,
                   {Low(kAverageVariableId), High(kAverageVariableId)}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScaleActionTest, ATransmissionErrorEndsTheActionOnlyWithAnErrorCode) {
  Load(kLive, kAverageVariableId);
  Script::Instance().OnDialog(DialogMatch::Template(kScaleDialog), {step::Pick(kScaleVertical, 0), step::PressOK()});
  Begin(kLive);
  ASSERT_EQ(host.Transmissions().size(), 1u);
  host.AnswerTransmission(0, devhost::TransmitOutcome::Error(0));
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_TRUE(BoxTexts().empty());
  ExpectBox(Boxed("Final transmission error\nLine down\nAction aborted"));
  host.AnswerTransmission(0, devhost::TransmitOutcome::Error(5, "Line down"));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kKey});
}

TEST_F(ScaleActionTest, CancelWritesNothingAndEndsTheAction) {
  devhost::Document& doc = Load(kLive, kAverageVariableId);
  Script::Instance().OnDialog(DialogMatch::Template(kScaleDialog), {step::Pick(kScaleVertical, 0), step::PressCancel()});
  Begin(kLive);
  EXPECT_EQ(ScaleWords(doc), std::make_pair(Low(kAverageVariableId), High(kAverageVariableId)));
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA, kInputsConfig), 0u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kKey});
}

TEST_F(ScaleActionTest, AFailedWriteEndsTheActionOnceAndTransmitsNothing) {
  Load(kLive, kAverageVariableId);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kInputsConfig));
  plat::ui::test::Script::Instance().AllowBoxes();  // the host error box of the failed write
  Script::Instance().OnDialog(DialogMatch::Template(kScaleDialog), {step::Pick(kScaleVertical, 0), step::PressOK()});
  Begin(kLive);
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kKey});
}

}  // namespace
}  // namespace sentest
