// Child pages: plain child dialogs switched by a tab control, and an embedded property sheet
// whose pages are created when first shown and may refuse to be left.
#include <gtest/gtest.h>

#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "plat/ui/property_sheet.h"
#include "plat/ui/styles.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

class Page : public ui::PropertyPage {
 public:
  Page(int32_t templateId, std::string name, std::vector<std::string>& log)
      : PropertyPage(templateId), name_(std::move(name)), log_(log) {}
  bool OnInitDialog() override {
    log_.push_back(name_ + " created");
    return PropertyPage::OnInitDialog();
  }
  bool OnSetActive() override {
    log_.push_back(name_ + " active");
    return true;
  }
  bool OnKillActive() override {
    log_.push_back(name_ + " leave");
    return allowLeave && PropertyPage::OnKillActive();
  }
  void DoDataExchange(ui::DX& dx) override {
    if (TemplateId() == IDD_PAGE_ONE) dx.Int(IDC_PAGE_EDIT, value);
  }
  bool allowLeave = true;
  int32_t value = 3;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class SheetHost : public ui::Dialog {
 public:
  explicit SheetHost(std::vector<std::string>& log)
      : Dialog(IDD_PAGE_HOST), sheet(u"Sheet"), first(IDD_PAGE_ONE, "first", log), second(IDD_PAGE_TWO, "second", log) {
    sheet.AddPage(first);
    sheet.AddPage(second);
  }
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    if (!sheet.Create(*this, ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP, ui::WS_EX_CONTROLPARENT)) EndDialog(-1);
    sheet.GetWnd()->Move(Item(IDC_PLACE).WindowRect());
    return true;
  }
  bool OnHelp(const ui::HelpInfo& info) override {
    helpFor.push_back(info.ctrlId);
    return true;
  }
  ui::PropertySheet sheet;
  Page first;
  Page second;
  std::vector<int32_t> helpFor;
};

class SheetTest : public UiTest {
 protected:
  std::vector<std::string> log;
};

TEST_F(SheetTest, PagesAreCreatedWhenFirstActivatedAndLeftOnlyWhenTheyAgree) {
  SheetHost host(log);
  std::vector<std::u16string> tabs;
  bool secondExistedAtStart = true;
  Script().OnDialog(t::DialogMatch::Template(IDD_PAGE_HOST),
                    {t::Inspect([&](ui::Wnd&) {
                       tabs = ui::Tab(*host.sheet.TabControl()).Items();
                       secondExistedAtStart = host.second.Exists();
                       log.clear();
                     }),
                     t::ActivatePage(1), t::ActivatePage(0), t::ActivatePage(1), t::PressOK()});
  EXPECT_EQ(host.DoModal(), ui::IDOK);
  EXPECT_EQ(tabs, (std::vector<std::u16string>{u"First", u"Second"}));
  EXPECT_FALSE(secondExistedAtStart);
  EXPECT_EQ(log, (std::vector<std::string>{"first leave", "second created", "second active", "second leave",
                                           "first active", "first leave", "second active"}));
}

TEST_F(SheetTest, APageThatRefusesToBeLeftKeepsItsTab) {
  SheetHost host(log);
  host.first.allowLeave = false;
  int32_t tab = -1, active = -1;
  bool programmatic = true;
  Script().OnDialog(t::DialogMatch::Template(IDD_PAGE_HOST),
                    {t::ActivatePage(1), t::Inspect([&](ui::Wnd&) {
                       tab = ui::Tab(*host.sheet.TabControl()).GetCurSel();
                       active = host.sheet.GetActiveIndex();
                       programmatic = host.sheet.SetActivePage(1);
                     }),
                     t::PressCancel()});
  host.DoModal();
  EXPECT_EQ(tab, 0);
  EXPECT_EQ(active, 0);
  EXPECT_FALSE(programmatic);
  EXPECT_FALSE(host.second.Exists());
}

TEST_F(SheetTest, LeavingAPageExchangesItsDataAndAFailureKeepsIt) {
  SheetHost host(log);
  std::vector<int32_t> active;
  auto note = [&](ui::Wnd&) { active.push_back(host.sheet.GetActiveIndex()); };
  Script().Box("Enter an integer.");
  Script().OnDialog(t::DialogMatch::Template(IDD_PAGE_HOST),
                    {t::SetText(IDC_PAGE_EDIT, "abc"), t::ActivatePage(1), t::Inspect(note),
                     t::SetText(IDC_PAGE_EDIT, "41"), t::ActivatePage(1), t::Inspect(note), t::PressOK()});
  host.DoModal();
  EXPECT_EQ(active, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(host.first.value, 41);
}

TEST_F(SheetTest, RemovingThePagesLeavesTheOthersAndTheirTabs) {
  SheetHost host(log);
  std::vector<std::u16string> tabs;
  int32_t active = -2;
  Script().OnDialog(t::DialogMatch::Template(IDD_PAGE_HOST), {t::Inspect([&](ui::Wnd&) {
                                                                host.sheet.RemovePage(0);
                                                                tabs = ui::Tab(*host.sheet.TabControl()).Items();
                                                                active = host.sheet.GetActiveIndex();
                                                              }),
                                                              t::PressCancel()});
  host.DoModal();
  EXPECT_EQ(tabs, (std::vector<std::u16string>{u"Second"}));
  EXPECT_EQ(active, 0);
  EXPECT_FALSE(host.first.Exists());
}

TEST_F(SheetTest, AHelpRequestOnAPageGoesUpToTheDialogWhenThePageDoesNotTakeIt) {
  SheetHost host(log);
  Script().OnDialog(t::DialogMatch::Template(IDD_PAGE_HOST), {t::Help(IDC_PAGE_CHECK), t::PressCancel()});
  host.DoModal();
  EXPECT_EQ(host.helpFor, (std::vector<int32_t>{IDC_PAGE_CHECK}));
  auto helps = Journal().Of("help");
  ASSERT_EQ(helps.size(), 1u);
  EXPECT_TRUE(helps[0].handled);
}

// The knock and engine dialogs' way: child dialogs placed on a static and switched by tabs.
class TabbedPages : public ui::Dialog {
 public:
  TabbedPages() : Dialog(IDD_PAGE_HOST), one(IDD_PAGE_ONE), two(IDD_PAGE_TWO) {
    On(IDC_TABS, ui::TCN_SELCHANGE, [this](ui::Notify& n) {
      ShowPage(ui::Tab(*n.from).GetCurSel());
      return 0;
    });
  }
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    ui::Tab tabs(Item(IDC_TABS));
    tabs.Insert(0, u"One");
    tabs.Insert(1, u"Two");
    if (!one.Create(*this) || !two.Create(*this)) {
      EndDialog(ui::IDCANCEL);
      return true;
    }
    for (ui::Dialog* p : {&one, &two}) p->GetWnd()->Move(Item(IDC_PLACE).WindowRect());
    ShowPage(0);
    return true;
  }
  void ShowPage(int32_t p) {
    one.GetWnd()->Show(p == 0);
    two.GetWnd()->Show(p == 1);
  }
  void OnDestroy() override {
    one.DestroyWindow();
    two.DestroyWindow();
  }
  ui::Dialog one;
  ui::Dialog two;
};

TEST_F(UiTest, ChildPagesGetTheirOwnNotificationsAndOnlyTheShownOneCanBeReached) {
  TabbedPages dlg;
  int clicks = 0;
  dlg.one.OnClicked(IDC_PAGE_CHECK, [&] { ++clicks; });
  Script().OnDialog(t::DialogMatch::Template(IDD_PAGE_HOST),
                    {t::Click(IDC_PAGE_CHECK), t::SelectTab(IDC_TABS, 1), t::Click(IDC_PAGE_CHECK), t::PressOK()});
  EXPECT_EQ(dlg.DoModal(), ui::IDOK);
  EXPECT_EQ(clicks, 1);
  auto failures = TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("hidden"), std::string::npos) << failures[0];
}

class QuietPage : public ui::Dialog {
 public:
  QuietPage() : Dialog(IDD_PAGE_ONE) {}
  void OnOK() override { ++oks; }
  void OnCancel() override { ++cancels; }
  int oks = 0;
  int cancels = 0;
};

class QuietHost : public ui::Dialog {
 public:
  QuietHost() : Dialog(IDD_PAGE_HOST) {}
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    page.Create(*this);
    page.GetWnd()->Move(Item(IDC_PLACE).WindowRect());
    page.GetWnd()->Show();
    return true;
  }
  QuietPage page;
};

TEST_F(UiTest, EnterAndEscapeGoToTheChildPageThatHoldsTheFocus) {
  QuietHost dlg;
  Script().OnDialog(t::DialogMatch::Template(IDD_PAGE_HOST),
                    {t::Click(IDC_PAGE_EDIT), t::Enter(), t::Escape(),
                     t::Inspect([](ui::Wnd& w) { w.Child(ui::IDCANCEL)->SetFocus(); }), t::Escape()});
  EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
  EXPECT_EQ(dlg.page.oks, 1);
  EXPECT_EQ(dlg.page.cancels, 1);
}

}  // namespace
}  // namespace uitest
