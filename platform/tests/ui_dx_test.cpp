// Dialog data exchange: what the class library accepts as an integer, the boxes it shows for
// the rest, and that a refusal keeps the dialog open with the focus on the edit.
#include <gtest/gtest.h>

#include <optional>

#include "plat/ui/controls.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

class ExchangeDialog : public ui::Dialog {
 public:
  enum class Form { Int, UInt };
  ExchangeDialog(Form form, std::optional<std::pair<int32_t, int32_t>> range)
      : Dialog(IDD_CONTROLS), form_(form), range_(range) {}

  void DoDataExchange(ui::DX& dx) override {
    if (form_ == Form::Int) dx.Int(IDC_EDIT, value);
    else dx.UInt(IDC_EDIT, unsignedValue);
    if (range_ && form_ == Form::Int) dx.RangeInt(range_->first, range_->second);
    if (range_ && form_ == Form::UInt) dx.RangeUInt(uint32_t(range_->first), uint32_t(range_->second));
    dx.Text(IDC_NUMBER, text);
    ++exchanges;
  }

  int32_t value = 17;
  uint32_t unsignedValue = 17;
  std::u16string text = u"kept";
  int exchanges = 0;

 private:
  Form form_;
  std::optional<std::pair<int32_t, int32_t>> range_;
};

struct ExchangeCase {
  const char* what;
  ExchangeDialog::Form form;
  const char* typed;
  std::optional<std::pair<int32_t, int32_t>> range;
  std::optional<int64_t> value;  // no value: refused
  const char* box;
  int64_t memberAfterRefusal = 17;  // a range check refuses after the member took the value
};

class ExchangeTest : public UiTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(ExchangeTest, OkTakesAnIntegerOrRefusesWithTheClassLibrarysBox) {
  const auto& c = GetParam();
  ExchangeDialog dlg(c.form, c.range);
  std::vector<t::Step> steps{t::SetText(IDC_EDIT, c.typed), t::SetText(IDC_NUMBER, "77"),
                             t::Inspect([](ui::Wnd& w) { w.Child(ui::IDOK)->SetFocus(); }), t::PressOK()};
  int32_t focused = 0;
  if (!c.value) {
    Script().Box(c.box);
    steps.push_back(t::Inspect([&](ui::Wnd& w) { focused = w.FocusedChild()->Id(); }));
    steps.push_back(t::PressCancel());
  }
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), steps);

  int result = dlg.DoModal();
  if (c.value) {
    EXPECT_EQ(result, ui::IDOK);
    if (c.form == ExchangeDialog::Form::Int) EXPECT_EQ(dlg.value, *c.value);
    else EXPECT_EQ(dlg.unsignedValue, uint32_t(*c.value));
    EXPECT_EQ(dlg.text, u"77");
  } else {
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(focused, IDC_EDIT);
    // The exchange stopped at the refusal: the members after it kept their values.
    if (c.form == ExchangeDialog::Form::Int) EXPECT_EQ(dlg.value, c.memberAfterRefusal);
    else EXPECT_EQ(dlg.unsignedValue, uint32_t(c.memberAfterRefusal));
    EXPECT_EQ(dlg.text, u"kept");
    auto boxes = Journal().Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Utf8(boxes[0].text), c.box);
    EXPECT_EQ(boxes[0].icon, ui::Icon::Warning);
    EXPECT_EQ(boxes[0].owner, u"Every control");
  }
}

constexpr auto kInt = ExchangeDialog::Form::Int;
constexpr auto kUInt = ExchangeDialog::Form::UInt;
constexpr const char* kNotInt = "Enter an integer.";

INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeTest,
    ::testing::Values(
        ExchangeCase{"plain", kInt, "42", std::nullopt, 42, ""},
        ExchangeCase{"blanks_around", kInt, " \t42  ", std::nullopt, 42, ""},
        ExchangeCase{"minus", kInt, "-7", std::nullopt, -7, ""},
        ExchangeCase{"plus", kInt, "+5", std::nullopt, 5, ""},
        ExchangeCase{"lowest", kInt, "-2147483648", std::nullopt, INT32_MIN, ""},
        ExchangeCase{"letters", kInt, "abc", std::nullopt, std::nullopt, kNotInt},
        ExchangeCase{"empty", kInt, "", std::nullopt, std::nullopt, kNotInt},
        ExchangeCase{"trailing_letters", kInt, "12ab", std::nullopt, std::nullopt, kNotInt},
        ExchangeCase{"hex", kInt, "0x10", std::nullopt, std::nullopt, kNotInt},
        ExchangeCase{"inner_blank", kInt, "1 2", std::nullopt, std::nullopt, kNotInt},
        ExchangeCase{"too_large", kInt, "2147483648", std::nullopt, std::nullopt, kNotInt},
        ExchangeCase{"unsigned_large", kUInt, "4294967295", std::nullopt, 4294967295LL, ""},
        ExchangeCase{"unsigned_sign", kUInt, "-1", std::nullopt, std::nullopt, kNotInt},
        ExchangeCase{"unsigned_plus", kUInt, "+1", std::nullopt, std::nullopt, kNotInt},
        ExchangeCase{"in_range", kInt, "8", std::make_pair(1, 8), 8, ""},
        ExchangeCase{"above_range", kInt, "12", std::make_pair(1, 8), std::nullopt, "Enter an integer between 1 and 8.", 12},
        ExchangeCase{"below_range", kInt, "-3", std::make_pair(-2, 40), std::nullopt,
                     "Enter an integer between -2 and 40.", -3},
        ExchangeCase{"unsigned_in_range", kUInt, "40", std::make_pair(2, 40), 40, ""},
        ExchangeCase{"unsigned_below_range", kUInt, "1", std::make_pair(2, 40), std::nullopt,
                     "Enter an integer between 2 and 40.", 1}),
    [](const auto& info) { return std::string(info.param.what); });

struct ShowCase {
  const char* what;
  ExchangeDialog::Form form;
  int64_t member;
  const char16_t* shown;
};

class ShowTest : public UiTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowTest, OnInitDialogShowsTheMembersInTheControls) {
  const auto& c = GetParam();
  ExchangeDialog dlg(c.form, std::nullopt);
  if (c.form == ExchangeDialog::Form::Int) dlg.value = int32_t(c.member);
  else dlg.unsignedValue = uint32_t(c.member);
  std::u16string shown, text;
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), {t::Inspect([&](ui::Wnd& w) {
                                                               shown = w.Child(IDC_EDIT)->GetText();
                                                               text = w.Child(IDC_NUMBER)->GetText();
                                                             }),
                                                             t::PressCancel()});
  dlg.DoModal();
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(text, u"kept");
  EXPECT_EQ(dlg.exchanges, 1);  // Cancel exchanges nothing
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowTest,
                         ::testing::Values(ShowCase{"negative", kInt, -12, u"-12"},
                                           ShowCase{"unsigned_above_int_range", kUInt, 4294967295LL, u"4294967295"}),
                         [](const auto& info) { return std::string(info.param.what); });

class ComboExchange : public ui::Dialog {
 public:
  ComboExchange() : Dialog(IDD_CONTROLS) {}
  bool OnInitDialog() override {
    ui::Combo combo(Item(IDC_COMBO));
    for (const char16_t* s : {u"01", u"02", u"Second"}) combo.Add(s);
    return Dialog::OnInitDialog();
  }
  void DoDataExchange(ui::DX& dx) override { dx.ComboText(IDC_COMBO, text); }
  std::u16string text = u"se";
};

TEST_F(UiTest, AComboExchangeSelectsByPrefixAndReadsTheSelectedText) {
  ComboExchange dlg;
  int32_t selected = -2;
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS),
                    {t::Inspect([&](ui::Wnd& w) { selected = ui::Combo(*w.Child(IDC_COMBO)).GetCurSel(); }),
                     t::Pick(IDC_COMBO, "02"), t::PressOK()});
  EXPECT_EQ(dlg.DoModal(), ui::IDOK);
  EXPECT_EQ(selected, 2);  // "se" begins "Second", whatever the case
  EXPECT_EQ(dlg.text, u"02");
}

TEST_F(UiTest, TheRefusalTextsComeFromTheCurrentModuleWhenItHasThem) {
  plat::res::ResourceModule french = *tqz_resources();
  french.strings.push_back({ui::IDS_PARSE_INT, u"Entrez un entier."});
  plat::ModuleState state = state_;
  plat::SetResourceModule(state, &french);
  plat::ModuleScope scope(state);
  ExchangeDialog dlg(ExchangeDialog::Form::Int, std::nullopt);
  Script().Box("Entrez un entier.");
  Script().OnDialog(t::DialogMatch::Template(IDD_CONTROLS), {t::SetText(IDC_EDIT, "x"), t::PressOK(), t::PressCancel()});
  EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

class WrongIdExchange : public ui::Dialog {
 public:
  WrongIdExchange() : Dialog(IDD_MODELESS) {}
  void DoDataExchange(ui::DX& dx) override {
    dx.Int(4444, value);
    dx.Text(IDC_NOTE, text);
  }
  int32_t value = 0;
  std::u16string text = u"untouched";
};

TEST_F(UiTest, AnExchangeWithAControlTheDialogLacksIsTheCodesFaultAndShowsNoBox) {
  WrongIdExchange dlg;
  ASSERT_TRUE(dlg.Create());
  TakeFailures();  // the exchange into the controls at creation
  EXPECT_FALSE(dlg.UpdateData(true));
  EXPECT_EQ(TakeFailures().size(), 1u);
  EXPECT_TRUE(Journal().Boxes().empty());
  EXPECT_EQ(dlg.text, u"untouched");
  dlg.DestroyWindow();
}

}  // namespace
}  // namespace uitest
