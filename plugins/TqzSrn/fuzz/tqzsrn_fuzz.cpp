// The RPM sensors plug-in on whatever descriptor and sensor configurations the input makes: RUN,
// the change notices, the edit actions with a person choosing kinds in the sensor kind dialog, the
// ends of transmissions, SAV and CLS must never crash, read past a table, leak or break an
// ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialog.
#include <string>

#include "../tests/srn_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

using namespace srntest;
namespace step = plat::ui::test;

constexpr int32_t kKindDialog = 1009;
constexpr const char* kThirdConfig = "TAB_CNFSRN3";
constexpr const char* kThirdCode = "VAR_SRN3_CODE";

constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsPresent, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPlain};

// The person in the sensor kind dialog: kinds clicked, help asked for, then OK or Cancel.
void ScriptDialog(fuzz::Input& in) {
  static constexpr int32_t kControls[] = {1078, 1079, 1082, 1083, 1084};
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(5); n > 0; --n) {
    const int32_t id = kControls[in.Count(std::size(kControls) - 1)];
    if (in.Bool()) {
      steps.push_back(fuzz::OnReachable(id, step::Help(id)));
    } else if (id == 1078 || id == 1079 || id == 1082) {
      steps.push_back(fuzz::OnReachable(id, step::Click(id)));
    } else {
      steps.push_back(fuzz::OnReachable(id, step::Hover(id)));
    }
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kKindDialog), steps);
}

devhost::Words FuzzConfig(fuzz::Input& in) {
  if ((in.Byte() & 3) == 3) return fuzz::SizedTable(in, in.Words(in.Count(3)));
  return {4, uint16_t(in.Bool() ? in.Word() : in.Count(3))};
}

void Build(devhost::Host&, devhost::Document& doc, fuzz::Input& in) {
  SrnDocument draft;
  if (in.Bool()) {
    draft.sensors.push_back({kThirdConfig, kThirdCode, 0x00011206, 0x00021207, 3, {4, 2}, devhost::kFlagsMarked,
                             "Cam sensor configuration", "Cam sensor"});
  }
  if (in.Bool()) draft.sensors.resize(1);
  for (SensorDraft& s : draft.sensors) {
    s.allowed = (in.Byte() & 7) == 7 ? in.Int() : int32_t(1 + in.Count(2));
    s.config = FuzzConfig(in);
    s.flags = kClasses[in.Count(std::size(kClasses) - 1)];
    if ((in.Byte() & 7) == 7) s.label.clear();
    if ((in.Byte() & 7) == 7) s.codeLabel.clear();
  }
  devhost::Ints descriptor = draft.Descriptor();
  if ((in.Byte() & 7) == 7) {
    for (std::size_t k = 1 + in.Count(descriptor.size()); k < descriptor.size(); k += 1 + in.Count(3))
      descriptor[k] = in.Int();
    if (in.Bool()) descriptor.resize(in.Count(descriptor.size() + 2) + 1, 0);
    descriptor[0] = in.Bool() ? int32_t(descriptor.size() * 4) : in.Int();
  }
  draft.descriptor = descriptor;
  draft.AddTo(doc);
  // A code datum that cannot take the check's value, now and then.
  if ((in.Byte() & 7) == 7) doc.At(kSpeedCode).value = std::monostate{};
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETSRN") {
    ScriptDialog(in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d || notice.verb != "VALSETSRN") return;
  d->changeCount = in.Count(1) != 1 ? d->changeCount + 1 : 0;
  if (std::holds_alternative<devhost::Words>(d->value)) d->value = FuzzConfig(in);
  d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"VALSETSRN", kSpeedConfig},  {"VALSETSRN", kSpeedCode},    {"DEBSETSRN", kSpeedConfig},
      {"VALSETSRN", kSpeedConfig},  {"FEMSETSRN", kSpeedConfig},  {"RSTSETSRN", kSpeedConfig},
      {"DEBSETSRN", kPhaseConfig},  {"DEBSETSRN", kSpeedConfig},  {"ERRSETSRN", kPhaseConfig},
      {"RSTSETSRN", kPhaseConfig},  {"DEBSETSRN", kThirdConfig},  {"VALSETSRN", kThirdConfig},
      {"RSTSETSRN", kThirdConfig},  {"DEBSETSRN", kSpeedCode},    {"RSTSETSRN", kSpeedCode},
      {"CONSETSRN", ""},            {"TIMSETSRN", ""},            {"DECSETSRN", ""},
      {"VALSETSRN", kPhaseConfig},  {"DEBSETSRN", kPhaseConfig},  {"FEMSETSRN", kPhaseConfig},
      {"RSTSETSRN", kPhaseConfig}};
  fuzz::Play({"TqzSrn", "TQZSRN100", "SETSRN", kRunKey}, in, Build, notices, Change);
  return 0;
}
