#include "devhost/host.h"

#include <dlfcn.h>

#include <cstring>
#include <utility>

#include "devhost/answers.h"
#include "devhost/code_names.h"
#include "fw/host_api.h"
#include "plat/mem.h"

namespace devhost {
namespace {

Host* g_active = nullptr;

plat::mem::Form FormOfKind(int32_t kind) {
  return kind == -1 ? plat::mem::Form::Scalar : plat::mem::Form::Array;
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
  moduleOwners_.clear();
  return plugins_.back().get();
}

void Host::UnloadAll() {
  // What is still owed to a plug-in dies with it.
  pending_.clear();
  held_.clear();
  begun_.clear();
  // Unloading runs each plug-in's ExitInstance; last loaded goes first.
  while (!plugins_.empty()) plugins_.pop_back();
  moduleOwners_.clear();
}

std::size_t Host::VetoCount() const {
  std::size_t n = 0;
  for (const auto& [handle, doc] : documents_) n += doc.vetoes.size();
  return n;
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
  unrouted_.clear();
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
  plat::ModuleState* caller = plat::Current();
  plat::ModuleScope hostScope(hostModule_);
  CallLogEntry entry;
  entry.handle = handle;
  entry.code = code;
  if (nameArg) entry.name = nameArg;
  else Problem("ACTIONDLL called with a null name, code " + std::to_string(code));
  const std::string& name = entry.name;
  if (!rec) {
    Problem("ACTIONDLL called without a record, code " + std::to_string(code));
    entry.result = -1;
    calls_.push_back(std::move(entry));
    return -1;
  }
  // A block that is not what its kind says is not read at all: its bytes may not be there.
  std::string broken = BlockFault(*rec, caller);
  entry.sent = broken.empty() ? RecordCopy::Of(rec) : RecordCopy{rec->kind, rec->data != nullptr, {}};
  if (broken.empty()) broken = BrokenRule(*rec, entry.sent, handle, code, name, caller);
  if (!broken.empty()) {
    // The host refuses the call and the record stays the plug-in's, as after any failure.
    std::string during = stack_.empty() ? "" : " during " + stack_.back().name;
    Problem(CodeName(code) + " \"" + name + "\" on handle " + std::to_string(handle) + during + ": " + broken);
    entry.result = kBadRecord;
    entry.answered = entry.sent;
    calls_.push_back(std::move(entry));
    return kBadRecord;
  }

  // Serving a call makes no other call: what the host sends in answer comes once it is logged.
  plat::ModuleState* outerCaller = std::exchange(servedModule_, caller);
  serving_ = true;
  CallClass cls = ClassOf(code, rec->data != nullptr);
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
    result = Answer(handle, code, name, rec, entry.sent);
  }
  if (code == fw::ACT_END_ACTION && result == 0) EndAction(handle, name);
  servedModule_ = outerCaller;
  serving_ = false;

  entry.result = result;
  entry.answered = RecordCopy::Of(rec);
  calls_.push_back(std::move(entry));
  // What the host sends at once comes after the call has been served and logged. Verbs that these
  // deliveries cause are delivered by their own calls.
  std::vector<PendingVerb> now;
  now.swap(afterCall_);
  for (const auto& p : now) DeliverVerb(p);
  return result;
}

int32_t Host::Answer(int32_t handle, int32_t code, const std::string& name, ValueRec* rec, const RecordCopy& sent) {
  const CodeHandler* handler = FindCodeHandler(code);
  if (!handler) return -1;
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
