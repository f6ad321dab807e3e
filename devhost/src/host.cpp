#include "devhost/host.h"

#include <dlfcn.h>

#include <cstring>

#include "devhost/answers.h"
#include "fw/host_api.h"
#include "plat/mem.h"

namespace devhost {
namespace {

Host* g_active = nullptr;

// More verbs of the host's own than this in one export means a plug-in and the host are answering
// each other in a loop.
constexpr int kMaxHostVerbDeliveries = 1000;

plat::mem::Form FormOfKind(int32_t kind) {
  return kind == -1 ? plat::mem::Form::Scalar : plat::mem::Form::Array;
}

// What the datum's ACT_ERROR_CODE and ACT_ERROR_TEXT answer once its transmission has ended.
void StoreOutcome(Document& doc, const std::string& name, const TransmitOutcome& outcome) {
  if (Datum* d = doc.Find(name)) {
    d->errorCode = outcome.failed ? outcome.errorCode : 0;
    d->errorText = outcome.errorText;
  }
}

}  // namespace

CallClass ClassOf(int32_t code, bool sentValue) {
  switch (code) {
    case fw::ACT_LABEL_TEXT:
    case fw::ACT_COMMENT_TEXT:
      return sentValue ? CallClass::Query : CallClass::Read;
    case fw::ACT_ACCESS_LEVEL:
    case fw::ACT_DATA_NAME:
    case fw::ACT_CELL_TEXT:
    case fw::ACT_VALUE_TEXT:
    case fw::ACT_MAP_RESHAPE:
    case fw::ACT_GET_TITLE_TEXTS:
    case fw::ACT_GET_HELP_TEXTS:
      return CallClass::Query;
    case fw::ACT_REGISTER_MODULE:
    case fw::ACT_VETO_SAVE:
    case fw::ACT_ENABLE_ACTION:
    case fw::ACT_ENABLE_FUNCTION:
    case fw::ACT_SET_DATA_ERROR:
    case fw::ACT_ENABLE_DATA:
    case fw::ACT_WRITE_DATA:
    case fw::ACT_SET_DATA_STATUS:
    case fw::ACT_SET_COMMENT_TEXT:
    case fw::ACT_TRANSMIT:
    case fw::ACT_SET_MAP_VINPUT:
    case fw::ACT_SET_MAP_HINPUT:
    case fw::ACT_SET_TITLE_TEXTS:
    case fw::ACT_SET_HELP_TEXTS:
    case fw::ACT_SET_TITLE_PREFIX:
    case fw::ACT_SET_TEXT_LIST:
    case fw::ACT_CLEAR_TEXT_LIST:
      return CallClass::Write;
    case fw::ACT_END_ACTION:
    case fw::ACT_REFRESH_DATA:
    case fw::ACT_REFRESH_DISPLAY:
      return CallClass::Notice;
    default:
      return CallClass::Read;
  }
}

Host::Host() {
  hostModule_.name = "host";
  hostModule_.handle = &hostModule_;
  g_active = this;
}

Host::~Host() {
  UnloadAll();
  if (g_active == this) g_active = nullptr;
}

Host* Host::Active() { return g_active; }

Plugin* Host::Load(const std::string& path) {
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* why = dlerror();
    loadError_ = why ? why : ("cannot load " + path);
    return nullptr;
  }
  plugins_.push_back(std::make_unique<Plugin>(*this, path, h));
  return plugins_.back().get();
}

void Host::UnloadAll() {
  // Unloading runs each plug-in's ExitInstance; last loaded goes first.
  while (!plugins_.empty()) plugins_.pop_back();
}

std::vector<CallLogEntry> Host::CallsOf(int32_t code) const {
  std::vector<CallLogEntry> out;
  for (const auto& c : calls_)
    if (c.code == code) out.push_back(c);
  return out;
}

std::vector<int32_t> Host::CodeSequence() const {
  std::vector<int32_t> out;
  for (const auto& c : calls_) out.push_back(c.code);
  return out;
}

void Host::ClearLog() {
  calls_.clear();
  exports_.clear();
  endActions_.clear();
  registrations_.clear();
}

const Fault* Host::MatchFault(int32_t handle, int32_t code, const std::string& name) {
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (it->code != code) continue;
    if (it->name && *it->name != name) continue;
    if (it->handle && *it->handle != handle) continue;
    static thread_local Fault hit;
    hit = *it;
    if (it->once) faults_.erase(it);
    return &hit;
  }
  return nullptr;
}

void Host::AnswerRaw(ValueRec* rec, const RawAnswer& raw) {
  rec->kind = raw.kind;
  if (raw.nullData) {
    rec->data = nullptr;
    return;
  }
  plat::mem::Form form = FormOfKind(raw.kind);
  std::size_t size = raw.kind == -1 ? 4 : raw.bytes.size();
  void* block = plat::mem::SharedAlloc(size, form);
  if (!raw.bytes.empty()) std::memcpy(block, raw.bytes.data(), std::min(size, raw.bytes.size()));
  rec->data = block;
}

int32_t Host::Dispatch(int32_t handle, int32_t code, const char* nameArg, ValueRec* rec) {
  plat::ModuleScope hostScope(hostModule_);
  std::string name = nameArg ? nameArg : "";
  if (!nameArg) Problem("ACTIONDLL called with a null name, code " + std::to_string(code));
  CallLogEntry entry;
  entry.handle = handle;
  entry.code = code;
  entry.name = name;
  entry.sent = RecordCopy::Of(rec);
  calls_.push_back(entry);
  std::size_t logIndex = calls_.size() - 1;

  if (!rec) {
    Problem("ACTIONDLL called without a record, code " + std::to_string(code));
    calls_[logIndex].result = -1;
    return -1;
  }
  CallClass cls = ClassOf(code, rec->data != nullptr);
  if ((cls == CallClass::Read || cls == CallClass::Notice) && rec->data)
    Problem("a read or notice sent a block, code " + std::to_string(code) + " " + name);

  int32_t result = 0;
  const Fault* fault = MatchFault(handle, code, name);
  if (fault && fault->result != 0 && !fault->answer) {
    result = fault->result;  // the record stays as it was sent
  } else if (fault && fault->answer) {
    // The injected block takes the place of whatever was sent, as a real host's answer would.
    if (rec->data && (cls == CallClass::Query || cls == CallClass::Write))
      plat::mem::SharedFree(rec->data, FormOfKind(rec->kind));
    AnswerRaw(rec, *fault->answer);
    result = fault->result;
  } else {
    result = Answer(handle, code, name, rec);
  }
  if (code == fw::ACT_END_ACTION && result == 0) EndAction(handle, name);

  calls_[logIndex].result = result;
  calls_[logIndex].answered = RecordCopy::Of(rec);
  // What the host sends at once comes after the call has been served and logged. Verbs that these
  // deliveries cause are delivered by their own calls.
  std::vector<PendingVerb> now;
  now.swap(afterCall_);
  for (const auto& p : now) DeliverVerb(p);
  return result;
}

int32_t Host::Answer(int32_t handle, int32_t code, const std::string& name, ValueRec* rec) {
  const CodeHandler* handler = FindCodeHandler(code);
  if (!handler) return -1;
  RecordCopy sent = RecordCopy::Of(rec);
  CallContext ctx{*this, handle, code, name, sent};
  int32_t result = (*handler)(ctx);
  if (result != 0) {
    // A failing host leaves the record as it was sent.
    if (ctx.answer.data) plat::mem::SharedFree(ctx.answer.data, FormOfKind(ctx.answer.kind));
    return result;
  }
  switch (ClassOf(code, sent.hasData)) {
    case CallClass::Write:
      // The value is copied into the document; the block is the host's now and it frees it, so a
      // plug-in that frees it as well is caught as a double free.
      if (rec->data) plat::mem::SharedFree(rec->data, FormOfKind(rec->kind));
      rec->data = nullptr;
      rec->kind = 0;
      break;
    case CallClass::Query:
      if (rec->data) plat::mem::SharedFree(rec->data, FormOfKind(rec->kind));
      *rec = ctx.answer;
      break;
    case CallClass::Read:
    case CallClass::Notice:
      *rec = ctx.answer;
      break;
  }
  return 0;
}

bool Host::VerbOfRunningObject(const std::string& verb, PendingVerb& out, int32_t handle,
                               const std::string& key, const std::string& why) {
  if (stack_.empty()) {
    Problem(why + " outside any export");
    return false;
  }
  const Frame& top = stack_.back();
  std::string name = top.name.size() > 3 ? verb + top.name.substr(3) : top.name;
  if (!top.plugin->HasExport(name)) {
    Problem(why + " from " + top.name + " but the module has no " + name);
    return false;
  }
  out = PendingVerb{stack_.size(), top.plugin, name, handle, key, {}};
  return true;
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
  }
}

void Host::EndAction(int32_t handle, const std::string& key) {
  endActions_.push_back({handle, key});
  PendingVerb rst;
  const auto& routes = Doc(handle).endActionRoutes;
  auto route = stack_.empty() ? routes.end() : routes.find(stack_.back().name);
  if (route == routes.end() && !stack_.empty() && stack_.back().name.size() > 3 &&
      !stack_.back().plugin->HasExport("RST" + stack_.back().name.substr(3))) {
    // A module without an RST for the running export's object (a failed RUN of a module whose
    // actions all have objects of their own) gets none: the end is only recorded.
    return;
  }
  if (route != routes.end()) {
    Plugin* plugin = stack_.back().plugin;
    if (!plugin->HasExport(route->second)) {
      Problem("end of action " + key + " routed to " + route->second + ", which the module does not have");
      return;
    }
    rst = PendingVerb{stack_.size(), plugin, route->second, handle, key, {}};
  } else if (!VerbOfRunningObject("RST", rst, handle, key, "end of action " + key)) {
    return;
  }
  Send(std::move(rst), endActionSync_ ? Delivery::AtOnce : Delivery::Queued);
}

void Host::Transmitted(int32_t handle, const std::string& name, int32_t mode) {
  Transmission t;
  t.handle = handle;
  t.name = name;
  t.mode = mode;
  if (!stack_.empty()) {
    t.plugin = stack_.back().plugin;
    t.object = stack_.back().name.size() > 3 ? stack_.back().name.substr(3) : "";
  }
  if (name == "VSYS_RSTMAC" && mode == -1) ++Doc(handle).machineResets;
  transmissions_.push_back(t);
  if (!t.AwaitsAnswer() || transmitScripts_.empty()) return;
  auto [outcome, when] = transmitScripts_.front();
  transmitScripts_.pop_front();
  std::size_t index = transmissions_.size() - 1;
  PendingVerb answer;
  std::string verb = outcome.failed ? "ERR" : "FEM";
  if (!VerbOfRunningObject(verb, answer, handle, name, "transmission of " + name)) return;
  transmissions_[index].answered = true;  // its answer is on its way
  answer.before = [this, index, outcome = outcome] {
    const Transmission& sent = transmissions_[index];
    StoreOutcome(Doc(sent.handle), sent.name, outcome);
  };
  Send(std::move(answer), when);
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
  if (!t.plugin) {
    Problem("transmission of " + t.name + " came outside any export: nobody to answer");
    return;
  }
  t.answered = true;
  StoreOutcome(Doc(t.handle), t.name, outcome);
  Plugin* plugin = t.plugin;
  std::string verb = (outcome.failed ? "ERR" : "FEM") + t.object;
  int32_t handle = t.handle;
  std::string name = t.name;  // the plug-in may transmit again while it is served
  plugin->Verb(verb, uint32_t(handle), name);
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

void Host::Written(int32_t handle, const std::string& name) {
  if (settings.changeNotices == Delivery::Never) return;
  PendingVerb notice;
  if (!VerbOfRunningObject("VAL", notice, handle, name, "change notice of " + name)) return;
  Send(std::move(notice), settings.changeNotices);
}

std::size_t Host::VetoCount() const {
  std::size_t n = 0;
  for (const auto& [handle, doc] : documents_) n += doc.vetoes.size();
  return n;
}

void Host::DeliverVerb(const PendingVerb& p) {
  if (++hostVerbDeliveries_ > kMaxHostVerbDeliveries) {
    Problem("the host's own verbs loop on " + p.verbName);
    return;
  }
  if (p.before) p.before();
  p.plugin->Verb(p.verbName, uint32_t(p.handle), p.key);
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

void Host::EnterExport(Plugin& plugin, const std::string& name, int64_t handle, const std::string& key) {
  stack_.push_back({&plugin, name, handle});
  exports_.push_back({plugin.Name(), name, handle, key, stack_.size()});
  if (stack_.size() == 1) hostVerbDeliveries_ = 0;
}

void Host::LeaveExport() {
  std::size_t depth = stack_.size();
  stack_.pop_back();
  // What answers requests made during this export comes now, as the real host posts it and
  // handles it once the call returns.
  DeliverPendingAt(depth);
  if (stack_.empty()) CheckAccounting("after " + exports_.back().name);
}

void Host::CheckAccounting(const std::string& after) {
  for (const auto& e : plat::mem::Errors()) Problem(after + ": " + e);
  plat::mem::ClearErrors();
  auto live = plat::mem::LiveBlocks();
  if (!live.empty()) {
    Problem(after + ": leaked " + std::to_string(live.size()) + " block(s) " + plat::mem::DescribeLive());
    plat::mem::ReleaseAll();
  }
}

}  // namespace devhost
