// The turbo packs plug-in on whatever descriptor, twin pair and atmospheric lists, pack tables and
// sensor table the input makes: RUN with the pack checks, the repairs and the links, changed pack
// tables (VAL), sensors (SEN) and command lists (CMD), the twin notices (sent by the host after
// the plug-in's own writes, or not), the scale edit action played by a fuzzed person with the host
// re-entering it while its dialog is up, the ends and failures of its transmissions, RST, SAV and
// CLS, below handle 8 and from 8 on, must never crash, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (a good table, a real
// change), so that short inputs reach the checks, the links and the edit action.
#include <string>

#include "../tests/tur_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

namespace step = plat::ui::test;

const fuzz::Target kTarget{"TqzTur", "TQZTUR100", "SETTUR", turtest::kRunKey};

constexpr int32_t kFlagClasses[] = {devhost::kFlagsMarked,       devhost::kFlagsMarked,
                                    devhost::kFlagsMarkedStrict, devhost::kFlagsPresent,
                                    devhost::kFlagsPlain,        0};
constexpr int32_t kVariableIds[] = {turtest::kVId, turtest::kWId, turtest::kPId, turtest::kUnnamedId, 0};

int32_t VariableId(fuzz::Input& in) { return kVariableIds[in.Count(std::size(kVariableIds) - 1)]; }

devhost::Words PackTable(fuzz::Input& in) {
  switch (in.Byte() & 7) {
    case 6: {
      devhost::Words body(in.Count(40));
      for (auto& w : body) w = in.Word();
      return fuzz::SizedTable(in, body);
    }
    case 7: {
      devhost::Words t{52, 8, 9, 11, 13, 15, 17, 19, 21, 23};
      for (int i = 0; i < 8; ++i) {
        const int32_t id = VariableId(in);
        t.push_back(turtest::Low(id));
        t.push_back(turtest::High(id));
      }
      return t;
    }
    default: {
      turtest::PackIds ids{};
      for (auto& id : ids) id = VariableId(in);
      devhost::Words t = turtest::PackTableOf(ids);
      if ((in.Byte() & 7) == 7) t[in.Count(t.size() - 1)] = in.Word();
      return t;
    }
  }
}

devhost::Words Map(fuzz::Input& in) {
  if ((in.Byte() & 3) != 3) return turtest::MapOf(uint16_t(in.Count(1000)));
  devhost::Words body(in.Count(24));
  for (auto& w : body) w = in.Word();
  return fuzz::SizedTable(in, body);
}

devhost::Words SensorTable(fuzz::Input& in) {
  std::vector<turtest::SensorRecord> records;
  const int32_t ids[] = {turtest::kBank0Id, turtest::kBank1Id, turtest::kIntakeId, turtest::kAtmoId, 0};
  for (std::size_t n = in.Count(5); n > 0; --n)
    records.push_back({ids[in.Count(std::size(ids) - 1)], uint16_t((in.Byte() & 1) ? in.Word() : 0x200)});
  devhost::Words t = turtest::SensorTableOf(records);
  if ((in.Byte() & 15) == 15) t.resize(in.Count(t.size()));
  if ((in.Byte() & 15) == 15 && !t.empty()) t[0] = in.Word();
  return t;
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  turtest::TurDocument d;
  // Two packs, one or none; a descriptor of another size comes from the word changes below.
  d.descriptor = turtest::DescriptorOf(2 - int(in.Count(2)));
  for (std::size_t w = 1; w < d.descriptor.size(); ++w)
    if ((in.Byte() & 15) == 15) d.descriptor[w] = in.Int();
  if ((in.Byte() & 15) == 15) d.descriptor[0] = in.Int();
  for (auto& t : d.packTables) t = PackTable(in);
  d.packFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  d.twinPairs = int((3 + in.Count(4)) % 5);
  d.atmoMaps = int((2 + in.Count(3)) % 4);
  d.sensorTable = SensorTable(in);
  d.sensorFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  d.withDifBank0 = in.Bool();
  d.withDifIntake = in.Bool();
  d.withBank1 = in.Bool();
  d.accessLevel = int32_t((5 + in.Count(6)) % 7) - 1;
  d.link = doc.link;
  d.Settle(host.settings);
  d.Fill(doc);
  // The host answers the plug-in's writes with their notices at once, after the verb, or never.
  const devhost::Delivery deliveries[] = {devhost::Delivery::Never, devhost::Delivery::AtOnce,
                                          devhost::Delivery::Queued};
  host.settings.changeNotices = deliveries[in.Count(2)];
  for (int pair = 0; pair < d.twinPairs; ++pair)
    for (int m = 0; m < 2; ++m) {
      devhost::Datum& twin = doc.At(turtest::TwinName(pair, m));
      if ((in.Byte() & 7) == 7) twin.value = Map(in);
      if ((in.Byte() & 7) == 7) twin.titles.clear();
    }
  if ((in.Byte() & 7) == 7) doc.At(turtest::kV).category = int32_t(in.Word());
}

// What the person does in the map-scale dialog, and what the host sends meanwhile.
std::vector<step::Step> DialogSteps(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(6); n > 0; --n) {
    switch (in.Byte() % 9) {
      case 0: steps.push_back(fuzz::PickReachable(1022, int32_t(in.Count(9)))); break;
      case 1: steps.push_back(fuzz::PickReachable(1023, int32_t(in.Count(9)))); break;
      case 2: steps.push_back(fuzz::OnReachable(1023, step::Dismiss(1023))); break;
      case 3: steps.push_back(fuzz::HostVerb(kTarget, "VALSETTUR", turtest::kPackTables[in.Count(1)])); break;
      case 4: steps.push_back(fuzz::HostVerb(kTarget, "CLSSETTUR", turtest::kRunKey)); break;
      case 5: {
        const int pack = int(in.Count(1));
        steps.push_back(fuzz::HostVerb(kTarget, "DEBECHTUR", turtest::EditKeyOf(pack, int(in.Count(4)))));
        break;
      }
      case 6: steps.push_back(fuzz::HostVerb(kTarget, "FEMSETTUR", turtest::TwinName(0, 0))); break;
      case 7: steps.push_back(fuzz::HostVerb(kTarget, "RUNSETTUR", turtest::kRunKey)); break;
      default: steps.push_back(fuzz::HostVerb(kTarget, "RSTECHTUR", turtest::EditKeyOf(1, 4))); break;
    }
  }
  fuzz::Close(steps, in);
  return steps;
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBECHTUR") {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(1012), DialogSteps(in));
    return;
  }
  if (notice.verb == "ERRSETTUR") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Bool() ? 0 : 1;
  if (!in.Bool()) return;
  if (notice.verb == "VALSETTUR") d->value = PackTable(in);
  if (notice.verb == "SENSETTUR") {
    d->value = SensorTable(in);
    d->flags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  }
  if (notice.verb == "VALDATTUR") d->value = Map(in);
  if (notice.verb == "TITDATTUR" && in.Bool()) d->titles = {"T" + std::to_string(in.Byte())};
  if (notice.verb == "STADATTUR") d->status = in.Int();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{{"VALSETTUR", turtest::kPackTables[0]},
                                          {"VALSETTUR", turtest::kPackTables[1]},
                                          {"SENSETTUR", turtest::kSensorTable},
                                          {"CMDSETTUR", turtest::kCommandList},
                                          {"VALDATTUR", turtest::TwinName(0, 1)},
                                          {"VALDATTUR", turtest::TwinName(1, 0)},
                                          {"TITDATTUR", turtest::TwinName(0, 0)},
                                          {"TITDATTUR", turtest::TwinName(2, 1)},
                                          {"HLPDATTUR", turtest::TwinName(1, 1)},
                                          {"STADATTUR", turtest::TwinName(0, 0)},
                                          {"VALSETTUR", turtest::kPackTables[0]},
                                          {"SAVSETTUR", turtest::kRunKey},
                                          {"DEBECHTUR", turtest::EditKeyOf(1, 4)},
                                          {"VALSETTUR", turtest::kPackTables[1]},
                                          {"FEMSETTUR", turtest::TwinName(1, 0)},
                                          {"ERRSETTUR", turtest::kPackTables[1]},
                                          {"FEMSETTUR", turtest::kPackTables[1]},
                                          {"RSTECHTUR", turtest::EditKeyOf(1, 4)},
                                          {"DEBECHTUR", turtest::EditKeyOf(0, 2)},
                                          {"DEBECHTUR", "X" + turtest::TwinName(0, 0)},
                                          {"RSTECHTUR", "X" + turtest::TwinName(0, 0)},
                                          {"FEMSETTUR", turtest::kPackTables[0]},
                                          {"CLSSETTUR", turtest::kRunKey},
                                          {"VALDATTUR", turtest::TwinName(2, 0)},
                                          {"DEBECHTUR", turtest::EditKeyOf(0, 0)},
                                          {"RSTECHTUR", turtest::EditKeyOf(0, 0)}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
