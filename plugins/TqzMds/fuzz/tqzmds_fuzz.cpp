// The modification groups plug-in on whatever descriptor, activation table, variable ranges and
// labels the input makes: RUN, changed tables (VAL), changed titles (TIT), the edit action with a
// person choosing variables, moving sliders and spins and changing tabs in the activation editor
// (and the host's notices or RST while it is open), the ends and failures of its transmission,
// SAV and CLS must never crash, read past a table, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialog.
#include <string>

#include "../tests/mds_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

using namespace mdstest;
namespace step = plat::ui::test;

const fuzz::Target kTarget{"TqzMds", "TQZMDS100", "SETMDS", kRunKey};
constexpr const char* kSetKey = "ACT_SETMDS";
constexpr int32_t kEditor = 1010;
constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPresent, devhost::kFlagsPlain};
constexpr int32_t kIds[] = {kRotactorId, kEngineSpeedId, kGearRatioId, kOilTempId, kMapDataId, kUnknownId,
                            int32_t(0xFFFF0000u), 0, int32_t(0x12340000), -1};
constexpr const char* kVariables[] = {kRotactor, kEngineSpeed, kGearRatio, kOilTemp};
constexpr int32_t kSliders[] = {1077, 1083};
constexpr int32_t kSpins[] = {1076, 1082};

int32_t FuzzId(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return in.Int();
  return kIds[in.Count(std::size(kIds) - 1)];
}

// Mostly tables of the known shape, now and then any words.
devhost::Words FuzzTable(fuzz::Input& in) {
  MdsDocument draft;
  for (GroupDraft& g : draft.groups) g = {FuzzId(in), in.Word(), in.Word()};
  if ((in.Byte() & 7) == 7) draft.signature = in.Words(in.Count(6));
  devhost::Words w = draft.TableWords();
  if ((in.Byte() & 7) == 7) w = fuzz::SizedTable(in, in.Words(in.Count(24)));
  return w;
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  MdsDocument draft;
  if ((in.Byte() & 7) == 7) {
    draft.descriptor.resize(1 + in.Count(4), 0);
    for (std::size_t k = 1; k < draft.descriptor.size(); ++k) draft.descriptor[k] = FuzzId(in);
    // The description is written as a text into whatever datum word 2 names: a document whose
    // descriptor names a datum of another form there is not one the host hands over.
    if (draft.descriptor.size() > 2 && in.Bool()) draft.descriptor[2] = kDescriptionId;
    if (draft.descriptor.size() > 2 && draft.descriptor[2] != kDescriptionId) draft.descriptor[2] = kUnknownId;
    draft.descriptor[0] = int32_t(draft.descriptor.size() * 4);
  }
  draft.tableFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  for (auto& [name, value] : draft.userValues)
    if ((in.Byte() & 15) == 15) value = 0;
  draft.Fill(host.settings, doc);
  doc.At(kTable).value = FuzzTable(in);
  if (in.Bool()) doc.accessLevel = int32_t(in.Count(6));
  for (const char* name : kVariables) {
    devhost::Datum& d = doc.At(name);
    if ((in.Byte() & 3) == 3) {
      d.rangeMin = in.Int() % 70000;
      d.rangeMax = in.Int() % 70000;
    }
    d.available = in.Count(5) != 5;
    d.category = int32_t(in.Count(0x3F));
    if ((in.Byte() & 7) == 7) d.label = in.Text(12);
  }
  if ((in.Byte() & 7) == 7) doc.link = -1;
}

// What the host does while the editor is open: a changed table, a changed title, the RST, a busy
// request.
step::Step HostStep(fuzz::Input& in) {
  const int what = int(in.Count(3));
  const devhost::Words table = FuzzTable(in);
  const std::string variable = kVariables[in.Count(std::size(kVariables) - 1)];
  return step::Host([what, table, variable] {
    devhost::Plugin& plugin = fuzz::PluginUnderTest(kTarget);
    devhost::Host& host = *devhost::Host::Active();
    const uint32_t h = fuzz::PlayedHandle();
    devhost::Document& doc = host.Doc(int32_t(h));
    if (what == 0) {
      doc.At(kTable).value = table;
      doc.At(kTable).changeCount = 1;
      plugin.Verb("VALSETMDS", h, kTable);
    } else if (what == 1) {
      doc.At(variable).label = "Renamed";
      plugin.Verb("TITSETMDS", h, variable);
    } else if (what == 2) {
      plugin.Verb("RSTSETMDS", h, kSetKey);
    } else {
      plugin.Verb("DEBSETMDS", h, "ACT_OTHER");
    }
  });
}

// The person in the editor: variables, tabs, the same-variable box, sliders and spins, the host
// now and then, then OK or Cancel.
void ScriptEditor(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(10); n > 0; --n) {
    switch (in.Count(6)) {
      case 0:
        steps.push_back(HostStep(in));
        break;
      case 1:
        steps.push_back(fuzz::PickReachable(1072, int32_t(in.Count(5))));
        break;
      case 2:
        steps.push_back(fuzz::TabReachable(1086, int32_t(in.Count(2))));
        break;
      case 3:
        steps.push_back(fuzz::OnReachable(1084, step::Click(1084)));
        break;
      case 4: {
        const int32_t id = kSliders[in.Count(1)];
        steps.push_back(fuzz::OnReachable(id, step::MoveTrack(id, in.Int() % 70000)));
        break;
      }
      default: {
        const int32_t id = kSpins[in.Count(1)];
        const auto direction = in.Bool() ? step::SpinDirection::Up : step::SpinDirection::Down;
        steps.push_back(fuzz::OnReachable(id, step::Spin(id, direction)));
        break;
      }
    }
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kEditor), steps);
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETMDS") {
    ScriptEditor(in);
    return;
  }
  if (notice.verb == "ERRSETMDS") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  if (notice.verb == "VALSETMDS" && notice.datum == kTable) {
    d->changeCount = in.Count(3) != 3 ? 1 : 0;
    d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
    d->value = FuzzTable(in);
  } else if (notice.verb == "TITSETMDS") {
    d->label = in.Text(16);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"TITSETMDS", kRotactor}, {"DEBSETMDS", kSetKey},    {"VALSETMDS", kTable},   {"FEMSETMDS", kTable},
      {"RSTSETMDS", kSetKey},   {"TITSETMDS", kEngineSpeed}, {"DEBSETMDS", kSetKey}, {"ERRSETMDS", kTable},
      {"RSTSETMDS", kSetKey},   {"VALSETMDS", kTable},    {"TITSETMDS", kGearRatio}, {"DEBSETMDS", kSetKey},
      {"FEMSETMDS", kTable},    {"CONSETMDS", ""},        {"DECSETMDS", ""},       {"TIMSETMDS", kSetKey},
      {"RSTSETMDS", kSetKey},   {"VALSETMDS", kDescription}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
