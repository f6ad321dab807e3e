// The configuration display plug-in on whatever tables the input makes of the data the machine
// configuration list reads (engine, flywheel and RPM sensor tables, the injector table with its
// two maps and name, the sensor and command tables, the command configurations, the gearbox and
// limiter tables, and the load and turbo data): DEBSETETA with the person reading the list and
// closing it (and the host's resets and begins while it is open), then RSTSETETA, must never
// crash, read past a table, leak or break an ownership rule.
#include <string>
#include <vector>

#include "../tests/eta_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

using namespace etatest;
namespace step = plat::ui::test;

const fuzz::Target kTarget{"EtaK7q", "ETAK7Q100", "SETETA", ""};
constexpr int32_t kEtaDialog = 1010;
constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPresent, devhost::kFlagsPlain};
// The inputs the list looks for, and one it does not know.
const char* const kInputs[] = {"PRS_INTAKE_0",   "AFL_INTAKE_0", "TURBO_RPMMES_0", "TURBO_RPMMES_1",
                               "TURBO_RPMMES_2", "GEAR_POS_0",   "PRS_HFUEL_0",    "PRS_LFUEL_0", "OTHER_INPUT_0"};
constexpr uint16_t kTypes[] = {0x0100, 0x0200, 0x0500, 0x00FF, 0xFFFF, 0xFFFD, 0x0C00, 0x0A00};
// Codes of the kinds the list tells apart: turbos, twin outputs and their partners, fuel pressure,
// camshafts, the rev counter, and unknown ones.
constexpr uint16_t kCodes[] = {0x2007, 0x2008, 0x2009, 0x2015, 0x2016, 0x2017, 0x2810, 0x2811, 0x2812, 0x2813,
                               0x2808, 0x280C, 0x2803, 0x2804, 0x2816, 0x2817, 0x2006, 0x2802, 0x4001, 0x2002,
                               0x2005, 0x3001, 0x1000, 0x4800, 0x2013, 0x0001, 0xFFFF};

int32_t FuzzFlags(fuzz::Input& in) { return kClasses[in.Count(std::size(kClasses) - 1)]; }

// Mostly `count` words with word 0 the byte size, now and then another size or a lying word 0.
devhost::Words FuzzTable(fuzz::Input& in, std::size_t count) {
  std::size_t n = count;
  if ((in.Byte() & 7) == 0) n = in.Count(count + 3);
  return fuzz::SizedTable(in, in.Words(n > 0 ? n - 1 : 0));
}

// A map stored without its size word: small axes that mostly rise, now and then any words.
void AppendMap(fuzz::Input& in, devhost::Words& w) {
  const uint16_t nx = uint16_t(in.Count(3)), ny = uint16_t(in.Count(3));
  if ((in.Byte() & 15) == 0) {
    // A map claiming any size.
    w.push_back(in.Word());
    w.push_back(in.Word());
    for (std::size_t k = in.Count(12); k > 0; --k) w.push_back(in.Word());
    return;
  }
  w.push_back(nx);
  w.push_back(ny);
  w.push_back(uint16_t(in.Count(15)));  // the axis flags
  for (int k = 0; k < 5; ++k) w.push_back(0);
  uint16_t axis = 0;
  for (uint16_t k = 0; k < nx; ++k) w.push_back(axis = uint16_t(axis + in.Count(3)));
  axis = 0;
  for (uint16_t k = 0; k < ny; ++k) w.push_back(axis = uint16_t(axis + in.Count(3)));
  for (std::size_t k = std::size_t(nx) * ny; k > 0; --k) w.push_back(in.Word());
}

devhost::Words FuzzInjectors(fuzz::Input& in) {
  devhost::Words w{0};
  AppendMap(in, w);
  AppendMap(in, w);
  for (std::size_t k = in.Count(4); k > 0; --k) w.push_back(in.Word());
  w[0] = uint16_t(2 * w.size());
  if ((in.Byte() & 7) == 0) w[0] = in.Word();
  return w;
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  if (in.Count(7)) host.settings.userValues["VALUSER_LSTSEN"] = kSensorCategory;
  else host.settings.userValues.erase("VALUSER_LSTSEN");
  if (in.Count(7)) host.settings.userValues["VALUSER_LSTCMD"] = kCommandCategory;
  else host.settings.userValues.erase("VALUSER_LSTCMD");

  // The inputs as data, so that the tables' ids name them; now and then one is not in the
  // document, and its id names nothing.
  std::vector<int32_t> inputIds;
  for (const char* name : kInputs) {
    if (in.Count(3) == 0) {
      inputIds.push_back(int32_t(0x00027000 + inputIds.size()));
      continue;
    }
    inputIds.push_back(AddDatum(doc, name, kVariableKind, int32_t(in.Word()), name, 2).id);
  }
  std::vector<InputDraft> inputs;
  for (std::size_t n = in.Count(6); n > 0; --n)
    inputs.push_back({inputIds[in.Count(inputIds.size() - 1)], kTypes[in.Count(std::size(kTypes) - 1)]});
  devhost::Datum& sensors = AddSensorTable(doc, inputs);
  sensors.flags = FuzzFlags(in);
  if ((in.Byte() & 7) == 0) sensors.value = fuzz::SizedTable(in, in.Words(in.Count(40)));

  // The commands: a configuration datum each, named by the command table.
  devhost::Words list{0};
  for (std::size_t n = in.Count(5); n > 0; --n) {
    const uint16_t code = kCodes[in.Count(std::size(kCodes) - 1)];
    devhost::Words cfg(20, 0);
    cfg[1] = 4, cfg[2] = 7, cfg[3] = 9, cfg[4] = 11, cfg[5] = 13;
    cfg[6] = code;
    cfg[16] = uint16_t(in.Count(8));
    if ((in.Byte() & 7) == 0) cfg.resize(in.Count(24));
    devhost::Datum& d = AddTable(doc, "CMD_CFG_" + std::to_string(list.size()), Sized(cfg), "Command");
    if ((in.Byte() & 15) == 0) d.value = std::monostate{};  // a configuration that cannot be read
    list.push_back(in.Count(3) ? code : uint16_t(1));
    // Now and then an id that names no datum.
    const int32_t id = in.Count(7) ? d.id : int32_t(0x00077777);
    list.push_back(Low(id));
    list.push_back(High(id));
  }
  if ((in.Byte() & 7) == 0) list.resize(in.Count(8) + 1);
  devhost::Datum& commands = AddTable(doc, "TAB_CMDLST", Sized(list));
  commands.category = kCommandCategory;
  commands.flags = FuzzFlags(in);

  // The engine's tables and data, each now and then missing.
  struct TableSize {
    const char* name;
    std::size_t words;
  };
  for (const TableSize& t : {TableSize{"TAB_CNFCYL", 3}, TableSize{"TAB_CNFVLM", 17}, TableSize{"TAB_CNFSRNREG", 2},
                             TableSize{"TAB_CNFSRNPHA", 2}, TableSize{"TAB_CNFLIMRAC", 9},
                             TableSize{"TAB_CNFGEDSEQ", 39 + 3 * 5}}) {
    if (in.Count(7) == 0) continue;
    devhost::Words w = FuzzTable(in, t.words);
    if (std::string(t.name) == "TAB_CNFGEDSEQ" && in.Bool()) w = Sized(devhost::Words(39 + 3 * in.Count(8), 0));
    AddTable(doc, t.name, w, t.name).flags = FuzzFlags(in);
  }
  if (in.Count(7)) AddTable(doc, "TAB_CALINJ_0", FuzzInjectors(in), "Injectors");
  if (in.Count(3)) AddDatum(doc, "AVANCE_RPMH_0", kMapKind, devhost::Words{}).cellTexts[0] = in.Text(12);
  if (in.Count(3)) AddDatum(doc, "TIMMAX_BANG", kVariableKind, int32_t(in.Count(2) * 125));
  if (in.Count(3)) AddDatum(doc, "PERM_REGEN_0", kVariableKind, int32_t(in.Count(1))).flags = FuzzFlags(in);
}

// What the host does while the list is open: its reset, or a begin of either list.
step::Step HostStep(fuzz::Input& in) {
  const int what = int(in.Count(2));
  return step::Host([what] {
    devhost::Plugin& plugin = fuzz::PluginUnderTest(kTarget);
    const uint32_t h = fuzz::PlayedHandle();
    if (what == 0) plugin.Verb("RSTSETETA", h, kEtaKey);
    else if (what == 1) plugin.Verb("DEBSETLST", h, kLstKey);
    else plugin.Verb("DEBSETETA", h, "ACT_OTHER");
  });
}

void ScriptList(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(3); n > 0; --n) {
    if (in.Bool()) steps.push_back(HostStep(in));
    else steps.push_back(fuzz::CellReachable(1074, int32_t(in.Count(30)), int32_t(in.Count(1))));
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kEtaDialog), steps);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  fuzz::PlayActions(kTarget, in, Build, [](devhost::Plugin& plugin, uint32_t handle, fuzz::Input& in) {
    ScriptList(in);
    plugin.Verb("DEBSETETA", handle, kEtaKey);
    // Whether the host's own reset came or not, the session is idle afterwards.
    plugin.Verb("RSTSETETA", handle, kEtaKey);
  });
  return 0;
}
