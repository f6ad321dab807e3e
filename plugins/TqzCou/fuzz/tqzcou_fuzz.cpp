// The deceleration cut-off plug-in on whatever descriptor, scale table, map and map range the
// input makes: RUN with both checks and the scale links, changed scale tables (VAL) and maps
// (MAP, also while the dialog is open), the map-scale action played by a fuzzed person, the ends
// and failures of its transmissions, RST, SAV and CLS must never crash, leak or break an
// ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialog.
#include <string>

#include "../tests/cou_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

namespace step = plat::ui::test;

const fuzz::Target kTarget{"TqzCou", "TQZCOU100", "SETCOU", coutest::kRunKey};

constexpr int32_t kFlagClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                    devhost::kFlagsPresent, devhost::kFlagsPlain, 0};
constexpr int32_t kVariableIds[] = {coutest::kVId, coutest::kWId, coutest::kRId, coutest::kPId,
                                    coutest::kNId, coutest::kUnnamedId, 0};

int32_t VariableId(fuzz::Input& in) { return kVariableIds[in.Count(std::size(kVariableIds) - 1)]; }

devhost::Words ScaleTable(fuzz::Input& in) {
  if ((in.Byte() & 3) != 3) {
    devhost::Words t = coutest::ScaleTableOf(VariableId(in), VariableId(in));
    if ((in.Byte() & 7) == 7) t[1 + in.Count(2)] = in.Word();
    return t;
  }
  devhost::Words body(in.Count(10));
  for (auto& w : body) w = in.Word();
  return fuzz::SizedTable(in, body);
}

devhost::Words Map(fuzz::Input& in) {
  if ((in.Byte() & 3) != 3) return coutest::MapOf(uint16_t(in.Count(1100)));
  const std::size_t nx = in.Count(4), ny = in.Count(4);
  devhost::Words body{uint16_t(nx), uint16_t(ny), 0, 0, 0, 0, 0, 0};
  for (std::size_t n = nx + ny + nx * ny + in.Count(2); n > 0; --n) body.push_back(in.Word());
  if (in.Byte() & 1) body.resize(in.Count(body.size()));
  return fuzz::SizedTable(in, body);
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  coutest::CouDocument d;
  for (std::size_t w = 1; w < d.descriptor.size(); ++w)
    if ((in.Byte() & 15) == 15) d.descriptor[w] = in.Int();
  if ((in.Byte() & 15) == 15) d.descriptor.push_back(in.Int());
  d.descriptor[0] = (in.Byte() & 15) != 15 ? int32_t(d.descriptor.size() * 4) : in.Int();
  d.scaleTable = ScaleTable(in);
  d.scaleFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  d.map = Map(in);
  d.mapFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  d.rangeMin = (in.Byte() & 3) != 3 ? int32_t(in.Count(50)) : in.Int();
  d.rangeMax = (in.Byte() & 3) != 3 ? int32_t(in.Count(2000)) : in.Int();
  d.accessLevel = int32_t((5 + in.Count(6)) % 7) - 1;
  d.withSzcMask = (in.Byte() & 15) != 15;
  d.link = doc.link;
  d.Settle(host.settings);
  d.Fill(doc);
  doc.At(coutest::kP).category = int32_t(in.Word());
  if ((in.Byte() & 7) == 7) doc.At(coutest::kW).available = 0;
}

std::vector<step::Step> DialogSteps(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(6); n > 0; --n) {
    switch (in.Byte() % 5) {
      case 0: steps.push_back(fuzz::PickReachable(1022, int32_t(in.Count(6)))); break;
      case 1: steps.push_back(fuzz::PickReachable(1023, int32_t(in.Count(6)))); break;
      case 2: steps.push_back(fuzz::OnReachable(1022, step::Dismiss(1022))); break;
      case 3: steps.push_back(fuzz::HostVerb(kTarget, "MAPSETCOU", coutest::kMap)); break;
      default: steps.push_back(fuzz::HostVerb(kTarget, "VALSETCOU", coutest::kScaleTable)); break;
    }
  }
  fuzz::Close(steps, in);
  return steps;
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETCOU") {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(1011), DialogSteps(in));
    return;
  }
  if (notice.verb == "ERRSETCOU") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Bool() ? 0 : 1;
  if (notice.verb == "VALSETCOU" && in.Bool()) d->value = ScaleTable(in);
  if (notice.verb == "MAPSETCOU" && in.Bool()) d->value = Map(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"VALSETCOU", coutest::kScaleTable}, {"MAPSETCOU", coutest::kMap},        {"DEBSETCOU", coutest::kActionKey},
      {"VALSETCOU", coutest::kScaleTable}, {"ERRSETCOU", coutest::kScaleTable}, {"FEMSETCOU", coutest::kScaleTable},
      {"DEBSETCOU", "XMAP_OTHER"},         {"RSTSETCOU", coutest::kActionKey},  {"RSTSETCOU", "XMAP_OTHER"},
      {"MAPSETCOU", coutest::kMap},        {"DEBSETCOU", coutest::kActionKey},  {"RSTSETCOU", coutest::kActionKey}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
