// The fuel flow plug-in on whatever descriptor, command list, configuration table and five maps
// the input makes: RUN, importations (IMA, the changes of the table and the maps during them, EMA
// with its guard), changed tables (VAL) and maps (MAP) outside them, the map-scale action played
// by a fuzzed person, the ends and failures of its transmissions, RST, SAV and CLS must never
// crash, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialog.
#include <string>

#include "../tests/dbf_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

namespace step = plat::ui::test;

const fuzz::Target kTarget{"TqzDbf", "TQZDBF100", "SETDBF", dbftest::kRunKey};

constexpr int32_t kFlagClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                    devhost::kFlagsPresent, devhost::kFlagsPlain, 0};
constexpr int32_t kVariableIds[] = {dbftest::kInjectedId, dbftest::kPressureId, dbftest::kVId, dbftest::kWId,
                                    dbftest::kPId, dbftest::kUnnamedId, 0};
constexpr uint16_t kCodes[] = {0x1001, 0x2006, 0x4001, 0x4002};

int32_t VariableId(fuzz::Input& in) { return kVariableIds[in.Count(std::size(kVariableIds) - 1)]; }

devhost::Words Config(fuzz::Input& in) {
  switch (in.Byte() & 3) {
    case 3: {
      devhost::Words body(in.Count(20));
      for (auto& w : body) w = in.Word();
      return fuzz::SizedTable(in, body);
    }
    case 2: return dbftest::OldConfigOf({VariableId(in), VariableId(in), VariableId(in), VariableId(in)});
    default: {
      devhost::Words t =
          dbftest::ConfigOf({VariableId(in), VariableId(in), VariableId(in), VariableId(in), VariableId(in)});
      if ((in.Byte() & 7) == 7) t[1 + in.Count(5)] = in.Word();
      return t;
    }
  }
}

devhost::Words Commands(fuzz::Input& in) {
  if ((in.Byte() & 3) != 3) {
    devhost::Words t{0};
    for (std::size_t n = in.Count(3); n > 0; --n) t.insert(t.end(), {kCodes[in.Count(3)], 0, 0});
    t[0] = uint16_t(2 * t.size());
    return t;
  }
  devhost::Words body(in.Count(7));
  for (auto& w : body) w = in.Word();
  return fuzz::SizedTable(in, body);
}

devhost::Words Map(fuzz::Input& in) {
  if ((in.Byte() & 3) != 3) return dbftest::MapOf(uint16_t(in.Count(200)));
  devhost::Words body(in.Count(20));
  for (auto& w : body) w = in.Word();
  return fuzz::SizedTable(in, body);
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  dbftest::DbfDocument d;
  for (std::size_t w = 1; w < d.descriptor.size(); ++w)
    if ((in.Byte() & 31) == 31) d.descriptor[w] = in.Int();
  if ((in.Byte() & 15) == 15) d.descriptor.push_back(in.Int());
  d.descriptor[0] = (in.Byte() & 15) != 15 ? int32_t(d.descriptor.size() * 4) : in.Int();
  d.commands = Commands(in);
  d.config = Config(in);
  d.configFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  const std::size_t target = in.Count(dbftest::kMaps.size());
  d.target = target < dbftest::kMaps.size() ? dbftest::kMaps[target] : dbftest::kConfig;
  d.accessLevel = int32_t((5 + in.Count(6)) % 7) - 1;
  d.withPidMask = (in.Byte() & 15) != 15;
  d.link = doc.link;
  d.Settle(host.settings);
  d.Fill(doc);
  for (const char* map : dbftest::kMaps)
    if ((in.Byte() & 3) == 3) doc.At(map).value = Map(in);
  doc.At(dbftest::kP).category = int32_t(in.Word());
}

std::vector<step::Step> DialogSteps(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(6); n > 0; --n) {
    switch (in.Byte() % 5) {
      case 0: steps.push_back(fuzz::PickReachable(1067, int32_t(in.Count(7)))); break;
      case 1: steps.push_back(fuzz::OnReachable(1067, step::Dismiss(1067))); break;
      case 2: steps.push_back(fuzz::HostVerb(kTarget, "VALSETDBF", dbftest::kConfig)); break;
      case 3: steps.push_back(fuzz::HostVerb(kTarget, "IMASETDBF", "")); break;
      default: steps.push_back(fuzz::HostVerb(kTarget, "EMASETDBF", "")); break;
    }
  }
  fuzz::Close(steps, in);
  return steps;
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETDBF") {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(1010), DialogSteps(in));
    return;
  }
  if (notice.verb == "ERRSETDBF") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Bool() ? 0 : 1;
  if (notice.verb == "VALSETDBF" && in.Bool()) d->value = Config(in);
  if (notice.verb == "MAPSETDBF" && in.Bool()) d->value = Map(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  using dbftest::kConfig;
  using dbftest::kMaps;
  const std::vector<fuzz::Notice> notices{
      {"IMASETDBF", ""},          {"VALSETDBF", kConfig},  {"MAPSETDBF", kMaps[2]},
      {"MAPSETDBF", kMaps[3]},    {"MAPSETDBF", kMaps[0]}, {"EMASETDBF", ""},
      {"MAPSETDBF", kMaps[1]},    {"VALSETDBF", kConfig},  {"DEBSETDBF", dbftest::kActionKey},
      {"ERRSETDBF", kConfig},     {"FEMSETDBF", kConfig},  {"RSTSETDBF", dbftest::kActionKey},
      {"IMASETDBF", ""},          {"MAPSETDBF", kMaps[4]}, {"VALSETDBF", kConfig},
      {"EMASETDBF", ""},          {"DEBSETDBF", dbftest::kActionKey}, {"RSTSETDBF", dbftest::kActionKey}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
