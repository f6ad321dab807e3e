// The auxiliary commands plug-in on whatever command descriptor, configurations and engine and
// sensor tables the input makes: RUN, changed configurations (VAL), a changed flywheel (MOT), a
// changed sensor table (SEN), changed phase maps and their states (VALMPC, VALMPD, STAMPC), a
// connection (CON), the edit actions (DEB, CTO, NOR with their dialogs played by a scripted person,
// FEM, ERR, RST), SAV and CLS must never crash, leak or break an ownership rule.
#include <array>
#include <string>

#include "dialog_steps.h"
#include "harness.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/test.h"
#include "plat/ui/wnd.h"

namespace {

constexpr const char* kRunKey = "CMD_DESCRIPTOR";
constexpr int32_t kDescriptorId = 0x00010001;
constexpr int32_t kListId = 0x00010002;
constexpr int32_t kSensorId = 0x00010003;
constexpr int32_t kScriptId = 0x00010004;
constexpr int32_t kEngineId = 0x00010005;
constexpr int32_t kFirstConfigId = 0x00020000;
constexpr int32_t kFirstTextId = 0x00040000;
constexpr int32_t kFirstInputId = 0x00030000;
constexpr std::size_t kInputs = 3;

// Numbers of every kind the checks tell apart, so that most inputs reach the deeper rules.
constexpr uint16_t kNumbers[] = {1,     4096,  4097,  4099,  6144,  8192,  8193,  8194,  8195,
                                 8198,  8199,  8200,  8202,  8205,  8209,  8213,  8216,  8217,
                                 10240, 10241, 10243, 10244, 10248, 10249, 10250, 10252, 10253, 10254, 10256,
                                 12288, 12289, 14336, 16384, 16385, 16386, 18432};
constexpr uint16_t kModes[] = {0, 1, 0x8000, 0x0800, 0x4000, 0x4001, 0x0400, 0x4800, 0x8001};
constexpr std::array<uint32_t, 8> kHighestMasks{0xF, 0x1, 0x3FFFFFF, 0x3FFFFFFF, 0x3, 0x1, 0x7, 0x1};

std::string ConfigName(std::size_t i) { return "CFG_AUX_" + std::to_string(i); }

constexpr std::size_t kEditKeys = 3;
std::string EditKey(std::size_t k) { return "EDIT_" + std::to_string(k); }

namespace ui = plat::ui;
namespace step = plat::ui::test;

std::vector<step::Step> SettingsSteps(fuzz::Input& in) {
  static constexpr int32_t kCombos[] = {1025, 1024, 1075, 1077};
  static constexpr int32_t kChecks[] = {1082, 1081, 1086};
  static constexpr int32_t kHelp[] = {1024, 1028, 1081, 1082, 1083, 1086, 1080};
  std::vector<step::Step> steps;
  bool tuned = false;
  for (std::size_t n = in.Count(6); n > 0; --n) {
    switch (in.Byte() % 5) {
      case 0: steps.push_back(fuzz::PickReachable(kCombos[in.Count(3)], int32_t(in.Count(8)))); break;
      case 1: {
        const int32_t id = kChecks[in.Count(2)];
        steps.push_back(fuzz::OnReachable(id, step::Click(id)));
        break;
      }
      case 2: {
        const std::string text = in.Bool() ? std::to_string(in.Count(12000)) : in.Text(6);
        steps.push_back(fuzz::OnReachable(1028, step::SetText(1028, text)));
        break;
      }
      case 3:
        // One nested Peak and Hold dialog per settings dialog: its script is queued once.
        if (!tuned) steps.push_back(fuzz::OnReachable(1083, step::Click(1083)));
        tuned = true;
        break;
      default: {
        const int32_t id = kHelp[in.Count(std::size(kHelp) - 1)];
        steps.push_back(fuzz::OnReachable(id, step::Help(id)));
        break;
      }
    }
  }
  fuzz::Close(steps, in);
  return steps;
}

std::vector<step::Step> PeakHoldSteps(fuzz::Input& in) {
  static constexpr int32_t kSpins[] = {1090, 1094, 1099, 1095, 1100};
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(8); n > 0; --n) {
    if ((in.Byte() & 7) == 0) {
      const int32_t id = in.Bool() ? 1102 : 1103;
      steps.push_back(fuzz::OnReachable(id, step::Click(id)));
      continue;
    }
    const int32_t id = kSpins[in.Count(std::size(kSpins) - 1)];
    steps.push_back(fuzz::OnReachable(id, step::Spin(id, in.Bool() ? step::SpinDirection::Up : step::SpinDirection::Down)));
  }
  fuzz::Close(steps, in);
  return steps;
}

std::vector<step::Step> ListSteps(fuzz::Input& in, std::initializer_list<int32_t> combos) {
  std::vector<step::Step> steps;
  for (int32_t id : combos)
    if (in.Bool()) steps.push_back(fuzz::PickReachable(id, int32_t(in.Count(6))));
  fuzz::Close(steps, in);
  return steps;
}

// Whatever dialog the next edit verb opens finds the person ready for it.
void ScriptDialogs(fuzz::Input& in) {
  auto& script = step::Script::Instance();
  script.OnDialog(step::DialogMatch::Template(1013), SettingsSteps(in));
  script.OnDialog(step::DialogMatch::Template(1014), PeakHoldSteps(in));
  script.OnDialog(step::DialogMatch::Template(1012), ListSteps(in, {1022, 1023}));
  script.OnDialog(step::DialogMatch::Template(1011), ListSteps(in, {1069}));
}

int32_t SomeId(fuzz::Input& in) {
  switch (in.Byte() & 7) {
    case 7: return in.Int();
    case 6: return kSensorId;
    case 5: return int32_t(kFirstInputId + in.Count(kInputs));
    default: return 0;
  }
}

std::vector<uint16_t> Configuration(fuzz::Input& in) {
  std::vector<uint16_t> body{4, 7, 9, 11, 13};
  if ((in.Byte() & 7) == 7) body[in.Count(4)] = in.Word();
  body.push_back((in.Byte() & 3) != 3 ? kNumbers[in.Count(std::size(kNumbers) - 1)] : in.Word());
  body.push_back((in.Byte() & 3) != 3 ? kModes[in.Count(std::size(kModes) - 1)] : in.Word());
  for (std::size_t scale = 0; scale < 4; ++scale) {
    const uint32_t id = uint32_t(SomeId(in));
    body.push_back(uint16_t(id & 0xFFFF));
    body.push_back(uint16_t(id >> 16));
  }
  body.push_back(in.Bool() ? uint16_t(in.Count(12)) : in.Word());  // parameter
  for (int w = 0; w < 3; ++w) body.push_back(in.Bool() ? uint16_t(in.Count(1200)) : in.Word());
  // Now and then too short or too long.
  if ((in.Byte() & 7) == 7) body.resize(in.Count(24));
  return fuzz::SizedTable(in, body);
}

std::vector<uint16_t> EngineTable(fuzz::Input& in) {
  std::vector<uint16_t> body = in.Words((in.Byte() & 3) != 3 ? 16 : in.Count(20));
  return fuzz::SizedTable(in, body);
}

void Records(fuzz::Input& in, std::size_t n, devhost::Ints& d) {
  for (std::size_t k = 0; k < n; ++k) {
    d.push_back(int32_t(kFirstConfigId + k));
    for (int map = 0; map < 4; ++map) d.push_back(SomeId(in));
    d.push_back((in.Byte() & 7) != 7 ? int32_t(kFirstTextId + k) : in.Int());
    d.push_back((in.Byte() & 3) != 3 ? int32_t(in.Word() & 0xCC00) : in.Int());
    for (uint32_t highest : kHighestMasks)
      d.push_back((in.Byte() & 7) != 7 ? int32_t(uint32_t(in.Int()) & highest) : in.Int());
    // Half the outputs have no twin, the others their neighbour.
    const uint8_t twin = in.Byte();
    if ((twin & 1) == 0) {
      d.push_back(0xFFFF);
    } else {
      d.push_back(int32_t(k ^ 1));
    }
  }
  // Twin families of outputs without twin must be empty for the load to go on; keep most.
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t at = 10 + 16 * k;
    if (d[at + 15] == 0xFFFF && (in.Byte() & 3) != 3) {
      for (std::size_t g : {1u, 3u, 5u, 7u}) d[at + 7 + g] = 0;
    }
    if (d[at + 15] != 0xFFFF && std::size_t(d[at + 15]) >= n) d[at + 15] = 0xFFFF;
  }
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  host.settings = devhost::HostSettings{};
  for (const char* name : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTSZC",
                           "VALUSER_LSTPIL", "VALUSER_LSTPID"})
    if ((in.Byte() & 15) != 15) host.settings.userValues[name] = 1;
  if (in.Bool()) host.settings.userValues["MIN_CMDSREL"] = int32_t(in.Count(10));
  if (in.Bool()) host.settings.userValues["MAX_CMDSREL"] = int32_t(in.Count(10));
  if (in.Bool()) host.settings.userValues["MAX_CMDPREL"] = in.Int();
  doc.accessLevel = int32_t(4 + in.Count(2));
  // The edit actions aim at an output's description, one of its maps, or a loop's map by name.
  for (std::size_t k = 0; k < kEditKeys; ++k) {
    static constexpr const char* kLoopMaps[] = {"MAP_ELMOT_CONS_0", "MAP_ELMOT_DERI_0", "MAP_ELTHR_INTC_0",
                                                "MAP_VVLFT_DERI_1", "MAP_PHASE_MPC", "MAP_PHASE_MPD"};
    const uint8_t how = in.Byte();
    std::string target = "TXT_AUX_" + std::to_string(in.Count(3));
    if ((how & 3) == 1) target = kLoopMaps[in.Count(std::size(kLoopMaps) - 1)];
    if ((how & 3) == 2) target = "INPUT_" + std::to_string(in.Count(kInputs - 1));
    host.settings.actions[EditKey(k)].target = target;
  }
  if (in.Bool()) host.settings.changeNotices = in.Bool() ? devhost::Delivery::Queued : devhost::Delivery::AtOnce;

  // Mostly a handful of outputs; now and then more than a 32-bit mask holds.
  const std::size_t n = (in.Byte() & 7) != 7 ? 1 + in.Count(5) : 1 + in.Count(40);
  devhost::Ints d{0, (in.Byte() & 3) != 3 ? 0x00017777 : kScriptId, (in.Byte() & 15) != 15 ? kListId : in.Int(),
                  kSensorId};
  for (int w = 0; w < 6; ++w) d.push_back(in.Bool() ? int32_t(in.Count(1000)) : in.Int());
  Records(in, n, d);
  if ((in.Byte() & 15) == 15) d.resize(in.Count(d.size() + 2));
  if (d.empty()) d.push_back(0);
  d[0] = (in.Byte() & 15) != 15 ? int32_t(d.size() * 4) : in.Int();
  doc.Add({kRunKey, kDescriptorId, 1, d});

  doc.Add({"TAB_CMDLIST", kListId, 1, devhost::Words{2}});
  std::vector<uint16_t> sensors;
  for (std::size_t s = 0; s < kInputs; ++s) {
    auto record = in.Words(16);
    record[0] = uint16_t(kFirstInputId + s), record[1] = uint16_t((kFirstInputId + s) >> 16);
    sensors.insert(sensors.end(), record.begin(), record.end());
  }
  doc.Add({"TAB_SENSORCONFIG", kSensorId, 1, fuzz::SizedTable(in, sensors)});
  for (std::size_t s = 0; s < kInputs; ++s)
    doc.Add({"INPUT_" + std::to_string(s), int32_t(kFirstInputId + s), 0, int32_t(0)});
  doc.Add({"TXT_CMDSCRIPT", kScriptId, 0, in.Text(40)});
  if ((in.Byte() & 3) != 3) {
    devhost::Datum engine{"TAB_CNFVLM", kEngineId, 1, EngineTable(in)};
    engine.available = (in.Byte() & 7) != 7 ? 1 : 0;
    doc.Add(std::move(engine));
  }
  if (!in.Bool()) doc.Add({"MAP_PHASE_MPC", 0x00050001, 2, devhost::Words{2}});
  if (!in.Bool()) doc.Add({"MAP_PHASE_MPD", 0x00050002, 2, devhost::Words{2}});

  constexpr int32_t kFlagClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked,
                                      devhost::kFlagsMarkedStrict, devhost::kFlagsPresent,
                                      devhost::kFlagsPlain};
  for (std::size_t k = 0; k < n; ++k) {
    devhost::Datum config{ConfigName(k), int32_t(kFirstConfigId + k), 1, Configuration(in)};
    config.flags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
    config.label = "Output " + std::to_string(k + 1);
    config.changeCount = in.Bool() ? 1 : 0;
    doc.Add(std::move(config));
    doc.Add({"TXT_AUX_" + std::to_string(k), int32_t(kFirstTextId + k), 0, std::string("")});
  }
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  const std::string verb = notice.verb.substr(0, 3);
  if (verb == "DEB" || verb == "CTO") {
    ScriptDialogs(in);
    return;
  }
  if (verb == "ERR") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  if (verb == "FEM" || verb == "RST" || verb == "NOR") return;
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  if (notice.datum == "TAB_CNFVLM") {
    d->value = EngineTable(in);
    d->available = (in.Byte() & 7) != 7 ? 1 : 0;
  } else if (notice.datum == "TAB_SENSORCONFIG" || notice.datum.rfind("MAP_PHASE_", 0) == 0) {
    d->value = fuzz::SizedTable(in, in.Words(in.Count(40)));
    d->status = in.Int();
  } else {
    d->value = Configuration(in);
    d->flags = (in.Byte() & 7) != 7 ? devhost::kFlagsMarked : devhost::kFlagsPlain;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  fuzz::Play({"TqzCmd", "TQZCMD100", "SETCMD", kRunKey}, in, Build,
             {{"VALSETCMD", ConfigName(0)},
              {"VALSETCMD", ConfigName(1)},
              {"MOTSETCMD", "TAB_CNFVLM"},
              {"SENSETCMD", "TAB_SENSORCONFIG"},
              {"VALMPCCMD", "MAP_PHASE_MPC"},
              {"VALMPDCMD", "MAP_PHASE_MPD"},
              {"STAMPCCMD", "MAP_PHASE_MPC"},
              {"CONSETCMD", ""},
              {"VALSETCMD", ConfigName(0)},
              {"DEBSETCMD", EditKey(0)},
              {"FEMSETCMD", ConfigName(0)},
              {"FEMSETCMD", ConfigName(1)},
              {"VALSETCMD", ConfigName(1)},
              {"RSTSETCMD", EditKey(0)},
              {"DEBSETCMD", EditKey(1)},
              {"ERRSETCMD", ConfigName(1)},
              {"RSTSETCMD", EditKey(1)},
              {"CTOSETCMD", "CTO_" + ConfigName(0)},
              {"FEMSETCMD", ConfigName(0)},
              {"RSTSETCMD", "CTO_" + ConfigName(0)},
              {"NORSETCMD", EditKey(2)},
              {"RSTSETCMD", EditKey(2)},
              {"DEBSETCMD", EditKey(2)},
              {"RSTSETCMD", EditKey(2)}},
             Change);
  return 0;
}
