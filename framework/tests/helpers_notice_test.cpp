// The notice hook of VAL: every notice of one of the module's data reaches it, changed or not,
// except the echo of the module's own write; notices of other data do not.
#include <gtest/gtest.h>

#include <functional>

#include "fw/check_state.h"
#include "helpers_session_fixture.h"

namespace helpers_test {
namespace {

constexpr uint32_t kOwnWrite = 0x80;

class NoticeSession : public fw::CSettingSession {
 public:
  using CSettingSession::CSettingSession;
  std::vector<std::string> noticed;
  int32_t checks = 0;
  std::function<void()> onNotice;

 protected:
  uint32_t EchoBit(const std::string& name) const override { return name == tableName ? kOwnWrite : 0; }
  void NoticeArrived(const std::string& name) override {
    noticed.push_back(name);
    if (onNotice) onNotice();
  }
  void CheckSetting() override { ++checks; }
};

class NoticeTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    notices = std::make_unique<NoticeSession>(kHandle, app);
    notices->flags = fw::SES_LOADED;
    notices->tableName = "TAB";
    AddDatum("TAB", 0x00010001).value = devhost::Words{4, 1};
    AddDatum("OTHER", 0x00010002);
  }
  void TearDown() override {
    notices.reset();
    SessionTest::TearDown();
  }
  std::unique_ptr<NoticeSession> notices;
};

TEST_F(NoticeTest, EveryNoticeOfAWatchedDatumArrivesBeforeItsChangeCount) {
  std::vector<std::size_t> countsReadBefore;
  notices->onNotice = [&] { countsReadBefore.push_back(CallCount(fw::ACT_CHANGE_COUNT, "TAB")); };
  for (int32_t count : {0, 1}) {
    Doc().At("TAB").changeCount = count;
    notices->ChangeNotice("TAB");
  }
  EXPECT_EQ(notices->noticed, (std::vector<std::string>{"TAB", "TAB"}));
  EXPECT_EQ(countsReadBefore, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(notices->checks, 1);  // only the changed one is checked
}

TEST_F(NoticeTest, TheEchoOfTheOwnWriteAndOtherDataDoNotArrive) {
  notices->flags |= kOwnWrite;
  notices->ChangeNotice("TAB");
  notices->ChangeNotice("OTHER");
  EXPECT_TRUE(notices->noticed.empty());
  EXPECT_EQ(notices->flags & kOwnWrite, 0u);
  notices->flags &= ~fw::SES_LOADED;
  notices->ChangeNotice("TAB");
  EXPECT_TRUE(notices->noticed.empty());
}

}  // namespace
}  // namespace helpers_test
