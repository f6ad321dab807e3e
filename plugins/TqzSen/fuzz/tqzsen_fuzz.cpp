// The measurement inputs plug-in on whatever inputs descriptor, inputs configuration, channel
// tables, conversion maps and average configurations the input makes: RUN, every notice, the three
// edit actions with a person doing what the input says in their dialogs, SAV and CLS must never
// crash, read past a table, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialogs.
#include "../tests/sen_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/controls.h"
#include "plat/ui/test.h"
#include "plat/ui/wnd.h"

namespace {

using namespace sentest;
namespace ui = plat::ui;
namespace step = plat::ui::test;

constexpr const char* kSetKey = "ACT_SETSEN";
constexpr int32_t kInputsDialog = 1013;
constexpr int32_t kScaleDialog = 1012;

// The person in the inputs dialog: cells clicked, entries chosen in the in-place list and the
// error strategy lists, sliders and spins moved, help asked for.
std::vector<step::Step> InputsSteps(fuzz::Input& in) {
  static constexpr int32_t kSliders[] = {1118, 1101, 1107};
  static constexpr int32_t kSpins[] = {1119, 1102, 1108};
  static constexpr int32_t kHelp[] = {1089, 1090, 1097, 1118, 1104, 1};
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(12); n > 0; --n) {
    switch (in.Byte() % 6) {
      case 0:
        steps.push_back(fuzz::CellReachable(in.Bool() ? 1089 : 1090, int32_t(in.Count(3)), int32_t(in.Count(5))));
        break;
      case 1: steps.push_back(fuzz::PickReachable(1091, int32_t(in.Count(8)))); break;
      case 2: steps.push_back(fuzz::PickReachable(in.Bool() ? 1097 : 1099, int32_t(in.Count(4)))); break;
      case 3: {
        const int32_t id = kSpins[in.Count(2)];
        steps.push_back(fuzz::OnReachable(id, step::Spin(id, in.Bool() ? step::SpinDirection::Up : step::SpinDirection::Down)));
        break;
      }
      case 4: {
        const int32_t id = kSliders[in.Count(2)];
        steps.push_back(fuzz::OnReachable(id, step::MoveTrack(id, int32_t(in.Word()))));
        break;
      }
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

// Whatever dialog the next begin verb opens finds the person ready for it.
void ScriptDialogs(fuzz::Input& in) {
  auto& script = step::Script::Instance();
  script.OnDialog(step::DialogMatch::Template(kInputsDialog), InputsSteps(in));
  std::vector<step::Step> scale;
  if (in.Bool()) scale.push_back(fuzz::PickReachable(1083, int32_t(in.Count(3))));
  fuzz::Close(scale, in);
  script.OnDialog(step::DialogMatch::Template(kScaleDialog), scale);
}

MapDraft FuzzMap(fuzz::Input& in) {
  MapDraft map;
  map.lines = uint16_t(1 + in.Count(3));
  map.columns = uint16_t(1 + in.Count(4));
  map.hysteresis = in.Bool();
  for (std::size_t k = 0; k < std::size_t(map.lines) * map.columns; ++k) map.cells.push_back(uint16_t(in.Count(3)));
  return map;
}

// Now and then a table made of the input's words (a size word that may lie) instead of the good one.
devhost::Words MaybeWords(fuzz::Input& in, devhost::Words good) {
  if ((in.Byte() & 7) != 7) return good;
  return fuzz::SizedTable(in, in.Words(in.Count(good.size() + 2)));
}

devhost::Ints MaybeInts(fuzz::Input& in, devhost::Ints good) {
  if ((in.Byte() & 7) != 7) return good;
  for (std::size_t k = 1 + in.Count(good.size()); k < good.size(); k += 1 + in.Count(4)) good[k] = in.Int();
  if (in.Bool()) good.resize(in.Count(good.size() + 2) + 1, 0);
  good[0] = int32_t(good.size() * 4);
  return good;
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  SenDocument draft(1 + in.Count(3));
  for (auto& input : draft.inputs) {
    if (in.Bool()) input.channelCode = in.Word();
    input.options = in.Word();
    if ((in.Byte() & 7) == 7) input.allowedKinds = in.Int();
    input.inputFlags = int32_t(in.Word() & 0x7103);
    if (in.Bool()) input.inputFlags |= 0x10000;
    if (in.Bool()) {
      input.conversionMap = FuzzMap(in);
    } else if (in.Bool()) {
      input.conversionMap.reset();
    }
    if (in.Bool()) input.averageConfig = in.Bool() ? std::vector<uint16_t>{} : fuzz::SizedTable(in, in.Words(in.Count(5)));
    input.valueDatum = in.Bool();
    input.channelValue = in.Word();
    // Record words 4 to 11 name variables (the document's ids now and then) and limits.
    if (in.Bool())
      for (auto& w : input.recordTail) w = in.Bool() ? uint16_t(kAverageVariableId >> (in.Bool() ? 16 : 0)) : in.Word();
    if ((in.Byte() & 3) == 3) input.mainMeasure = int32_t(in.Count(4)) - 1;
  }
  if (in.Bool()) draft.connectionScript = in.Bool() ? "CN0=" + std::to_string(MeasurementId(0)) + " CN1=4 DAT=" + Measurement(0) + " " : in.Text(24);
  if (in.Bool()) draft.mapInputScript = in.Text(16);
  draft.pressureSum = in.Bool();
  for (auto& [name, value] : draft.userValues)
    if ((in.Byte() & 31) == 31) value = 0;
  host.settings.accessLevel = int32_t((4 + in.Count(7)) % 8);
  draft.Fill(host.settings, doc);

  WordsOf(doc, kInputsConfig) = MaybeWords(in, draft.InputsConfig());
  WordsOf(doc, kChannelAssign) = MaybeWords(in, draft.ChannelAssign());
  IntsOf(doc, kRunKey) = MaybeInts(in, draft.Descriptor());
  IntsOf(doc, kChannelList) = MaybeInts(in, draft.ChannelList());
  if (devhost::Datum* map = doc.Find(ConversionMap(0))) {
    map->value = MaybeWords(in, std::get<devhost::Words>(map->value));
    map->flags = in.Bool() ? devhost::kFlagsMarked : devhost::kFlagsPresent;
  }
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb.rfind("DEB", 0) == 0) {
    ScriptDialogs(in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Count(1) != 1 ? 1 : 0;
  if (notice.verb == "MAPEDISEN") {
    d->editState = in.Bool() ? 1 : 0;
    d->editData = d->editState ? FuzzMap(in).Words() : devhost::Words{};
  } else if (auto* words = std::get_if<devhost::Words>(&d->value)) {
    *words = MaybeWords(in, *words);
    if (notice.verb == "MAPSETSEN" && in.Bool()) *words = FuzzMap(in).Words();
  } else if (auto* value = std::get_if<int32_t>(&d->value)) {
    *value = in.Int();
  }
  d->status = in.Int();
  d->watchA = in.Bool();
  d->watchB = in.Bool();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"TABSETSEN", kInputsConfig},     {"VERSETSEN", kChannelAssign},  {"MODSETSEN", AverageConfig(0)},
      {"MAPEDISEN", ConversionMap(0)},  {"MAPSETSEN", ConversionMap(0)}, {"MAPEDISEN", ConversionMap(0)},
      {"MAPSETSEN", ConversionMap(1)},  {"PATSETSEN", kAtmospheric},    {"PEXSETSEN", kExhaust},
      {"STASETSEN", Measurement(0)},    {"CONSETSEN", ""},              {"DECSETSEN", kChannelAssign},
      {"TITSETSEN", Measurement(0)},    {"RSTMODSEN", ""},              {"FEMSETSEN", kChannelAssign},
      // The three edit actions, each with the ends the host may send.
      {"DEBSETSEN", kSetKey},           {"TABSETSEN", kInputsConfig},   {"ERRSETSEN", kInputsConfig},
      {"FEMSETSEN", kInputsConfig},     {"RSTSETSEN", kSetKey},         {"DEBINVSEN", "X_" + ConversionMap(0)},
      {"FEMINVSEN", kInputsConfig},     {"RSTINVSEN", "X_" + ConversionMap(0)},
      {"DEBMODSEN", "X_" + AverageMap(0)}, {"MODSETSEN", AverageConfig(0)}, {"RSTMODSEN", "X_" + AverageMap(0)},
      {"DEBSETSEN", kSetKey},           {"RSTSETSEN", kSetKey}};
  fuzz::Play({"TqzSen", "TQZSEN100", "SETSEN", kRunKey}, in, Build, notices, Change);
  return 0;
}
