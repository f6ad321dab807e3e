// System services over the dynamic loader. The only place, with the allocator, where the
// platform layer touches Linux itself.
#include "plat/sys.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>

namespace plat::sys {
namespace {

std::function<std::string(uint16_t)>& AbbrevHook() {
  static auto* hook = new std::function<std::string(uint16_t)>;
  return *hook;
}

}  // namespace

void* MainProgram() {
  static void* self = dlopen(nullptr, RTLD_NOW);
  return self;
}

void* FindExport(void* program, const char* name) {
  if (!program || !name) return nullptr;
  return dlsym(program, name);
}

std::string ModuleFileName(ModuleHandle handle) {
  Dl_info info{};
  if (!handle || dladdr(handle, &info) == 0 || !info.dli_fname) return "";
  char resolved[PATH_MAX];
  if (realpath(info.dli_fname, resolved)) return resolved;
  return info.dli_fname;
}

std::optional<Library> LoadLibrary(const std::string& path) {
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) return std::nullopt;
  auto fn = reinterpret_cast<res::ResourceFunction>(dlsym(h, res::kResourceFunction));
  const res::ResourceModule* mod = fn ? fn() : nullptr;
  if (!mod) {
    dlclose(h);
    return std::nullopt;
  }
  return Library{h, mod};
}

const std::optional<res::VersionInfo>& ReadVersionInfo(const res::ResourceModule* mod) {
  static const std::optional<res::VersionInfo> none;
  return mod ? mod->version : none;
}

std::string LocaleAbbrev(uint16_t langId) {
  if (AbbrevHook()) return AbbrevHook()(langId);
  switch (langId) {
    case 1036: return "FRA";
    case 1033: return "ENU";
    case 1031: return "DEU";
    default: return "";
  }
}

void SetLocaleAbbrevHook(std::function<std::string(uint16_t)> hook) { AbbrevHook() = std::move(hook); }

uint32_t SysColor(SysColorId id) {
  switch (id) {
    case SysColorId::Window: return 0xFFFFFF;
    case SysColorId::WindowText: return 0x000000;
    case SysColorId::BtnFace: return 0xF0F0F0;
  }
  return 0;
}

}  // namespace plat::sys
