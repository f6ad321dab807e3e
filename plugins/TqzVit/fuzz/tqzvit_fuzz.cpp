// The speed measurement plug-in on whatever command table, entry tables, sensor configuration
// and parameter values the input makes: RUN, changed entry tables (VAL), sensor tables (SEN),
// statuses (STA), parameter variables, the connection, the scale action with a person choosing
// in the combos of its dialog and closing it with OK or Cancel (and the host's notices, RST, CLS
// or a second begin while it is open), the ends and failures of its transmissions, SAV and CLS
// must never crash, read past a table, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialogs.
#include <string>

#include "../tests/vit_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

using namespace vittest;
namespace step = plat::ui::test;

const fuzz::Target kTarget{"TqzVit", "TQZVIT100", "SETVIT", kRunKey};
constexpr int32_t kMapDialog = 1012;
constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPresent, devhost::kFlagsPlain};
constexpr uint16_t kTypes[] = {kSpeedInput, kSpeedInput, 0x0200, 0x0050, kNotUsed, 0xFFFD};
constexpr int32_t kInputIds[] = {kEngineSpeed.id, kVehicleSpeed.id, kPedal.id, kOilTemp.id, kUnknownId, -1, 0};

int32_t FuzzInput(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return in.Int();
  return kInputIds[in.Count(std::size(kInputIds) - 1)];
}

// Mostly a table of the right shape with fuzzed inputs and parameters, now and then any words.
devhost::Words FuzzEntryTable(fuzz::Input& in) {
  EntryDraft draft;
  for (int32_t& id : draft.inputs) id = FuzzInput(in);
  draft.acm = in.Word();
  draft.tvf = in.Word();
  devhost::Words w = draft.TableWords();
  switch (in.Count(7)) {
    case 7: return fuzz::SizedTable(in, in.Words(in.Count(24)));
    case 6: w[1 + in.Count(4)] = in.Word(); return w;
    case 5: w[0] = 39; return w;
    default: return w;
  }
}

devhost::Words FuzzSensors(fuzz::Input& in, std::size_t entries) {
  devhost::Words w{0};
  for (std::size_t n = in.Count(entries + 1); n > 0; --n) {
    devhost::Words r(16, 0);
    const int32_t id = in.Bool() ? FieldId(int(in.Count(entries)), 0) : in.Int();
    r[0] = Low(id), r[1] = High(id);
    r[6] = kTypes[in.Count(std::size(kTypes) - 1)];
    r[12] = in.Count(7) == 7 ? in.Word() : 0;
    w.insert(w.end(), r.begin(), r.end());
  }
  w[0] = uint16_t(2 * w.size());
  if ((in.Byte() & 7) == 7) w = fuzz::SizedTable(in, in.Words(in.Count(40)));
  return w;
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  VitDocument draft;
  draft.entries.resize(1 + in.Count(2));
  for (EntryDraft& e : draft.entries) e.tableFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  if (in.Count(7) == 7) draft.userValues.erase("VALUSER_LSTSZC");
  if (in.Count(3) == 3) draft.userValues.erase("VALUSER_LSTRME");
  draft.sensorsFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  const int32_t link = doc.link;
  draft.WriteTo(host, int32_t(fuzz::PlayedHandle()));
  doc.link = link;
  if (in.Count(7) == 7) doc.accessLevel = int32_t(in.Count(6));
  if ((in.Byte() & 7) == 7) {
    devhost::Ints command = draft.CommandWords();
    for (std::size_t k = 1 + in.Count(12); k < command.size(); k += 1 + in.Count(8)) command[k] = in.Int();
    if (in.Bool()) command.resize(in.Count(26) + 1, 0);
    command[0] = in.Count(7) == 7 ? in.Int() : int32_t(command.size() * 4);
    doc.At(kRunKey).value = command;
  }
  doc.At(kSensors).value = FuzzSensors(in, draft.entries.size());
  for (std::size_t e = 0; e < draft.entries.size(); ++e) {
    doc.At(Table(int(e))).value = FuzzEntryTable(in);
    doc.At(Table(int(e))).status = int32_t(in.Count(3));
    for (const std::string& live : {LiveA(int(e)), LiveB(int(e))}) {
      doc.At(live).watchA = int32_t(in.Count(1));
      doc.At(live).watchB = int32_t(in.Count(1));
    }
  }
}

// What the host does while the dialog is open.
step::Step HostStep(fuzz::Input& in) {
  const int what = int(in.Count(5));
  const int e = int(in.Count(1));
  return step::Host([what, e] {
    devhost::Plugin& plugin = fuzz::PluginUnderTest(kTarget);
    devhost::Host& host = *devhost::Host::Active();
    const uint32_t h = fuzz::PlayedHandle();
    devhost::Document& doc = host.Doc(int32_t(h));
    if (devhost::Datum* d = doc.Find(Table(e))) d->changeCount = 1;
    switch (what) {
      case 0: plugin.Verb("VALSETVIT", h, Table(e)); break;
      case 1: plugin.Verb("RSTECHVIT", h, ScaleKey(MinMap(0))); break;
      case 2: plugin.Verb("DEBECHVIT", h, ScaleKey(MaxMap(e))); break;
      case 3: plugin.Verb("CLSSETVIT", h, kRunKey); break;
      case 4: plugin.Verb("ACMSETVIT", h, Acm(e)); break;
      default: plugin.Verb("RUNSETVIT", h, kRunKey); break;
    }
  });
}

void ScriptDialog(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(6); n > 0; --n) {
    if ((in.Byte() & 7) == 7) {
      steps.push_back(HostStep(in));
      continue;
    }
    const int32_t combo = in.Bool() ? 1022 : 1023;
    steps.push_back(fuzz::PickReachable(combo, int32_t(in.Count(4))));
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), steps);
}

bool IsParameterVerb(const std::string& verb) {
  for (const char* p : {"ACMSETVIT", "DCMSETVIT", "TVDSETVIT", "TMDSETVIT", "TVFSETVIT"})
    if (verb == p) return true;
  return false;
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBECHVIT") {
    ScriptDialog(in);
    return;
  }
  if (notice.verb == "ERRSETVIT") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Count(3) != 3 ? 1 : 0;
  if (notice.verb == "VALSETVIT") {
    d->value = FuzzEntryTable(in);
    d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
  } else if (notice.verb == "SENSETVIT") {
    d->value = FuzzSensors(in, 3);
    d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
  } else if (notice.verb == "STASETVIT") {
    d->status = in.Int();
  } else if (IsParameterVerb(notice.verb)) {
    d->value = in.Count(3) == 3 ? devhost::Value{} : devhost::Value{in.Int()};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"DEBECHVIT", ScaleKey(MinMap(0))}, {"VALSETVIT", Table(0)},  {"ACMSETVIT", Acm(0)},
      {"CONSETVIT", ""},                  {"FEMSETVIT", Table(0)},  {"RSTECHVIT", ScaleKey(MinMap(0))},
      {"DEBECHVIT", ScaleKey(MaxMap(1))}, {"ERRSETVIT", Table(1)},  {"SENSETVIT", kSensors},
      {"STASETVIT", Table(1)},            {"DCMSETVIT", Dcm(1)},    {"TVDSETVIT", Tvd(0)},
      {"TMDSETVIT", Tmd(1)},              {"TVFSETVIT", Tvf(0)},    {"VALSETVIT", Table(1)},
      {"FEMSETVIT", Table(1)},            {"RSTECHVIT", ScaleKey(MaxMap(1))},
      {"DEBECHVIT", ScaleKey(MaxMap(0))}, {"CONSETVIT", ""},        {"DECSETVIT", ""},
      {"TIMSETVIT", ""},                  {"RSTECHVIT", ScaleKey(MaxMap(0))}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
