// System services standing in for Windows': module names, library loading, locale names.
#include <gtest/gtest.h>

#include "plat/sys.h"

namespace {

TEST(Sys, ModuleFileNameIsTheAbsolutePathOfTheLibraryHoldingTheAddress) {
  std::string path = plat::sys::ModuleFileName(reinterpret_cast<const void*>(&plat::sys::SysColor));
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_NE(path.find("libtqzplat.so"), std::string::npos) << path;
  EXPECT_EQ(plat::sys::ModuleFileName(nullptr), "");
}

TEST(Sys, LoadingAMissingOrResourcelessLibraryGivesNothing) {
  EXPECT_FALSE(plat::sys::LoadLibrary("/nonexistent/TqzNoneFRA.so").has_value());
  // libtqzplat itself loads but exports no resource function.
  std::string self = plat::sys::ModuleFileName(reinterpret_cast<const void*>(&plat::sys::SysColor));
  EXPECT_FALSE(plat::sys::LoadLibrary(self).has_value());
}

TEST(Sys, LocaleAbbreviationsAndTheirTestHook) {
  EXPECT_EQ(plat::sys::LocaleAbbrev(1036), "FRA");
  EXPECT_EQ(plat::sys::LocaleAbbrev(1033), "ENU");
  EXPECT_EQ(plat::sys::LocaleAbbrev(1031), "DEU");
  EXPECT_EQ(plat::sys::LocaleAbbrev(1040), "");
  plat::sys::SetLocaleAbbrevHook([](uint16_t) { return std::string("FR"); });
  EXPECT_EQ(plat::sys::LocaleAbbrev(1036), "FR");
  plat::sys::SetLocaleAbbrevHook({});
  EXPECT_EQ(plat::sys::LocaleAbbrev(1036), "FRA");
}

TEST(Sys, TheProcessFindsOnlyExportsThatExist) {
  EXPECT_NE(plat::sys::MainProgram(), nullptr);
  EXPECT_EQ(plat::sys::FindExport(plat::sys::MainProgram(), "NO_SUCH_EXPORT_ANYWHERE"), nullptr);
  EXPECT_EQ(plat::sys::FindExport(nullptr, "ACTIONDLL"), nullptr);
}

TEST(Sys, SystemColours) {
  EXPECT_EQ(plat::sys::SysColor(plat::sys::SysColorId::Window), 0xFFFFFFu);
  EXPECT_EQ(plat::sys::SysColor(plat::sys::SysColorId::WindowText), 0x000000u);
  EXPECT_EQ(plat::sys::SysColor(plat::sys::SysColorId::BtnFace), 0xF0F0F0u);
}

}  // namespace
