// Dialog lifecycles: modal runs and how they end, nesting and re-entry, modeless windows, the
// template source, focus and destruction order.
#include <gtest/gtest.h>

#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/window_object.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

using ui::IDCANCEL;
using ui::IDOK;

struct EndingCase {
  const char* what;
  std::vector<t::Step> steps;
  int result;
  int pushClicks;
};

class ModalEndingTest : public UiTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ModalEndingTest, TheRunEndsWithWhatThePersonDid) {
  const auto& c = GetParam();
  RecordingDialog dlg(IDD_CONTROLS);
  int pushes = 0;
  dlg.OnClicked(IDC_PUSH, [&] { ++pushes; });
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), c.steps);

  EXPECT_EQ(dlg.DoModal(), c.result);
  EXPECT_EQ(pushes, c.pushClicks);
  EXPECT_FALSE(dlg.Exists());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModalEndingTest,
    ::testing::Values(EndingCase{"ok_button", {t::PressOK()}, IDOK, 0},
                      EndingCase{"cancel_button", {t::PressCancel()}, IDCANCEL, 0},
                      EndingCase{"escape", {t::Escape()}, IDCANCEL, 0},
                      EndingCase{"close_box", {t::CloseBox()}, IDCANCEL, 0},
                      // The focus starts on the first tab stop, an edit: Enter goes to the default button.
                      EndingCase{"enter_on_an_edit", {t::Enter()}, IDOK, 0},
                      // A push button with the focus takes Enter itself.
                      EndingCase{"enter_on_a_push_button", {t::Click(IDC_PUSH), t::Enter(), t::PressCancel()}, IDCANCEL, 2}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(UiTest, EnterWithoutAnEnabledDefaultButtonSendsOk) {
  RecordingDialog dlg(IDD_CONTROLS);
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS),
                    {t::Inspect([](ui::Wnd& w) { w.Child(IDOK)->Enable(false); }), t::Enter()});
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

class EndsInInit : public ui::Dialog {
 public:
  EndsInInit() : Dialog(IDD_CONTROLS) {}
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    EndDialog(IDCANCEL);
    return true;
  }
};

TEST_F(UiTest, ADialogEndedInOnInitDialogIsNeverShown) {
  EndsInInit dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(KindsInJournal(), (std::vector<std::string>{"dialog-close"}));
  EXPECT_FALSE(Journal().Events()[0].handled);
}

TEST_F(UiTest, AModalRunWhoseScriptRunsDryFailsAndEndsWithCancel) {
  RecordingDialog dlg(IDD_CONTROLS);
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), {t::SetText(IDC_EDIT, "x")});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  auto failures = TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("ran dry"), std::string::npos) << failures[0];
}

TEST_F(UiTest, AModalRunWithoutAnyScriptFailsAndEndsWithCancel) {
  RecordingDialog dlg(IDD_CONTROLS);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  auto failures = TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("no script"), std::string::npos) << failures[0];
}

TEST_F(UiTest, AMissingTemplateFailsTheRun) {
  RecordingDialog dlg(4242);
  EXPECT_EQ(dlg.DoModal(), -1);
  auto failures = TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("4242"), std::string::npos) << failures[0];
}

TEST_F(UiTest, ScriptsAreMatchedByTemplateOrTitleInOrder) {
  RecordingDialog first(IDD_CONTROLS);
  RecordingDialog second(IDD_CONTROLS);
  Script().OnDialog(t::DialogMatch::Title("^Every"), {t::PressOK()});
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), {t::PressCancel()});
  EXPECT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(second.DoModal(), IDCANCEL);
}

TEST_F(UiTest, StepsLeftWhenTheDialogEndsAreUnmet) {
  RecordingDialog dlg(IDD_CONTROLS);
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), {t::PressOK(), t::Click(IDC_PUSH)});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  auto unmet = Script().Unmet();
  ASSERT_EQ(unmet.size(), 1u);
  EXPECT_NE(unmet[0].find("Click(1015)"), std::string::npos) << unmet[0];
  Script().Reset();
}

TEST_F(UiTest, EndDialogInAHandlerKeepsTheWindowReadableUntilTheHandlerReturns) {
  RecordingDialog dlg(IDD_CONTROLS);
  std::u16string readBack;
  dlg.OnClicked(IDC_PUSH, [&] {
    dlg.EndDialog(7);
    dlg.Item(IDC_EDIT).SetText(u"still here");
    readBack = dlg.Item(IDC_EDIT).GetText();
  });
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), {t::Click(IDC_PUSH)});
  EXPECT_EQ(dlg.DoModal(), 7);
  EXPECT_EQ(readBack, u"still here");
  EXPECT_EQ(t::Desktop::LiveWindows(), 0u);
}

// An RST sent while a dialog and a dialog nested in it are open ends the outer one; the nested
// one runs on until the person closes it, and only then does the outer run return.
TEST_F(UiTest, AReentrantEndOfTheOuterDialogWaitsForTheNestedOne) {
  RecordingDialog outer(IDD_OUTER);
  RecordingDialog inner(IDD_INNER);
  int innerResult = 0;
  bool outerEndedWhenInnerReturned = false;
  std::vector<std::string> order;
  outer.OnClicked(IDC_OPEN_INNER, [&] {
    innerResult = inner.DoModal();
    outerEndedWhenInnerReturned = outer.Ended();
    order.push_back("inner returned");
  });
  Script().OnDialog(t::DialogMatch::Template(IDD_OUTER), {t::Click(IDC_OPEN_INNER)});
  Script().OnDialog(t::DialogMatch::Template(IDD_INNER),
                    {t::Host([&] {
                       order.push_back("rst");
                       outer.EndDialog(IDCANCEL);
                     }),
                     t::Inspect([&](ui::Wnd& w) {
                       EXPECT_EQ(w.TemplateId(), IDD_INNER);
                       EXPECT_NE(t::Desktop::FindByTemplate(IDD_OUTER), nullptr);
                     }),
                     t::SetText(IDC_INNER_EDIT, "typed after the abort"), t::PressOK()});

  EXPECT_EQ(outer.DoModal(), IDCANCEL);
  order.push_back("outer returned");
  EXPECT_EQ(innerResult, IDOK);
  EXPECT_TRUE(outerEndedWhenInnerReturned);
  EXPECT_EQ(order, (std::vector<std::string>{"rst", "inner returned", "outer returned"}));
  auto closes = Journal().Of("dialog-close");
  ASSERT_EQ(closes.size(), 2u);
  EXPECT_EQ(closes[0].id, IDD_INNER);
  EXPECT_EQ(closes[0].answer, IDOK);
  EXPECT_EQ(closes[1].id, IDD_OUTER);
  EXPECT_EQ(closes[1].answer, IDCANCEL);
}

TEST_F(UiTest, HostStepsRunWithNoModuleCurrentAndHandlersInTheirOwn) {
  RecordingDialog dlg(IDD_CONTROLS);
  plat::ModuleState* inHost = &state_;
  plat::ModuleState* inHandler = nullptr;
  dlg.OnClicked(IDC_PUSH, [&] { inHandler = plat::Current(); });
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS),
                    {t::Host([&] { inHost = plat::Current(); }), t::Click(IDC_PUSH), t::PressOK()});
  dlg.DoModal();
  ASSERT_NE(inHost, nullptr);
  EXPECT_EQ(inHost->resources, nullptr);
  EXPECT_EQ(inHandler, &state_);
}

TEST_F(UiTest, AModelessWindowIsCreatedAsItsTemplateSays) {
  ui::Dialog dlg(IDD_MODELESS);
  ASSERT_TRUE(dlg.Create());
  ui::Wnd& w = *dlg.GetWnd();
  EXPECT_FALSE(w.IsVisible());
  EXPECT_FALSE(w.IsEnabled());
  w.Show();
  w.Enable();
  EXPECT_TRUE(w.IsShown());
  EXPECT_TRUE(w.IsEnabled());
  // The class library's OK on a modeless dialog only hides it.
  dlg.EndDialog(IDOK);
  EXPECT_TRUE(dlg.Exists());
  EXPECT_FALSE(w.IsVisible());
  EXPECT_TRUE(dlg.DestroyWindow());
  EXPECT_FALSE(dlg.Exists());
}

class HidingDialog : public ui::Dialog {
 public:
  HidingDialog() : Dialog(IDD_MODELESS) {}
  void OnOK() override {
    ++oks;
    GetWnd()->Show(false);
  }
  int oks = 0;
};

TEST_F(UiTest, AModelessWindowsScriptRunsAtAnIdlePointOnceItIsShown) {
  HidingDialog dlg;
  ASSERT_TRUE(dlg.Create());
  Script().OnDialog(t::DialogMatch::Template(IDD_MODELESS), {t::PressOK()});
  t::Idle();
  EXPECT_EQ(dlg.oks, 0);  // hidden: a person cannot press anything yet
  dlg.GetWnd()->Show();
  dlg.GetWnd()->Enable();
  {
    // Input from the host's loop reaches the dialog in its own module.
    plat::ModuleState hostState{};
    plat::ModuleScope host(hostState);
    t::Idle();
  }
  EXPECT_EQ(dlg.oks, 1);
  EXPECT_FALSE(dlg.GetWnd()->IsVisible());
  dlg.DestroyWindow();
}

TEST_F(UiTest, TheTemplateComesFromTheModuleCurrentAtCreation) {
  plat::res::ResourceModule satellite = *tqz_resources();
  for (auto& d : satellite.dialogs)
    if (d.id == IDD_MODELESS) d.caption = u"Non modal";
  plat::ModuleState french = state_;
  plat::SetResourceModule(french, &satellite);
  plat::ModuleScope scope(french);
  ui::Dialog dlg(IDD_MODELESS);
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.GetWindowText(), u"Non modal");
  dlg.DestroyWindow();
}

class FocusDialog : public ui::Dialog {
 public:
  explicit FocusDialog(int32_t focusOn) : Dialog(IDD_CONTROLS), focusOn_(focusOn) {}
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    if (focusOn_ == 0) return true;
    GotoControl(focusOn_);
    return false;
  }

 private:
  int32_t focusOn_;
};

TEST_F(UiTest, TheFocusStartsOnTheFirstTabStopUnlessOnInitDialogSetIt) {
  for (int32_t focusOn : {0, IDC_PUSH}) {
    FocusDialog dlg(focusOn);
    int32_t focused = -1;
    Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), {t::Inspect([&](ui::Wnd& w) {
                                                                   focused = w.FocusedChild()->Id();
                                                                 }),
                                                               t::PressCancel()});
    dlg.DoModal();
    EXPECT_EQ(focused, focusOn == 0 ? IDC_EDIT : IDC_PUSH);
  }
}

class CountingObject : public ui::ControlObject {
 public:
  explicit CountingObject(std::vector<std::string>& order) : order_(order) {}
  void OnDestroy() override { order_.push_back("control destroy"); }
  void PostNcDestroy() override { order_.push_back("control gone"); }

 private:
  std::vector<std::string>& order_;
};

class OrderDialog : public ui::Dialog {
 public:
  explicit OrderDialog(std::vector<std::string>& order) : Dialog(IDD_MODELESS), order_(order), note_(order) {}
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    note_.SubclassDlgItem(IDC_NOTE, *this);
    return true;
  }
  void OnDestroy() override { order_.push_back("dialog destroy"); }
  void PostNcDestroy() override {
    order_.push_back(note_.Exists() ? "dialog gone, control attached" : "dialog gone");
  }

 private:
  std::vector<std::string>& order_;
  CountingObject note_;
};

TEST_F(UiTest, DestructionSendsDestroyParentsFirstAndFinalMessagesChildrenFirst) {
  std::vector<std::string> order;
  OrderDialog dlg(order);
  ASSERT_TRUE(dlg.Create());
  dlg.DestroyWindow();
  EXPECT_EQ(order, (std::vector<std::string>{"dialog destroy", "control destroy", "control gone", "dialog gone"}));
}

TEST_F(UiTest, CaptionChangesAndDialogsAreJournalled) {
  class Titled : public ui::Dialog {
   public:
    Titled() : Dialog(IDD_CONTROLS) {}
    bool OnInitDialog() override {
      SetWindowText(u"ECU-1 settings");
      return true;
    }
  } dlg;
  Script().OnDialog(t::DialogMatch::Title("ECU-1"), {t::PressOK()});
  dlg.DoModal();
  EXPECT_EQ(KindsInJournal(), (std::vector<std::string>{"title", "dialog-open", "dialog-close"}));
  EXPECT_EQ(Journal().Events()[1].text, u"ECU-1 settings");
  EXPECT_EQ(Journal().Events()[2].answer, IDOK);
}

TEST_F(UiTest, AStepOnAMissingControlFailsAndTheRunGoesOn) {
  RecordingDialog dlg(IDD_NO_OK);
  Script().OnDialog(t::DialogMatch::Template(IDD_NO_OK), {t::PressOK(), t::Escape()});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  auto failures = TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("no button 1"), std::string::npos) << failures[0];
}

TEST_F(UiTest, ItemOfAMissingIdIsAFaultButDoesNotCrash) {
  ui::Dialog dlg(IDD_MODELESS);
  ASSERT_TRUE(dlg.Create());
  dlg.Item(9999).SetText(u"nowhere");
  EXPECT_EQ(TakeFailures().size(), 1u);
  dlg.DestroyWindow();
}

}  // namespace
}  // namespace uitest
