// The calibration plug-in on whatever descriptor, item tables, sensor configuration, command list
// and condition script the input makes: RUN, the change notices of the items and of both tables,
// an intake camshaft tuning in its modeless dialog, a tick-over tuning with a person recording and
// typing in its dialog while ticks and pedal positions come in, a pedal calibration recorded by
// hand, and an EGR valve calibration and a turbo calibration of either command mode run on ticks
// while live values, resets, disconnections and transmission ends come in, SAV and CLS must never
// crash, read past a table, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change, ticks of the running action), so that short inputs reach the checks and every dialog.
#include "../tests/cal_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

using namespace caltest;
namespace step = plat::ui::test;

const fuzz::Target kTarget{"TqzCal", "TQZCAL100", "SETCAL", kRunKey};
constexpr const char* kRacKey = "ACT_SETRAC";
constexpr int32_t kRacDialog = 1009;
constexpr int32_t kEdits[] = {1067, 1068, 1074};
constexpr int32_t kPedDialog = 1002;
constexpr int32_t kMotorDialog = 1015;
constexpr const char* kForceEgr = "FORCE_EGR_0";
constexpr int32_t kVgtDialog = 1016;
constexpr const char* kForceVgt0 = "FORCE_TURVGT_0";
constexpr const char* kIntake = "AVANCE_RPHA_0";
constexpr const char* kPhaKey = "ACT_SETPHA";
constexpr int32_t kPhaDialog = 1012;

// The document of the current input, for the steps played inside the dialog.
devhost::Document* g_doc = nullptr;

std::vector<uint16_t> MaybeWords(fuzz::Input& in, std::vector<uint16_t> good) {
  if ((in.Byte() & 3) != 3) return good;
  return fuzz::SizedTable(in, in.Words(in.Count(good.size() + 3)));
}

std::vector<uint16_t> FuzzItemTable(fuzz::Input& in) {
  switch (in.Byte() % 4) {
    case 0: return PotMap(1000, 0);
    case 1: return PotMap(in.Bool() ? 0 : 1000, in.Bool() ? in.Word() : uint16_t(in.Count(1) * 1000));
    case 2: {
      std::vector<uint16_t> t = PotMap();
      for (std::size_t k = 1 + in.Count(12); k < t.size(); k += 1 + in.Count(5)) t[k] = in.Word();
      return t;
    }
    default: return fuzz::SizedTable(in, in.Words(in.Count(20)));
  }
}

std::string FuzzScript(fuzz::Input& in) {
  static const char* const kPieces[] = {"CN0=", "CN1=", "CN2=", "CN3=", "CN4=", "CN5=", "0x2001", "8198",
                                        "|",    " ",    "\n",   "FNC=F1", "SUP=A1", "DAT=POS_THROTPED_0",
                                        "0",    "MAX_INPRCO", "POS_CALPOT_0", "=",  "(", "\""};
  std::string script;
  for (std::size_t n = in.Count(10); n > 0; --n) script += kPieces[in.Count(std::size(kPieces) - 1)];
  if (in.Bool()) script += in.Text(8);
  return script;
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  g_doc = &doc;
  const int32_t link = doc.link;
  CalDocument draft(1 + in.Count(3));
  for (auto& table : draft.itemTables) table = FuzzItemTable(in);
  if (in.Bool()) draft.script = FuzzScript(in);
  std::vector<std::vector<uint16_t>> records;
  for (std::size_t n = in.Count(3); n > 0; --n) {
    const int32_t id = in.Bool() ? ItemInputId(in.Count(3)) : (in.Bool() ? 8198 : in.Int());
    records.push_back(SensorRecord(id, in.Word(), in.Word(), in.Bool() ? ItemInputId(0) : in.Int()));
  }
  draft.sensorTable = MaybeWords(in, Table(records));
  draft.commandTable = MaybeWords(in, CommandList({uint16_t(in.Bool() ? 8198 : in.Word()), 0x2001}));
  draft.pedalPosition = int32_t(in.Count(1200));
  host.settings.functions["F1"] = {};
  host.settings.actions["A1"] = {};
  host.settings.userValues["MAX_INPRCO"] = 0x4000;
  draft.WriteTo(host, int32_t(fuzz::PlayedHandle()));
  doc.link = link;
  // Now and then a descriptor whose words lie about the items, or name nothing.
  if ((in.Byte() & 3) == 3) {
    auto& d = std::get<devhost::Ints>(doc.At(kRunKey).value);
    for (std::size_t k = 1 + in.Count(d.size()); k < d.size(); k += 1 + in.Count(3)) d[k] = in.Bool() ? kNoDatumId : in.Int();
    if (in.Bool()) d.resize(1 + in.Count(d.size() + 2), ItemTableId(0));
    d[0] = int32_t(d.size() * 4);
  }
  for (std::size_t i = 0; i < draft.itemTables.size(); ++i) {
    static constexpr int32_t kFlags[] = {devhost::kFlagsMarked, devhost::kFlagsPresent, devhost::kFlagsMarkedStrict,
                                         devhost::kFlagsPlain};
    if (devhost::Datum* t = doc.Find(ItemTable(i))) t->flags = kFlags[in.Count(3)];
  }
  if (devhost::Datum* s = doc.Find(kSensorTable)) s->flags = in.Bool() ? devhost::kFlagsMarked : devhost::kFlagsPresent;
  if (in.Bool()) doc.At(ItemTable(0)).itemText = in.Text(12);
  doc.Add({.name = kForceEgr, .id = 0x00020500, .value = int32_t(0xFFFF), .notices = devhost::Names{}});
  doc.Add({.name = kForceVgt0, .id = 0x00020501, .value = int32_t(0xFFFF), .notices = devhost::Names{}});
  doc.Add({.name = kIntake, .id = 0x00020600, .value = in.Int(), .notices = devhost::Names{}});
  if (in.Bool()) doc.At(kIntake).flags = in.Bool() ? devhost::kFlagsPlain : 0x20000000;
}

// The person at the intake camshaft tuning's modeless dialog, at an idle point of the host:
// spins, slider moves, help, OK or Cancel; then what the host posted meanwhile is delivered.
void PhaSteps(fuzz::Input& in) {
  static constexpr int32_t kSpins[] = {1091, 1093};
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(12); n > 0; --n) {
    switch (in.Byte() % 5) {
      case 0:
      case 1: {
        const int32_t id = kSpins[in.Count(1)];
        steps.push_back(fuzz::OnReachable(id, step::Spin(id, in.Bool() ? step::SpinDirection::Up
                                                                        : step::SpinDirection::Down)));
        break;
      }
      case 2: steps.push_back(fuzz::OnReachable(1089, step::MoveTrack(1089, int32_t(in.Count(720))))); break;
      case 3: steps.push_back(step::Help(in.Bool() ? 1089 : 1090)); break;
      default:
        if (in.Bool()) g_doc->link = in.Bool() ? -1 : 0;
        break;
    }
  }
  if (in.Bool()) steps.push_back(in.Bool() ? step::PressOK() : step::PressCancel());
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kPhaDialog), std::move(steps));
  step::Idle();
  fuzz::RunsHost().DeliverPosted();
}

// A host verb inside the dialog, on the current handle.
step::Step Host(const std::string& verb, std::string key, std::function<void()> before = {}) {
  return step::Host([verb, key = std::move(key), before = std::move(before)] {
    if (before) before();
    fuzz::PluginUnderTest(kTarget).Verb(verb, fuzz::PlayedHandle(), key);
  });
}

std::vector<step::Step> RacSteps(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(10); n > 0; --n) {
    switch (in.Byte() % 6) {
      case 0: steps.push_back(fuzz::OnReachable(1076, step::Click(1076))); break;
      case 1: {
        const int32_t value = in.Int() % 2000;
        steps.push_back(Host("VALSETRAC", "POS_THROTPED_0", [value] { g_doc->At(kPedalPosition).value = value; }));
        break;
      }
      case 2: {
        const int32_t advance = int32_t(in.Count(3000));
        steps.push_back(Host("TIMSETCAL", in.Count(4) != 4 ? kRacKey : "ACT_OTHER", [advance] { g_doc->clockMs += advance; }));
        break;
      }
      case 3: {
        const int32_t id = kEdits[in.Count(2)];
        steps.push_back(fuzz::OnReachable(id, step::SetText(id, in.Bool() ? std::to_string(in.Int() % 70000) : in.Text(6))));
        break;
      }
      case 4: {
        static const char* const kVerbs[] = {"DEBSETRAC", "RSTSETRAC", "CLSSETCAL", "RUNSETCAL", "DECSETCAL"};
        const char* verb = kVerbs[in.Count(4)];
        const bool settingVerb = std::string(verb).find("SETCAL") != std::string::npos;
        const std::string key = settingVerb ? std::string(kRunKey) : in.Bool() ? kRacKey : "ACT_NEW";
        steps.push_back(Host(verb, key));
        break;
      }
      default: steps.push_back(Host("VALSETCAL", ItemTable(in.Count(2)))); break;
    }
  }
  fuzz::Close(steps, in);
  return steps;
}

// The steps of a potentiometer calibration's dialog: its buttons, live values of the item's
// input, ticks of the action's key or another, and the verbs that reach a running calibration
// (the ends of transmission of its table or of the datum it forces).
std::vector<step::Step> PotSteps(fuzz::Input& in, const std::string& code, std::vector<int32_t> buttons,
                                 const char* force = kForceEgr) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(24); n > 0; --n) {
    switch (in.Byte() % 8) {
      case 0:
      case 1: {
        const int32_t id = buttons[in.Count(buttons.size() - 1)];
        steps.push_back(fuzz::OnReachable(id, step::Click(id)));
        break;
      }
      case 2: {
        const int32_t value = in.Bool() ? int32_t(in.Count(5000)) : in.Int();
        steps.push_back(Host("VALSET" + code, ItemInput(in.Count(1)), [value] { g_doc->At(ItemInput(0)).value = value; }));
        break;
      }
      case 3:
      case 4: {
        const int32_t advance = in.Bool() ? 100 : int32_t(in.Count(4000));
        const std::string key = in.Count(4) != 4 ? ItemTable(0) : "ACT_OTHER";
        for (std::size_t t = 1 + in.Count(40); t > 0; --t)
          steps.push_back(Host("TIMSETCAL", key, [advance] { g_doc->clockMs += advance; }));
        break;
      }
      case 5: {
        static const char* const kVerbs[] = {"DEB", "RST", "FEM", "ERR"};
        const std::string verb = std::string(kVerbs[in.Count(3)]) + "SET" + (in.Bool() ? code : "PED");
        const std::string key = in.Bool() ? ItemTable(in.Count(1)) : in.Bool() ? force : "ACT_NEW";
        if (verb.rfind("ERR", 0) == 0) fuzz::SetTransmissionError(*g_doc, key, in);
        steps.push_back(Host(verb, key));
        break;
      }
      case 6: {
        static const char* const kVerbs[] = {"DECSETCAL", "CLSSETCAL", "RUNSETCAL", "VALSETCAL"};
        const std::string verb = kVerbs[in.Count(3)];
        const std::string key = verb == "DECSETCAL" ? ItemTable(0) : verb == "VALSETCAL" ? ItemTable(in.Count(2)) : kRunKey;
        steps.push_back(Host(verb, key));
        break;
      }
      default:
        if (in.Bool()) g_doc->link = in.Bool() ? -1 : 0;
        break;
    }
  }
  fuzz::Close(steps, in);
  return steps;
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETPED") {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kPedDialog), PotSteps(in, "PED", {1005, 1006}));
    return;
  }
  if (notice.verb == "DEBSETEGR") {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kMotorDialog), PotSteps(in, "EGR", {1118}));
    if (devhost::Datum* item = doc.Find(ItemTable(0)); item && in.Bool()) item->itemText = in.Text(6);
    return;
  }
  if (notice.verb == "DEBSETVG0") {
    // A run in either command mode most of the time; then the person's buttons in any order.
    std::vector<step::Step> steps;
    if (in.Count(3) != 3) {
      const int32_t mode = in.Bool() ? 1135 : 1134;
      steps.push_back(fuzz::OnReachable(mode, step::Click(mode)));
      steps.push_back(fuzz::OnReachable(1123, step::Click(1123)));
    }
    for (step::Step& s : PotSteps(in, "VG0", {1134, 1135, 1123}, kForceVgt0)) steps.push_back(std::move(s));
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kVgtDialog), std::move(steps));
    return;
  }
  if (notice.verb == "ERRSETEGR" || notice.verb == "ERRSETVG0") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  if (notice.verb == "DEBSETRAC") {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kRacDialog), RacSteps(in));
    if (in.Bool()) doc.link = -1;
    return;
  }
  if (notice.datum == kIntake && notice.verb == "VALSETCAL") {
    // Before this notice, which the plug-in does not watch: an idle point of the open tuning.
    PhaSteps(in);
    return;
  }
  if (notice.verb == "ERRSETPHA") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  if (notice.verb == "ERRSETRAC") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Count(1) ? 0 : 1;
  if (auto* words = std::get_if<devhost::Words>(&d->value)) {
    *words = notice.verb == "VALSETCAL" && in.Bool() ? FuzzItemTable(in) : MaybeWords(in, *words);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"VALSETCAL", ItemTable(0)},   {"SENSETCAL", kSensorTable},     {"CMDSETCAL", kCommandTable},
      {"DEBSETVG0", ItemTable(0)},   {"FEMSETVG0", kForceVgt0},       {"ERRSETVG0", ItemTable(0)},
      {"FEMSETVG0", ItemTable(0)},   {"RSTSETVG0", ItemTable(0)},
      {"VALSETCAL", ItemTable(1)},   {"VALSETCAL", ItemTable(2)},     {"VALSETCAL", kSensorTable},
      {"DEBSETRAC", kRacKey},        {"FEMSETRAC", kTickOverBase},    {"ERRSETRAC", kCutoffOffset},
      {"FEMSETRAC", kCutoffOffset},  {"FEMSETRAC", kPedalOffset},     {"RSTSETRAC", kRacKey},
      {"SENSETCAL", kSensorTable},   {"CMDSETCAL", kCommandTable},    {"DEBSETRAC", kRacKey},
      {"RSTSETRAC", kRacKey},        {"DEBSETPED", ItemTable(0)},     {"RSTSETPED", ItemTable(0)},
      {"DEBSETEGR", ItemTable(0)},   {"FEMSETEGR", kForceEgr},        {"ERRSETEGR", ItemTable(0)},
      {"FEMSETEGR", ItemTable(0)},   {"RSTSETEGR", ItemTable(0)},     {"DEBSETEGR", ItemTable(1)},
      {"RSTSETEGR", ItemTable(1)},   {"DEBSETPHA", kPhaKey},          {"VALSETCAL", kIntake},
      {"FEMSETPHA", kIntake},        {"ERRSETPHA", kIntake},          {"RSTSETPHA", kPhaKey}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
