// The application object of a plug-in: the host entry and the table of 1024 sessions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fw/check_state.h"
#include "fw/host_api.h"
#include "fw/messages.h"
#include "fw/report.h"
#include "fw/setting_session.h"
#include "plat/module.h"

namespace fw {

// Eight blanks: the text of a value the plug-in cannot format.
inline constexpr const char* kBlankValue = "        ";

// A begin request that arrives while an action of the session runs is answered with the busy box;
// then the request is
//   Refuse:   ended with its own key (never with the running action's own key);
//   TakeOver: when the running action is of the request's kind and has no dialog open, the request
//             takes it over: its key becomes the action key and the action starts again (the old
//             key gets no end of action); otherwise it is ended as with Refuse.
enum class BusyRequest { Refuse, TakeOver };

// Per-plug-in constants of the framework's common flows: everything that varies between plug-ins
// while the flow stays the same.
struct PluginTraits {
  // The name the handshake registers ("TQZ" + module code in most plug-ins).
  std::string registrationName;
  std::u16string defaultMachineName = u"Machine";
  MessageIds messages;
  // The report a successful RUN builds (and SAV after a failed RUN).
  ReportLayout report;
  // The module's main kind of edit action (DEB, RST, FEM, ERR of the SET object), and every other
  // kind it has, each declared once (see ActionKind).
  ActionKind action;
  std::vector<ActionKind> moreActions;
  // A begin request while an action of the session runs.
  BusyRequest busyRequest = BusyRequest::Refuse;
  // Record forms that differ between plug-ins.
  bool labelAsQuery = false;       // ACT_LABEL_TEXT sent with int 0 instead of no value
  bool commentAsQuery = true;      // ACT_COMMENT_TEXT sent with int 0 (else as a read)
  int32_t titleTextsValue = -1;    // the int sent with ACT_GET_TITLE_TEXTS
  bool dataStatusAsBool = false;   // ACT_GET_DATA_STATUS read as 0 or 1

  // The action bits of every kind: a begin request is busy while one of them is set.
  uint32_t RunningBits() const;
  // Every bit of every kind: what a RUN that comes during an action keeps of it.
  uint32_t ActionStateBits() const;
};

class CPluginApp : public plat::App {
 public:
  explicit CPluginApp(PluginTraits traits = {});
  ~CPluginApp() override;

  bool InitInstance() override;
  int ExitInstance() override;

  bool CreateSession(uint32_t index);
  bool DestroySession(uint32_t index);
  // The session of a handle, created when there is none; when creating fails the half-made
  // session is removed, the request is ended with its key, and null is returned.
  CSettingSession* SessionOrCreate(uint32_t index, const std::string& key);
  // The application side of RUN: the session, created on demand, runs the key.
  void RunSetting(uint32_t index, const char* key);
  // The session of a handle, or null.
  CSettingSession* Session(uint32_t index) const;

  // The application side of a datum formatter: the session formats, or eight blanks without one.
  // The text is a new shared-allocator block (array form) that the host frees. Host calls made
  // while formatting never show a box.
  template <class SessionT, class Fn>
  char* FormatDatum(uint32_t index, Fn&& format) {
    CSettingSession* s = Session(index);
    if (!s) return NewText(kBlankValue);
    CSettingSession::QuietHostErrors quiet(*s);
    return NewText(format(static_cast<SessionT&>(*s)));
  }

  static char* NewText(const std::string& text);

  ActionDllFn actionDll = nullptr;
  std::vector<std::unique_ptr<CSettingSession>> sessions;
  const PluginTraits traits;

 protected:
  // A new session of the plug-in's own class.
  virtual std::unique_ptr<CSettingSession> NewSession(int32_t index) = 0;
  // What a new session reads of its handle, and whether it is kept: by default the host level
  // and the machine name (each boxed on failure), kept from level 3 when the name was read.
  virtual bool OpenSession(CSettingSession& session);
};

// The application object of a plug-in whose sessions are all of SessionT. A plug-in that changes
// more of the application derives from it and keeps its own overrides.
template <class SessionT>
class CSessionApp : public CPluginApp {
 public:
  explicit CSessionApp(PluginTraits traits = {}) : CPluginApp(std::move(traits)) {}

 protected:
  std::unique_ptr<CSettingSession> NewSession(int32_t index) override {
    return std::make_unique<SessionT>(index, *this);
  }
};

}  // namespace fw
