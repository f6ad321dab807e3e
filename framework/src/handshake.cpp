#include "fw/handshake.h"

#include "fw/host_call.h"
#include "fw/plugin_app.h"
#include "plat/mem.h"
#include "plat/sys.h"

namespace fw {
namespace {

constexpr uint16_t kFrench = 1036;

void Answer(ValueRec* io, int32_t version, int32_t language) {
  auto* pair = static_cast<int32_t*>(plat::mem::SharedAlloc(2 * sizeof(int32_t), plat::mem::Form::Array));
  pair[0] = version;
  pair[1] = language;
  io->kind = 8;
  io->data = pair;
}

// "dir/TqzCmd.so" -> "dir/TqzCmdFRA.so": the abbreviation goes before the last '.' of the file
// name itself; a '.' in a folder name never counts. Empty when the file name has no '.'.
std::string SatellitePath(const std::string& modulePath, const std::string& abbrev) {
  std::size_t nameStart = modulePath.find_last_of('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  std::size_t dot = modulePath.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart) return "";
  return modulePath.substr(0, dot) + abbrev + modulePath.substr(dot);
}

// The language the plug-in shows once the host's language `host` is known.
int32_t ChooseLanguage(plat::ModuleState& module, int32_t own, int32_t host) {
  if (host == own) return own;
  std::string path = plat::sys::ModuleFileName(module.handle);
  if (SatellitePath(path, "").empty()) return own;
  if (host != kFrench) return host;
  std::string abbrev = plat::sys::LocaleAbbrev(kFrench);
  if (abbrev.size() != 3) return own;
  auto satellite = plat::sys::LoadLibrary(SatellitePath(path, abbrev));
  if (!satellite) return own;
  plat::SetResourceModule(module, satellite->resources);
  return kFrench;
}

}  // namespace

void PluginHandshake(ValueRec* io, plat::ModuleState& module, const char* registrationName) {
  if (!io) return;
  plat::ModuleScope scope(module);
  int32_t handle = 0;
  if (io->kind == KIND_INT && io->data) handle = *static_cast<const int32_t*>(io->data);

  auto* app = static_cast<CPluginApp*>(module.app);
  HostLink host(app ? app->actionDll : nullptr, handle);

  HostAnswer version;
  if (host.Read(ACT_HOST_VERSION, "", AnswerForm::Int, version) != HOST_OK ||
      version.value < kMinHostVersion) {
    Answer(io, 0, 0);
    return;
  }

  host.Write(ACT_REGISTER_MODULE, registrationName, MakeIntRec(1));

  const auto& info = plat::sys::ReadVersionInfo(module.resources);
  if (!info) {
    Answer(io, -1, -1);
    return;
  }
  int32_t productVersion = int32_t(info->ProductVersionMS());
  if (info->translations.empty()) {
    Answer(io, productVersion, -1);
    return;
  }
  int32_t own = info->translations.front().lang;

  HostAnswer language;
  int32_t shown = own;
  if (host.Read(ACT_HOST_LANGUAGE, "", AnswerForm::Int, language) == HOST_OK)
    shown = ChooseLanguage(module, own, language.value);
  Answer(io, productVersion, shown);
}

}  // namespace fw
