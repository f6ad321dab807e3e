// The fuzzing of an auxiliary CAN plug-in, shared by its builds: on whatever configuration record,
// frame table and init-values table the input makes, on handle 1 (the offline check once a table
// is accepted) or 8 (always the full check): RUN, the tables' changes and their echoes, the edit
// requests with a person busy in either editor, the machine's connection and disconnection, the
// value formatter, SAV and CLS must never crash, read past a table, leak or break an ownership
// rule; and every frame table an editor stores has the layout the check accepts.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/xcan_document.h"
#include "dialog_steps.h"
#include "fw/host_api.h"
#include "harness.h"
#include "plat/ui/controls.h"
#include "plat/ui/test.h"

namespace canfuzz {

using namespace xcantest;
namespace step = plat::ui::test;
namespace ui = plat::ui;

// The build under test.
struct CanFuzzBuild {
  fuzz::Target target;
  std::string letters;    // of its exports: "XCA"
  std::string formatter;  // "VALXCAN"
  int32_t fullEditor;
  int32_t busEditor;
  int32_t busTypes;  // every bus type its records may allow
};

constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsPresent, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPlain};
constexpr devhost::Delivery kNoticeDeliveries[] = {devhost::Delivery::Never, devhost::Delivery::Queued,
                                                   devhost::Delivery::AtOnce};

// The run's limits, for the editors' checks.
struct Played {
  uint16_t maskType = 0;
  uint16_t busTypes = 0;
  uint16_t maxFrames = 0;
  // The frame table was read while the host did not check it: the check state may be older than
  // the table an editor opens on, which it then keeps as it is.
  bool unchecked = false;
};
inline Played g_played;

// An id the check and the formatter may meet: the bus variables, their init variables, the sent
// variable, an unknown one, or anything.
inline int32_t SomeId(const XcanDocument& draft, fuzz::Input& in) {
  const std::size_t pick = in.Count(draft.pairs.size() * 2 + 2);
  if (pick < draft.pairs.size()) return draft.pairs[pick].id;
  if (pick < draft.pairs.size() * 2) return draft.pairs[pick - draft.pairs.size()].initId;
  if (pick == draft.pairs.size() * 2) return kSentVariableId;
  return in.Bool() ? 0x00029999 : in.Int();
}

inline SlotDraft FuzzSlot(const XcanDocument& draft, fuzz::Input& in) {
  if (in.Bool()) return {0, kNoVariableHigh, in.Word(), uint16_t(in.Bool() ? 0x0100 : in.Word())};
  SlotDraft s = SlotOf(SomeId(draft, in), uint16_t(in.Bool() ? 0x0302 : in.Word()));
  s.value = in.Word();
  return s;
}

// Mostly a table built the editors' way from a few frames, now and then damaged; else raw words.
inline devhost::Words FuzzFrames(const XcanDocument& draft, fuzz::Input& in) {
  // A spent input (zeros from there on) makes the good choices: a document that loads.
  if ((in.Byte() & 7) == 7) return fuzz::SizedTable(in, in.Words(in.Count(40)));
  std::vector<FrameDraft> frames;
  for (std::size_t n = in.Count(5); n > 0; --n) {
    FrameDraft f;
    f.period = in.Bool() ? uint16_t(in.Count(3) * 50) : in.Word();
    f.idLow = in.Bool() ? uint16_t(0x100 + in.Count(0x700)) : in.Word();
    f.idHigh = uint16_t((in.Bool() ? kEmission : 0) | (in.Bool() ? 0 : in.Word()));
    for (std::size_t k = in.Count(9); k > 0; --k) f.slots.push_back(FuzzSlot(draft, in));
    frames.push_back(f);
  }
  const uint16_t bus = in.Bool() ? in.Word() : 0x2000;
  devhost::Words t = BuildFrameTable(frames, uint16_t(in.Bool() ? in.Word() : draft.maskType), bus);
  for (std::size_t k = in.Count(3); k > 0; --k) t[in.Count(t.size() - 1)] = in.Word();
  if (in.Bool()) t.resize(in.Count(t.size()) + 1);
  t[0] = (in.Byte() & 7) == 7 ? in.Word() : uint16_t(t.size() * 2);
  return t;
}

inline devhost::Words FuzzInitValues(const XcanDocument& draft, fuzz::Input& in) {
  devhost::Words t = draft.InitValues();
  if (!in.Bool()) return t;
  return fuzz::SizedTable(in, in.Words(in.Count(draft.pairs.size() + 2)));
}

// A right click on tab `index` of `tabs`, the menu answered with an item it offers: an insert
// only below the maximum (frames) or below 8 (slots), a suppression, or nothing.
inline step::Step RightClickWithMenu(int32_t tabs, int32_t index, std::size_t choice, bool frameMenu) {
  return {"right click", [=](step::StepTarget& t) {
            ui::Wnd* c = t.window->Control(tabs);
            if (!c || !c->IsShown() || index >= ui::Tab(*c).Count()) return;
            const std::size_t count = std::size_t(ui::Tab(*c).Count());
            const bool inserts = frameMenu ? count < g_played.maxFrames : count < 8;
            static const char* const kFrameItems[] = {"", "Suppress frame", "Insert frame before", "Insert frame behind"};
            static const char* const kSlotItems[] = {"", "Suppress data", "Insert data before", "Insert data behind"};
            const std::size_t item = inserts ? choice % 4 : choice % 2;
            step::Script::Instance().Menu((frameMenu ? kFrameItems : kSlotItems)[item]);
            step::RightClickTab(tabs, index).act(t);
          }};
}

// The person presses OK, and Cancel when OK is refused.
inline void PressOkOrCancel(std::vector<step::Step>& steps) {
  steps.push_back(fuzz::OnReachable(ui::IDOK, step::PressOK()));
  steps.push_back(fuzz::OnReachable(ui::IDCANCEL, step::PressCancel()));
}

// What a person with full rights does in the frame editor.
inline std::vector<step::Step> FrameEditorSteps(fuzz::Input& in) {
  static const char* const kTexts[] = {"7FF", "123", "800", "1FFFFFFF", "6", "0", "10", "60001", "-1", "65536", "0x10", ""};
  std::vector<step::Step> steps;
  for (std::size_t n = 1 + in.Count(11); n > 0; --n) {
    switch (in.Count(9)) {
      case 0: steps.push_back(fuzz::PickReachable(1075, int32_t(in.Count(8)))); break;
      case 1: steps.push_back(fuzz::PickReachable(1092, int32_t(in.Count(8)))); break;
      case 2: steps.push_back(fuzz::TabReachable(1079, int32_t(in.Count(7)))); break;
      case 3: steps.push_back(fuzz::PickReachable(1081, int32_t(in.Count(8)))); break;
      case 4: steps.push_back(fuzz::TabReachable(1085, int32_t(in.Count(7)))); break;
      case 5: steps.push_back(fuzz::PickReachable(in.Bool() ? 1094 : 1105, int32_t(in.Count(8)))); break;
      case 6: steps.push_back(fuzz::PickReachable(1086, int32_t(in.Count(4)))); break;
      case 7: {
        static const int32_t kEdits[] = {1096, 1100, 1088};
        const int32_t id = kEdits[in.Count(2)];
        steps.push_back(fuzz::OnReachable(id, step::SetText(id, kTexts[in.Count(std::size(kTexts) - 1)])));
        break;
      }
      case 8: {
        static const int32_t kButtons[] = {1082, 1083, 1107};
        const int32_t id = kButtons[in.Count(2)];
        steps.push_back(fuzz::OnReachable(id, step::Click(id)));
        break;
      }
      default: {
        const bool frames = in.Bool();
        steps.push_back(RightClickWithMenu(frames ? 1079 : 1085, int32_t(in.Count(7)), in.Count(3), frames));
        break;
      }
    }
  }
  PressOkOrCancel(steps);
  return steps;
}

inline std::vector<step::Step> BusEditorSteps(fuzz::Input& in) {
  std::vector<step::Step> steps;
  if (in.Bool()) steps.push_back(fuzz::PickReachable(1097, int32_t(in.Count(4))));
  PressOkOrCancel(steps);
  return steps;
}

inline void Build(const CanFuzzBuild& build, devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  XcanDocument draft;
  draft.verbSuffix = build.letters;
  draft.pairs.resize(1 + in.Count(2));
  if ((in.Byte() & 15) == 15) draft.pairs[0].name = in.Bool() ? "XCAN" : "XCAN_" + in.Text(4);
  for (PairDraft& p : draft.pairs) {
    p.initValue = in.Bool() ? in.Word() : in.Int();
    p.titles.resize(in.Count(3));
    p.category = in.Bool() ? 0 : kSel;
  }
  draft.maxFrames = (in.Byte() & 7) == 7 ? in.Int() : int32_t(1 + in.Count(4));
  draft.busTypes = (in.Byte() & 7) == 7 ? in.Int() : build.busTypes;
  draft.maskType = in.Bool() ? 0 : 0x2000;
  draft.frames = FuzzFrames(draft, in);
  draft.initValues = FuzzInitValues(draft, in);
  draft.frameFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  draft.initFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  devhost::Ints record = draft.Record();
  if ((in.Byte() & 7) == 7) {
    for (std::size_t k = 1 + in.Count(record.size()); k < record.size(); k += 1 + in.Count(3)) record[k] = in.Int();
    if (in.Bool()) record.resize(in.Count(record.size() + 2) + 1, 0);
    record[0] = in.Bool() ? int32_t(record.size() * 4) : in.Int();
  }
  draft.record = record;
  draft.AddTo(doc);
  g_played = {};
  if (record.size() > 5) {
    g_played.maxFrames = uint16_t(record[3]);
    g_played.busTypes = uint16_t(record[4]);
    g_played.maskType = uint16_t(record[5]);
  }
  host.settings.userValues["VALUSER_LSTSEL"] = kSel;
  host.settings.userValues["VALUSER_LSTINF"] = (in.Byte() & 15) == 15 ? 0 : kInf;
  host.settings.userValues["VALUSER_LSTRME"] = kRme;
  host.settings.changeNotices = kNoticeDeliveries[in.Count(std::size(kNoticeDeliveries) - 1)];
  host.settings.accessLevel = in.Bool() ? 5 : 4;
  // A map whose scale inputs may be bus variables, for the formatter.
  devhost::Datum map;
  map.name = "MAP_XCAN";
  map.id = 0x00031400;
  map.kind = 2;
  map.cellPosition = in.Int();
  map.editState = in.Count(1) ? 1 : 0;
  map.horizontalInput = SomeId(draft, in);
  map.verticalInput = SomeId(draft, in);
  map.editHorizontalInput = SomeId(draft, in);
  map.editVerticalInput = SomeId(draft, in);
  doc.Add(map);
  for (auto& d : doc.data) {
    d.watchA = int32_t(in.Count(1));
    d.watchB = int32_t(in.Count(1));
  }
  // Each edit request may open either editor.
  auto& script = step::Script::Instance();
  for (int i = 0; i < 3; ++i) {
    script.OnDialog(step::DialogMatch::Template(build.fullEditor), FrameEditorSteps(in));
    script.OnDialog(step::DialogMatch::Template(build.busEditor), BusEditorSteps(in));
  }
}

inline void Change(const CanFuzzBuild& build, devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "TIMSET" + build.letters) {
    // The host shows a few values meanwhile.
    const XcanDocument shape;
    for (std::size_t n = in.Count(3); n > 0; --n) {
      const int32_t id = in.Bool() ? 0x00031400 : SomeId(shape, in);
      fuzz::PluginUnderTest(build.target)
          .Format(build.formatter, fuzz::PlayedHandle(), id, in.Word(), int32_t(in.Count(1)));
    }
    return;
  }
  if (notice.verb == "FEMSET" + build.letters || notice.verb == "ERRSET" + build.letters) {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d || (notice.verb != "VALSET" + build.letters && notice.verb != "VERSET" + build.letters)) return;
  d->changeCount = in.Count(1) ? d->changeCount + 1 : 0;
  const XcanDocument shape;
  if (notice.datum == kFrames) d->value = FuzzFrames(shape, in);
  if (notice.datum == kInitValues) d->value = FuzzInitValues(shape, in);
  d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
  if (notice.datum == kFrames && d->flags == devhost::kFlagsPlain) g_played.unchecked = true;
}

// The layout the check accepts, and the regions an editor derives from its frames: the header, one
// mask per reception frame, the index entries on the slots that hold a variable, every frame whole
// with at most 8 slots, identifiers in their width's range, slot bytes 0 to 7 or none.
inline bool LayoutAccepted(const devhost::Words& t) {
  const std::size_t n = t.size();
  if (n < 5 || t[0] != 2 * n) return false;
  const std::size_t u = t[1];
  if (n < u + 5 || t[u + 2] != g_played.maskType) return false;
  const std::size_t w = t[u + 3];
  if (n < u + 5 + 2 * w || w > g_played.maxFrames) return false;
  const uint16_t bus = t[u + 4 + 2 * w];
  if ((bus & ~g_played.busTypes) != 0 || (bus & (bus - 1)) != 0) return false;
  std::vector<std::size_t> index;
  std::vector<uint16_t> masks;
  for (std::size_t at = u + 5 + 2 * w; at < n;) {
    if (at + 4 > n || t[at + 3] > 8 || at + 4 + 4 * std::size_t(t[at + 3]) > n) return false;
    const uint32_t id = (uint32_t(t[at + 1]) | uint32_t(t[at + 2]) << 16) & ~0xC0000000u;
    if (id < 7 || id > ((t[at + 2] & 0x8000) ? 0x1FFFFFFFu : 0x7FFu)) return false;
    if (!(t[at + 2] & 0x4000)) masks.insert(masks.end(), {t[at + 1], uint16_t(t[at + 2] & 0x9FFF)});
    for (std::size_t k = 0; k < t[at + 3]; ++k) {
      const std::size_t slot = at + 4 + 4 * k;
      for (const uint16_t half : {uint16_t(t[slot + 3] & 0xFF), uint16_t(t[slot + 3] >> 8)})
        if (half > 7 && half != 0xFF) return false;
      if (t[slot + 1] != 0xFFFF) index.push_back(slot - 1);
    }
    at += 4 + 4 * std::size_t(t[at + 3]);
  }
  if (index.size() != u || masks != devhost::Words(t.begin() + std::ptrdiff_t(u + 4), t.begin() + std::ptrdiff_t(u + 4 + 2 * w)))
    return false;
  for (std::size_t i = 0; i < u; ++i)
    if (t[2 + i] != index[i]) return false;
  return true;
}

inline void Run(const CanFuzzBuild& build, const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::string& l = build.letters;
  const std::vector<fuzz::Notice> notices{
      {"VALSET" + l, kFrames},    {"VERSET" + l, kInitValues}, {"TIMSET" + l, ""},          {"CONSET" + l, ""},
      {"VALSET" + l, kFrames},    {"DEBSET" + l, "ACT_XCAN"},  {"VALSET" + l, kFrames},     {"DEBSET" + l, "ACT_XCAN"},
      {"RSTSET" + l, "ACT_XCAN"}, {"VERSET" + l, kInitValues}, {"FEMSET" + l, kInitValues}, {"ERRSET" + l, kFrames},
      {"VALSET" + l, kFrames},    {"DEBSET" + l, "ACT_XCAN"},  {"FEMSET" + l, kFrames},     {"TIMSET" + l, ""},
      {"DECSET" + l, ""},         {"VALSET" + l, kFrames},     {"TIMSET" + l, ""}};
  fuzz::Play(
      build.target, in, [&](devhost::Host& host, devhost::Document& doc, fuzz::Input& i) { Build(build, host, doc, i); },
      notices, [&](devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& i) { Change(build, doc, notice, i); });
  if (g_played.unchecked) return;
  for (const auto& c : fuzz::RunsHost().CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == kFrames && c.sent.kind > 0 && !LayoutAccepted(c.sent.Words())) std::abort();
}

}  // namespace canfuzz
