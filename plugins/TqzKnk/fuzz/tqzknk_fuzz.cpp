// The knock detection plug-in on whatever descriptor, knock table, cylinder table and correction
// map (and map under edit, and maps the host reshapes it into) the input makes: RUN, the notices,
// an importation, the machine coming and going, the calibration dialog played by a scripted
// person on its three pages, its calculator and its scroll bar, with level values, disconnections,
// ends of transmissions and aborts arriving while it is up, SAV and CLS must never crash, read
// past a table, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, four
// cylinders, a map of the usual shape, a real change), so that short inputs reach the knock dialog.
#include <iterator>

#include "../tests/knk_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/geometry.h"
#include "plat/ui/notify.h"
#include "plat/ui/wnd.h"

namespace {

using namespace knktest;
namespace step = plat::ui::test;
namespace ui = plat::ui;

const fuzz::Target kTarget{"TqzKnk", "TQZKNK100", "SETKNK", kRunKey};
constexpr const char* kDebKey = "DEB_KNK";
constexpr const char* kRpm = "ENGINE_RPMMES_0";

// A map of the input's size, now and then with falling axes or a header that lies.
devhost::Words FuzzMap(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return fuzz::SizedTable(in, in.Words(in.Count(24)));
  devhost::Words map = MapDraft{uint16_t((2 + in.Count(14)) % 15), uint16_t((3 + in.Count(140)) % 141)}.Words();
  for (std::size_t k = in.Count(3); k > 0; --k) map[in.Count(map.size() - 1)] = in.Word();
  if (in.Bool()) map[0] = uint16_t(map.size() * 2);
  return map;
}

devhost::Words FuzzKnockTable(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return fuzz::SizedTable(in, in.Words(in.Count(15)));
  devhost::Words table = ValidKnockTable();
  for (std::size_t k = in.Count(4); k > 0; --k) table[1 + in.Count(11)] = in.Word();
  return table;
}

devhost::Words FuzzCylinderTable(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return fuzz::SizedTable(in, in.Words(in.Count(4)));
  return {6, uint16_t((4 + in.Count(9)) % 10), 0};
}

int32_t FuzzFlags(fuzz::Input& in) {
  static constexpr int32_t kFlags[] = {devhost::kFlagsMarked, devhost::kFlagsPresent, devhost::kFlagsMarkedStrict,
                                       devhost::kFlagsPlain};
  return (in.Byte() & 3) == 3 ? kFlags[in.Count(3)] : devhost::kFlagsMarked;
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
  if ((in.Byte() & 15) == 15) host.settings.actions.erase(in.Bool() ? kPhaseAction : kMeasureAction);

  devhost::Ints& descriptor = IntsOf(doc, kRunKey);
  if ((in.Byte() & 7) == 7) {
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

// The handle whose document is `doc`: the harness plays handle 8 or handle 1.
uint32_t HandleOf(devhost::Document& doc) { return &doc == &devhost::Host::Active()->Doc(8) ? 8 : 1; }

// A verb of the plug-in sent by the host while the dialog is up.
step::Step Reenter(std::string verb, uint32_t handle, std::string key) {
  return step::Host([verb = std::move(verb), handle, key = std::move(key)] {
    fuzz::PluginUnderTest(kTarget).Verb(verb, handle, key);
  });
}

// Level values of one cylinder, all of one value, as the machine delivers them.
step::Step Levels(devhost::Document& doc, uint32_t handle, std::size_t cylinder, int32_t value, std::size_t count) {
  return step::Host([&doc, handle, cylinder, value, count] {
    if (devhost::Datum* d = doc.Find(LevelDatum(cylinder))) d->value = value;
    for (std::size_t n = 0; n < count; ++n) fuzz::PluginUnderTest(kTarget).Verb("LEVSETKNK", handle, LevelDatum(cylinder));
  });
}

// A scroll of the dialog's bar, when it shows one.
step::Step Scroll(uint32_t code, int32_t thumb) {
  return {"scroll", [code, thumb](step::StepTarget& t) {
            if (t.window && t.window->HasVScrollBar()) step::VScroll(code, thumb).act(t);
          }};
}

std::vector<step::Step> CalculatorSteps(fuzz::Input& in) {
  static constexpr int32_t kSpins[] = {1127, 1128, 1129};
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(12); n > 0; --n) {
    const int32_t id = kSpins[in.Count(2)];
    steps.push_back(fuzz::OnReachable(id, step::Spin(id, in.Bool() ? step::SpinDirection::Up : step::SpinDirection::Down)));
  }
  fuzz::Close(steps, in);
  return steps;
}

int32_t SomeSpin(fuzz::Input& in) {
  static constexpr int32_t kPageSpins[] = {1107, 1111, 1112, 1113, 1118, 1119};
  if (in.Bool()) return kPageSpins[in.Count(std::size(kPageSpins) - 1)];
  return 1067 + int32_t(in.Count(23));  // a coefficient's
}

int32_t SomeClickable(fuzz::Input& in) {
  static constexpr int32_t kButtons[] = {1093, 1093, 1094, 1095, 1122, 1123};
  if (in.Bool()) return kButtons[in.Count(std::size(kButtons) - 1)];
  return 1026 + int32_t(in.Count(15));  // a sensor radio
}

std::vector<step::Step> KnockSteps(devhost::Document& doc, fuzz::Input& in) {
  const uint32_t handle = HandleOf(doc);
  std::vector<step::Step> steps;
  bool calculated = false;
  for (std::size_t n = in.Count(16); n > 0; --n) {
    switch (in.Byte() % 10) {
      case 0:
        steps.push_back(fuzz::OnReachable(1022, step::SelectTab(1022, int32_t(in.Count(2)))));
        break;
      case 1:
      case 2: {
        const int32_t id = SomeSpin(in);
        steps.push_back(fuzz::OnReachable(id, step::Spin(id, in.Bool() ? step::SpinDirection::Up : step::SpinDirection::Down)));
        break;
      }
      case 3: {
        const int32_t id = SomeClickable(in);
        steps.push_back(fuzz::OnReachable(id, step::Click(id)));
        break;
      }
      case 4:
        // One calculator per dialog: its script is queued once.
        if (!calculated) steps.push_back(fuzz::OnReachable(1115, step::Click(1115)));
        calculated = true;
        break;
      case 5: {
        static constexpr int32_t kValues[] = {0, 100, 120, 300, -50, 0x7FFFFFFF};
        const std::size_t cylinder = in.Count(8);
        steps.push_back(Levels(doc, handle, cylinder, kValues[in.Count(std::size(kValues) - 1)], 250 * in.Count(3)));
        break;
      }
      case 6: {
        static constexpr uint32_t kCodes[] = {ui::SB_LINEUP, ui::SB_LINEDOWN, ui::SB_PAGEUP, ui::SB_PAGEDOWN,
                                              ui::SB_THUMBTRACK, ui::SB_ENDSCROLL};
        steps.push_back(Scroll(kCodes[in.Count(std::size(kCodes) - 1)], int32_t(in.Count(800))));
        break;
      }
      case 7: {
        const uint32_t edge = uint32_t(1 + in.Count(7));
        steps.push_back(step::DragEdge(edge, int32_t(in.Count(200)) - 100, int32_t(in.Count(400)) - 300));
        break;
      }
      case 8: {
        const int32_t id = 1021 + int32_t(in.Count(103));
        steps.push_back(fuzz::OnReachable(id, step::Help(id)));
        break;
      }
      default:
        switch (in.Count(3)) {
          case 0: steps.push_back(Reenter("DECSETKNK", handle, "")); break;
          case 1:
            steps.push_back(step::Host([] {
              devhost::Host::Active()->AnswerLastTransmission(devhost::TransmitOutcome::Done());
            }));
            break;
          case 2: steps.push_back(Reenter("VALSETKNK", handle, kKnockTable)); break;
          default: steps.push_back(Reenter("RSTSETKNK", handle, kDebKey)); break;
        }
    }
  }
  fuzz::Close(steps, in);
  return steps;
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETKNK") {
    if (in.Bool()) doc.Add(KnkDocument::Datum(kRpm, 0x00020050, 0, int32_t(in.Count(3000))));
    if ((in.Byte() & 3) == 3) ui::CurrentMetrics().desktopHeight = 300 + int32_t(in.Count(900));
    for (std::size_t i = 0; i < 8; ++i) doc.At(LevelDatum(i)).watchA = (in.Byte() & 7) == 0 ? 1 : 0;
    auto& script = step::Script::Instance();
    script.OnDialog(step::DialogMatch::Template(1011), KnockSteps(doc, in));
    script.OnDialog(step::DialogMatch::Template(1015), CalculatorSteps(in));
    return;
  }
  if (notice.verb == "ERRSETKNK") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  if (notice.verb == "LEVSETKNK") {
    if (devhost::Datum* level = doc.Find(notice.datum)) level->value = in.Int();
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) {
    // The connection verbs: the watch flags of what they request and release.
    for (const char* name : {kCorrectionMap, kSensor1, kFourCylVariable}) {
      doc.At(name).watchA = in.Bool();
      doc.At(name).watchB = in.Bool();
    }
    return;
  }
  d->changeCount = in.Count(1) != 1 ? 1 : 0;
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
  fuzz::Play(kTarget, in, Build,
             {{"VALSETKNK", kKnockTable},
              {"DEBSETKNK", kDebKey},
              {"LEVSETKNK", LevelDatum(0)},
              {"FEMSETKNK", kKnockTable},
              {"RSTSETKNK", kDebKey},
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
              {"DEBSETKNK", kDebKey},
              {"ERRSETKNK", kKnockTable},
              {"DECSETKNK", ""},
              {"RSTSETKNK", kDebKey},
              {"MAPSETKNK", kCorrectionMap}},
             Change);
  return 0;
}
