// The gearbox plug-in on whatever descriptor, gearbox table, inputs configuration and condition
// script the input makes: RUN, the change notices, the gearbox setting with a person in the full
// or the restricted editor (by the fuzzed access level, at whatever state the check left) and in
// its live gear recording, the map scale action with a person choosing in its dialog and the ends
// of both transmissions, SAV and CLS must never crash, read past a table, leak or break an
// ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (the document's own
// descriptor words and inputs, two good gears, full access, a real change), so that short inputs
// load the setting and reach both editors.
#include <string>

#include "../tests/gea_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/property_sheet.h"
#include "plat/ui/test.h"

namespace {

using namespace geatest;
namespace step = plat::ui::test;

constexpr int32_t kMapDialog = 1010;
constexpr int32_t kEditor = 1015;
constexpr int32_t kRecording = 1016;
const fuzz::Target kTarget{"TqzGea", "TQZGEA100", "SETGEA", kRunKey};
constexpr const char* kSetAction = "ACT_SET";
// Every control of both editors' pages a person can act on, by kind.
constexpr int32_t kTracks[] = {1125, 1129, 1102, 1107, 1135, 1139, 1150, 1156};
constexpr int32_t kSpins[] = {1123, 1131, 1103, 1108, 1136, 1140, 1151, 1155};
constexpr int32_t kCombos[] = {1050, 1051, 1097};
constexpr int32_t kEdits[] = {1056, 1057, 1059, 1065};
constexpr int32_t kTabs[] = {1049, 1133};
constexpr int32_t kHelped[] = {1, 1049, 1053, 1082, 1098, 1133, 1143, 1151};
constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsPresent, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPlain};
constexpr uint16_t kTypes[] = {0x0000, 0x0100, kAnalogInput, kLogicInput, 0x0600, 0x0800, kCalculatedInput, 0xFFFF};
constexpr int32_t kVariables[] = {-1, kShiftVariableId, kGearVariableId, kRpmId, 0x00029999};

// The person in the map scale dialog: entries chosen or a choice abandoned in either combo, then
// OK or Cancel.
void ScriptDialog(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(4); n > 0; --n) {
    const int32_t id = in.Bool() ? 1071 : 1073;
    if (in.Bool()) {
      steps.push_back(fuzz::PickReachable(id, int32_t(in.Count(6))));
    } else {
      steps.push_back(fuzz::OnReachable(id, step::Dismiss(id)));
    }
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), steps);
}

// A verb of the host while a dialog of the played handle is up.
void HostVerb(const std::string& verb, const std::string& key) {
  fuzz::PluginUnderTest(kTarget).Verb(verb, fuzz::PlayedHandle(), key);
}

// The person in the gear recording: gears recorded with the potentiometer's values and the clock's
// ticks, now and then a key or datum of another, a disconnection or an RST; then OK or Cancel.
void ScriptRecording(devhost::Document& doc, fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(10); n > 0; --n) {
    switch (in.Count(5)) {
      case 0: {
        const int32_t value = in.Bool() ? int32_t(in.Count(5200)) : in.Int();
        const bool own = in.Count(7) != 7;
        steps.push_back(step::Host([&doc, value, own] {
          if (devhost::Datum* d = doc.Find(kPotentiometer)) d->value = value;
          HostVerb("NIVSETGEA", own ? kPotentiometer : kRpm);
        }));
        break;
      }
      case 1:
        steps.push_back(fuzz::OnReachable(1117, step::Click(1117)));
        break;
      case 2: {
        const int32_t ms = in.Bool() ? int32_t(in.Count(6000)) : in.Int();
        const bool own = in.Count(7) != 7;
        steps.push_back(step::Host([&doc, ms, own] {
          doc.clockMs = int32_t(uint32_t(doc.clockMs) + uint32_t(ms));
          HostVerb("TIMSETGEA", own ? kSetAction : "ACT_OTHER");
        }));
        break;
      }
      case 3:
        steps.push_back(step::Host([] { HostVerb("DECSETGEA", kSetAction); }));
        break;
      case 4:
        steps.push_back(step::Host([] { HostVerb("RSTSETGEA", kSetAction); }));
        break;
      default: {
        const int32_t link = in.Bool() ? -1 : 1;
        steps.push_back(step::Host([&doc, link] { doc.link = link; }));
        break;
      }
    }
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kRecording), steps);
}

template <std::size_t N>
int32_t OneOf(fuzz::Input& in, const int32_t (&ids)[N]) {
  return ids[in.Count(N - 1)];
}

// The person in either gearbox editor: pages, tabs, track bars, spins, combos, edits, help and the
// live recording, in any order; then OK or Cancel.
void ScriptEditor(devhost::Document& doc, fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(12); n > 0; --n) {
    switch (in.Count(8)) {
      case 0:
        steps.push_back(fuzz::TabReachable(plat::ui::ID_SHEET_TAB_CONTROL, int32_t(in.Count(2))));
        break;
      case 1:
        steps.push_back(fuzz::TabReachable(OneOf(in, kTabs), int32_t(in.Count(8))));
        break;
      case 2: {
        const int32_t id = OneOf(in, kTracks);
        steps.push_back(fuzz::OnReachable(id, step::MoveTrack(id, in.Bool() ? int32_t(in.Count(6000)) : in.Int())));
        break;
      }
      case 3: {
        const int32_t id = OneOf(in, kSpins);
        steps.push_back(fuzz::OnReachable(id, step::Spin(id, in.Bool() ? step::SpinDirection::Up : step::SpinDirection::Down)));
        break;
      }
      case 4: {
        const int32_t id = OneOf(in, kCombos);
        if (in.Bool()) {
          steps.push_back(fuzz::PickReachable(id, int32_t(in.Count(9))));
        } else {
          steps.push_back(fuzz::OnReachable(id, step::Dismiss(id)));
        }
        break;
      }
      case 5: {
        const int32_t id = OneOf(in, kEdits);
        steps.push_back(fuzz::OnReachable(id, step::SetText(id, in.Bool() ? std::to_string(in.Count(70000)) : in.Text(8))));
        break;
      }
      case 6: {
        const int32_t id = OneOf(in, kHelped);
        steps.push_back(fuzz::OnReachable(id, step::Help(id)));
        break;
      }
      default: {
        const int32_t id = in.Bool() ? 1082 : 1143;
        ScriptRecording(doc, in);
        steps.push_back(fuzz::OnReachable(id, step::Click(id)));
        break;
      }
    }
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kEditor), steps);
}

// A table of gears from the input, its header words changed now and then, or any words at all.
devhost::Words FuzzGearbox(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return fuzz::SizedTable(in, in.Words(in.Count(48)));
  std::vector<Gear> gears;
  // A 0 gives two gears of rising ranges and codes, and header words left alone.
  for (std::size_t n = (2 + in.Count(8)) % 9, i = 0; i < n; ++i) {
    const auto min = uint16_t((100 + 1000 * i + in.Count(6000)) % 6001);
    const auto max = uint16_t((900 + 1000 * i + in.Count(6000)) % 6001);
    gears.push_back({min, max, uint16_t(0x7FFE + (2 + i + in.Count(10)) % 11)});
  }
  devhost::Words w = GearboxWords(gears);
  for (std::size_t k = 39 - in.Count(27); k < 39; k += 1 + in.Count(12)) w[k] = in.Bool() ? in.Word() : uint16_t(in.Count(4));
  return w;
}

InputDraft FuzzInput(fuzz::Input& in, int32_t id) {
  return {id, kTypes[in.Count(std::size(kTypes) - 1)], kVariables[in.Count(std::size(kVariables) - 1)]};
}

devhost::Words FuzzInputs(fuzz::Input& in, GeaDocument& draft) {
  // A 0 keeps the document's own inputs.
  if (in.Bool()) {
    draft.inputs.clear();
    for (std::size_t n = in.Count(3); n > 0; --n) {
      const int32_t ids[] = {kGearInputId, kSwitchInputId, kOtherInputId};
      draft.inputs.push_back(FuzzInput(in, ids[in.Count(2)]));
    }
  }
  devhost::Words w = draft.InputsWords();
  if ((in.Byte() & 7) == 7) w = fuzz::SizedTable(in, in.Words(in.Count(40)));
  return w;
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  GeaDocument draft;
  draft.descriptor[13] = int32_t((7 + in.Count(8)) % 9) - 1;
  draft.descriptor[14] = int32_t((3 + in.Count(4)) % 5);
  if ((in.Byte() & 7) == 7) {
    for (std::size_t k = 1 + in.Count(14); k < draft.descriptor.size(); k += 1 + in.Count(5)) draft.descriptor[k] = in.Int();
    if (in.Bool()) draft.descriptor.resize(in.Count(17) + 1, 0);
    draft.descriptor[0] = int32_t(draft.descriptor.size() * 4);
  }
  draft.gearbox = FuzzGearbox(in);
  if (in.Bool()) draft.script = in.Bool() ? "CN0=2\nFNC=F1\nSUP=S1\nDAT=" + std::string(kRpm) : in.Text(24);
  draft.gearboxFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  draft.inputsFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  for (auto& [name, value] : draft.userValues)
    if ((in.Byte() & 31) == 31) value = 0;
  const devhost::Words inputs = FuzzInputs(in, draft);
  host.settings.accessLevel = int32_t((4 + in.Count(7)) % 8);
  host.settings.functions["F1"] = {};
  host.settings.actions["S1"] = {};
  draft.Fill(host.settings, doc);
  doc.At(kInputs).value = inputs;
  if (in.Bool()) doc.At(kShiftVariable).rangeMax = in.Int();
  if ((in.Byte() & 7) == 7) doc.At(kGearVariable).rangeMin = in.Int();
  // A candidate of a protected category, or one of no list, now and then.
  if (in.Bool()) doc.At(kSpeed).category = int32_t(in.Count(0x3F));
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBECHGEA") {
    ScriptDialog(in);
    return;
  }
  if (notice.verb == "DEBSETGEA") {
    ScriptEditor(doc, in);
    return;
  }
  if (notice.verb.rfind("ERR", 0) == 0) {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  if (notice.verb == "NIVSETGEA") {
    d->value = in.Int();
    return;
  }
  d->changeCount = in.Count(1) != 1 ? d->changeCount + 1 : 0;
  d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
  if (notice.verb == "VALSETGEA") {
    d->value = FuzzGearbox(in);
  } else if (notice.verb == "SENSETGEA") {
    GeaDocument draft;
    d->value = FuzzInputs(in, draft);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::string map2 = "ECH_" + Map(1), map4 = "ECH_" + Map(3), map6 = "ECH_" + Map(5);
  const std::vector<fuzz::Notice> notices{
      {"DEBSETGEA", kSetAction}, {"FEMSETGEA", kGearbox},      {"ERRSETGEA", kGearbox},  {"RSTSETGEA", kSetAction},
      {"VALSETGEA", kGearbox},   {"SENSETGEA", kInputs},       {"DEBECHGEA", map4},      {"VALSETGEA", kGearbox},
      {"FEMECHGEA", kGearbox},   {"RSTECHGEA", map4},          {"DEBSETGEA", kSetAction}, {"NIVSETGEA", kPotentiometer},
      {"FEMSETGEA", kGearbox},   {"RSTSETGEA", kSetAction},    {"DEBECHGEA", map2},      {"ERRECHGEA", kGearbox},
      {"RSTECHGEA", map2},       {"SENSETGEA", kInputs},       {"DEBSETGEA", kSetAction}, {"ERRSETGEA", kGearbox},
      {"RSTSETGEA", kSetAction}, {"DEBECHGEA", map6},          {"DEBECHGEA", "ECH_X"},   {"FEMECHGEA", kGearbox},
      {"RSTECHGEA", map6},       {"TIMSETGEA", kSetAction},    {"DECSETGEA", ""},        {"CONSETGEA", ""},
      {"VALSETGEA", kGearbox},   {"DEBSETGEA", kSetAction},    {"RSTSETGEA", kSetAction}, {"DEBECHGEA", map4},
      {"RSTECHGEA", map4}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
