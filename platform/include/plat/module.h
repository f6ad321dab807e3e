// Module registry, the per-export module-state scope and the application object. Stands in for the
// class library's module state switch: every export makes its plug-in's state current so that
// resources and the application object are the plug-in's own, also on re-entry from a modal loop.
#pragma once

#include <string>

#include "plat/export.h"
#include "plat/res.h"

namespace plat {

// An address inside the module: enough to find its file name.
using ModuleHandle = const void*;

class App;

// One per plug-in (plain data, trivially destructible, so it outlives every static of the module).
struct ModuleState {
  ModuleHandle handle = nullptr;
  const res::ResourceModule* own = nullptr;        // the plug-in's own resources
  const res::ResourceModule* resources = nullptr;  // own, or the satellite once loaded
  App* app = nullptr;
  const char* name = "";  // owner tag of the blocks it allocates, e.g. "TqzCmd"
};

// Stands in for the class library's application class.
class PLAT_API App {
 public:
  virtual ~App();
  virtual bool InitInstance();
  virtual int ExitInstance();

  // Run InitInstance / ExitInstance once each, whoever asks first.
  void EnsureInitialized();
  void EnsureExited();
  bool Initialized() const { return initialized_; }

  // The main window of the current thread: null unless the development host sets one.
  static void* MainWindow();
  static void SetMainWindow(void* wnd);

 private:
  bool initialized_ = false;
  bool exited_ = false;
};

// Makes `state` current until the scope ends; nestable. The first scope of a module runs its
// application's InitInstance, which is then after every static object of the module exists.
class PLAT_API ModuleScope {
 public:
  explicit ModuleScope(ModuleState& state);
  ~ModuleScope();
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;
};

// The state on top of the scope stack; null outside any scope (host and test code).
PLAT_API ModuleState* Current();
PLAT_API App* CurrentApp();
// The resource module of the current state; null outside any scope.
PLAT_API const res::ResourceModule* CurrentResources();
// Owner tag of the current state: the module name, or "host" outside any scope.
PLAT_API const char* CurrentOwner();
// The satellite, once loaded, stays the resource module for the module's life.
PLAT_API void SetResourceModule(ModuleState& state, const res::ResourceModule* mod);

// A string of the current resource module; "" (and a journal note of the id) when missing.
PLAT_API std::u16string LoadResourceString(int32_t id);

}  // namespace plat
