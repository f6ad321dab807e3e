#include "harness.h"

#include <cstdio>
#include <cstdlib>

#include "plat/mem.h"
#include "plat/ui/test.h"

namespace fuzz {

uint8_t Input::Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

uint16_t Input::Word() {
  uint16_t lo = Byte();
  return uint16_t(lo | (uint16_t(Byte()) << 8));
}

int32_t Input::Int() {
  uint32_t lo = Word();
  return int32_t(lo | (uint32_t(Word()) << 16));
}

std::size_t Input::Count(std::size_t max) { return max == 0 ? 0 : Word() % (max + 1); }

std::vector<uint16_t> Input::Words(std::size_t n) {
  std::vector<uint16_t> out(n);
  for (auto& w : out) w = Word();
  return out;
}

std::string Input::Text(std::size_t maxLength) {
  std::size_t n = Count(maxLength);
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(char(Byte() | 1));  // no NUL inside
  return out;
}

std::vector<uint16_t> SizedTable(Input& in, std::vector<uint16_t> body) {
  body.insert(body.begin(), 0);
  // One time in eight the size word lies; the plug-in must refuse such a table, not trust it. A 0
  // (as every read past the input's end gives) keeps the true size.
  body[0] = (in.Byte() & 7) == 7 ? in.Word() : uint16_t(body.size() * 2);
  return body;
}

void SetTransmissionError(devhost::Document& doc, const std::string& datum, Input& in) {
  devhost::Datum* d = doc.Find(datum);
  if (!d) return;
  d->errorCode = in.Bool() ? 0 : int32_t(in.Count(6));
  d->errorText = in.Text(12);
}

std::string PluginDir() {
  if (const char* dir = std::getenv("TQZ_PLUGIN_DIR")) return dir;
#ifdef TQZ_PLUGIN_DIR
  return TQZ_PLUGIN_DIR;
#else
  return "plugins";
#endif
}

namespace {

[[noreturn]] void Abort(const std::vector<std::string>& problems) {
  for (const auto& p : problems) std::fprintf(stderr, "fuzz: %s\n", p.c_str());
  std::abort();
}

}  // namespace

namespace {

// libFuzzer keeps the coverage counters of every instrumented library it saw, so a plug-in is
// loaded once and never unloaded; each input gets a fresh document instead, and the verbs of one
// input leave the session closed for the next.
devhost::Host& TheHost() {
  static auto* host = new devhost::Host;
  return *host;
}

devhost::Plugin& TheTarget(const Target& target) {
  static devhost::Plugin* plugin = nullptr;
  if (plugin) return *plugin;
  plugin = TheHost().Load(PluginDir() + "/" + target.library + ".so");
  if (!plugin) Abort({"cannot load " + target.library + ": " + TheHost().LoadError()});
  plugin->Handshake(target.handshake);
  return *plugin;
}

uint32_t g_handle = 0;

}  // namespace

devhost::Plugin& PluginUnderTest(const Target& target) { return TheTarget(target); }

devhost::Host& RunsHost() { return TheHost(); }

uint32_t PlayedHandle() { return g_handle; }

namespace {

// Both plays: a fresh document for the input, `body` playing the verbs, then the host's checks.
void PlayOnFreshDocument(const Target& target, Input& in,
                         const std::function<void(devhost::Host&, devhost::Document&, Input&)>& build,
                         const std::function<void(devhost::Plugin&, uint32_t)>& body) {
  auto& script = plat::ui::test::Script::Instance();
  script.Reset();
  script.AllowBoxes(true);
  plat::ui::test::Journal::Instance().Clear();
  devhost::Host& host = TheHost();
  devhost::Plugin& plugin = TheTarget(target);
  host.ClearLog();
  host.ClearFaults();
  // Handles below 8 never have a machine; from 8 on the link decides. A 0 picks a linked machine,
  // so that short inputs reach the transmissions too.
  uint32_t handle = in.Bool() ? 1 : 8;
  devhost::Document& doc = host.Doc(int32_t(handle));
  doc = devhost::Document{};
  doc.link = in.Bool() ? -1 : 1;
  g_handle = handle;
  build(host, doc, in);
  body(plugin, handle);
  g_handle = 0;
  host.CheckAccounting("end of input");
  if (!host.Problems().empty()) Abort(host.Problems());
  if (!script.Failures().empty()) Abort(script.Failures());
  plat::ui::test::Journal::Instance().Clear();
}

}  // namespace

void Play(const Target& target, Input& in,
          const std::function<void(devhost::Host&, devhost::Document&, Input&)>& build,
          const std::vector<Notice>& notices,
          const std::function<void(devhost::Document&, const Notice&, Input&)>& change) {
  PlayOnFreshDocument(target, in, build, [&](devhost::Plugin& plugin, uint32_t handle) {
    devhost::Document& doc = TheHost().Doc(int32_t(handle));
    plugin.Verb("RUN" + target.object, handle, target.runKey);
    for (const auto& notice : notices) {
      if (change) change(doc, notice, in);
      plugin.Verb(notice.verb, handle, notice.datum);
    }
    plugin.Save("SAV" + target.object, handle, target.runKey);
    plugin.Verb("CLS" + target.object, handle, target.runKey);
    plugin.Save("SAV" + target.object, handle, target.runKey);
    plugin.Verb("RUN" + target.object, handle, target.runKey);
    plugin.Verb("CLS" + target.object, handle, target.runKey);
  });
}

void PlayActions(const Target& target, Input& in,
                 const std::function<void(devhost::Host&, devhost::Document&, Input&)>& build,
                 const std::function<void(devhost::Plugin&, uint32_t handle, Input&)>& actions) {
  PlayOnFreshDocument(target, in, build,
                      [&](devhost::Plugin& plugin, uint32_t handle) { actions(plugin, handle, in); });
}

}  // namespace fuzz
