// System services: executable exports, module file names, library loading, version information,
// locale names, beeps, cursors, shell and the fixed system colours.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "plat/export.h"
#include "plat/module.h"
#include "plat/res.h"

namespace plat::sys {

// The process's main program, and an export of it by name; null when absent.
PLAT_API void* MainProgram();
PLAT_API void* FindExport(void* program, const char* name);

// Full (absolute) file name of the module that holds `handle`; "" when unknown.
PLAT_API std::string ModuleFileName(ModuleHandle handle);

// A loaded library that supplies resources (the satellite). Loaded RTLD_NOW | RTLD_LOCAL and never
// unloaded; null when the file does not load or exports no resource function.
struct Library {
  void* handle = nullptr;
  const res::ResourceModule* resources = nullptr;
};
PLAT_API std::optional<Library> LoadLibrary(const std::string& path);

// Version information of a resource module; no value when it has none.
PLAT_API const std::optional<res::VersionInfo>& ReadVersionInfo(const res::ResourceModule* mod);

// The abbreviated language name (1036 "FRA", 1033 "ENU", 1031 "DEU"; "" otherwise).
PLAT_API std::string LocaleAbbrev(uint16_t langId);
// Test hook: answer `abbrev` for every language until reset (empty function = reset).
PLAT_API void SetLocaleAbbrevHook(std::function<std::string(uint16_t)> hook);

// System colours, 0x00BBGGRR.
enum class SysColorId { Window, WindowText, BtnFace };
PLAT_API uint32_t SysColor(SysColorId id);

}  // namespace plat::sys
