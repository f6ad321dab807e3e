// The cost of a RUN of the measurement inputs plug-in as the number of inputs grows: time per
// RUN (each followed by its CLS, which the timing leaves out) and the host calls it makes, for
// a 16-input and a 64-input document.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "devhost/host.h"
#include "plat/ui/test.h"
#include "sen_document.h"

namespace {

constexpr uint32_t kHandle = 8;

// A host with TqzSen loaded and a document of `inputs` inputs on kHandle.
struct Scene {
  devhost::Host host;
  devhost::Plugin* plugin = nullptr;

  explicit Scene(std::size_t inputs) {
    plat::ui::test::Script::Instance().Reset();
    plugin = host.Load(std::string(TQZ_PLUGIN_DIR) + "/TqzSen.so");
    if (!plugin) throw std::runtime_error(host.LoadError());
    plugin->Handshake("TQZSEN100");
    sentest::SenDocument(inputs).WriteTo(host, int32_t(kHandle));
    host.ClearLog();
  }
};

void SenRun(benchmark::State& state) {
  Scene scene(std::size_t(state.range(0)));
  std::size_t calls = 0;
  for (auto _ : state) {
    scene.plugin->Verb("RUNSETSEN", kHandle, sentest::kRunKey);
    state.PauseTiming();
    calls += scene.host.Calls().size();
    scene.plugin->Verb("CLSSETSEN", kHandle, sentest::kRunKey);
    scene.host.ClearLog();
    state.ResumeTiming();
  }
  if (!plat::ui::test::Journal::Instance().Boxes().empty()) state.SkipWithError("a RUN showed a box");
  state.counters["host_calls_per_run"] = benchmark::Counter(double(calls) / double(state.iterations()));
}
BENCHMARK(SenRun)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
