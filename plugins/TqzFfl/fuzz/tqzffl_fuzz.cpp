// The fuel consumption plug-in on whatever descriptor, consumption table, reset variables and
// their ranges, categories and texts the input makes: RUN with its repair of the activation word,
// changed tables (VAL), the edit action in either dialog played by a fuzzed person (the reset to
// zero and its processing notice among its steps), the ends and failures of its transmissions,
// RAZ outside the dialog, RST, SAV and CLS must never crash, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialog.
#include <string>

#include "../tests/ffl_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

namespace step = plat::ui::test;

const fuzz::Target kTarget{"TqzFfl", "TQZFFL100", "SETFFL", ffltest::kRunKey};

constexpr int32_t kFlagClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                    devhost::kFlagsPresent, devhost::kFlagsPlain, 0};
constexpr int32_t kVariableIds[] = {ffltest::kVariableId, ffltest::kSwitchId, ffltest::kRestrictedId,
                                    ffltest::kUnnamedId, 0};
constexpr int32_t kSpins[] = {1076, 1077, 1078, 1084, 1085, 1086};
constexpr int32_t kTracks[] = {1079, 1087};
const char* const kTexts[] = {"OFF", "ON", "", "1"};

devhost::Words ConsumptionTable(fuzz::Input& in) {
  devhost::Words t(1 + ((in.Byte() & 7) != 7 ? 7 : in.Count(9)), 0);
  for (std::size_t w = 1; w < t.size(); ++w) t[w] = (in.Byte() & 1) != 1 ? uint16_t(in.Count(120)) : in.Word();
  if (t.size() >= 3 && (in.Byte() & 3) != 3) {
    t[1] = 1;
    t[2] = 2;
  }
  if (t.size() >= 5 && (in.Byte() & 3) != 3) {
    const int32_t id = kVariableIds[in.Count(std::size(kVariableIds) - 1)];
    t[3] = ffltest::Low(id);
    t[4] = id ? ffltest::High(id) : 0xFFFF;
  }
  return fuzz::SizedTable(in, t);
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  ffltest::FflDocument d;
  for (std::size_t w = 1; w < d.descriptor.size(); ++w)
    if ((in.Byte() & 15) == 15) d.descriptor[w] = in.Int();
  if ((in.Byte() & 15) == 15) d.descriptor.push_back(in.Int());
  d.descriptor[0] = (in.Byte() & 15) != 15 ? int32_t(d.descriptor.size() * 4) : in.Int();
  d.table = ConsumptionTable(in);
  d.tableFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  d.rangeMin = (in.Byte() & 3) != 3 ? int32_t(in.Count(50)) : in.Int();
  d.rangeMax = (in.Byte() & 3) != 3 ? int32_t(in.Count(200)) : in.Int();
  d.editRight = in.Count(2) == 2 ? 0 : 1;
  d.accessLevel = int32_t((5 + in.Count(6)) % 7) - 1;
  d.withPidMask = (in.Byte() & 15) != 15;
  d.link = doc.link;
  d.Settle(host.settings);
  d.Fill(doc);
  // The switch-like variable's texts and the categories vary: the range rule meets every case.
  devhost::Datum& s = doc.At(ffltest::kSwitch);
  for (int32_t v = 0; v <= 2; ++v) s.textsOfValues[v] = kTexts[in.Count(std::size(kTexts) - 1)];
  s.category = int32_t(in.Byte());
  doc.At(ffltest::kRestricted).category = int32_t(in.Byte());
  if ((in.Byte() & 7) == 7) doc.At(ffltest::kVariable).value = std::monostate{};
}

// A host verb inside the dialog, on the current handle.
std::vector<step::Step> DialogSteps(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(8); n > 0; --n) {
    switch (in.Byte() % 7) {
      case 0: {
        const int32_t spin = kSpins[in.Count(std::size(kSpins) - 1)];
        steps.push_back(fuzz::OnReachable(
            spin, step::Spin(spin, in.Bool() ? step::SpinDirection::Up : step::SpinDirection::Down)));
        break;
      }
      case 1: {
        const int32_t track = kTracks[in.Count(1)];
        steps.push_back(fuzz::OnReachable(track, step::MoveTrack(track, int32_t(in.Count(300)) - 50)));
        break;
      }
      case 2: steps.push_back(fuzz::PickReachable(1072, int32_t(in.Count(4)))); break;
      case 3: steps.push_back(fuzz::OnReachable(1092, step::Check(1092, in.Bool()))); break;
      case 4: steps.push_back(fuzz::OnReachable(1093, step::Click(1093))); break;
      case 5: steps.push_back(fuzz::OnReachable(1098, step::Click(1098))); break;
      default: steps.push_back(fuzz::HostVerb(kTarget, "RAZSETFFL", in.Bool() ? ffltest::kResetNow : ffltest::kTable)); break;
    }
  }
  fuzz::Close(steps, in);
  return steps;
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETFFL") {
    // Both dialogs bear the one title; the steps reach only the controls the open one has.
    step::Script::Instance().OnDialog(step::DialogMatch::Title("^Fuel consumption configuration "), DialogSteps(in));
    return;
  }
  if (notice.verb == "ERRSETFFL") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Bool() ? 0 : 1;
  if (notice.verb == "VALSETFFL" && in.Bool()) d->value = ConsumptionTable(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"VALSETFFL", ffltest::kTable},    {"DEBSETFFL", ffltest::kActionKey}, {"VALSETFFL", ffltest::kTable},
      {"RAZSETFFL", ffltest::kResetNow}, {"ERRSETFFL", ffltest::kTable},     {"FEMSETFFL", ffltest::kResetNow},
      {"FEMSETFFL", ffltest::kTable},    {"DEBSETFFL", "ACT_SETFFL_2"},      {"RSTSETFFL", ffltest::kActionKey},
      {"RSTSETFFL", "ACT_SETFFL_2"},     {"DEBSETFFL", ffltest::kActionKey}, {"RSTSETFFL", ffltest::kActionKey}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
