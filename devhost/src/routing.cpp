// Where the host's own verbs go: the RST that answers an end of action, the FEM or ERR that ends a
// transmission, the change notices after a write; when they are delivered; and the actions the
// verbs begin, by which the host tells which export answers.
#include <algorithm>

#include "devhost/host.h"
#include "plat/module.h"

namespace devhost {
namespace {

// More verbs of the host's own than this in one export means a plug-in and the host are answering
// each other in a loop.
constexpr int kMaxHostVerbDeliveries = 1000;

// "DEBSETFIX" -> "SETFIX": the object and module of a verb export.
std::string ObjectOf(const std::string& verbExport) { return verbExport.size() > 3 ? verbExport.substr(3) : ""; }

bool HasPrefix(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// What the datum's ACT_ERROR_CODE and ACT_ERROR_TEXT answer once its transmission has ended.
void StoreOutcome(Document& doc, const std::string& name, const TransmitOutcome& outcome) {
  if (Datum* d = doc.Find(name)) {
    d->errorCode = outcome.failed ? outcome.errorCode : 0;
    d->errorText = outcome.errorText;
  }
}

}  // namespace

bool Host::BeginsAction(const std::string& exportName) const {
  if (HasPrefix(exportName, "RUN") || HasPrefix(exportName, "DEB")) return true;
  for (const char* answerOrNotice : {"RST", "FEM", "ERR", "CLS", "SAV", "CON", "DEC", "TIM", "VAL"})
    if (HasPrefix(exportName, answerOrNotice)) return false;
  return !IsModuleNotice(exportName);
}

bool Host::IsModuleNotice(const std::string& exportName) const {
  // A module's own notice verbs (TAB, VER, MOT, ...) are known by the data that name them.
  for (const auto& [handle, doc] : documents_)
    for (const auto& d : doc.data)
      if (d.notices && std::find(d.notices->begin(), d.notices->end(), exportName) != d.notices->end()) return true;
  return false;
}

bool Host::IsChangeNotice(const std::string& exportName) const {
  return HasPrefix(exportName, "VAL") || IsModuleNotice(exportName);
}

Plugin* Host::PluginExporting(const std::string& exportName) const {
  for (const auto& p : plugins_)
    if (p->HasExport(exportName)) return p.get();
  return nullptr;
}

const Host::Frame* Host::FrameOf(const Plugin* plugin) const {
  return !stack_.empty() && stack_.back().plugin == plugin ? &stack_.back() : nullptr;
}

Plugin* Host::Caller(int32_t handle, const plat::ModuleState* module) const {
  // The module state current at the call names the library, also for a window of the plug-in
  // that runs while none of its exports does.
  if (module && module->handle) {
    if (Plugin* p = PluginOfModule(module->handle)) return p;
  }
  if (!stack_.empty()) return stack_.back().plugin;
  // A library without a module state: the one that runs an action on the handle, or the only one.
  Plugin* only = nullptr;
  for (const auto& [k, b] : begun_) {
    if (k.handle != handle || !b.open || b.run) continue;
    if (only && only != k.plugin) return nullptr;
    only = k.plugin;
  }
  if (only) return only;
  return plugins_.size() == 1 ? plugins_.front().get() : nullptr;
}

Plugin* Host::PluginOfModule(const void* anchor) const {
  auto it = moduleOwners_.find(anchor);
  if (it != moduleOwners_.end()) return it->second;
  Plugin* owner = nullptr;
  for (const auto& p : plugins_)
    if (p->Holds(anchor)) owner = p.get();
  moduleOwners_[anchor] = owner;
  return owner;
}

std::string Host::ActionOfTheMoment(Plugin& plugin, int32_t handle) const {
  const Frame* f = FrameOf(&plugin);
  if (f && int32_t(f->handle) != handle) f = nullptr;
  // A verb that begins an action is its own; a tick, FEM or ERR carries on the action the handle
  // runs; a notice, RST, CLS, SAV, CON or DEC does its own work, for its own object.
  if (f && BeginsAction(f->name)) return f->name;
  const bool carriesOn = f && (HasPrefix(f->name, "TIM") || HasPrefix(f->name, "FEM") || HasPrefix(f->name, "ERR"));
  if (f && !carriesOn) return f->name;
  const Begun* latest = nullptr;
  for (auto it = begun_.lower_bound({&plugin, handle, ""}); it != begun_.end(); ++it) {
    if (it->first.plugin != &plugin || it->first.handle != handle) break;
    if (it->second.open && !it->second.run && (!latest || it->second.serial > latest->serial)) latest = &it->second;
  }
  if (latest) return latest->verb;
  return f ? f->name : "";
}

std::string Host::ActionRunningOn(Plugin& plugin, int32_t handle) const {
  const Begun* latest = nullptr;
  for (auto it = begun_.lower_bound({&plugin, handle, ""}); it != begun_.end(); ++it) {
    if (it->first.plugin != &plugin || it->first.handle != handle) break;
    if (!it->second.reset && !it->second.run && (!latest || it->second.serial > latest->serial)) latest = &it->second;
  }
  return latest ? latest->verb : "";
}

std::string Host::AnswerExport(Plugin& plugin, const std::string& verb, const std::string& beganBy,
                               std::string& why) const {
  auto route = settings.routes.find(beganBy);
  if (route != settings.routes.end()) {
    const Route& r = route->second;
    const std::string& named = verb == "RST" ? r.rst : verb == "FEM" ? r.fem : r.err;
    if (!named.empty()) {
      if (plugin.HasExport(named)) return named;
      why = "the route of " + beganBy + " names " + named + ", which " + plugin.Name() + " does not export";
      return "";
    }
  }
  if (beganBy.empty()) {
    why = "no action of " + plugin.Name() + " runs on the handle";
    return "";
  }
  std::string own = verb + ObjectOf(beganBy);
  if (plugin.HasExport(own)) return own;
  std::vector<std::string> all = plugin.ExportsOf(verb);
  if (all.size() == 1) return all.front();
  why = plugin.Name() + " has no " + own + (all.empty() ? " and no " + verb + " export" : " and more than one " + verb + " export");
  return "";
}

void Host::Unroutable(int32_t handle, const std::string& verb, const std::string& key, const std::string& why) {
  // Found while a call is served: it comes after that call in the log's order.
  unrouted_.push_back({handle, verb, key, why, calls_.size() + (serving_ ? 1 : 0)});
}

void Host::Send(PendingVerb p, Delivery when) {
  switch (when) {
    case Delivery::Never:
      return;
    case Delivery::AtOnce:
      afterCall_.push_back(std::move(p));
      return;
    case Delivery::Queued:
      pending_.push_back(std::move(p));
      return;
    case Delivery::Held:
      held_.push_back(std::move(p));
      return;
  }
}

void Host::EndAction(int32_t handle, const std::string& key) {
  endActions_.push_back({handle, key});
  Plugin* plugin = Caller(handle, servedModule_);
  if (!plugin) {
    Unroutable(handle, "RST", key, "no loaded plug-in is known to have sent it");
    return;
  }
  std::string beganBy;
  auto it = begun_.find({plugin, handle, key});
  if (it != begun_.end()) {
    it->second.open = false;
    beganBy = it->second.verb;
  } else {
    beganBy = ActionOfTheMoment(*plugin, handle);  // a key no verb brought
  }
  std::string why;
  std::string rst = AnswerExport(*plugin, "RST", beganBy, why);
  if (rst.empty()) {
    Unroutable(handle, "RST", key, why);
    return;
  }
  Send(PendingVerb{stack_.size(), plugin, rst, handle, key, {}}, settings.endActions);
}

void Host::Transmitted(int32_t handle, const std::string& name, int32_t mode) {
  Transmission t;
  t.handle = handle;
  t.name = name;
  t.mode = mode;
  t.plugin = Caller(handle, servedModule_);
  if (t.plugin) {
    // What a change notice sends on is its own work; anything else sent while an action runs on
    // the handle (from a tick, a disconnection, its RST, after its end) is that action's.
    const Frame* f = FrameOf(t.plugin);
    const bool notice = f && int32_t(f->handle) == handle && IsChangeNotice(f->name);
    if (!notice) t.beganBy = ActionRunningOn(*t.plugin, handle);
    if (t.beganBy.empty()) t.beganBy = ActionOfTheMoment(*t.plugin, handle);
  }
  t.object = ObjectOf(t.beganBy);
  if (name == "VSYS_RSTMAC" && mode == -1) ++Doc(handle).machineResets;
  transmissions_.push_back(t);
  if (!t.AwaitsAnswer() || transmitScripts_.empty()) return;
  auto [outcome, when] = transmitScripts_.front();
  transmitScripts_.pop_front();
  std::size_t index = transmissions_.size() - 1;
  transmissions_[index].answered = true;  // its answer is on its way, or nowhere to go
  std::string verb = outcome.failed ? "ERR" : "FEM";
  std::string why = "no plug-in is known to have asked for it";
  std::string answer = t.plugin ? AnswerExport(*t.plugin, verb, t.beganBy, why) : "";
  if (answer.empty()) {
    Unroutable(handle, verb, name, why);
    return;
  }
  PendingVerb p{stack_.size(), t.plugin, answer, handle, name, {}};
  p.before = [this, index, outcome = outcome] {
    const Transmission& sent = transmissions_[index];
    StoreOutcome(Doc(sent.handle), sent.name, outcome);
  };
  Send(std::move(p), when);
}

void Host::ScriptTransmission(TransmitOutcome outcome, Delivery when) {
  transmitScripts_.push_back({std::move(outcome), when});
}

void Host::AnswerTransmission(std::size_t index, const TransmitOutcome& outcome) {
  if (index >= transmissions_.size()) {
    Problem("no transmission " + std::to_string(index) + " to answer");
    return;
  }
  Transmission& t = transmissions_[index];
  t.answered = true;
  StoreOutcome(Doc(t.handle), t.name, outcome);
  std::string verb = outcome.failed ? "ERR" : "FEM";
  std::string why = "no plug-in is known to have asked for it";
  std::string answer = t.plugin ? AnswerExport(*t.plugin, verb, t.beganBy, why) : "";
  if (answer.empty()) {
    Unroutable(t.handle, verb, t.name, why);
    return;
  }
  Plugin* plugin = t.plugin;
  int32_t handle = t.handle;
  std::string name = t.name;  // the plug-in may transmit again while it is served
  plugin->HostVerb(answer, uint32_t(handle), name);
}

bool Host::AnswerLastTransmission(const TransmitOutcome& outcome) {
  for (std::size_t i = transmissions_.size(); i-- > 0;) {
    if (transmissions_[i].AwaitsAnswer()) {
      AnswerTransmission(i, outcome);
      return true;
    }
  }
  return false;
}

void Host::SendNotice(Plugin* writer, int32_t handle, const std::string& name, Delivery when) {
  Datum* d = Doc(handle).Find(name);
  if (d && d->notices) {
    SendNotices(writer, handle, name, *d->notices, when);
    return;
  }
  // A datum that names none: the VAL of the writer's running object.
  if (!writer) {
    Unroutable(handle, "notice", name, "the datum names no notice export and no plug-in wrote it");
    return;
  }
  const Frame* f = FrameOf(writer);
  std::string object = ObjectOf(f ? f->name : ActionOfTheMoment(*writer, handle));
  std::string val = "VAL" + object;
  if (object.empty() || !writer->HasExport(val)) {
    Unroutable(handle, "notice", name, writer->Name() + " has no " + (object.empty() ? "VAL export for it" : val));
    return;
  }
  Send(PendingVerb{stack_.size(), writer, val, handle, name, {}}, when);
}

void Host::SendNotices(Plugin* writer, int32_t handle, const std::string& name, const Names& exports,
                       Delivery when) {
  for (const std::string& exportName : exports) {
    Plugin* to = writer && writer->HasExport(exportName) ? writer : PluginExporting(exportName);
    if (!to) {
      Unroutable(handle, "notice", name, "no loaded plug-in exports " + exportName);
      continue;
    }
    Send(PendingVerb{stack_.size(), to, exportName, handle, name, {}}, when);
  }
}

void Host::Written(int32_t handle, const std::string& name) {
  if (settings.changeNotices == Delivery::Never) return;
  SendNotice(Caller(handle, servedModule_), handle, name, settings.changeNotices);
}

void Host::AttributeWritten(int32_t handle, const std::string& name, std::optional<Names> Datum::*notices) {
  if (settings.changeNotices == Delivery::Never) return;
  // Only the notices the host's configuration names: no export answers these writes by default.
  const Datum* d = Doc(handle).Find(name);
  if (!d || !(d->*notices)) return;
  SendNotices(Caller(handle, servedModule_), handle, name, *(d->*notices), settings.changeNotices);
}

void Host::Change(int32_t handle, const std::string& name, Value value) {
  Datum* d = Doc(handle).Find(name);
  if (!d) {
    Problem("no datum " + name + " to change on handle " + std::to_string(handle));
    return;
  }
  d->value = std::move(value);
  if (d->countsChanges) ++d->changeCount;
  SendNotice(nullptr, handle, name, Delivery::AtOnce);
  DeliverAfterCall();
}

void Host::ChangeLabel(int32_t handle, const std::string& name, const std::string& label) {
  Datum* d = Doc(handle).Find(name);
  if (!d) {
    Problem("no datum " + name + " to give a label on handle " + std::to_string(handle));
    return;
  }
  d->label = label;
  if (!d->titleNotices || d->titleNotices->empty()) {
    Unroutable(handle, "notice", name, "the datum names no title notice export");
    return;
  }
  SendNotices(nullptr, handle, name, *d->titleNotices, Delivery::AtOnce);
  DeliverAfterCall();
}

void Host::DeliverAfterCall() {
  std::vector<PendingVerb> now;
  now.swap(afterCall_);
  for (const auto& p : now) DeliverVerb(p);
}

void Host::ReleaseHeld() {
  std::vector<PendingVerb> held;
  held.swap(held_);
  for (auto& p : held) {
    p.depth = stack_.size();
    DeliverVerb(p);
  }
}

void Host::DeliverVerb(const PendingVerb& p) {
  if (++hostVerbDeliveries_ > kMaxHostVerbDeliveries) {
    Problem("the host's own verbs loop on " + p.verbName);
    return;
  }
  if (p.before) p.before();
  p.plugin->HostVerb(p.verbName, uint32_t(p.handle), p.key);
}

void Host::DeliverPendingAt(std::size_t depth) {
  while (!pending_.empty()) {
    auto it = pending_.begin();
    while (it != pending_.end() && it->depth != depth) ++it;
    if (it == pending_.end()) break;
    PendingVerb p = *it;
    pending_.erase(it);
    p.depth = stack_.size();
    DeliverVerb(p);
  }
}

void Host::DeliverPosted() {
  if (stack_.empty()) DeliverPendingAt(0);
}

void Host::EnterExport(Plugin& plugin, const std::string& name, int64_t handle, const std::string& key,
                       ExportKind kind) {
  if (stack_.empty()) {
    hostVerbDeliveries_ = 0;
    DeliverPendingAt(0);  // what the host posted meanwhile comes first
  }
  stack_.push_back({&plugin, name, handle, kind});
  exports_.push_back({plugin.Name(), name, handle, key, stack_.size(), kind == ExportKind::HostVerb, calls_.size()});
  const bool verb = kind == ExportKind::Verb || kind == ExportKind::HostVerb;
  if (verb && BeginsAction(name))
    begun_[{&plugin, int32_t(handle), key}] = Begun{name, true, HasPrefix(name, "RUN"), false, ++begunSerial_};
  if (verb && HasPrefix(name, "RST")) {
    auto it = begun_.find({&plugin, int32_t(handle), key});
    if (it != begun_.end()) it->second.reset = true;
  }
}

void Host::LeaveExport() {
  std::size_t depth = stack_.size();
  std::string name = stack_.back().name;
  stack_.pop_back();
  // What answers requests made during this export comes now, as the real host posts it and
  // handles it once the call returns.
  DeliverPendingAt(depth);
  if (stack_.empty()) CheckAccounting("after " + name);
}

}  // namespace devhost
