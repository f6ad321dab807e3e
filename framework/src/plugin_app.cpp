#include "fw/plugin_app.h"

#include "plat/mem.h"
#include "plat/sys.h"

namespace fw {

uint32_t PluginTraits::RunningBits() const {
  uint32_t bits = action.action;
  for (const ActionKind& k : moreActions) bits |= k.action;
  return bits;
}

uint32_t PluginTraits::ActionStateBits() const {
  uint32_t bits = action.StateBits();
  for (const ActionKind& k : moreActions) bits |= k.StateBits();
  return bits;
}

CPluginApp::CPluginApp(PluginTraits traits_) : traits(std::move(traits_)) {}

CPluginApp::~CPluginApp() = default;

bool CPluginApp::InitInstance() {
  sessions.clear();
  sessions.resize(kSessionCount);
  actionDll = reinterpret_cast<ActionDllFn>(
      plat::sys::FindExport(plat::sys::MainProgram(), "ACTIONDLL"));
  return true;
}

int CPluginApp::ExitInstance() {
  for (auto& session : sessions) {
    if (!session) continue;
    session->DestroyWindows();
    session.reset();
  }
  return plat::App::ExitInstance();
}

CSettingSession* CPluginApp::Session(uint32_t index) const {
  if (index >= sessions.size()) return nullptr;
  return sessions[index].get();
}

bool CPluginApp::CreateSession(uint32_t index) {
  if (index >= uint32_t(kSessionCount) || index >= sessions.size() || sessions[index]) return false;
  sessions[index] = NewSession(int32_t(index));
  return OpenSession(*sessions[index]);
}

bool CPluginApp::OpenSession(CSettingSession& s) {
  // Both reads are made, each showing its own box on failure.
  s.ReadHostLevel();
  const bool nameRead = s.ReadMachineName();
  return nameRead && s.hostLevel >= 3;
}

bool CPluginApp::DestroySession(uint32_t index) {
  if (!Session(index)) return false;
  sessions[index].reset();
  return true;
}

CSettingSession* CPluginApp::SessionOrCreate(uint32_t index, const std::string& key) {
  if (CSettingSession* s = Session(index)) return s;
  if (CreateSession(index)) return Session(index);
  DestroySession(index);
  HostLink(actionDll, int32_t(index)).Notice(ACT_END_ACTION, key);
  return nullptr;
}

void CPluginApp::RunSetting(uint32_t index, const char* key) {
  std::string runKey = key ? key : "";
  if (CSettingSession* s = SessionOrCreate(index, runKey)) s->Run(runKey);
}

char* CPluginApp::NewText(const std::string& text) { return plat::mem::AllocText(text); }

}  // namespace fw
