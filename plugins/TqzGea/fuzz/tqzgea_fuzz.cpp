// The gearbox plug-in on whatever descriptor, gearbox table, inputs configuration and condition
// script the input makes: RUN, the change notices, the gearbox setting's refusals, the map scale
// action with a person choosing in its dialog and the ends of its transmission, SAV and CLS must
// never crash, read past a table, leak or break an ownership rule.
#include <string>

#include "../tests/gea_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

using namespace geatest;
namespace step = plat::ui::test;

constexpr int32_t kMapDialog = 1010;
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

// A table of gears from the input, its header words changed now and then, or any words at all.
devhost::Words FuzzGearbox(fuzz::Input& in) {
  if ((in.Byte() & 7) == 0) return fuzz::SizedTable(in, in.Words(in.Count(48)));
  std::vector<Gear> gears;
  for (std::size_t n = in.Count(8); n > 0; --n) {
    gears.push_back({uint16_t(in.Count(6000)), uint16_t(in.Count(6000)), uint16_t(0x7FFE + in.Count(10))});
  }
  devhost::Words w = GearboxWords(gears);
  for (std::size_t k = 12 + in.Count(27); k < 39; k += 1 + in.Count(12)) w[k] = in.Bool() ? in.Word() : uint16_t(in.Count(4));
  return w;
}

InputDraft FuzzInput(fuzz::Input& in, int32_t id) {
  return {id, kTypes[in.Count(std::size(kTypes) - 1)], kVariables[in.Count(std::size(kVariables) - 1)]};
}

devhost::Words FuzzInputs(fuzz::Input& in, GeaDocument& draft) {
  draft.inputs.clear();
  for (std::size_t n = in.Count(3); n > 0; --n) {
    const int32_t ids[] = {kGearInputId, kSwitchInputId, kOtherInputId};
    draft.inputs.push_back(FuzzInput(in, ids[in.Count(2)]));
  }
  devhost::Words w = draft.InputsWords();
  if ((in.Byte() & 7) == 0) w = fuzz::SizedTable(in, in.Words(in.Count(40)));
  return w;
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  GeaDocument draft;
  draft.descriptor[13] = int32_t(in.Count(8)) - 1;
  draft.descriptor[14] = int32_t(in.Count(4));
  if ((in.Byte() & 7) == 0) {
    for (std::size_t k = 1 + in.Count(14); k < draft.descriptor.size(); k += 1 + in.Count(5)) draft.descriptor[k] = in.Int();
    if (in.Bool()) draft.descriptor.resize(in.Count(17) + 1, 0);
    draft.descriptor[0] = int32_t(draft.descriptor.size() * 4);
  }
  draft.gearbox = FuzzGearbox(in);
  if (in.Bool()) draft.script = in.Bool() ? "CN0=2\nFNC=F1\nSUP=S1\nDAT=" + std::string(kRpm) : in.Text(24);
  draft.gearboxFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  draft.inputsFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  for (auto& [name, value] : draft.userValues)
    if ((in.Byte() & 31) == 0) value = 0;
  const devhost::Words inputs = FuzzInputs(in, draft);
  host.settings.accessLevel = int32_t(in.Count(7));
  host.settings.functions["F1"] = {};
  host.settings.actions["S1"] = {};
  draft.Fill(host.settings, doc);
  doc.At(kInputs).value = inputs;
  if (in.Bool()) doc.At(kShiftVariable).rangeMax = in.Int();
  if ((in.Byte() & 7) == 0) doc.At(kGearVariable).rangeMin = in.Int();
  // A candidate of a protected category, or one of no list, now and then.
  if (in.Bool()) doc.At(kSpeed).category = int32_t(in.Count(0x3F));
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBECHGEA") {
    ScriptDialog(in);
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
  d->changeCount = in.Count(1) ? d->changeCount + 1 : 0;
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
      {"VALSETGEA", kGearbox},  {"SENSETGEA", kInputs},     {"DEBECHGEA", map4},      {"VALSETGEA", kGearbox},
      {"FEMECHGEA", kGearbox},  {"RSTECHGEA", map4},        {"DEBSETGEA", "ACT_SET"}, {"NIVSETGEA", kPotentiometer},
      {"RSTSETGEA", "ACT_SET"}, {"DEBECHGEA", map2},        {"ERRECHGEA", kGearbox},  {"RSTECHGEA", map2},
      {"SENSETGEA", kInputs},   {"DEBECHGEA", map6},        {"DEBECHGEA", "ECH_X"},   {"FEMECHGEA", kGearbox},
      {"RSTECHGEA", map6},      {"TIMSETGEA", "ACT_SET"},   {"DECSETGEA", ""},        {"CONSETGEA", ""},
      {"VALSETGEA", kGearbox},  {"DEBECHGEA", map4},        {"RSTECHGEA", map4}};
  fuzz::Play({"TqzGea", "TQZGEA100", "SETGEA", kRunKey}, in, Build, notices, Change);
  return 0;
}
