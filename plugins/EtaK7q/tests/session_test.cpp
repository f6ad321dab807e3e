// The sessions that the two begin-action verbs create, and the rule that one action runs at a time.
#include <gtest/gtest.h>

#include "eta_fixture.h"

namespace etatest {
namespace {

class SessionTest : public EtaTest {};

TEST_F(SessionTest, AHostOfLevelTwoGetsNoListAndItsActionIsEnded) {
  Doc().hostLevel = 2;
  DebEta();
  EXPECT_EQ(Openings(kEtaTemplate), 0u);
  EXPECT_EQ(EndKeys(), Keys{kEtaKey});
}

}  // namespace
}  // namespace etatest
