// The DPF regeneration plug-in on whatever descriptor, description, sensor table and permission
// the input makes: RUN, changed permissions (VAL), changed sensor tables (SEN), the edit action
// with its dialog played by a fuzzed person, the ends and failures of its transmission, RST, SAV
// and CLS must never crash, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialog.
#include <string>

#include "../tests/rgn_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

namespace step = plat::ui::test;

constexpr int32_t kFlagClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                    devhost::kFlagsPresent, devhost::kFlagsPlain, 0};
constexpr uint16_t kTypeCodes[] = {0x0FF, 0x100, 0x200, 0x4FF, 0x800, 0xBFF, 0xC00, 0xFFFC, 0xFFFD, 0xFFFF};
constexpr int32_t kIds[] = {rgntest::kSensorAId, rgntest::kSensorBId, rgntest::kDatumCId, 0};

// Pieces of a description: well-formed records mostly, now and then a fault.
constexpr const char* kPieces[] = {"CN0=1\n",        "CN0=0x3|2\n",      "CN1=PRS_A\n",    "CN2=PRS_B\n",
                                   "CN1=PRS_A|PRS_B\n", "CN2=131073\n",  "FNC=F_A\n",      "FNC=F_D\n",
                                   "SUP=S_B\n",      "DAT=D_C\n",        "DAT=NO_SUCH\n",  "CN3=1\n",
                                   "FNC\n",          "CN1=NO_SUCH\n",    "CN0=\n",         "\"quoted\"\n"};

std::string Description(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return in.Text(24);
  std::string text;
  for (std::size_t n = in.Count(10); n > 0; --n) text += kPieces[in.Count(std::size(kPieces) - 1)];
  return text;
}

devhost::Words SensorTable(fuzz::Input& in) {
  std::vector<rgntest::SensorRecord> records;
  for (std::size_t n = in.Count(3); n > 0; --n)
    records.push_back({kIds[in.Count(std::size(kIds) - 1)], kTypeCodes[in.Count(std::size(kTypeCodes) - 1)]});
  devhost::Words table = rgntest::SensorTableOf(records);
  if ((in.Byte() & 7) == 7) table.resize(in.Count(table.size() + 3));
  if (table.empty()) return table;
  return fuzz::SizedTable(in, table);
}

int32_t Permission(fuzz::Input& in) { return (in.Byte() & 3) != 3 ? int32_t(in.Count(2)) : in.Int(); }

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  rgntest::RgnDocument d;
  for (std::size_t w = 1; w < d.descriptor.size(); ++w)
    if ((in.Byte() & 15) == 15) d.descriptor[w] = in.Int();
  if ((in.Byte() & 15) == 15) d.descriptor.push_back(in.Int());
  d.descriptor[0] = (in.Byte() & 15) != 15 ? int32_t(d.descriptor.size() * 4) : in.Int();
  if ((in.Byte() & 7) == 7) d.description.reset();
  else d.description = Description(in);
  d.permission = Permission(in);
  d.permissionFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  d.sensorTable = SensorTable(in);
  d.sensorFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  d.link = doc.link;
  d.Fill(host.settings, doc);
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETRGN") {
    std::vector<step::Step> steps;
    for (std::size_t n = in.Count(3); n > 0; --n) steps.push_back(fuzz::OnReachable(1126, step::Click(1126)));
    fuzz::Close(steps, in);
    step::Script::Instance().OnDialog(step::DialogMatch::Template(1021), steps);
    return;
  }
  if (notice.verb == "ERRSETRGN") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Bool() ? 0 : 1;
  if (notice.verb == "SENSETRGN") {
    if (in.Bool()) d->value = SensorTable(in);
    d->flags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  } else if (in.Bool()) {
    d->value = Permission(in);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"VALSETRGN", rgntest::kPermission},  {"SENSETRGN", rgntest::kSensorTable}, {"DEBSETRGN", "ACT_SETRGN"},
      {"SENSETRGN", rgntest::kSensorTable}, {"VALSETRGN", rgntest::kPermission},  {"ERRSETRGN", rgntest::kPermission},
      {"FEMSETRGN", rgntest::kPermission},  {"DEBSETRGN", "ACT_SETRGN_2"},        {"RSTSETRGN", "ACT_SETRGN"},
      {"RSTSETRGN", "ACT_SETRGN_2"},        {"DEBSETRGN", "ACT_SETRGN"},          {"RSTSETRGN", "ACT_SETRGN"}};
  fuzz::Play({"TqzRgn", "TQZRGN100", "SETRGN", rgntest::kRunKey}, in, Build, notices, Change);
  return 0;
}
