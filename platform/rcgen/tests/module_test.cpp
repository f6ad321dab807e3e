// The module generated from fixture/fixture.rc and linked into this test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fixture_ids.h"
#include "plat/res.h"
#include "shared_ids.h"
#include "window_styles.h"

extern "C" PLAT_EXPORT const plat::res::ResourceModule* tqz_resources();

namespace {

using namespace tqzrc_test;
using plat::res::ControlKind;

std::vector<uint8_t> ReadFixtureFile(const char* name) {
  std::ifstream in(std::filesystem::path(FIXTURE_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GeneratedModule, IsBuiltOnceAndNamedAfterTheScript) {
  const plat::res::ResourceModule* mod = tqz_resources();
  ASSERT_NE(mod, nullptr);
  EXPECT_EQ(mod, tqz_resources());
  EXPECT_EQ(mod->name, "fixture");
}

struct StringCase {
  int32_t id;
  std::u16string text;
};

TEST(GeneratedModule, StringsKeepEveryEscapeAndCharacter) {
  const std::vector<StringCase> cases = {
      {IDS_PLAIN, u"Plain text"},
      {IDS_ESCAPES, u"Line\nTab\tBackslash\\Quote\"Doubled\"End\aBell"},
      {IDS_JOINED, u"Adjacent literals join"},
      {IDS_ACCENTS, u"D\u00E9j\u00E0 vu \u2013 5 \u20AC"},
      {IDS_ASTRAL, u"clef \U0001D11E?"},
      {150, u"Between the others"},
      {IDS_SECOND_TABLE, u"From a second table"},
      {17000, u""},
      {IDS_DATA, u"Lantern Orchid 7"},
  };
  const plat::res::ResourceModule* mod = tqz_resources();
  for (const StringCase& c : cases) {
    const std::optional<std::u16string> text = plat::res::LoadString(mod, c.id);
    ASSERT_TRUE(text.has_value()) << "string " << c.id;
    EXPECT_EQ(*text, c.text) << "string " << c.id;
  }
  EXPECT_EQ(plat::res::LoadString(mod, IDS_ASTRAL)->size(), 8u) << "U+1D11E is one surrogate pair";

  ASSERT_EQ(mod->strings.size(), cases.size());
  for (std::size_t i = 1; i < mod->strings.size(); ++i) EXPECT_LT(mod->strings[i - 1].id, mod->strings[i].id);
}

TEST(GeneratedModule, MainDialogHasItsHeader) {
  const plat::res::DialogTemplate* d = plat::res::FindDialog(tqz_resources(), IDD_MAIN);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->id, IDD_MAIN);
  EXPECT_EQ(d->caption, u"Main \u2013 dialog");
  EXPECT_EQ(d->x, 10);
  EXPECT_EQ(d->y, 20);
  EXPECT_EQ(d->cx, 300);
  EXPECT_EQ(d->cy, 200);
  EXPECT_EQ(d->fontName, u"MS Shell Dlg");
  EXPECT_EQ(d->fontSize, 8);
  EXPECT_EQ(d->style, kDsSetFont | kDsModalFrame | kWsPopup | kWsCaption | kWsSysMenu);
  EXPECT_EQ(d->exStyle, kWsExControlParent);
}

struct ControlCase {
  int32_t id;
  ControlKind kind;
  std::string className;
  std::u16string text;
  int32_t x, y, cx, cy;
  uint32_t style;
  uint32_t exStyle;
};

// Each row statement's own defaults, then the row's styles, then NOT.
TEST(GeneratedModule, ControlsGetTheDefaultStylesAndKindsInScriptOrder) {
  const std::vector<ControlCase> expected = {
      {-1, ControlKind::Static, "Static", u"Left", 7, 7, 50, 8, kControl | kWsGroup | kSsLeft, 0},
      {-1, ControlKind::Static, "Static", u"Centre", 7, 17, 50, 8, kControl | kWsGroup | kSsCenter | kSsNoPrefix, 0},
      {IDC_RIGHT, ControlKind::Static, "Static", u"Right", 7, 27, 50, 8, kControl | kSsRight, 0},
      {IDC_GROUP, ControlKind::GroupBox, "Button", u"Group", 7, 40, 100, 60, kControl | kBsGroupBox, 0},
      {IDC_PUSH, ControlKind::PushButton, "Button", u"Push", 7, 110, 50, 14, kControl | kWsDisabled | kBsPushButton, 0},
      {1, ControlKind::DefPushButton, "Button", u"OK", 60, 110, 50, 14, kControl | kWsTabStop | kBsDefPushButton, 0},
      {IDC_CHECK, ControlKind::CheckBox, "Button", u"Check", 7, 130, 50, 10, kControl | kWsTabStop | kBsCheckBox, 0},
      {IDC_AUTOCHECK, ControlKind::AutoCheckBox, "Button", u"Auto check", 7, 140, 50, 10,
       kControl | kWsTabStop | kWsGroup | kBsAutoCheckBox, kWsExStaticEdge},
      {IDC_RADIO, ControlKind::Radio, "Button", u"Radio", 7, 150, 50, 10, kControl | kWsTabStop | kBsRadioButton, 0},
      {IDC_AUTORADIO, ControlKind::AutoRadio, "Button", u"Auto radio", 7, 160, 50, 10,
       kControl | kWsTabStop | kBsAutoRadioButton, 0},
      {IDC_EDIT, ControlKind::Edit, "Edit", u"", 120, 7, 60, 14,
       kControl | kWsBorder | kWsTabStop | kEsLeft | kEsAutoHScroll | kEsNumber, 0},
      {IDC_COMBO, ControlKind::DropDownList, "ComboBox", u"", 120, 25, 60, 80,
       kControl | kWsTabStop | kCbsSimple | kCbsDropDownList | kWsVScroll, kWsExClientEdge},
      {IDC_LIST, ControlKind::ListView, "SysListView32", u"", 120, 45, 100, 50,
       kControl | kLvsReport | kLvsSingleSel | kWsBorder | kWsTabStop, 0},
      {IDC_TABS, ControlKind::TabControl, "SysTabControl32", u"", 120, 100, 100, 20, kControl, 0},
      {IDC_SPIN, ControlKind::UpDown, "msctls_updown32", u"", 180, 7, 10, 14, kControl | kUdsArrowKeys | kUdsSetBuddyInt,
       0},
      {IDC_SLIDER, ControlKind::TrackBar, "msctls_trackbar32", u"", 120, 125, 100, 15, kControl | kTbsNoTicks | kWsTabStop,
       0},
      {IDC_PROGRESS, ControlKind::Progress, "msctls_progress32", u"", 120, 145, 100, 10, kControl | kPbsSmooth, 0},
      {IDC_CUSTOM, ControlKind::Custom, "TqzColorStatic", u"Custom", 120, 160, 20, 20, kControl | kSsBlackFrame | kWsBorder,
       kWsExTransparent},
      // The class written "button" is still a button, spelt the usual way.
      {IDC_BUTTON_CTL, ControlKind::AutoRadio, "Button", u"Button", 150, 160, 40, 10, kWsChild | kBsAutoRadioButton, 0},
      {IDC_PICTURE, ControlKind::Static, "Static", u"", -5, 160, 20, 20, kControl | kSsBitmap | kSsCenterImage, 0},
  };
  const plat::res::DialogTemplate* d = plat::res::FindDialog(tqz_resources(), IDD_MAIN);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->controls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ControlCase& e = expected[i];
    const plat::res::ControlTemplate& c = d->controls[i];
    SCOPED_TRACE("control row " + std::to_string(i) + ", id " + std::to_string(e.id));
    EXPECT_EQ(c.id, e.id);
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ(c.className, e.className);
    EXPECT_EQ(c.text, e.text);
    EXPECT_EQ(c.x, e.x);
    EXPECT_EQ(c.y, e.y);
    EXPECT_EQ(c.cx, e.cx);
    EXPECT_EQ(c.cy, e.cy);
    EXPECT_EQ(c.style, e.style) << std::hex << "got 0x" << c.style << ", want 0x" << e.style;
    EXPECT_EQ(c.exStyle, e.exStyle);
  }
}

TEST(GeneratedModule, DialogWithoutStyleGetsTheDefaultAndCaptionAddsItsBit) {
  const plat::res::ResourceModule* mod = tqz_resources();
  const plat::res::DialogTemplate* plain = plat::res::FindDialog(mod, IDD_PLAIN);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->style, kDialogDefault);
  EXPECT_TRUE(plain->controls.empty());
  EXPECT_TRUE(plain->caption.empty());
  EXPECT_TRUE(plain->fontName.empty());
  EXPECT_EQ(plain->fontSize, 0);

  const plat::res::DialogTemplate* captioned = plat::res::FindDialog(mod, IDD_CAPTIONED);
  ASSERT_NE(captioned, nullptr);
  EXPECT_EQ(captioned->style, kDialogDefault | kWsCaption);
  EXPECT_EQ(captioned->caption, u"Only a caption");
  ASSERT_EQ(captioned->controls.size(), 1u);
}

TEST(GeneratedModule, ImagesHoldTheFileBytes) {
  const plat::res::ResourceModule* mod = tqz_resources();
  const plat::res::Image* picture = plat::res::FindImage(mod, IDB_PICTURE);
  ASSERT_NE(picture, nullptr);
  const std::vector<uint8_t> file = ReadFixtureFile("picture.bin");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(picture->bytes, file);

  const plat::res::Image* empty = plat::res::FindImage(mod, IDB_EMPTY);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->bytes.empty());
}

TEST(GeneratedModule, VersionInfoWithTranslations) {
  const plat::res::ResourceModule* mod = tqz_resources();
  ASSERT_TRUE(mod->version.has_value());
  const plat::res::VersionInfo& v = *mod->version;
  EXPECT_EQ(v.fileVersion, (std::array<uint16_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(v.productVersion, (std::array<uint16_t, 4>{5, 6, 7, 16}));
  EXPECT_EQ(v.ProductVersionMS(), 0x00050006u);
  ASSERT_EQ(v.translations.size(), 2u);
  EXPECT_EQ(v.translations[0].lang, 0x409);
  EXPECT_EQ(v.translations[0].codepage, 1252);
  EXPECT_EQ(v.translations[1].lang, 0x40c);
  EXPECT_EQ(v.translations[1].codepage, 1200);
  using Value = std::pair<std::string, std::u16string>;
  EXPECT_EQ(v.strings, (std::vector<Value>{{"CompanyName", u"Fixture Company"},
                                           {"FileDescription", u"Fixture \u2013 resources"}}));
}

// Ids before the first, between two and after the last entry must miss, whatever the search.
TEST(ResourceLookup, MissingIdsAndNoModuleGiveNothing) {
  const plat::res::ResourceModule* mod = tqz_resources();
  for (const int32_t id : {0, 99, 149, 151, 19001, -1}) {
    EXPECT_FALSE(plat::res::LoadString(mod, id).has_value()) << id;
  }
  for (const int32_t id : {0, 1009, 1011, 1021, 1025}) EXPECT_EQ(plat::res::FindDialog(mod, id), nullptr) << id;
  for (const int32_t id : {0, 1081, 1084}) EXPECT_EQ(plat::res::FindImage(mod, id), nullptr) << id;

  EXPECT_FALSE(plat::res::LoadString(nullptr, IDS_PLAIN).has_value());
  EXPECT_EQ(plat::res::FindDialog(nullptr, IDD_MAIN), nullptr);
  EXPECT_EQ(plat::res::FindImage(nullptr, IDB_PICTURE), nullptr);
}

TEST(ResourceLookup, EveryEntryIsFoundByItsId) {
  const plat::res::ResourceModule* mod = tqz_resources();
  for (const plat::res::StringEntry& s : mod->strings) EXPECT_EQ(plat::res::LoadString(mod, s.id), s.text);
  for (const plat::res::DialogTemplate& d : mod->dialogs) EXPECT_EQ(plat::res::FindDialog(mod, d.id), &d);
  for (const plat::res::Image& i : mod->images) EXPECT_EQ(plat::res::FindImage(mod, i.id), &i);
  EXPECT_EQ(mod->dialogs.size(), 3u);
  EXPECT_EQ(mod->images.size(), 2u);
}

}  // namespace
