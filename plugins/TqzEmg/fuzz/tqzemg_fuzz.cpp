// The engine configuration plug-in on whatever descriptor, capability tables and engine tables the
// input makes, with or without a machine: RUN, the change notice of each table (delivered never,
// after the call or inside the write, as the input says), the edit action with a person acting on
// both pages of its dialog and its ends (FEM, ERR, RST), SAV and CLS must never crash, read past a
// table, loop, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialog.
#include <array>
#include <string>

#include "../tests/emg_document.h"
#include "dialog_steps.h"
#include "fw/host_api.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

using namespace emgtest;

// Flywheel words of every kind the rules tell apart, so that most inputs reach the deeper rules.
constexpr uint16_t kWheels[] = {kWheel60Minus2, kWheel36Same, kWheel35Extra, 0x3C78, 0x188C, 0x12CE,
                                0x10CC,         0x2464,       0x3C3C,        0x3228, 0x0A0A, 0x3A3E};
constexpr uint16_t kCylinderCounts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12};
constexpr const char* kEditKey = "ACT_SETEMG";

// Now and then a table made of the input's words (a size word that may lie) instead of the good one.
Words MaybeWords(fuzz::Input& in, Words good) {
  if ((in.Byte() & 7) != 7) return good;
  return fuzz::SizedTable(in, in.Words(in.Count(good.size() + 2)));
}

// An 18-word table of the older layout.
Words OldFlywheelTable(fuzz::Input& in) {
  Words old{36};
  for (std::size_t i = 1; i < 18; ++i) old.push_back(in.Bool() ? uint16_t(in.Count(64)) : in.Word());
  return old;
}

void ChangePhase(fuzz::Input& in, Words& vlm) {
  vlm[11] = in.Bool() ? uint16_t(in.Count(7)) : in.Word();
  vlm[12] = in.Bool() ? uint16_t(vlm[1] & 0x3F) : in.Word();
  vlm[13] = in.Bool() ? uint16_t(in.Count(20)) : in.Word();
  if (in.Bool()) vlm[14 + in.Count(2)] = in.Word();
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  EmgDocument d = StaleWheel60Minus2();
  if (in.Bool()) d.flywheel[1] = in.Bool() ? kWheels[in.Count(std::size(kWheels) - 1)] : in.Word();
  if (in.Bool()) {
    d.cylinders[1] = in.Bool() ? kCylinderCounts[in.Count(std::size(kCylinderCounts) - 1)] : in.Word();
    d.cylinders[2] = in.Bool() ? 0 : in.Word();
  }
  if (in.Bool()) ChangePhase(in, d.flywheel);
  if (in.Bool()) WithCurrentDescription(d);
  if ((in.Byte() & 7) == 7) d.cylinderCaps = in.Int();
  if ((in.Byte() & 7) == 7) d.phaseCaps = in.Int();
  if ((in.Byte() & 3) == 3)
    d.script = in.Bool() ? "CN0=8|32 FNC=F_SEQ CN1=2 DAT=" + std::string(kFlywheel) : in.Text(24);
  if ((in.Byte() & 15) == 15) {
    d.descriptorOverride = d.DescriptorWords();
    d.descriptorOverride.resize(in.Count(12) + 1, in.Int());
    d.descriptorOverride[0] = int32_t(d.descriptorOverride.size() * 4);
    if (d.descriptorOverride.size() > 1)
      d.descriptorOverride[1 + in.Count(d.descriptorOverride.size() - 2)] = in.Int();
  }
  if ((in.Byte() & 7) == 7) d.flywheel = OldFlywheelTable(in);
  d.cylinders = MaybeWords(in, d.cylinders);
  d.flywheel = MaybeWords(in, d.flywheel);
  for (auto& t : d.description) t = MaybeWords(in, t);
  host.settings.functions["F_SEQ"].enabled = 0;
  host.settings.changeNotices = static_cast<devhost::Delivery>(in.Count(2));
  d.Install(doc);
  for (const auto& name : kTables)
    if ((in.Byte() & 15) == 15) doc.At(name).flags = in.Bool() ? devhost::kFlagsPlain : devhost::kFlagsPresent;
  // Host calls that fail once: a write of the check, a read of RUN.
  if (in.Bool()) {
    devhost::Fault f;
    f.code = in.Bool() ? fw::ACT_WRITE_DATA : in.Bool() ? fw::ACT_READ_DATA : fw::ACT_DATA_FLAGS;
    f.name = kTables[in.Count(kTables.size() - 1)];
    f.result = int32_t(in.Count(5)) + 1;
    f.once = true;
    host.Inject(f);
  }
}

// The person in the engine configuration dialog: choices in the combos, clicks on the buttons,
// numbers typed, tab changes, help asked for, then OK or Cancel.
void ScriptDialog(fuzz::Input& in) {
  namespace step = plat::ui::test;
  static constexpr int32_t kEditDialog = 1008;
  static constexpr int32_t kTabs = 1046;
  static constexpr int32_t kCombos[] = {1052, 1026, 1029, 1040, 1033, 1035};
  static constexpr int32_t kButtons[] = {1025, 1032, 1021, 1022, 1023, 1034, 1036, 1024};
  static constexpr int32_t kEdits[] = {1042, 1050};
  static constexpr int32_t kHelped[] = {1052, 1026, 1050, 1042, 1033, 1040, 1035, 1030, 1020, 1044};
  static constexpr const char* kTexts[] = {"0",   "180", "90.5",       "719.99", "720", "0x10",
                                           "010", "-1",  "4294967296", "",       "abc", "65535"};
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(12); n > 0; --n) {
    switch (in.Count(4)) {
      case 0: {
        const int32_t id = kCombos[in.Count(std::size(kCombos) - 1)];
        steps.push_back(fuzz::PickReachable(id, int32_t(in.Count(60))));
        break;
      }
      case 1: {
        const int32_t id = kButtons[in.Count(std::size(kButtons) - 1)];
        steps.push_back(fuzz::OnReachable(id, step::Click(id)));
        break;
      }
      case 2: {
        const int32_t id = kEdits[in.Count(std::size(kEdits) - 1)];
        const std::string text = in.Bool() ? kTexts[in.Count(std::size(kTexts) - 1)] : in.Text(12);
        steps.push_back(fuzz::OnReachable(id, step::SetText(id, text)));
        break;
      }
      case 3: steps.push_back(fuzz::OnReachable(kTabs, step::SelectTab(kTabs, int32_t(in.Count(1))))); break;
      default: {
        const int32_t id = kHelped[in.Count(std::size(kHelped) - 1)];
        steps.push_back(fuzz::OnReachable(id, step::Help(id)));
        break;
      }
    }
  }
  fuzz::Close(steps, in);
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kEditDialog), steps);
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETEMG") {
    ScriptDialog(in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d || notice.verb != "VALSETEMG") return;
  d->changeCount = in.Count(3) != 3 ? 1 : 0;
  auto* words = std::get_if<Words>(&d->value);
  if (!words) return;
  if (notice.datum == kFlywheel && words->size() == 17 && in.Bool()) ChangePhase(in, *words);
  if (notice.datum == kCylinders && words->size() == 3 && in.Bool()) (*words)[1 + in.Count(1)] = in.Word();
  *words = MaybeWords(in, *words);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  // An edit first, so that the dialog's steps come from the front of the input, and its action
  // may still run during the notices that follow.
  std::vector<fuzz::Notice> notices{{"DEBSETEMG", kEditKey}};
  for (const auto& name : kTables) notices.push_back({"VALSETEMG", name});
  for (const fuzz::Notice& n : std::vector<fuzz::Notice>{{"VALSETEMG", "TAB_OTHER"},
                                                         {"DEBSETEMG", kEditKey},
                                                         {"FEMSETEMG", kFlywheel},
                                                         {"ERRSETEMG", kCylinders},
                                                         {"RSTSETEMG", kEditKey},
                                                         {"CONSETEMG", ""},
                                                         {"VALSETEMG", kFlywheel},
                                                         {"DEBSETEMG", kEditKey},
                                                         {"DECSETEMG", ""},
                                                         {"TIMSETEMG", ""},
                                                         {"RSTSETEMG", kEditKey}})
    notices.push_back(n);
  fuzz::Play({"TqzEmg", "TQZEMG100", "SETEMG", kRunKey}, in, Build, notices, Change);
  return 0;
}
