// The cost of the auxiliary commands plug-in as the host sees it: one value formatter call
// through its export against formatting the same number with snprintf into a shared block, and a
// RUN as the number of outputs grows, with the host calls it makes.
#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "cmd_document.h"
#include "devhost/host.h"
#include "plat/mem.h"

namespace {

using FormatterFn = char* (*)(uint32_t, int32_t, int32_t, int32_t);

constexpr uint32_t kHandle = 1;

// The three kinds of output of the test documents, repeated.
cmdtest::CommandDocument Outputs(std::size_t count) {
  const cmdtest::CommandDocument three = cmdtest::ThreeOutputs();
  cmdtest::CommandDocument d;
  for (std::size_t i = 0; i < count; ++i) {
    cmdtest::OutputSetup o = cmdtest::Output(i, three.outputs[i % 3].config);
    o.familyMasks = three.outputs[i % 3].familyMasks;
    cmdtest::WithMaps(o, i);
    d.outputs.push_back(o);
  }
  return d;
}

// A host with TqzCmd loaded and a document of `count` outputs run on kHandle.
struct Scene {
  devhost::Host host;
  devhost::Plugin* plugin = nullptr;

  explicit Scene(std::size_t count) {
    plugin = host.Load(std::string(TQZ_PLUGIN_DIR) + "/TqzCmd.so");
    if (!plugin) throw std::runtime_error(host.LoadError());
    plugin->Handshake("TQZCMD100");
    Outputs(count).Install(host, host.Doc(int32_t(kHandle)));
    plugin->Verb("RUNSETCMD", kHandle, cmdtest::kRunKey);
    host.ClearLog();
  }
};

// A duty cell of the intake camshaft loop, as the host asks for it.
void FormatterExport(benchmark::State& state) {
  Scene scene(4);
  auto format = reinterpret_cast<FormatterFn>(scene.plugin->Symbol("CA0RCOCMD"));
  int32_t raw = 0;
  for (auto _ : state) {
    char* text = format(kHandle, 0, raw, 0);
    benchmark::DoNotOptimize(text);
    plat::mem::SharedFree(text, plat::mem::Form::Array);
    raw = (raw + 0x111) & 0xFFFF;
  }
}
BENCHMARK(FormatterExport);

// The same number formatted as the duty cell shows it, straight into a shared block.
void SnprintfBaseline(benchmark::State& state) {
  int32_t raw = 0;
  for (auto _ : state) {
    char buffer[32];
    const uint32_t x = uint32_t(raw);
    const int n = std::snprintf(buffer, sizeof buffer, "%1" PRIu32 ".%06" PRIu64, x >> 15,
                                (uint64_t(x & 0x7FFF) * 1000000) >> 15);
    char* text = static_cast<char*>(plat::mem::SharedAlloc(std::size_t(n) + 1, plat::mem::Form::Array));
    std::memcpy(text, buffer, std::size_t(n) + 1);
    benchmark::DoNotOptimize(text);
    plat::mem::SharedFree(text, plat::mem::Form::Array);
    raw = (raw + 0x111) & 0xFFFF;
  }
}
BENCHMARK(SnprintfBaseline);

// A pilot map cell, found through the outputs' map ids.
void PilotCellExport(benchmark::State& state) {
  Scene scene(32);
  auto format = reinterpret_cast<FormatterFn>(scene.plugin->Symbol("VALAUXCMD"));
  const int32_t lastMap = int32_t(0x00030100 + 31);
  int32_t raw = 0;
  for (auto _ : state) {
    char* text = format(kHandle, lastMap, raw, 0);
    benchmark::DoNotOptimize(text);
    plat::mem::SharedFree(text, plat::mem::Form::Array);
    raw = (raw + 0x111) & 0x7FFF;
  }
}
BENCHMARK(PilotCellExport);

// RUN of a closed document: loading and the whole check with the document brought in line.
void Run(benchmark::State& state) {
  Scene scene(std::size_t(state.range(0)));
  std::size_t calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.plugin->Verb("CLSSETCMD", kHandle, cmdtest::kRunKey);
    scene.host.ClearLog();
    state.ResumeTiming();
    scene.plugin->Verb("RUNSETCMD", kHandle, cmdtest::kRunKey);
    state.PauseTiming();
    calls = scene.host.Calls().size();
    state.ResumeTiming();
  }
  state.counters["host_calls_per_run"] = double(calls);
}
BENCHMARK(Run)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
