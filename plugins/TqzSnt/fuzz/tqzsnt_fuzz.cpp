// The SENT plug-in on whatever root table, measurement list and tracks the input makes: RUN, the
// tracks' change notices and the machine's answers, the track dialog with a person stepping the
// frame, starting and stopping communication tries that the machine answers or not, the sensor
// dialog of the track's serial type with its conversion map dialog, the ends of transmissions,
// SAV and CLS must never crash, read past a table, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change, a configured track), so that short inputs load the setting and reach its dialogs.
#include <string>

#include "../tests/snt_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

using namespace snttest;
namespace step = plat::ui::test;

constexpr int32_t kTrackDialog = 1011;
constexpr int32_t kSensorDialog = 1013;
constexpr int32_t kSensorlessDialog = 1012;
constexpr int32_t kMapDialog = 1014;
constexpr int32_t kRatioDialog = 1015;
// Sensor type codes the enhanced C0 dialog knows, and some it does not.
constexpr uint16_t kSensorTypes[] = {1, 2, 6, 7, 13, 17, 19, 21, 25, 27, 29, 30, 31, 65, 67, 68, 69, 71,
                                     81, 84, 87, 96, 99, 101, 177, 180, 183, 15, 200};
constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsPresent, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPlain};
const fuzz::Target kTarget{"TqzSnt", "TQZSNT100", "SETSNT", kRunKey};

// A track from the input: mostly a configured one with some words changed, now and then any
// table at all.
devhost::Words FuzzTrack(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return fuzz::SizedTable(in, in.Words(in.Count(44)));
  devhost::Words t = in.Bool() ? InactiveTrack() : ConfiguredTrack();
  for (std::size_t n = in.Count(6); n > 0; --n) {
    const std::size_t w = 1 + in.Count(38);
    t[w] = in.Bool() ? in.Word() : uint16_t(in.Count(40));
  }
  if (in.Bool()) t[word::kSerialType] = in.Bool() ? 0xFFFF : uint16_t(0xFF00 | in.Count(5));
  // A sensor on a short, enhanced C0 or enhanced C1 serial channel, configured or just answered, as
  // the machine wrote it.
  if ((in.Byte() & 3) == 3) {
    const uint16_t serialType = uint16_t(1 + in.Count(2));
    t[word::kSerialType] = in.Bool() ? serialType : uint16_t(0xFF00 | serialType);
    t[word::kSensorType] = kSensorTypes[in.Count(std::size(kSensorTypes) - 1)];
    for (std::size_t w = 27; w < 40; ++w)
      if (in.Bool()) t[w] = in.Bool() ? 0xFFFF : in.Word();
  }
  return t;
}

devhost::Ints FuzzInts(fuzz::Input& in, devhost::Ints words) {
  for (std::size_t k = 1 + in.Count(words.size()); k < words.size(); k += 1 + in.Count(3)) words[k] = in.Int();
  if (in.Bool()) words.resize(in.Count(words.size() + 2) + 1, 0);
  words[0] = in.Bool() ? int32_t(words.size() * 4) : in.Int();
  return words;
}

void Build(devhost::Host&, devhost::Document& doc, fuzz::Input& in) {
  SntDocument draft;
  for (std::size_t i = 0; i < 4; ++i) {
    draft.tracks[i] = FuzzTrack(in);
    draft.trackFlags[i] = kClasses[in.Count(std::size(kClasses) - 1)];
    draft.trackPresent[i] = (in.Byte() & 15) != 15;
  }
  if ((in.Byte() & 7) == 7) draft.root = FuzzInts(in, draft.Root());
  if ((in.Byte() & 7) == 7) draft.measureList = FuzzInts(in, draft.MeasureList());
  draft.engineSpeed = (in.Byte() & 3) == 3 ? int32_t(in.Word()) : 0;
  draft.AddTo(doc);
  for (const std::string& track : kTracks)
    if (devhost::Datum* d = doc.Find(track)) d->notices = devhost::Names{"VALSETSNT"};
}

// The machine's side while the dialog is up: it answers a transmission, sends a track back, or
// the engine starts or stops.
step::Step MachineStep(fuzz::Input& in) {
  const std::size_t what = in.Count(3);
  const std::string track = kTracks[in.Count(3)];
  devhost::Words answer = FuzzTrack(in);
  const bool failed = in.Bool();
  const int32_t speed = in.Bool() ? 0 : 1200;
  return step::Host([what, track, answer, failed, speed] {
    devhost::Plugin& plugin = fuzz::PluginUnderTest(kTarget);
    devhost::Host& host = *devhost::Host::Active();
    devhost::Document& doc = host.Doc(int32_t(fuzz::PlayedHandle()));
    if (what == 0) {
      host.AnswerLastTransmission(failed ? devhost::TransmitOutcome::Error(2, "Line down")
                                         : devhost::TransmitOutcome::Done());
    } else if (what == 1) {
      // A good answer opens the sensor dialog.
      if (devhost::Datum* d = doc.Find(track)) {
        d->value = answer;
        d->changeCount++;
      }
      plugin.Verb("RECSETSNT", fuzz::PlayedHandle(), track);
    } else if (what == 2) {
      if (devhost::Datum* d = doc.Find(kEngineSpeed)) d->value = speed;
    } else {
      plugin.Verb(failed ? "DECSETSNT" : "VALSETSNT", fuzz::PlayedHandle(), track);
    }
  });
}

// The person in the conversion map dialog: the spin buttons of both values, then a close.
void ScriptMapDialog(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(6); n > 0; --n) {
    const int32_t id = int32_t(in.Bool() ? 1079 + in.Count(3) : 1085 + in.Count(3));
    steps.push_back(fuzz::OnReachable(id, step::Spin(id, in.Bool() ? step::SpinDirection::Up : step::SpinDirection::Down)));
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), steps);
}

// The person in the ratio dialog that a ratio's bounds may open: the spin buttons, then a close.
void ScriptRatioDialog(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(6); n > 0; --n) {
    const int32_t id = int32_t(in.Bool() ? 1127 + in.Count(3) : 1133 + in.Count(3));
    steps.push_back(fuzz::OnReachable(id, step::Spin(id, in.Bool() ? step::SpinDirection::Up : step::SpinDirection::Down)));
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kRatioDialog), steps);
}

// The controls a person uses in one sensor dialog template.
struct SensorControls {
  int32_t dialog;
  std::vector<int32_t> combos;
  std::vector<int32_t> buttons;  // map buttons, then bits buttons
  int32_t firstHelp;
  int32_t helpCount;
};
const SensorControls kThreeChannels{kSensorDialog, {1092, 1094, 1096, 1104, 1106, 1108, 1116, 1118},
                                    {1102, 1114, 1124, 1098, 1099, 1100, 1120, 1121, 1122}, 1091, 34};
const SensorControls kTwoChannels{kSensorlessDialog, {1047, 1049, 1051, 1054, 1056, 1058},
                                  {1064, 1069, 1060, 1061, 1062}, 1046, 24};

// The person in a sensor dialog: entries of the drop-downs, the map and bits buttons, help, a close.
void ScriptSensorDialog(fuzz::Input& in, const SensorControls& controls) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(8); n > 0; --n) {
    switch (in.Count(4)) {
      case 0:
      case 1:
        steps.push_back(fuzz::PickReachable(controls.combos[in.Count(controls.combos.size() - 1)],
                                            int32_t(in.Count(6))));
        break;
      case 2: {
        const int32_t id = controls.buttons[in.Count(controls.buttons.size() - 1)];
        steps.push_back(fuzz::OnReachable(id, step::Click(id)));
        ScriptRatioDialog(in);
        ScriptMapDialog(in);
        break;
      }
      default: steps.push_back(step::Help(int32_t(controls.firstHelp + in.Count(controls.helpCount - 1)))); break;
    }
  }
  fuzz::Close(steps, in);
  ScriptRatioDialog(in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(controls.dialog), steps);
}

void ScriptSensorDialog(fuzz::Input& in) {
  ScriptSensorDialog(in, kThreeChannels);
  ScriptSensorDialog(in, kTwoChannels);
}

// The person in the track dialog: spins, the pause box, tries, help, and the machine meanwhile.
void ScriptDialog(fuzz::Input& in) {
  static constexpr int32_t kSpins[] = {1024, 1025, 1029};
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(8); n > 0; --n) {
    switch (in.Count(5)) {
      case 0: {
        const int32_t id = kSpins[in.Count(2)];
        const auto direction = in.Bool() ? step::SpinDirection::Up : step::SpinDirection::Down;
        steps.push_back(fuzz::OnReachable(id, step::Spin(id, direction)));
        break;
      }
      case 1: steps.push_back(fuzz::OnReachable(1027, step::Check(1027, in.Bool()))); break;
      case 2: steps.push_back(fuzz::OnReachable(1031, step::Click(1031))); break;
      case 3:
        steps.push_back(fuzz::OnReachable(1045, step::Click(1045)));
        ScriptSensorDialog(in);
        break;
      case 4: steps.push_back(step::Help(int32_t(1020 + in.Count(26)))); break;
      default:
        steps.push_back(MachineStep(in));
        ScriptSensorDialog(in);
        break;
    }
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kTrackDialog), steps);
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETSNT") {
    ScriptDialog(in);
    return;
  }
  if (notice.verb == "FEMSETSNT" || notice.verb == "ERRSETSNT") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d || (notice.verb != "VALSETSNT" && notice.verb != "RECSETSNT")) return;
  d->changeCount = in.Count(1) != 1 ? d->changeCount + 1 : 0;
  d->value = FuzzTrack(in);
  d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::string t1 = kTracks[0], t2 = kTracks[1], t3 = kTracks[2], t4 = kTracks[3];
  const std::vector<fuzz::Notice> notices{
      {"DEBSETSNT", "x" + t1}, {"FEMSETSNT", t1},        {"RSTSETSNT", "x" + t1}, {"VALSETSNT", t2},
      {"RECSETSNT", t3},       {"DEBSETSNT", "x" + t2},  {"VALSETSNT", t2},       {"ERRSETSNT", t2},
      {"FEMSETSNT", t2},       {"RSTSETSNT", "x" + t2},  {"VALSETSNT", t4},       {"DEBSETSNT", "x" + t4},
      {"DECSETSNT", ""},       {"FEMSETSNT", t4},        {"RSTSETSNT", "x" + t4}, {"DEBSETSNT", "x"},
      {"RSTSETSNT", "x"},      {"RECSETSNT", t1},        {"VALSETSNT", t3},       {"DEBSETSNT", "x" + t3},
      {"RSTSETSNT", "x" + t3}, {"CONSETSNT", ""},        {"TIMSETSNT", ""}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
