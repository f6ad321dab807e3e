// Modules built by tqz_add_resources / tqz_add_satellite into shared libraries and loaded the way
// the handshake loads a satellite.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixture_ids.h"
#include "plat/res.h"
#include "shared_ids.h"
#include "window_styles.h"

namespace {

using namespace tqzrc_test;

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) error_ = dlerror();
  }
  ~LoadedLibrary() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  const std::string& Error() const { return error_; }

  const plat::res::ResourceModule* Resources() const {
    if (handle_ == nullptr) return nullptr;
    const auto get = reinterpret_cast<plat::res::ResourceFunction>(dlsym(handle_, plat::res::kResourceFunction));
    return get == nullptr ? nullptr : get();
  }

 private:
  void* handle_;
  std::string error_;
};

// How the handshake names a satellite: "FRA" before the last '.' of the plug-in's file.
std::string SatelliteNameOf(const std::string& pluginPath) {
  std::string name = pluginPath;
  return name.insert(name.rfind('.'), "FRA");
}

TEST(SatelliteLibrary, SitsBesideThePluginUnderTheHandshakeName) {
  EXPECT_EQ(std::string(FIXTURE_SATELLITE_PATH), SatelliteNameOf(FIXTURE_PLUGIN_PATH));
  EXPECT_TRUE(std::filesystem::exists(FIXTURE_SATELLITE_PATH));
  EXPECT_EQ(std::filesystem::path(FIXTURE_PLUGIN_PATH).filename(), "TqzRcFixture.so");
}

TEST(SatelliteLibrary, ExportsItsOwnTranslatedModule) {
  const LoadedLibrary plugin(FIXTURE_PLUGIN_PATH);
  const LoadedLibrary satellite(FIXTURE_SATELLITE_PATH);
  ASSERT_EQ(satellite.Error(), "");
  const plat::res::ResourceModule* fra = satellite.Resources();
  const plat::res::ResourceModule* own = plugin.Resources();
  ASSERT_NE(fra, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(fra, own);
  EXPECT_EQ(fra->name, "fixtureFRA");
  EXPECT_EQ(own->name, "fixture");

  EXPECT_EQ(plat::res::LoadString(fra, IDS_PLAIN), u"Texte simple");
  EXPECT_EQ(plat::res::LoadString(fra, IDS_DATA), plat::res::LoadString(own, IDS_DATA));
  EXPECT_EQ(fra->strings.size(), own->strings.size());
  EXPECT_TRUE(fra->images.empty());

  const plat::res::DialogTemplate* main = plat::res::FindDialog(fra, IDD_MAIN);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->caption, u"Dialogue principal");
  EXPECT_EQ(main->cx, 320);
  // No STYLE: the default, with the caption bit, and the font bit that a FONT statement adds.
  EXPECT_EQ(main->style, kDialogDefault | kWsCaption | kDsSetFont);
}

TEST(SatelliteLibrary, VersionWithoutTranslationHasNone) {
  const LoadedLibrary satellite(FIXTURE_SATELLITE_PATH);
  const plat::res::ResourceModule* fra = satellite.Resources();
  ASSERT_NE(fra, nullptr);
  ASSERT_TRUE(fra->version.has_value());
  EXPECT_TRUE(fra->version->translations.empty());
  EXPECT_EQ(fra->version->ProductVersionMS(), 0x00050006u);
  ASSERT_EQ(fra->version->strings.size(), 1u);
  EXPECT_EQ(fra->version->strings[0].second, u"Soci\u00E9t\u00E9 Fixture");
}

TEST(ModuleWithoutResources, HasEmptyTablesAndNoVersion) {
  const LoadedLibrary bare(BARE_MODULE_PATH);
  ASSERT_EQ(bare.Error(), "");
  const plat::res::ResourceModule* mod = bare.Resources();
  ASSERT_NE(mod, nullptr);
  EXPECT_EQ(mod->name, "bare");
  EXPECT_TRUE(mod->strings.empty());
  EXPECT_TRUE(mod->dialogs.empty());
  EXPECT_TRUE(mod->images.empty());
  EXPECT_FALSE(mod->version.has_value());
  EXPECT_FALSE(plat::res::LoadString(mod, 0).has_value());
}

}  // namespace
