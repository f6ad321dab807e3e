// The development host: loads plug-ins, answers ACTIONDLL from its documents, logs every call,
// injects faults and accounts for every block that crosses the boundary.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devhost/document.h"
#include "devhost/record.h"
#include "fw/host_api.h"
#include "plat/module.h"

namespace devhost {

class Host;
class Plugin;

// Ownership class of a host code. Two codes come in either of two forms, told apart by whether
// the plug-in sent a value: ACT_LABEL_TEXT and ACT_COMMENT_TEXT are queries when it did.
enum class CallClass { Read, Write, Query, Notice };
CallClass ClassOf(int32_t code, bool sentValue = false);

struct CallLogEntry {
  int32_t handle = 0;
  int32_t code = 0;
  std::string name;
  RecordCopy sent;
  int32_t result = 0;
  RecordCopy answered;
};

struct ExportCall {
  std::string plugin;
  std::string name;
  int64_t handle = 0;
  std::string key;
  std::size_t depth = 1;  // 1 for a call from the host's loop, more for a call made inside one
};

// A fault to inject: matches a code, optionally a name and a handle.
struct Fault {
  int32_t code = 0;
  std::optional<std::string> name;
  std::optional<int32_t> handle;
  int32_t result = 0;                 // non-zero: the call fails with it
  std::optional<RawAnswer> answer;    // the block handed out instead of the real answer
  bool once = false;
};

// One ACT_TRANSMIT. A datum sent with mode -1 is answered by the module's FEM or ERR with its name.
struct Transmission {
  int32_t handle = 0;
  std::string name;
  int32_t mode = 0;  // -1 send, 1 release, 3 request, 4 request level data
  bool answered = false;
  // Where FEM and ERR go: the plug-in and the object ("SETFIX" of "DEBSETFIX") of the export
  // during which the transmission was asked.
  Plugin* plugin = nullptr;
  std::string object;

  bool AwaitsAnswer() const { return mode == -1 && name != "VSYS_RSTMAC" && !answered; }
};

// How a transmission ends: FEM, or ERR with the datum's error code (0 too) and text.
struct TransmitOutcome {
  bool failed = false;
  int32_t errorCode = 0;
  std::string errorText;

  static TransmitOutcome Done() { return {}; }
  static TransmitOutcome Error(int32_t code, std::string text = "") { return {true, code, std::move(text)}; }
};

struct HandshakeAnswer {
  int32_t kind = 0;
  int32_t version = 0;
  int32_t language = 0;
};

// One loaded plug-in library.
class Plugin {
 public:
  Plugin(Host& host, std::string path, void* handle);
  ~Plugin();
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  const std::string& Path() const { return path_; }
  const std::string& Name() const { return name_; }
  void* Symbol(const std::string& exportName) const;
  bool HasExport(const std::string& exportName) const { return Symbol(exportName) != nullptr; }

  // The handshake export, called with a handle record (kind -1) or a kind-0 record.
  HandshakeAnswer Handshake(const std::string& exportName, std::optional<int32_t> handle = 0);
  // A verb export (handle, key).
  void Verb(const std::string& exportName, uint32_t handle, const std::string& key);
  // SAV: true when the plug-in vetoed the save during the call.
  bool Save(const std::string& exportName, uint32_t handle, const std::string& key);
  // An export of the shape char* (handle, text): the returned block is copied and freed.
  std::string CallText(const std::string& exportName, uint32_t handle, const std::string& text);
  // A datum formatter export; the returned block is copied and freed as the host does.
  std::string Format(const std::string& exportName, uint32_t index, int32_t datumId, int32_t raw,
                     int32_t relative);
  // A state formatter export (raw, relative).
  std::string FormatState(const std::string& exportName, int32_t raw, int32_t relative);

 private:
  template <class Fn, class Invoke>
  std::string TextExport(const std::string& exportName, int64_t handle, const std::string& key, Invoke&& invoke);

  Host& host_;
  std::string path_;
  std::string name_;
  void* handle_;
};

class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The host that ACTIONDLL answers for.
  static Host* Active();

  // dlopen(RTLD_NOW | RTLD_LOCAL); null with the reason in LoadError() on failure.
  Plugin* Load(const std::string& path);
  const std::string& LoadError() const { return loadError_; }
  void UnloadAll();
  bool Loaded() const { return !plugins_.empty(); }

  HostSettings settings;
  Document& Doc(int32_t handle) { return documents_[handle]; }

  // Faults.
  void Inject(const Fault& f) { faults_.push_back(f); }
  void ClearFaults() { faults_.clear(); }

  // The log. ClearLog empties calls, exports, ends of action and registrations; transmissions
  // stay, as they may still await their answer.
  const std::vector<CallLogEntry>& Calls() const { return calls_; }
  std::vector<CallLogEntry> CallsOf(int32_t code) const;
  std::vector<int32_t> CodeSequence() const;
  const std::vector<ExportCall>& Exports() const { return exports_; }
  void ClearLog();

  // Registrations received (name, value).
  const std::vector<std::pair<std::string, int32_t>>& Registrations() const { return registrations_; }
  void Register(const std::string& name, int32_t value) { registrations_.push_back({name, value}); }

  // Ends of action: each one recorded, then answered with the RST of the object whose verb was
  // running: queued until that export returns (default) or at once, before the ACTIONDLL call
  // that ended the action returns.
  struct EndActionRecord {
    int32_t handle;
    std::string key;
  };
  const std::vector<EndActionRecord>& EndActions() const { return endActions_; }
  void SetEndActionSync(bool sync) { endActionSync_ = sync; }

  // Transmissions, every mode, in order.
  const std::vector<Transmission>& Transmissions() const { return transmissions_; }
  // How the next data transmissions are answered, one script each, in order; a transmission
  // that finds no script waits for AnswerTransmission.
  void ScriptTransmission(TransmitOutcome outcome, Delivery when = Delivery::Queued);
  // Answers transmission `index` now: stores the datum's error code and text and calls the
  // module's FEM or ERR. Callable from test code and from inside a box or dialog (re-entry).
  void AnswerTransmission(std::size_t index, const TransmitOutcome& outcome);
  // The same for the latest transmission still awaiting its answer; false when there is none.
  bool AnswerLastTransmission(const TransmitOutcome& outcome);
  // Called by the ACT_TRANSMIT handler.
  void Transmitted(int32_t handle, const std::string& name, int32_t mode);
  // Called by the ACT_WRITE_DATA handler: sends the module's change notice as settings say.
  void Written(int32_t handle, const std::string& name);
  // Every ACT_VETO_SAVE received, whatever the handle.
  std::size_t VetoCount() const;

  // Problems the host found (leaks, double frees, unknown exports, broken ownership), one line each.
  const std::vector<std::string>& Problems() const { return problems_; }
  void Problem(std::string what) { problems_.push_back(std::move(what)); }
  void ClearProblems() { problems_.clear(); }

  // What ACTIONDLL does.
  int32_t Dispatch(int32_t handle, int32_t code, const char* name, ValueRec* rec);

  // Export bracketing, used by Plugin: keeps the stack of running exports, delivers the verbs
  // queued during an export (RST, FEM, ERR, VAL) when it returns and checks the block accounting
  // when the outermost one returns.
  void EnterExport(Plugin& plugin, const std::string& name, int64_t handle, const std::string& key);
  void LeaveExport();
  // Checks that no block is live and the allocator saw no misuse; records problems otherwise.
  void CheckAccounting(const std::string& after);

  // The host's own module state: blocks it allocates are tagged "host".
  plat::ModuleState& HostModule() { return hostModule_; }

  // Puts a new host block holding `raw` in `rec`.
  static void AnswerRaw(ValueRec* rec, const RawAnswer& raw);

 private:
  struct Frame {
    Plugin* plugin;
    std::string name;
    int64_t handle;
  };
  // A verb the host sends on its own: the RST answering an end of action, a FEM or ERR, a VAL.
  struct PendingVerb {
    std::size_t depth;  // delivered when the export at this depth returns
    Plugin* plugin;
    std::string verbName;
    int32_t handle;
    std::string key;
    std::function<void()> before;  // host state set just before the call
  };

  const Fault* MatchFault(int32_t handle, int32_t code, const std::string& name);
  int32_t Answer(int32_t handle, int32_t code, const std::string& name, ValueRec* rec);
  void EndAction(int32_t handle, const std::string& key);
  // The verb of the running export's object ("RST" + "SETFIX"); false outside any export or
  // when the module has no such export (a problem is recorded).
  bool VerbOfRunningObject(const std::string& verb, PendingVerb& out, int32_t handle, const std::string& key,
                           const std::string& why);
  void Send(PendingVerb p, Delivery when);
  void DeliverVerb(const PendingVerb& p);
  void DeliverPendingAt(std::size_t depth);

  plat::ModuleState hostModule_{};
  std::vector<std::unique_ptr<Plugin>> plugins_;
  std::string loadError_;
  std::map<int32_t, Document> documents_;
  std::vector<Fault> faults_;
  std::vector<CallLogEntry> calls_;
  std::vector<ExportCall> exports_;
  std::vector<std::pair<std::string, int32_t>> registrations_;
  std::vector<EndActionRecord> endActions_;
  bool endActionSync_ = false;
  std::vector<Frame> stack_;
  std::deque<PendingVerb> pending_;
  std::vector<PendingVerb> afterCall_;  // delivered when the ACTIONDLL call returns
  std::vector<Transmission> transmissions_;
  std::deque<std::pair<TransmitOutcome, Delivery>> transmitScripts_;
  std::vector<std::string> problems_;
  int hostVerbDeliveries_ = 0;
};

}  // namespace devhost
