// A modeless window of links and pictures with one control object attached to the control the
// test names, and the person's steps played on it without a modal run.
#pragma once

#include <cstdint>

#include "plat/ui/dialog.h"
#include "plat/ui/test.h"
#include "ui_test_ids.h"

namespace uitests {

template <class ControlT>
class ControlWindow : public plat::ui::Dialog {
 public:
  explicit ControlWindow(int32_t controlId, int32_t templateId = IDD_LINKS)
      : Dialog(templateId), controlId_(controlId) {}
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    control.SubclassDlgItem(controlId_, *this);
    return true;
  }
  void PostNcDestroy() override { control.UnsubclassWindow(); }
  plat::ui::Wnd& Control() { return Item(controlId_); }
  // A step of the person, played at once.
  void Do(const plat::ui::test::Step& step) {
    plat::ui::test::StepTarget target{GetWnd(), this};
    step.act(target);
  }
  ControlT control;

 private:
  int32_t controlId_;
};

}  // namespace uitests
