// CON, DEC and TIM: the machine connected, disconnected, and timer ticks.
#include <gtest/gtest.h>

#include <optional>

#include "fw/check_state.h"
#include "protocol_fixture.h"

namespace protocol {
namespace {

using devhost::Fault;

struct WatchCase {
  const char* what;
  int32_t watchA;
  int32_t watchB;
  std::optional<int32_t> failing;  // the watch flag code whose read fails
  bool requested;                  // by CON
  bool released;                   // by DEC
};

class WatchTest : public ProtocolTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(WatchTest, TheTableIsRequestedOrReleasedByItsWatchFlags) {
  const auto& c = GetParam();
  auto& table = Setting(8).At(kTable);
  table.watchA = c.watchA;
  table.watchB = c.watchB;
  Loaded(8);
  std::size_t failedReads = 0;
  if (c.failing) {
    Fault f;
    f.code = *c.failing;
    f.result = 1;
    host.Inject(f);
    ExpectBox(Boxed("Action canceled\nDll data error"));
    ExpectBox(Boxed("Action canceled\nDll data error"));
    failedReads = 2;
  }
  Verb("CON", 8, "");
  EXPECT_EQ(Transmitted(3).size(), c.requested ? 1u : 0u);
  Verb("DEC", 8, "");
  EXPECT_EQ(Transmitted(1).size(), c.released ? 1u : 0u);
  for (const auto& t : host.Transmissions()) EXPECT_EQ(t.name, kTable);
  EXPECT_EQ(BoxTexts().size(), failedReads);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchTest,
    ::testing::Values(WatchCase{"neither_watched", 0, 0, std::nullopt, true, false},
                      WatchCase{"one_watched", 1, 0, std::nullopt, false, false},
                      WatchCase{"other_watched", 0, 2, std::nullopt, false, false},
                      WatchCase{"both_watched", 1, 1, std::nullopt, false, true},
                      // An unreadable flag counts as set.
                      WatchCase{"a_unreadable", 0, 0, fw::ACT_DATA_WATCH_A, false, false},
                      WatchCase{"b_unreadable_both_set", 1, 0, fw::ACT_DATA_WATCH_B, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

using ConnectTest = ProtocolTest;

TEST_F(ConnectTest, HandlesWithoutMachineAreNeitherRequestedNorReleased) {
  auto& table = Setting(7).At(kTable);
  table.watchA = 0;
  table.watchB = 0;
  Loaded(7);
  Verb("CON", 7, "");
  table.watchA = 1;
  table.watchB = 1;
  Verb("DEC", 7, "");
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(ConnectTest, AConnectionToAClosedSettingRequestsNothingButItsDisconnectionReleases) {
  auto& table = Setting(8).At(kTable);
  Loaded(8);
  Verb("CLS", 8, kRunKey);
  table.watchA = 0;
  table.watchB = 0;
  Verb("CON", 8, "");
  EXPECT_TRUE(host.Transmissions().empty());
  table.watchA = 1;
  table.watchB = 1;
  Verb("DEC", 8, "");
  EXPECT_EQ(Transmitted(1), (std::vector<int32_t>{8}));
}

TEST_F(ConnectTest, TimerTicksDoNothing) {
  Setting(8);
  Loaded(8);
  Verb("TIM", 8, "");
  Verb("TIM", 2000, "");
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_EQ(Flags(8), int32_t(fw::SES_LOADED));
}

}  // namespace
}  // namespace protocol
