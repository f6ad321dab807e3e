#include <dlfcn.h>

#include "devhost/host.h"
#include "plat/mem.h"

namespace devhost {
namespace {

std::string BaseName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  std::size_t dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

const void* MappedBase(const void* address) {
  Dl_info info{};
  return address && dladdr(address, &info) ? info.dli_fbase : nullptr;
}

using HandshakeFn = void(HOSTAPI*)(ValueRec*);
using VerbFn = void(HOSTAPI*)(uint32_t, const char*);
using FormatterFn = char*(HOSTAPI*)(uint32_t, int32_t, int32_t, int32_t);
using StateFormatterFn = char*(HOSTAPI*)(int32_t, int32_t);
using TextCallFn = char*(HOSTAPI*)(uint32_t, const char*);

}  // namespace

Plugin::Plugin(Host& host, std::string path, void* handle)
    : host_(host), path_(std::move(path)), name_(BaseName(path_)), handle_(handle), exports_(ListExports(path_)) {
  for (const auto& e : exports_) {
    if ((base_ = MappedBase(Symbol(e)))) break;
  }
}

Plugin::~Plugin() {
  if (handle_) dlclose(handle_);
}

void* Plugin::Symbol(const std::string& exportName) const { return dlsym(handle_, exportName.c_str()); }

std::vector<std::string> Plugin::ExportsOf(const std::string& verb) const {
  std::vector<std::string> out;
  for (const auto& e : exports_)
    if (e.compare(0, verb.size(), verb) == 0) out.push_back(e);
  return out;
}

bool Plugin::Holds(const void* address) const { return base_ && MappedBase(address) == base_; }

HandshakeAnswer Plugin::Handshake(const std::string& exportName, std::optional<int32_t> handle) {
  auto fn = reinterpret_cast<HandshakeFn>(Symbol(exportName));
  HandshakeAnswer answer;
  if (!fn) {
    host_.Problem("no export " + exportName + " in " + name_);
    return answer;
  }
  ValueRec io{0, nullptr};
  int32_t* input = nullptr;
  {
    plat::ModuleScope hostScope(host_.HostModule());
    if (handle) {
      input = plat::mem::AllocInt(*handle);
      io = {-1, input};
    }
  }
  host_.EnterExport(*this, exportName, handle.value_or(0), "", ExportKind::Handshake);
  fn(&io);
  {
    plat::ModuleScope hostScope(host_.HostModule());
    RecordCopy out = RecordCopy::Of(&io);
    answer.kind = out.kind;
    auto ints = out.Ints();
    if (out.kind == 8 && ints.size() == 2) {
      answer.version = ints[0];
      answer.language = ints[1];
    } else {
      host_.Problem("handshake answered " + out.Describe());
    }
    if (io.data && io.data != input) plat::mem::SharedFree(io.data, io.kind == -1 ? plat::mem::Form::Scalar : plat::mem::Form::Array);
    if (input) plat::mem::SharedFree(input, plat::mem::Form::Scalar);
  }
  host_.LeaveExport();
  return answer;
}

void Plugin::CallVerb(const std::string& exportName, uint32_t handle, const std::string& key, bool byHost) {
  auto fn = reinterpret_cast<VerbFn>(Symbol(exportName));
  if (!fn) {
    host_.Problem("no export " + exportName + " in " + name_);
    return;
  }
  host_.EnterExport(*this, exportName, handle, key, byHost ? ExportKind::HostVerb : ExportKind::Verb);
  fn(handle, key.c_str());
  host_.LeaveExport();
}

void Plugin::Verb(const std::string& exportName, uint32_t handle, const std::string& key) {
  CallVerb(exportName, handle, key, false);
}

void Plugin::HostVerb(const std::string& exportName, uint32_t handle, const std::string& key) {
  CallVerb(exportName, handle, key, true);
}

bool Plugin::Save(const std::string& exportName, uint32_t handle, const std::string& key) {
  std::size_t before = host_.VetoCount();
  Verb(exportName, handle, key);
  return host_.VetoCount() > before;
}

// Calls an export that answers a new text from the shared allocator: the text is copied and freed
// as the host does, inside the export's bracket so that its block is accounted for.
template <class Fn, class Invoke>
std::string Plugin::TextExport(const std::string& exportName, int64_t handle, const std::string& key, bool hasHandle,
                               Invoke&& invoke) {
  auto fn = reinterpret_cast<Fn>(Symbol(exportName));
  if (!fn) {
    host_.Problem("no export " + exportName + " in " + name_);
    return "";
  }
  host_.EnterExport(*this, exportName, handle, key, hasHandle ? ExportKind::Text : ExportKind::StateText);
  char* text = invoke(fn);
  std::string out = text ? text : "";
  if (!text) host_.Problem(exportName + " returned no text");
  {
    plat::ModuleScope hostScope(host_.HostModule());
    plat::mem::SharedFree(text, plat::mem::Form::Array);
  }
  host_.LeaveExport();
  return out;
}

std::string Plugin::CallText(const std::string& exportName, uint32_t handle, const std::string& text) {
  return TextExport<TextCallFn>(exportName, handle, text, true, [&](TextCallFn fn) { return fn(handle, text.c_str()); });
}

std::string Plugin::Format(const std::string& exportName, uint32_t index, int32_t datumId, int32_t raw,
                           int32_t relative) {
  return TextExport<FormatterFn>(exportName, index, "", true,
                                 [&](FormatterFn fn) { return fn(index, datumId, raw, relative); });
}

std::string Plugin::FormatState(const std::string& exportName, int32_t raw, int32_t relative) {
  return TextExport<StateFormatterFn>(exportName, 0, "", false, [&](StateFormatterFn fn) { return fn(raw, relative); });
}

}  // namespace devhost
