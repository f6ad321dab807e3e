// The scene of the inputs dialog's in-place and error strategy tests: a document whose channels
// each have their own label, the dialog opened by the inputs action with the person's steps, and
// what the person sees of its lists, sliders and displays, and what OK wrote.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/test.h"
#include "plat/ui/wnd.h"
#include "sen_fixture.h"

namespace sentest {

namespace step = plat::ui::test;

inline constexpr int32_t kChoiceList = 1091;
inline constexpr int32_t kReplacementList = 1097;
inline constexpr int32_t kTriggerList = 1099;

inline constexpr uint16_t kNone[2] = {0, 0xFFFF};

struct NamedChannel {
  int32_t code;
  const char* label;
};

// A draft of `count` inputs on the given channels; every input starts not connected and allows
// the analog kind 0x4.
inline SenDocument DraftOn(std::size_t count, const std::vector<NamedChannel>& channels) {
  SenDocument draft(count);
  draft.channels.clear();
  for (const NamedChannel& c : channels) draft.channels.push_back({c.code, c.label, std::string(c.label) + " wiring"});
  for (InputDraft& in : draft.inputs) in.channelCode = 0xFFFF;
  return draft;
}

// Record words 4 to 11 of an input: scale variable, replacement, activation variable, limits.
inline std::array<uint16_t, 8> Tail(int32_t scale, uint16_t replacementLow, uint16_t replacementHigh, int32_t activation,
                                    uint16_t blackOut, uint16_t shortCircuit) {
  return {Low(scale), High(scale), replacementLow, replacementHigh, Low(activation), High(activation), blackOut, shortCircuit};
}

// What a person sees of a drop-down list or a slider.
inline std::vector<std::string> Entries(plat::ui::Wnd& dialog, int32_t id) {
  std::vector<std::string> out;
  for (const auto& e : plat::ui::Combo(*dialog.Control(id)).Items()) out.push_back(plat::text::ToUtf8(e));
  return out;
}
inline std::string Chosen(plat::ui::Wnd& dialog, int32_t id) {
  plat::ui::Combo c(*dialog.Control(id));
  return c.GetCurSel() < 0 ? std::string() : plat::text::ToUtf8(c.ItemText(c.GetCurSel()));
}
inline std::string TextOf(plat::ui::Wnd& dialog, int32_t id) { return plat::text::ToUtf8(dialog.Control(id)->GetText()); }
inline bool Enabled(plat::ui::Wnd& dialog, int32_t id) { return dialog.Control(id)->IsEnabled(); }
inline std::string Cell(plat::ui::Wnd& dialog, int32_t list, int32_t row, int32_t column) {
  return plat::text::ToUtf8(plat::ui::ListView(*dialog.Control(list)).ItemText(row, column));
}

struct SliderView {
  int32_t min = 0;
  int32_t max = 0;
  int32_t pos = 0;
  bool enabled = false;
  friend bool operator==(const SliderView&, const SliderView&) = default;
};
inline SliderView Slider(plat::ui::Wnd& dialog, int32_t id) {
  plat::ui::TrackBar t(*dialog.Control(id));
  return {t.GetRangeMin(), t.GetRangeMax(), t.GetPos(), t.Window().IsEnabled()};
}
inline std::ostream& operator<<(std::ostream& os, const SliderView& s) {
  return os << "[" << s.min << ".." << s.max << " at " << s.pos << (s.enabled ? ", enabled]" : ", disabled]");
}

class InputsScene : public SenTest {
 protected:
  // Writes the draft, lets `adjust` change the written document and the host, and runs RUN.
  void Prepare(const SenDocument& draft, const std::function<void(devhost::Document&)>& adjust = {}) {
    count_ = draft.inputs.size();
    doc_ = &Write(draft, kLive);
    if (adjust) adjust(*doc_);
    Loaded(kLive);
  }
  // Begins the inputs action; the person does `steps` in the dialog.
  void Open(std::vector<step::Step> steps) {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kInputsDialog), std::move(steps));
    plugin->Verb("DEBSETSEN", kLive, kSetKey);
  }
  // Words 2 to 11 of input i's record in the document's inputs configuration table.
  std::vector<uint16_t> Record(std::size_t i) {
    const devhost::Words& w = WordsOf(*doc_, kInputsConfig);
    const std::size_t at = 4 * count_ + 2 + 12 * i;
    return std::vector<uint16_t>(w.begin() + std::ptrdiff_t(at + 2), w.begin() + std::ptrdiff_t(at + 12));
  }
  uint16_t RecordWord(std::size_t i, std::size_t k) { return Record(i).at(k - 2); }
  // Adds a variable that the dialog's lists may offer.
  devhost::Datum& AddVariable(const std::string& name, int32_t id, const std::string& label, int32_t category) {
    return doc_->Add(SenDocument::Variable(name, id, 0, label, category));
  }

  devhost::Document* doc_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace sentest
