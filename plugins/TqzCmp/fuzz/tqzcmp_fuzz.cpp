// The complementary commands plug-in on whatever command table, configuration tables and knock
// detection value the input makes: RUN, changed configurations (VAL), knock detection changes
// (KNK), the scale action with a person choosing in the combos of its editor and closing it with
// OK or Cancel (and the host's notices, RST, CLS or a second begin while it is open), the ends
// and failures of its transmissions, SAV and CLS must never crash, read past a table, leak or
// break an ownership rule. The formatters take any raw value and relative flag.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (a good table, a real
// change, a play rather than the formatters), so that short inputs reach the checks and the editor.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../tests/cmp_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

using namespace cmptest;
namespace step = plat::ui::test;

const fuzz::Target kTarget{"TqzCmp", "TQZCMP100", "SETCMP", kRunKey};
constexpr int32_t kMapDialog = 1012;
constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPresent, devhost::kFlagsPlain};
constexpr int32_t kInputIds[] = {kEngineSpeed.id, kPedal.id, kOilTemp.id, kUnknownId, -1, 0};
std::string Key(int k) { return "SET_" + Map(k); }

int32_t FuzzInput(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return in.Int();
  return kInputIds[in.Count(std::size(kInputIds) - 1)];
}

// Mostly a configuration of the right shape with fuzzed inputs, now and then any words.
devhost::Words FuzzConfig(fuzz::Input& in) {
  CommandDraft draft;
  draft.vertical = FuzzInput(in);
  draft.horizontal = FuzzInput(in);
  devhost::Words w = draft.TableWords();
  switch (in.Count(7)) {
    case 7: return fuzz::SizedTable(in, in.Words(in.Count(12)));
    case 6: w[1 + in.Count(6)] = in.Word(); return w;
    default: return w;
  }
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  CmpDocument draft;
  draft.commands.resize(1 + in.Count(2));
  for (CommandDraft& c : draft.commands) c.flags = kClasses[in.Count(std::size(kClasses) - 1)];
  draft.knockDetection = in.Count(3) == 3 ? in.Int() : int32_t(in.Count(1));
  if (in.Count(7) == 7) draft.userValues.erase("VALUSER_LSTSZC");
  const int32_t link = doc.link;
  draft.WriteTo(host, int32_t(fuzz::PlayedHandle()));
  doc.link = link;
  if (in.Count(7) == 7) doc.accessLevel = int32_t(in.Count(6));
  if (in.Count(7) == 7) host.settings.actions.clear();
  if ((in.Byte() & 7) == 7) {
    devhost::Ints command = draft.CommandWords();
    for (std::size_t k = 1 + in.Count(6); k < command.size(); k += 1 + in.Count(4)) command[k] = in.Int();
    if (in.Bool()) command.resize(in.Count(10) + 1, 0);
    command[0] = in.Count(7) == 7 ? in.Int() : int32_t(command.size() * 4);
    doc.At(kRunKey).value = command;
  }
  for (std::size_t k = 0; k < draft.commands.size(); ++k) doc.At(Config(int(k))).value = FuzzConfig(in);
}

// What the host does while the editor is open.
step::Step HostStep(fuzz::Input& in) {
  const int what = int(in.Count(4));
  const int k = int(in.Count(2));
  return step::Host([what, k] {
    devhost::Plugin& plugin = fuzz::PluginUnderTest(kTarget);
    devhost::Host& host = *devhost::Host::Active();
    const uint32_t h = fuzz::PlayedHandle();
    devhost::Document& doc = host.Doc(int32_t(h));
    if (devhost::Datum* d = doc.Find(Config(k))) d->changeCount = 1;
    if (devhost::Datum* d = doc.Find(kKnockDetection)) d->changeCount = 1;
    switch (what) {
      case 0: plugin.Verb("VALSETCMP", h, Config(k)); break;
      case 1: plugin.Verb("RSTSETCMP", h, Key(0)); break;
      case 2: plugin.Verb("DEBSETCMP", h, Key(k)); break;
      case 3: plugin.Verb("KNKSETCMP", h, kKnockDetection); break;
      default: plugin.Verb("CLSSETCMP", h, kRunKey); break;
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

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETCMP") {
    ScriptDialog(in);
    return;
  }
  if (notice.verb == "ERRSETCMP") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Count(3) != 3 ? 1 : 0;
  if (notice.verb == "VALSETCMP") {
    d->value = FuzzConfig(in);
    d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
  } else if (notice.verb == "KNKSETCMP") {
    d->value = in.Count(5) == 5 ? devhost::Value{} : devhost::Value{in.Int()};
  }
}

void CheckFormatters(fuzz::Input& in) {
  devhost::Plugin& plugin = fuzz::PluginUnderTest(kTarget);
  const int32_t raw = in.Int();
  const int32_t relative = in.Bool() ? in.Int() : 0;
  for (const char* name : {"AFFCBNG", "AFFCEGR", "AFFCHEA", "AFFCLMB", "AFFCKNK", "AFFGLIC", "AFFCRGN"}) {
    const std::string text = plugin.FormatState(name, raw, relative);
    if (text.size() != 8) {
      std::fprintf(stderr, "fuzz: %s(%d, %d) gave \"%s\"\n", name, raw, relative, text.c_str());
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  if (in.Count(7) == 7) {
    CheckFormatters(in);
    return 0;
  }
  const std::vector<fuzz::Notice> notices{
      {"DEBSETCMP", Key(0)},          {"VALSETCMP", Config(0)}, {"KNKSETCMP", kKnockDetection},
      {"FEMSETCMP", Config(0)},       {"RSTSETCMP", Key(0)},    {"DEBSETCMP", Key(1)},
      {"ERRSETCMP", Config(1)},       {"VALSETCMP", Config(1)}, {"FEMSETCMP", Config(1)},
      {"RSTSETCMP", Key(1)},          {"DEBSETCMP", Key(2)},    {"VALSETCMP", Config(2)},
      {"KNKSETCMP", Config(0)},       {"CONSETCMP", ""},        {"DECSETCMP", ""},
      {"TIMSETCMP", ""},              {"RSTSETCMP", Key(2)},    {"DEBSETCMP", "SET_" + std::string(kKnockVariable)}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
