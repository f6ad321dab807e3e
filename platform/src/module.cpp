// The module-state stack and the application object's once-only initialisation.
#include "plat/module.h"

#include <vector>

#include "plat/ui/test.h"

namespace plat {
namespace {

std::vector<ModuleState*>& Stack() {
  static auto* stack = new std::vector<ModuleState*>;
  return *stack;
}

void* g_mainWindow = nullptr;

}  // namespace

App::~App() = default;
bool App::InitInstance() { return true; }
int App::ExitInstance() { return 0; }

void App::EnsureInitialized() {
  if (initialized_) return;
  initialized_ = true;
  InitInstance();
}

void App::EnsureExited() {
  if (!initialized_ || exited_) return;
  exited_ = true;
  ExitInstance();
}

void* App::MainWindow() { return g_mainWindow; }
void App::SetMainWindow(void* wnd) { g_mainWindow = wnd; }

ModuleScope::ModuleScope(ModuleState& state) {
  Stack().push_back(&state);
  if (state.app) state.app->EnsureInitialized();
}

ModuleScope::~ModuleScope() { Stack().pop_back(); }

ModuleState* Current() { return Stack().empty() ? nullptr : Stack().back(); }

App* CurrentApp() {
  ModuleState* s = Current();
  return s ? s->app : nullptr;
}

const res::ResourceModule* CurrentResources() {
  ModuleState* s = Current();
  return s ? s->resources : nullptr;
}

const char* CurrentOwner() {
  ModuleState* s = Current();
  return s && s->name && *s->name ? s->name : "host";
}

void SetResourceModule(ModuleState& state, const res::ResourceModule* mod) { state.resources = mod; }

std::u16string LoadResourceString(int32_t id) {
  if (auto s = res::LoadString(CurrentResources(), id)) return *s;
  ui::test::Journal::Instance().Add({"missing-string", u"", ui::Icon::None, ui::Buttons::Ok, 0, id});
  return u"";
}

}  // namespace plat
