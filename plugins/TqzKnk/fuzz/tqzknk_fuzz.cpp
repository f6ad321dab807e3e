// The knock detection plug-in on whatever descriptor, knock table, cylinder table and correction
// map (and map under edit, and maps the host reshapes it into) the input makes: RUN, the notices,
// an importation, the machine coming and going, SAV and CLS must never crash, read past a table,
// leak or break an ownership rule.
#include "../tests/knk_document.h"
#include "harness.h"

namespace {

using namespace knktest;

// A map of the input's size, now and then with falling axes or a header that lies.
devhost::Words FuzzMap(fuzz::Input& in) {
  if ((in.Byte() & 7) == 0) return fuzz::SizedTable(in, in.Words(in.Count(24)));
  devhost::Words map = MapDraft{uint16_t(in.Count(14)), uint16_t(in.Count(140))}.Words();
  for (std::size_t k = in.Count(3); k > 0; --k) map[in.Count(map.size() - 1)] = in.Word();
  if (in.Bool()) map[0] = uint16_t(map.size() * 2);
  return map;
}

devhost::Words FuzzKnockTable(fuzz::Input& in) {
  if ((in.Byte() & 7) == 0) return fuzz::SizedTable(in, in.Words(in.Count(15)));
  devhost::Words table = ValidKnockTable();
  for (std::size_t k = in.Count(4); k > 0; --k) table[1 + in.Count(11)] = in.Word();
  return table;
}

devhost::Words FuzzCylinderTable(fuzz::Input& in) {
  if ((in.Byte() & 7) == 0) return fuzz::SizedTable(in, in.Words(in.Count(4)));
  return {6, uint16_t(in.Count(9)), 0};
}

int32_t FuzzFlags(fuzz::Input& in) {
  static constexpr int32_t kFlags[] = {devhost::kFlagsMarked, devhost::kFlagsPresent, devhost::kFlagsMarkedStrict,
                                       devhost::kFlagsPlain};
  return (in.Byte() & 3) == 0 ? kFlags[in.Count(3)] : devhost::kFlagsMarked;
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  KnkDocument draft;
  draft.knockTable = FuzzKnockTable(in);
  draft.cylinderTable = FuzzCylinderTable(in);
  draft.correctionMap = FuzzMap(in);
  if (in.Bool()) draft.script = in.Bool() ? std::optional<std::string>() : in.Text(40);
  if (in.Bool()) draft.userValues["TOT_MAPKNK"] = int32_t(in.Count(400)) - 10;
  if (in.Bool()) draft.userValues["DAT_MAPKNK"] = int32_t(in.Count(200)) - 10;
  draft.Fill(host.settings, doc);
  if ((in.Byte() & 15) == 0) host.settings.actions.erase(in.Bool() ? kPhaseAction : kMeasureAction);

  devhost::Ints& descriptor = IntsOf(doc, kRunKey);
  if ((in.Byte() & 7) == 0) {
    descriptor[1 + in.Count(20)] = in.Int();
    if (in.Bool()) descriptor.resize(1 + in.Count(23), 0);
    descriptor[0] = int32_t(descriptor.size() * 4);
  }
  doc.At(kKnockTable).flags = FuzzFlags(in);
  devhost::Datum& map = doc.At(kCorrectionMap);
  map.flags = FuzzFlags(in);
  map.verticalInput = in.Int();
  map.horizontalInput = in.Int();
  for (std::size_t k = in.Count(10); k > 0; --k) map.reshapes.push_back(FuzzMap(in));
  if (in.Bool()) {
    map.editState = 1;
    map.editData = FuzzMap(in);
  }
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) {
    // The connection verbs: the watch flags of what they request and release.
    for (const char* name : {kCorrectionMap, kSensor1, kFourCylVariable}) {
      doc.At(name).watchA = in.Bool();
      doc.At(name).watchB = in.Bool();
    }
    return;
  }
  d->changeCount = in.Count(1) ? 1 : 0;
  if (notice.verb == "MAPEDIKNK") {
    d->editState = in.Bool() ? 1 : 0;
    d->editData = d->editState && in.Bool() ? FuzzMap(in) : devhost::Words{};
  } else if (notice.datum == kKnockTable) {
    d->value = FuzzKnockTable(in);
  } else if (notice.datum == kCylinderTable) {
    d->value = FuzzCylinderTable(in);
  } else if (in.Bool()) {
    d->value = FuzzMap(in);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  fuzz::Play({"TqzKnk", "TQZKNK100", "SETKNK", kRunKey}, in, Build,
             {{"VALSETKNK", kKnockTable},
              {"ENGSETKNK", kCylinderTable},
              {"MAPSETKNK", kCorrectionMap},
              {"MAPEDIKNK", kCorrectionMap},
              {"MAPEDIKNK", kCorrectionMap},
              {"MAPSETKNK", kCorrectionMap},
              {"CONSETKNK", ""},
              {"IMASETKNK", ""},
              {"VALSETKNK", kKnockTable},
              {"MAPSETKNK", kCorrectionMap},
              {"EMASETKNK", ""},
              {"VALSETKNK", kKnockTable},
              {"MAPEDIKNK", kCorrectionMap},
              {"DECSETKNK", ""},
              {"CONSETKNK", ""},
              {"ENGSETKNK", kCylinderTable},
              {"MAPSETKNK", kCorrectionMap}},
             Change);
  return 0;
}
