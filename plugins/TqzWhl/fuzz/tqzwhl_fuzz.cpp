// The driving wheels plug-in on whatever descriptor, mask and sensor configuration table the
// input makes: RUN, changed masks (VAL), changed sensor tables (SEN), the connection, the edit
// action with a person clicking the radios of its dialog and closing it with OK or Cancel (and the
// host's notices or RST while it is open), the ends and failures of its transmission, SAV and CLS
// must never crash, read past a table, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (the document's own
// inputs, good tables, a real change), so that short inputs load the setting and reach its dialog.
#include <string>

#include "../tests/whl_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

using namespace whltest;
namespace step = plat::ui::test;

const fuzz::Target kTarget{"TqzWhl", "TQZWHL100", "SETWHL", kRunKey};
constexpr const char* kSetKey = "ACT_SETWHL";
constexpr int32_t kWheelsDialog = 1021;
constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPresent, devhost::kFlagsPlain};
constexpr uint16_t kTypes[] = {kSpeedInput, kSpeedInput, 0x0200, 0x0500, kNoKind, kNotUsed, 0xFFFD, 0x0C00};
constexpr int32_t kInputIds[] = {kFrontLeftId, kFrontRightId, kRearLeftId,     kRearRightId,
                                 kVehicleSpeedId, kGearPositionId, kOtherInputId};
constexpr int32_t kRadios[] = {1039, 1034, 1035, 1036, 1037, 1038, 1044, 1040, 1041, 1042, 1043};

// Mostly masks of the nine known bits, now and then any word.
int32_t FuzzMask(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return in.Int();
  return int32_t(in.Count(0x1FF));
}

devhost::Words FuzzSensors(fuzz::Input& in) {
  WhlDocument draft;
  // A 0 keeps the document's own inputs.
  if (in.Bool()) {
    draft.inputs.clear();
    for (std::size_t n = in.Count(7); n > 0; --n)
      draft.inputs.push_back({kInputIds[in.Count(std::size(kInputIds) - 1)], kTypes[in.Count(std::size(kTypes) - 1)]});
  }
  devhost::Words w = draft.SensorWords();
  if ((in.Byte() & 7) == 7) w = fuzz::SizedTable(in, in.Words(in.Count(40)));
  return w;
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  WhlDocument draft;
  if ((in.Byte() & 7) == 7) {
    for (std::size_t k = 1 + in.Count(9); k < draft.descriptor.size(); k += 1 + in.Count(4)) draft.descriptor[k] = in.Int();
    if (in.Bool()) draft.descriptor.resize(in.Count(12) + 1, 0);
    draft.descriptor[0] = int32_t(draft.descriptor.size() * 4);
  }
  draft.mask = FuzzMask(in);
  draft.sensorsFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  draft.maskFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  draft.actionKnown = in.Count(7) != 7;
  draft.Fill(host.settings, doc);
  doc.At(kSensors).value = FuzzSensors(in);
  for (const std::string& name : WheelData()) {
    doc.At(name).watchA = int32_t(in.Count(1));
    doc.At(name).watchB = int32_t(in.Count(1));
  }
  if ((in.Byte() & 7) == 7) doc.link = -1;
}

// What the host does while the dialog is open: a changed mask or sensor table, or the RST.
step::Step HostStep(fuzz::Input& in) {
  const int what = int(in.Count(3));
  const int32_t mask = FuzzMask(in);
  return step::Host([what, mask] {
    devhost::Plugin& plugin = fuzz::PluginUnderTest(kTarget);
    devhost::Host& host = *devhost::Host::Active();
    const uint32_t h = fuzz::PlayedHandle();
    devhost::Document& doc = host.Doc(int32_t(h));
    if (what == 0) {
      doc.At(kMask).value = mask;
      doc.At(kMask).changeCount = 1;
      plugin.Verb("VALSETWHL", h, kMask);
    } else if (what == 1) {
      doc.At(kSensors).changeCount = 1;
      plugin.Verb("SENSETWHL", h, kSensors);
    } else if (what == 2) {
      plugin.Verb("RSTSETWHL", h, kSetKey);
    } else {
      plugin.Verb("DEBSETWHL", h, "ACT_OTHER");
    }
  });
}

// The person in the dialog: radios clicked where they can be, the host now and then, then OK or
// Cancel.
void ScriptDialog(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(8); n > 0; --n) {
    if ((in.Byte() & 7) == 7) {
      steps.push_back(HostStep(in));
      continue;
    }
    const int32_t id = kRadios[in.Count(std::size(kRadios) - 1)];
    steps.push_back(fuzz::OnReachable(id, step::Click(id)));
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kWheelsDialog), steps);
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETWHL") {
    ScriptDialog(in);
    return;
  }
  if (notice.verb == "ERRSETWHL") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Count(3) != 3 ? 1 : 0;
  d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
  if (notice.verb == "VALSETWHL") {
    d->value = FuzzMask(in);
  } else if (notice.verb == "SENSETWHL") {
    d->value = FuzzSensors(in);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"DEBSETWHL", kSetKey}, {"VALSETWHL", kMask},    {"SENSETWHL", kSensors}, {"CONSETWHL", ""},
      {"FEMSETWHL", kMask},   {"RSTSETWHL", kSetKey},  {"DEBSETWHL", kSetKey},  {"ERRSETWHL", kMask},
      {"RSTSETWHL", kSetKey}, {"VALSETWHL", kMask},    {"DEBSETWHL", kSetKey},  {"SENSETWHL", kSensors},
      {"FEMSETWHL", kMask},   {"DECSETWHL", ""},       {"TIMSETWHL", kSetKey},  {"RSTSETWHL", kSetKey},
      {"VALSETWHL", kCommandWord}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
