// An action of a module without a setting (its begin-action verbs create the session, nothing
// RUNs): its begin goes on although no setting is loaded, while an action that needs one is still
// refused with the major error box.
#include <gtest/gtest.h>

#include "fw/check_state.h"
#include "helpers_session_fixture.h"
#include "plat/ui/test.h"

namespace helpers_test {
namespace {

constexpr fw::ActionKind kNeedsSetting{.hasDialog = false};
constexpr fw::ActionKind kWithoutSetting{.hasDialog = false, .needsSetting = false};

class ActingSession : public fw::CSettingSession {
 public:
  using CSettingSession::CSettingSession;
  int32_t acts = 0;

 protected:
  int32_t EditRefusal(const fw::ActionKind& /*kind*/) const override { return 0; }
  void ActWithoutDialog(const fw::ActionKind& /*kind*/) override { ++acts; }
};

class UnloadedActionTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    acting = std::make_unique<ActingSession>(kHandle, app);
  }
  void TearDown() override {
    acting.reset();
    SessionTest::TearDown();
  }
  std::unique_ptr<ActingSession> acting;
};

TEST_F(UnloadedActionTest, AnActionWithoutSettingRunsUnloaded) {
  acting->BeginActionOf(kWithoutSetting, "ACT_ONE");
  EXPECT_EQ(acting->acts, 1);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"ACT_ONE"});
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(UnloadedActionTest, AnActionThatNeedsTheSettingIsRefusedUnloaded) {
  // The major error text is not among this module's strings: the box holds the machine line only.
  plat::ui::test::Script::Instance().AllowBoxes(true);
  acting->BeginActionOf(kNeedsSetting, "ACT_ONE");
  EXPECT_EQ(acting->acts, 0);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"ACT_ONE"});
  EXPECT_EQ(BoxTexts().size(), 1u);
}

}  // namespace
}  // namespace helpers_test
