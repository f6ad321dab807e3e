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
  bool byHost = false;    // an answer the host sent on its own: RST, FEM, ERR, a change notice
  std::size_t callsBefore = 0;  // the ACTIONDLL calls logged before it began
};

// An answer the host had no export to send to: as the real host, it calls nothing.
struct UnroutedAnswer {
  int32_t handle = 0;
  std::string verb;  // "RST", "FEM", "ERR" or "notice"
  std::string key;   // the action key, or the datum's name
  std::string why;
  std::size_t callsBefore = 0;  // the ACTIONDLL calls logged when it was found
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

// One ACT_TRANSMIT. A datum sent with mode -1 is answered by FEM or ERR with its name.
struct Transmission {
  int32_t handle = 0;
  std::string name;
  int32_t mode = 0;  // -1 send, 1 release, 3 request, 4 request level data
  bool answered = false;
  // Whose answer it is: the plug-in that asked, and the export whose verb began the action the
  // transmission belongs to ("DEBSETFIX"; empty when none was found).
  Plugin* plugin = nullptr;
  std::string beganBy;
  std::string object;  // of that export: "SETFIX" of "DEBSETFIX"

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
  // Every function the library exports, sorted.
  const std::vector<std::string>& Exports() const { return exports_; }
  // The exports whose names begin with `verb` ("RST").
  std::vector<std::string> ExportsOf(const std::string& verb) const;
  // Whether `address` lies in this library (a module state's anchor, a function).
  bool Holds(const void* address) const;

  // The handshake export, called with a handle record (kind -1) or a kind-0 record.
  HandshakeAnswer Handshake(const std::string& exportName, std::optional<int32_t> handle = 0);
  // A verb export (handle, key).
  void Verb(const std::string& exportName, uint32_t handle, const std::string& key);
  // The same verb sent by the host on its own, as the answer to a request of the plug-in.
  void HostVerb(const std::string& exportName, uint32_t handle, const std::string& key);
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
  std::string TextExport(const std::string& exportName, int64_t handle, const std::string& key, bool hasHandle,
                         Invoke&& invoke);
  void CallVerb(const std::string& exportName, uint32_t handle, const std::string& key, bool byHost);

  Host& host_;
  std::string path_;
  std::string name_;
  void* handle_;
  std::vector<std::string> exports_;
  const void* base_ = nullptr;  // where the library is mapped
};

// The functions a library file exports (its dynamic symbol table), sorted; none for a file that
// is not a shared library.
std::vector<std::string> ListExports(const std::string& path);

// How an export is called, for the host's bookkeeping.
enum class ExportKind {
  Handshake,  // its calls carry the handle of its record, or 0
  Verb,       // sent by the test or the scenario
  HostVerb,   // sent by the host on its own
  Text,       // a formatter or another export answering a text, for a handle
  StateText,  // a state formatter: no handle at all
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

  // The log. ClearLog empties calls, exports, ends of action, registrations and the answers
  // that found no export; transmissions stay, as they may still await their answer, and so do
  // the actions begun.
  const std::vector<CallLogEntry>& Calls() const { return calls_; }
  std::vector<CallLogEntry> CallsOf(int32_t code) const;
  std::vector<int32_t> CodeSequence() const;
  const std::vector<ExportCall>& Exports() const { return exports_; }
  void ClearLog();

  // Registrations received (name, value).
  const std::vector<std::pair<std::string, int32_t>>& Registrations() const { return registrations_; }
  void Register(const std::string& name, int32_t value) { registrations_.push_back({name, value}); }

  // Ends of action: each one recorded, then answered with the RST of the action (see Routing
  // below), delivered as settings.endActions says: queued until the export during which it came
  // returns (default), at once, before the ACTIONDLL call that ended the action returns, or held.
  struct EndActionRecord {
    int32_t handle;
    std::string key;
  };
  const std::vector<EndActionRecord>& EndActions() const { return endActions_; }
  void SetEndActionSync(bool sync) { settings.endActions = sync ? Delivery::AtOnce : Delivery::Queued; }

  // Routing. Every verb the host sends, except RST, FEM, ERR, CLS, SAV, CON, DEC, TIM, VAL and
  // the change notices the documents name, begins an action with its key. An end of action goes
  // to the RST of the object whose verb began the action with that key ("RST" + "SETFIX" for
  // "DEBSETFIX"), a transmission's FEM and ERR to the FEM and ERR of the object of the action the
  // handle runs (the latest begun whose RST has not come: what an action sends from a tick, a
  // disconnection, its RST or after its end is still its own) unless a change notice sends it,
  // else of the object below, where
  // settings.routes names no other export for that verb; where the plug-in has no export of that
  // name, to its one export of that verb. A call made while no export of the plug-in runs (a
  // modeless window, a timer), or during its TIM, FEM or ERR, belongs to the latest action its
  // handle runs; one made during a notice, RST, CLS, SAV, CON or DEC to that export's object.
  // What finds no export is recorded (Unrouted) and sent nowhere.
  const std::vector<UnroutedAnswer>& Unrouted() const { return unrouted_; }
  // Delivers the answers held so far (Delivery::Held), in order; callable from test code and
  // from inside a box or dialog.
  void ReleaseHeld();
  std::size_t HeldCount() const { return held_.size(); }
  // Delivers what the host posted while no export ran, as its message loop would at an idle
  // point; the next export the host calls delivers it first too.
  void DeliverPosted();
  // The loaded plug-in that exports `exportName`, or null.
  Plugin* PluginExporting(const std::string& exportName) const;
  // The host changes a datum (the person edited it, the machine sent it): the value is stored,
  // the change count raised where the datum counts changes, and the datum's change notices are
  // sent at once.
  void Change(int32_t handle, const std::string& name, Value value);
  // The person gives a datum a new label (its title): the label is stored and the datum's title
  // notices are sent at once.
  void ChangeLabel(int32_t handle, const std::string& name, const std::string& label);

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
  // Called by the handlers of the writes of a datum's title texts, help texts and status: sends
  // the datum's notices of that write (`notices`) as settings say.
  void AttributeWritten(int32_t handle, const std::string& name, std::optional<Names> Datum::*notices);
  // Every ACT_VETO_SAVE received, whatever the handle.
  std::size_t VetoCount() const;

  // Problems the host found (leaks, double frees, unknown exports, broken ownership), one line each.
  const std::vector<std::string>& Problems() const { return problems_; }
  void Problem(std::string what) { problems_.push_back(std::move(what)); }
  void ClearProblems() { problems_.clear(); }

  // What ACTIONDLL does.
  int32_t Dispatch(int32_t handle, int32_t code, const char* name, ValueRec* rec);

  // Export bracketing, used by Plugin: keeps the stack of running exports and the actions the
  // verbs begin, delivers the verbs queued during an export (RST, FEM, ERR, notices) when it
  // returns and checks the block accounting when the outermost one returns.
  void EnterExport(Plugin& plugin, const std::string& name, int64_t handle, const std::string& key, ExportKind kind);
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
    ExportKind kind;
  };
  // A verb the host sends on its own: the RST answering an end of action, a FEM or ERR, a notice.
  struct PendingVerb {
    std::size_t depth;  // delivered when the export at this depth returns
    Plugin* plugin;
    std::string verbName;
    int32_t handle;
    std::string key;
    std::function<void()> before;  // host state set just before the call
  };
  // An action a verb began: by plug-in, handle and key.
  struct BegunKey {
    Plugin* plugin;
    int32_t handle;
    std::string key;
    auto operator<=>(const BegunKey&) const = default;
  };
  struct Begun {
    std::string verb;  // the export that began it
    bool open = true;  // until its end of action
    bool run = false;  // a RUN: an action only while it runs
    bool reset = false;  // its RST has come
    uint64_t serial = 0;
  };

  const Fault* MatchFault(int32_t handle, int32_t code, const std::string& name);
  int32_t Answer(int32_t handle, int32_t code, const std::string& name, ValueRec* rec, const RecordCopy& sent);
  // The first record rule the call breaks, as the tail of its problem line; "" when none.
  std::string BrokenRule(const ValueRec& rec, const RecordCopy& sent, int32_t handle, int32_t code,
                         const std::string& name, const plat::ModuleState* caller);
  std::string BlockFault(const ValueRec& rec, const plat::ModuleState* caller) const;
  void EndAction(int32_t handle, const std::string& key);

  // Routing.
  bool BeginsAction(const std::string& exportName) const;
  // The plug-in that made the call now being served.
  Plugin* Caller(int32_t handle, const plat::ModuleState* module) const;
  // The loaded plug-in whose library holds a module state's anchor; null for none.
  Plugin* PluginOfModule(const void* anchor) const;
  // The top export frame when it is the plug-in's own.
  const Frame* FrameOf(const Plugin* plugin) const;
  // The export that began the action a call of the plug-in now belongs to; "" when none.
  std::string ActionOfTheMoment(Plugin& plugin, int32_t handle) const;
  // The export that began the latest action of the plug-in on the handle whose RST has not come,
  // ended or not; "" when none.
  std::string ActionRunningOn(Plugin& plugin, int32_t handle) const;
  // A module's own notice verb (one a datum names), or any change notice (VAL too).
  bool IsModuleNotice(const std::string& exportName) const;
  bool IsChangeNotice(const std::string& exportName) const;
  // The export that answers, by the rule above: `verb` ("RST") for the action begun by `beganBy`.
  std::string AnswerExport(Plugin& plugin, const std::string& verb, const std::string& beganBy, std::string& why) const;
  void Unroutable(int32_t handle, const std::string& verb, const std::string& key, const std::string& why);
  void SendNotice(Plugin* writer, int32_t handle, const std::string& name, Delivery when);
  // Each of `exports` with the datum's name: the writer's own export of that name, else the
  // loaded plug-in's that has it.
  void SendNotices(Plugin* writer, int32_t handle, const std::string& name, const Names& exports, Delivery when);

  void Send(PendingVerb p, Delivery when);
  void DeliverVerb(const PendingVerb& p);
  // The verbs a host change made to be sent at once, sent now.
  void DeliverAfterCall();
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
  std::vector<Frame> stack_;
  std::deque<PendingVerb> pending_;
  std::vector<PendingVerb> afterCall_;  // delivered when the ACTIONDLL call returns
  std::vector<PendingVerb> held_;
  std::map<BegunKey, Begun> begun_;
  uint64_t begunSerial_ = 0;
  std::vector<UnroutedAnswer> unrouted_;
  plat::ModuleState* servedModule_ = nullptr;  // the caller of the ACTIONDLL call being served
  bool serving_ = false;                        // a call is being served, not yet logged
  mutable std::map<const void*, Plugin*> moduleOwners_;  // anchors seen, by library; emptied on (un)loading
  std::vector<Transmission> transmissions_;
  std::deque<std::pair<TransmitOutcome, Delivery>> transmitScripts_;
  std::vector<std::string> problems_;
  int hostVerbDeliveries_ = 0;
};

}  // namespace devhost
