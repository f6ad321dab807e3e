// The application object of a plug-in: the host entry and the table of 1024 sessions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/host_api.h"
#include "fw/setting_session.h"
#include "plat/module.h"

namespace fw {

// Eight blanks: the text of a value the plug-in cannot format.
inline constexpr const char* kBlankValue = "        ";

// Per-plug-in constants of the framework's common flows.
struct PluginTraits {
  std::u16string defaultMachineName = u"Machine";
  // First of the seven texts that word a failed host call (unknown, internal, results 1 to 5).
  int32_t hostErrorBaseId = 17000;
  // Record forms that differ between plug-ins.
  bool labelAsQuery = false;       // ACT_LABEL_TEXT sent with int 0 instead of no value
  int32_t titleTextsValue = -1;    // the int sent with ACT_GET_TITLE_TEXTS
  bool dataStatusAsBool = false;   // ACT_GET_DATA_STATUS read as 0 or 1
};

class CPluginApp : public plat::App {
 public:
  explicit CPluginApp(PluginTraits traits = {});
  ~CPluginApp() override;

  bool InitInstance() override;
  int ExitInstance() override;

  bool CreateSession(uint32_t index);
  bool DestroySession(uint32_t index);
  // The application side of RUN: creates the session when there is none, ends the action when
  // that fails, otherwise hands the key to the session.
  void RunSetting(uint32_t index, const char* key);
  // The session of a handle, or null.
  CSettingSession* Session(uint32_t index) const;

  // The application side of a datum formatter: the session formats, or eight blanks without one.
  // The text is a new shared-allocator block (array form) that the host frees.
  template <class SessionT, class Fn>
  char* FormatDatum(uint32_t index, Fn&& format) {
    CSettingSession* s = Session(index);
    if (!s) return NewText(kBlankValue);
    return NewText(format(static_cast<SessionT&>(*s)));
  }

  static char* NewText(const std::string& text);

  ActionDllFn actionDll = nullptr;
  std::vector<std::unique_ptr<CSettingSession>> sessions;
  const PluginTraits traits;

 protected:
  // A new session of the plug-in's own class.
  virtual std::unique_ptr<CSettingSession> NewSession(int32_t index) = 0;
};

}  // namespace fw
