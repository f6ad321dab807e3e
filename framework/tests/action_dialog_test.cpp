// The modal run of an action's dialog, and the session member that names it while it runs.
#include <gtest/gtest.h>

#include <functional>

#include "fw/action_dialog.h"

namespace {

struct Named {
  virtual ~Named() = default;
};

// A dialog whose run is what the test says, seeing the slot as it stands then.
struct StandInDialog : Named {
  explicit StandInDialog(std::function<int(StandInDialog&)> run_) : run(std::move(run_)) {}
  int DoModal() { return run(*this); }
  void EndDialog(int result) { ended = result; }
  std::function<int(StandInDialog&)> run;
  int ended = 0;
};

TEST(ModalActionDialogTest, TheSlotNamesTheDialogOnlyWhileItRuns) {
  Named before;
  Named* slot = &before;
  Named* seen = nullptr;
  fw::ModalActionDialog<StandInDialog, Named> run([&](StandInDialog&) {
    seen = slot;
    return 7;
  });
  run.NameWhileRunning(slot);
  EXPECT_EQ(slot, &before);
  EXPECT_EQ(run.DoModal(), 7);
  EXPECT_NE(seen, nullptr);
  EXPECT_NE(seen, &before);
  EXPECT_EQ(slot, &before);
}

TEST(ModalActionDialogTest, ARunInsideAnotherNamesTheInnerDialogUntilItReturns) {
  Named* slot = nullptr;
  std::vector<Named*> seen;
  fw::ModalActionDialog<StandInDialog, Named> inner([&](StandInDialog& d) {
    seen.push_back(slot);
    EXPECT_EQ(slot, &d);
    return 1;
  });
  inner.NameWhileRunning(slot);
  fw::ModalActionDialog<StandInDialog, Named> outer([&](StandInDialog& d) {
    seen.push_back(slot);
    inner.DoModal();
    EXPECT_EQ(slot, &d);
    return 2;
  });
  outer.NameWhileRunning(slot);
  EXPECT_EQ(outer.DoModal(), 2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(slot, nullptr);
}

TEST(ModalActionDialogTest, WithoutASlotTheRunAndItsEndGoToTheDialog) {
  StandInDialog* held = nullptr;
  fw::ModalActionDialog<StandInDialog> run([&](StandInDialog& d) {
    held = &d;
    return 3;
  });
  EXPECT_EQ(run.DoModal(), 3);
  ASSERT_NE(held, nullptr);
  run.EndDialog(5);
  EXPECT_EQ(held->ended, 5);
}

}  // namespace
