// The development host's own checks: a test that leaks or misuses a block must fail.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "plat/mem.h"
#include "plat/ui/test.h"

namespace {

using devhost::ExpectClean;
using plat::mem::Form;

struct AccountingTest : ::testing::Test {
  void TearDown() override { plat::mem::ReleaseAll(); }
  devhost::Host host;
};

TEST_F(AccountingTest, ALeakedBlockFailsTheTest) {
  plat::mem::AllocInt(5);
  EXPECT_NONFATAL_FAILURE(ExpectClean(host), "leaked 1 block");
}

TEST_F(AccountingTest, ABlockFreedTwiceFailsTheTest) {
  void* p = plat::mem::SharedAlloc(4, Form::Array);
  plat::mem::SharedFree(p, Form::Array);
  plat::mem::SharedFree(p, Form::Array);
  EXPECT_NONFATAL_FAILURE(ExpectClean(host), "already freed");
}

TEST_F(AccountingTest, AFormMismatchFailsTheTest) {
  int32_t* p = plat::mem::AllocInt(1);
  plat::mem::SharedFree(p, Form::Array);  // refused: the block stays
  plat::mem::SharedFree(p, Form::Scalar);
  EXPECT_NONFATAL_FAILURE(ExpectClean(host), "form mismatch");
}

TEST_F(AccountingTest, AWritePastTheEndFailsTheTest) {
  char* p = static_cast<char*>(plat::mem::SharedAlloc(3, Form::Array));
  p[3] = 'x';  // one past the end, into the canary
  plat::mem::SharedFree(p, Form::Array);
  EXPECT_NONFATAL_FAILURE(ExpectClean(host), "write past the end");
}

TEST_F(AccountingTest, AnUnexpectedBoxFailsTheTest) {
  plat::ui::MessageBox(nullptr, u"Surprise", plat::ui::Icon::Error, plat::ui::Buttons::Ok);
  EXPECT_NONFATAL_FAILURE(ExpectClean(host), "unexpected message box: Surprise");
}

TEST_F(AccountingTest, ABoxExpectedButNeverShownFailsTheTest) {
  plat::ui::test::Script::Instance().Box("never");
  EXPECT_NONFATAL_FAILURE(ExpectClean(host), "expected box never came");
}

TEST_F(AccountingTest, ACleanRunPasses) {
  void* p = plat::mem::SharedAlloc(8, Form::Array);
  plat::mem::SharedFree(p, Form::Array);
  ExpectClean(host);
}

}  // namespace
