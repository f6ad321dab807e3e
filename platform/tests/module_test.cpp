// The module-state stack: nesting, re-entry and the once-only application hooks.
#include <gtest/gtest.h>

#include "plat/mem.h"
#include "plat/module.h"

namespace {

struct CountingApp : plat::App {
  bool InitInstance() override {
    ++inits;
    return true;
  }
  int ExitInstance() override {
    ++exits;
    return 0;
  }
  int inits = 0;
  int exits = 0;
};

TEST(ModuleScope, NestsAndRestoresThePreviousState) {
  CountingApp appA, appB;
  plat::ModuleState a{&appA, nullptr, nullptr, &appA, "A"};
  plat::ModuleState b{&appB, nullptr, nullptr, &appB, "B"};
  EXPECT_EQ(plat::Current(), nullptr);
  EXPECT_STREQ(plat::CurrentOwner(), "host");
  {
    plat::ModuleScope outer(a);
    EXPECT_EQ(plat::CurrentApp(), &appA);
    {
      plat::ModuleScope inner(b);  // a re-entrant call into another module
      EXPECT_EQ(plat::CurrentApp(), &appB);
      EXPECT_STREQ(plat::CurrentOwner(), "B");
      plat::ModuleScope again(a);  // and back into the first one
      EXPECT_STREQ(plat::CurrentOwner(), "A");
    }
    EXPECT_EQ(plat::CurrentApp(), &appA);
  }
  EXPECT_EQ(plat::Current(), nullptr);
  EXPECT_EQ(appA.inits, 1);
  EXPECT_EQ(appB.inits, 1);
}

TEST(ModuleScope, ExitRunsOnceAndOnlyAfterInit) {
  CountingApp app;
  app.EnsureExited();
  EXPECT_EQ(app.exits, 0);  // never initialised: nothing to end
  app.EnsureInitialized();
  app.EnsureInitialized();
  app.EnsureExited();
  app.EnsureExited();
  EXPECT_EQ(app.inits, 1);
  EXPECT_EQ(app.exits, 1);
}

TEST(ModuleScope, BlocksAreTaggedWithTheCurrentModule) {
  plat::ModuleState m{nullptr, nullptr, nullptr, nullptr, "TqzAbc"};
  void* hostBlock = plat::mem::SharedAlloc(4, plat::mem::Form::Array);
  void* moduleBlock = nullptr;
  {
    plat::ModuleScope scope(m);
    moduleBlock = plat::mem::SharedAlloc(4, plat::mem::Form::Array);
  }
  plat::mem::BlockInfo info;
  ASSERT_TRUE(plat::mem::Lookup(hostBlock, info));
  EXPECT_EQ(info.owner, "host");
  ASSERT_TRUE(plat::mem::Lookup(moduleBlock, info));
  EXPECT_EQ(info.owner, "TqzAbc");
  plat::mem::Retag(moduleBlock, "host");
  EXPECT_EQ(plat::mem::LiveBlocksOf("host").size(), 2u);
  plat::mem::SharedFree(hostBlock, plat::mem::Form::Array);
  plat::mem::SharedFree(moduleBlock, plat::mem::Form::Array);
  EXPECT_TRUE(plat::mem::LiveBlocks().empty());
  EXPECT_TRUE(plat::mem::Errors().empty());
}

}  // namespace
