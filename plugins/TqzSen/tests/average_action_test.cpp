// The average map's vertical scale variable action end to end: a configuration that was not
// valid is replaced by a new one that only OK confirms; OK writes, transmits and ends once.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "plat/ui/wnd.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

using plat::ui::test::DialogMatch;
using plat::ui::test::Script;
namespace step = plat::ui::test;

const std::string kKey = "X_" + AverageMap(0);
const devhost::Words kChosen{10, 1, 2, uint16_t(kAverageVariableId & 0xFFFF), uint16_t(kAverageVariableId >> 16)};

class AverageActionTest : public SenTest {
 protected:
  devhost::Document& Load(const devhost::Words& average) {
    SenDocument draft(2);
    draft.inputs[0].averageConfig = average;
    devhost::Document& doc = Write(draft);
    Loaded();
    return doc;
  }
  void Begin() { plugin->Verb("DEBMODSEN", kLive, kKey); }
  std::size_t Sent() {
    std::size_t n = 0;
    for (const auto& t : host.Transmissions()) n += t.name == AverageConfig(0) && t.mode == -1;
    return n;
  }
};

TEST_F(AverageActionTest, AnInvalidConfigurationIsReplacedAndOnlyOkConfirmsIt) {
  devhost::Document& doc = Load({10, 1, 3, 0, 0});  // not the shape of an average configuration
  bool cancelEnabled = true;
  Script::Instance().OnDialog(DialogMatch::Title("^Average of measure 0 ECU-1$"),
                              {step::Inspect([&](plat::ui::Wnd& d) { cancelEnabled = d.Child(2)->IsEnabled(); }),
                               step::Pick(kScaleVertical, std::string("Engine speed")), step::PressOK()});
  Begin();
  EXPECT_FALSE(cancelEnabled);
  EXPECT_EQ(WordsOf(doc, AverageConfig(0)), kChosen);
  EXPECT_EQ(Sent(), 1u);
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kKey});
}

TEST_F(AverageActionTest, OkWithoutAChangeWritesNothingAndEndsAtOnce) {
  devhost::Document& doc = Load(kChosen);
  bool cancelEnabled = false;
  Script::Instance().OnDialog(DialogMatch::Template(kScaleDialog),
                              {step::Inspect([&](plat::ui::Wnd& d) { cancelEnabled = d.Child(2)->IsEnabled(); }),
                               step::PressOK()});
  Begin();
  EXPECT_TRUE(cancelEnabled);
  EXPECT_EQ(WordsOf(doc, AverageConfig(0)), kChosen);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA, AverageConfig(0)), 0u);
  EXPECT_EQ(Sent(), 0u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kKey});
}

TEST_F(AverageActionTest, ChoosingNoDataWritesTheNoVariablePair) {
  devhost::Document& doc = Load(kChosen);
  Script::Instance().OnDialog(DialogMatch::Template(kScaleDialog), {step::Pick(kScaleVertical, 0), step::PressOK()});
  Begin();
  EXPECT_EQ(WordsOf(doc, AverageConfig(0)), (devhost::Words{10, 1, 2, 0, 0xFFFF}));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kKey});
}

TEST_F(AverageActionTest, AChangeOfTheEditedConfigurationIsCheckedOnlyAtTheReset) {
  devhost::Document& doc = Load(kChosen);
  bool markedDuringDialog = true;
  Script::Instance().OnDialog(DialogMatch::Template(kScaleDialog),
                              {step::Host([&] {
                                 WordsOf(doc, AverageConfig(0)) = {10, 1, 3, 0, 0};
                                 doc.At(AverageConfig(0)).changeCount++;
                                 Verb("MOD", kLive, AverageConfig(0));
                                 markedDuringDialog = doc.At(AverageConfig(0)).errorMark;
                               }),
                               step::PressCancel()});
  Begin();  // the host answers the end of action with RSTMODSEN when the verb returns
  EXPECT_FALSE(markedDuringDialog);
  EXPECT_TRUE(doc.At(AverageConfig(0)).errorMark);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kKey});
}

}  // namespace
}  // namespace sentest
