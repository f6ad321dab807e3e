// The race switch plug-in on whatever descriptor, switch table, sensor table and measurement range
// the input makes: RUN, changed switch tables (VAL), changed sensor tables (SEN), the edit action
// with its dialog played by a fuzzed person, the ends and failures of its transmission, RST, SAV
// and CLS must never crash, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialog.
#include <string>

#include "../tests/rsw_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

namespace step = plat::ui::test;

constexpr int32_t kFlagClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                    devhost::kFlagsPresent, devhost::kFlagsPlain, 0};
constexpr uint16_t kTypeCodes[] = {0x0FF, 0x100, 0x200, 0xFFFC, 0xFFFD, 0xFFFD, 0xFFFF};
constexpr int32_t kIds[] = {rswtest::kSwitchInputId, rswtest::kOtherInputId, rswtest::kMeasurementId, 0};

devhost::Words SwitchTable(fuzz::Input& in) {
  devhost::Words t(1 + in.Count(4), 0);
  for (std::size_t w = 1; w < t.size(); ++w) t[w] = (in.Byte() & 1) != 1 ? uint16_t(in.Count(1000)) : in.Word();
  return fuzz::SizedTable(in, t);
}

devhost::Words SensorTable(fuzz::Input& in) {
  devhost::Words table = rswtest::SensorTableOf(kIds[in.Count(std::size(kIds) - 1)],
                                                kTypeCodes[in.Count(std::size(kTypeCodes) - 1)],
                                                kIds[in.Count(std::size(kIds) - 1)]);
  if ((in.Byte() & 7) == 7) table.resize(in.Count(table.size() + 3));
  if (table.empty()) return table;
  return fuzz::SizedTable(in, table);
}

void Build(devhost::Host&, devhost::Document& doc, fuzz::Input& in) {
  rswtest::RswDocument d;
  for (std::size_t w = 1; w < d.descriptor.size(); ++w)
    if ((in.Byte() & 15) == 15) d.descriptor[w] = in.Int();
  if ((in.Byte() & 15) == 15) d.descriptor.push_back(in.Int());
  d.descriptor[0] = (in.Byte() & 15) != 15 ? int32_t(d.descriptor.size() * 4) : in.Int();
  d.switchTable = SwitchTable(in);
  d.switchFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  d.sensorTable = SensorTable(in);
  d.sensorFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  d.rangeMin = (in.Byte() & 3) != 3 ? int32_t(in.Count(500)) : in.Int();
  d.rangeMax = (in.Byte() & 3) != 3 ? int32_t(in.Count(70000)) : in.Int();
  d.link = doc.link;
  d.Fill(doc);
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETRSW") {
    std::vector<step::Step> steps;
    for (std::size_t n = in.Count(6); n > 0; --n) {
      const int32_t spin = in.Bool() ? 1103 : 1108;
      const int32_t track = in.Bool() ? 1102 : 1107;
      if (in.Bool())
        steps.push_back(fuzz::OnReachable(spin, step::Spin(spin, in.Bool() ? step::SpinDirection::Up
                                                                              : step::SpinDirection::Down)));
      else
        steps.push_back(fuzz::OnReachable(track, step::MoveTrack(track, in.Int())));
    }
    fuzz::Close(steps, in);
    step::Script::Instance().OnDialog(step::DialogMatch::Template(1015), steps);
    return;
  }
  if (notice.verb == "ERRSETRSW") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Bool() ? 0 : 1;
  if (notice.verb == "SENSETRSW") {
    if (in.Bool()) d->value = SensorTable(in);
    d->flags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  } else if (in.Bool()) {
    d->value = SwitchTable(in);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"VALSETRSW", rswtest::kSwitchTable}, {"SENSETRSW", rswtest::kSensorTable}, {"DEBSETRSW", "ACT_SETRSW"},
      {"SENSETRSW", rswtest::kSensorTable}, {"VALSETRSW", rswtest::kSwitchTable}, {"ERRSETRSW", rswtest::kSwitchTable},
      {"FEMSETRSW", rswtest::kSwitchTable}, {"DEBSETRSW", "ACT_SETRSW_2"},        {"RSTSETRSW", "ACT_SETRSW"},
      {"RSTSETRSW", "ACT_SETRSW_2"},        {"DEBSETRSW", "ACT_SETRSW"},          {"RSTSETRSW", "ACT_SETRSW"}};
  fuzz::Play({"TqzRsw", "TQZRSW100", "SETRSW", rswtest::kRunKey}, in, Build, notices, Change);
  return 0;
}
