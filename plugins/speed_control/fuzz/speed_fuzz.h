// The fuzzing of the speed control design, played with the row of one of its three plug-ins: on
// whatever descriptor, configuration table, sensor configuration table and wheel command word the
// input makes, RUN, the notices of the table (VAL), of the sensors (SEN) and of the wheel word
// (WHL), the connection, the map scale action and the speed source action with a person in their
// dialogs (and the host's notices or RST while they are open), the ends and failures of their
// transmission, SAV and CLS must never crash, read past a table, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (a good table, the design's
// inputs, a live wheel word), so that short inputs reach the checks and both dialogs.
//
// Header only: each plug-in's target is one file that includes it with its row.
#pragma once

#include <string>
#include <vector>

#include "../tests/speed_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace speedfuzz {

using namespace speedtest;
namespace step = plat::ui::test;

inline constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                       devhost::kFlagsPresent, devhost::kFlagsPlain};
inline constexpr uint16_t kTypes[] = {kSwitchInput, kSwitchInput, 0x0200, 0x0500, kNoKind, kNotUsed, 0xFFFD, 0x0C00};
inline constexpr int32_t kInputChoices[] = {kSpeedVar.id, kRpmVar.id, kSlipVar.id, kPidVar.id, 0x00059999, -1};
inline constexpr int32_t kMapDialog = 1011;
inline constexpr int32_t kSpeedDialog = 1012;
inline constexpr int32_t kRadios[] = {1026, 1027, 1028};
inline constexpr const char* kSpeedKey = "ACT_SPD";

// Mostly a wheel command word the driving wheels plug-in writes, now and then any word.
inline int32_t FuzzWheelWord(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return in.Int();
  return in.Bool() ? 0 : int32_t(0x8000 | (3 - in.Count(3)));
}

// Mostly a table of the design's layout with fuzzed inputs and source, now and then any words.
inline devhost::Words FuzzTable(const Variant& v, fuzz::Input& in) {
  devhost::Words w = ValidTable(v);
  for (std::size_t i = 0; i < 2 * v.maps.size(); ++i) {
    if (!in.Bool()) continue;
    const int32_t id = kInputChoices[in.Count(std::size(kInputChoices) - 1)];
    w[InputWord(v, i)] = id == -1 ? 0 : Low(id);
    w[InputWord(v, i) + 1] = id == -1 ? uint16_t(in.Word()) : High(id);
  }
  if (v.HasSource()) w[v.sourceWord] = uint16_t(in.Count(7));
  if ((in.Byte() & 7) == 7) w[1 + in.Count(v.signature.size() - 1)] = in.Word();
  const int shape = int(in.Byte() & 15);
  if (shape == 15) {
    w.resize(in.Count(30) + 1, 0);
    w[0] = uint16_t(2 * w.size());
  } else if (shape == 14) {
    w = fuzz::SizedTable(in, in.Words(in.Count(30)));
  }
  return w;
}

inline devhost::Words FuzzSensors(const Variant& v, fuzz::Input& in) {
  SpeedDocument draft(v);
  // A 0 keeps the design's own inputs.
  if (in.Bool()) {
    draft.inputs.clear();
    for (std::size_t n = in.Count(6); n > 0; --n) {
      const std::size_t k = in.Count(v.fixedInputs.size());
      const int32_t id = k < v.fixedInputs.size() ? v.fixedInputs[k].id : 0x00040099;
      draft.inputs.push_back({id, kTypes[in.Count(std::size(kTypes) - 1)]});
    }
  }
  devhost::Words w = draft.SensorWords();
  if ((in.Byte() & 7) == 7) w = fuzz::SizedTable(in, in.Words(in.Count(40)));
  return w;
}

class Design {
 public:
  explicit Design(const Variant& v)
      : v_(v), target_{v.plugin, "TQZ" + v.code + "100", "SET" + v.code, RunKey(v)} {}

  void Play(fuzz::Input& in) {
    std::vector<fuzz::Notice> notices{{Verb("DEB"), MapKey(0)},    {Verb("VAL"), ConfigName(v_)},
                                      {Verb("SEN"), kSensors},     {Verb("WHL"), kWheels},
                                      {Verb("CON"), ""},           {Verb("FEM"), ConfigName(v_)},
                                      {Verb("RST"), MapKey(0)},    {Verb("DEB"), MapKey(v_.maps.size() - 1)},
                                      {Verb("ERR"), ConfigName(v_)}, {Verb("RST"), MapKey(v_.maps.size() - 1)},
                                      {Verb("DEB"), "xMAP_NONE"},  {Verb("WHL"), kWheels},
                                      {Verb("DEC"), ""},           {Verb("TIM"), ""}};
    if (v_.HasSource()) {
      const std::vector<fuzz::Notice> speedSource{{Verb("SPD"), kSpeedKey}, {Verb("FEM"), ConfigName(v_)},
                                                  {Verb("RST"), kSpeedKey}, {Verb("SPD"), kSpeedKey},
                                                  {Verb("VAL"), ConfigName(v_)}, {Verb("RST"), kSpeedKey}};
      notices.insert(notices.end(), speedSource.begin(), speedSource.end());
    }
    fuzz::Play(
        target_, in, [this](devhost::Host& host, devhost::Document& doc, fuzz::Input& i) { Build(host, doc, i); },
        notices, [this](devhost::Document& doc, const fuzz::Notice& n, fuzz::Input& i) { Change(doc, n, i); });
  }

 private:
  std::string Verb(const std::string& verb) const { return verb + "SET" + v_.code; }
  std::string MapKey(std::size_t m) const { return "x" + v_.MapName(m); }

  void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
    SpeedDocument draft(v_);
    if ((in.Byte() & 7) == 7) {
      for (std::size_t k = 1 + in.Count(12); k < draft.descriptor.size(); k += 1 + in.Count(4))
        draft.descriptor[k] = in.Int();
      if (in.Bool()) draft.descriptor.resize(in.Count(14) + 1, 0);
      draft.descriptor[0] = int32_t(draft.descriptor.size() * 4);
    }
    draft.config = FuzzTable(v_, in);
    draft.wheelWord = FuzzWheelWord(in);
    draft.sensorsFlags = kClasses[in.Count(std::size(kClasses) - 1)];
    draft.configFlags = kClasses[in.Count(std::size(kClasses) - 1)];
    draft.actionKnown = in.Count(7) != 7;
    if ((in.Byte() & 7) == 7) draft.script.reset();
    draft.Fill(host.settings, doc);
    doc.At(kSensors).value = FuzzSensors(v_, in);
    doc.accessLevel = in.Bool() ? 4 : 5;
    doc.At(kRequestedDatum).watchA = int32_t(in.Count(1));
    doc.At(kRequestedDatum).watchB = int32_t(in.Count(1));
    if ((in.Byte() & 7) == 7) doc.link = -1;
  }

  // What the host does while a dialog is open: a changed table, sensor table or wheel word, the
  // RST or another begin.
  step::Step HostStep(fuzz::Input& in, const std::string& key) {
    const int what = int(in.Count(4));
    const devhost::Words table = FuzzTable(v_, in);
    const devhost::Words sensors = FuzzSensors(v_, in);
    const int32_t wheelWord = FuzzWheelWord(in);
    return step::Host([this, what, table, sensors, wheelWord, key] {
      devhost::Plugin& plugin = fuzz::PluginUnderTest(target_);
      devhost::Host& host = *devhost::Host::Active();
      const uint32_t h = fuzz::PlayedHandle();
      devhost::Document& doc = host.Doc(int32_t(h));
      auto change = [&](const std::string& name, devhost::Value value) {
        if (devhost::Datum* d = doc.Find(name)) {
          d->value = std::move(value);
          d->changeCount = 1;
        }
      };
      if (what == 0) {
        change(ConfigName(v_), table);
        plugin.Verb(Verb("VAL"), h, ConfigName(v_));
      } else if (what == 1) {
        change(kSensors, sensors);
        plugin.Verb(Verb("SEN"), h, kSensors);
      } else if (what == 2) {
        change(kWheels, wheelWord);
        plugin.Verb(Verb("WHL"), h, kWheels);
      } else if (what == 3) {
        plugin.Verb(Verb("RST"), h, key);
      } else {
        plugin.Verb(Verb("DEB"), h, "xOTHER");
      }
    });
  }

  void ScriptMapDialog(fuzz::Input& in, const std::string& key) {
    std::vector<step::Step> steps;
    for (std::size_t n = in.Count(6); n > 0; --n) {
      if ((in.Byte() & 7) == 7) {
        steps.push_back(HostStep(in, key));
        continue;
      }
      const int32_t combo = in.Bool() ? 1021 : 1022;
      const int32_t row = int32_t(in.Count(5));
      steps.push_back(in.Bool() ? fuzz::PickReachable(combo, row) : fuzz::OnReachable(combo, step::Dismiss(combo)));
    }
    fuzz::Close(steps, in);
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), steps);
  }

  void ScriptSpeedDialog(fuzz::Input& in) {
    std::vector<step::Step> steps;
    for (std::size_t n = in.Count(6); n > 0; --n) {
      if ((in.Byte() & 7) == 7) {
        steps.push_back(HostStep(in, kSpeedKey));
        continue;
      }
      const int32_t id = kRadios[in.Count(std::size(kRadios) - 1)];
      steps.push_back(fuzz::OnReachable(id, step::Click(id)));
    }
    fuzz::Close(steps, in);
    step::Script::Instance().OnDialog(step::DialogMatch::Template(kSpeedDialog), steps);
  }

  void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
    if (notice.verb == Verb("DEB")) {
      ScriptMapDialog(in, notice.datum);
      return;
    }
    if (notice.verb == Verb("SPD")) {
      ScriptSpeedDialog(in);
      return;
    }
    if (notice.verb == Verb("ERR")) {
      fuzz::SetTransmissionError(doc, notice.datum, in);
      return;
    }
    devhost::Datum* d = doc.Find(notice.datum);
    if (!d) return;
    d->changeCount = in.Count(3) != 3 ? 1 : 0;
    if (notice.verb == Verb("VAL")) {
      d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
      d->value = FuzzTable(v_, in);
    } else if (notice.verb == Verb("SEN")) {
      d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
      d->value = FuzzSensors(v_, in);
    } else if (notice.verb == Verb("WHL")) {
      d->value = FuzzWheelWord(in);
    }
  }

  const Variant& v_;
  fuzz::Target target_;
};

}  // namespace speedfuzz
