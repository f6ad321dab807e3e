// The window model through a plug-in's exports: the French satellite's templates and strings
// after a French handshake, data exchange refusals, and an RST that arrives while a dialog and a
// dialog nested in it are open.
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/test.h"
#include "plat/ui/wnd.h"
#include "ui_fixture/ui_fixture_ids.h"

namespace {

namespace ui = plat::ui;
namespace t = plat::ui::test;

constexpr uint32_t kHandle = 4;

std::string Utf8(const std::u16string& s) { return plat::text::ToUtf8(s); }

class UiPluginTest : public devhost::HostTest {
 protected:
  devhost::Plugin& Start(int32_t language) {
    host.settings.language = language;
    devhost::Plugin& p = LoadPlugin("TqzUiFix");
    p.Handshake("TQZUIF100");
    p.Verb("RUNSETUIF", kHandle, "DESC");
    return p;
  }
  static t::Script& Script() { return t::Script::Instance(); }
};

struct LanguageCase {
  const char* what;
  int32_t language;
  const char* reportTitle;
  const char* group;
  std::vector<std::string> rows;
  const char* dialogTitle;
  const char* prompt;
  const char* cancel;
  const char* closed;
};

class LanguageTest : public UiPluginTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, TheTemplatesAndStringsShownAreThoseOfTheChosenLanguage) {
  const auto& c = GetParam();
  devhost::Plugin& plugin = Start(c.language);

  ui::Wnd* report = t::Desktop::FindByTemplate(IDD_UIF_REPORT);
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->IsShown());
  EXPECT_EQ(Utf8(report->GetText()), c.reportTitle);
  EXPECT_EQ(Utf8(report->Child(IDC_UIF_REPORT_GROUP)->GetText()), c.group);
  std::vector<std::string> rows;
  for (const auto& r : ui::ListView(*report->Child(IDC_UIF_REPORT_LIST)).Rows()) rows.push_back(Utf8(r));
  EXPECT_EQ(rows, c.rows);

  std::string title, prompt, cancel;
  Script().OnDialog(t::DialogMatch::Template(IDD_UIF_SETTINGS), {t::Inspect([&](ui::Wnd& w) {
                                                                  title = Utf8(w.GetText());
                                                                  prompt = Utf8(w.Child(IDC_UIF_PROMPT)->GetText());
                                                                  cancel = Utf8(w.Child(ui::IDCANCEL)->GetText());
                                                                }),
                                                                t::PressCancel()});
  Script().Box(c.closed);
  plugin.Verb("DEBSETUIF", kHandle, "EDIT");
  EXPECT_EQ(title, c.dialogTitle);
  EXPECT_EQ(prompt, c.prompt);
  EXPECT_EQ(cancel, c.cancel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageTest,
    ::testing::Values(
        LanguageCase{"english", 1033, "Fixture findings ECU-1",
                     "Incompatible configurations have been found, please, tune again to cancel these errors",
                     {"First finding", "Second finding"}, "Fixture settings ECU-1", "Pick a value", "Cancel",
                     "ECU-1\nClosed with 2"},
        LanguageCase{"french", 1036, "Constats d'essai ECU-1",
                     "Des configurations incompatibles ont \xC3\xA9t\xC3\xA9 trouv\xC3\xA9" "es, veuillez r\xC3\xA9gler \xC3\xA0 "
                     "nouveau pour supprimer ces erreurs",
                     {"Premier constat", "Second constat"}, "R\xC3\xA9glages d'essai ECU-1", "Choisissez une valeur",
                     "Annuler", "ECU-1\nFerm\xC3\xA9 avec 2"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(UiPluginTest, ARefusedIntegerShowsTheSatellitesTextAndKeepsTheDialogOpen) {
  devhost::Plugin& plugin = Start(1036);
  int32_t focused = 0;
  Script().OnDialog(t::DialogMatch::Template(IDD_UIF_SETTINGS),
                    {t::SetText(IDC_UIF_VALUE, "abc"), t::PressOK(),
                     t::Inspect([&](ui::Wnd& w) { focused = w.FocusedChild()->Id(); }), t::PressCancel()});
  Script().Box("Entrez un entier.");
  Script().Box("Ferm\xC3\xA9 avec 2");
  plugin.Verb("DEBSETUIF", kHandle, "EDIT");
  EXPECT_EQ(focused, IDC_UIF_VALUE);
}

// The RST comes while the settings dialog and the dialog nested in it are open: the settings
// dialog is ended with Cancel, the nested one runs on until the person closes it, and only then
// does the settings dialog's run return.
TEST_F(UiPluginTest, AnRstDuringANestedDialogEndsTheOuterRunOnceTheNestedOneIsClosed) {
  devhost::Plugin& plugin = Start(1033);
  bool outerOpenAfterRst = false;
  Script().OnDialog(t::DialogMatch::Template(IDD_UIF_SETTINGS), {t::Click(IDC_UIF_MORE)});
  Script().OnDialog(t::DialogMatch::Template(IDD_UIF_MORE),
                    {t::Host([&] { plugin.Verb("RSTSETUIF", kHandle, "EDIT"); }),
                     t::Inspect([&](ui::Wnd&) { outerOpenAfterRst = t::Desktop::FindByTemplate(IDD_UIF_SETTINGS); }),
                     t::PressOK()});
  Script().Box("ECU-1\nClosed with 2");
  plugin.Verb("DEBSETUIF", kHandle, "EDIT");

  EXPECT_TRUE(outerOpenAfterRst);
  std::vector<std::pair<int, int>> closes;  // template, result
  std::vector<std::string> kinds;
  for (const auto& e : t::Journal::Instance().Events()) {
    if (e.kind == "dialog-close") closes.push_back({e.id, e.answer});
    if (e.kind == "dialog-close" || e.kind == "box") kinds.push_back(e.kind);
  }
  EXPECT_EQ(closes, (std::vector<std::pair<int, int>>{{IDD_UIF_MORE, ui::IDOK}, {IDD_UIF_SETTINGS, ui::IDCANCEL}}));
  EXPECT_EQ(kinds, (std::vector<std::string>{"dialog-close", "dialog-close", "box"}));
  ASSERT_EQ(host.EndActions().size(), 1u);
  EXPECT_EQ(host.EndActions()[0].key, "EDIT");
}

}  // namespace
