// The X-CAN plug-in on whatever configuration record, frame table and init-values table the input
// makes, on handle 1 (the offline check once a table is accepted) or 8 (always the full check):
// RUN, the tables' changes and their echoes, the edit requests, the machine's connection and
// disconnection, the value formatter, SAV and CLS must never crash, read past a table, leak or
// break an ownership rule.
#include <string>

#include "../tests/xcan_document.h"
#include "harness.h"

namespace {

using namespace xcantest;

constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsPresent, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPlain};
constexpr devhost::Delivery kNoticeDeliveries[] = {devhost::Delivery::Never, devhost::Delivery::Queued,
                                                   devhost::Delivery::AtOnce};
const fuzz::Target kTarget{"TqzXcan", "TQZXCA100", "SETXCA", kRunKey};

// An id the check and the formatter may meet: the bus variables, their init variables, the sent
// variable, an unknown one, or anything.
int32_t SomeId(const XcanDocument& draft, fuzz::Input& in) {
  const std::size_t pick = in.Count(draft.pairs.size() * 2 + 2);
  if (pick < draft.pairs.size()) return draft.pairs[pick].id;
  if (pick < draft.pairs.size() * 2) return draft.pairs[pick - draft.pairs.size()].initId;
  if (pick == draft.pairs.size() * 2) return kSentVariableId;
  return in.Bool() ? 0x00029999 : in.Int();
}

SlotDraft FuzzSlot(const XcanDocument& draft, fuzz::Input& in) {
  if (in.Bool()) return {0, kNoVariableHigh, in.Word(), uint16_t(in.Bool() ? 0x0100 : in.Word())};
  SlotDraft s = SlotOf(SomeId(draft, in), uint16_t(in.Bool() ? 0x0302 : in.Word()));
  s.value = in.Word();
  return s;
}

// Mostly a table built the editors' way from a few frames, now and then damaged; else raw words.
devhost::Words FuzzFrames(const XcanDocument& draft, fuzz::Input& in) {
  if ((in.Byte() & 7) == 0) return fuzz::SizedTable(in, in.Words(in.Count(40)));
  std::vector<FrameDraft> frames;
  for (std::size_t n = in.Count(5); n > 0; --n) {
    FrameDraft f;
    f.period = in.Bool() ? uint16_t(in.Count(3) * 50) : in.Word();
    f.idLow = in.Bool() ? uint16_t(0x100 + in.Count(0x700)) : in.Word();
    f.idHigh = uint16_t((in.Bool() ? kEmission : 0) | (in.Bool() ? 0 : in.Word()));
    for (std::size_t k = in.Count(9); k > 0; --k) f.slots.push_back(FuzzSlot(draft, in));
    frames.push_back(f);
  }
  const uint16_t bus = in.Bool() ? 0x2000 : in.Word();
  devhost::Words t = BuildFrameTable(frames, uint16_t(in.Bool() ? draft.maskType : in.Word()), bus);
  for (std::size_t k = in.Count(3); k > 0; --k) t[in.Count(t.size() - 1)] = in.Word();
  if (in.Bool()) t.resize(in.Count(t.size()) + 1);
  t[0] = (in.Byte() & 7) == 0 ? in.Word() : uint16_t(t.size() * 2);
  return t;
}

devhost::Words FuzzInitValues(const XcanDocument& draft, fuzz::Input& in) {
  devhost::Words t = draft.InitValues();
  if (in.Bool()) return t;
  return fuzz::SizedTable(in, in.Words(in.Count(draft.pairs.size() + 2)));
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  XcanDocument draft;
  draft.pairs.resize(1 + in.Count(2));
  if ((in.Byte() & 15) == 0) draft.pairs[0].name = in.Bool() ? "XCAN" : "XCAN_" + in.Text(4);
  for (PairDraft& p : draft.pairs) {
    p.initValue = in.Bool() ? in.Word() : in.Int();
    p.titles.resize(in.Count(3));
  }
  draft.maxFrames = (in.Byte() & 7) == 0 ? in.Int() : int32_t(in.Count(4));
  draft.busTypes = (in.Byte() & 7) == 0 ? in.Int() : 0xFF00;
  draft.maskType = in.Bool() ? 0 : 0x2000;
  draft.frames = FuzzFrames(draft, in);
  draft.initValues = FuzzInitValues(draft, in);
  draft.frameFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  draft.initFlags = kClasses[in.Count(std::size(kClasses) - 1)];
  devhost::Ints record = draft.Record();
  if ((in.Byte() & 7) == 0) {
    for (std::size_t k = 1 + in.Count(record.size()); k < record.size(); k += 1 + in.Count(3)) record[k] = in.Int();
    if (in.Bool()) record.resize(in.Count(record.size() + 2) + 1, 0);
    record[0] = in.Bool() ? int32_t(record.size() * 4) : in.Int();
  }
  draft.record = record;
  draft.AddTo(doc);
  host.settings.userValues["VALUSER_LSTSEL"] = kSel;
  host.settings.userValues["VALUSER_LSTINF"] = (in.Byte() & 15) == 0 ? 0 : kInf;
  host.settings.userValues["VALUSER_LSTRME"] = kRme;
  host.settings.changeNotices = kNoticeDeliveries[in.Count(std::size(kNoticeDeliveries) - 1)];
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
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "TIMSETXCA") {
    // The host shows a few values meanwhile.
    const XcanDocument shape;
    for (std::size_t n = in.Count(3); n > 0; --n) {
      const int32_t id = in.Bool() ? 0x00031400 : SomeId(shape, in);
      fuzz::PluginUnderTest(kTarget).Format("VALXCAN", fuzz::PlayedHandle(), id, in.Word(), int32_t(in.Count(1)));
    }
    return;
  }
  if (notice.verb == "FEMSETXCA" || notice.verb == "ERRSETXCA") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d || (notice.verb != "VALSETXCA" && notice.verb != "VERSETXCA")) return;
  d->changeCount = in.Count(1) ? d->changeCount + 1 : 0;
  const XcanDocument shape;
  if (notice.datum == kFrames) d->value = FuzzFrames(shape, in);
  if (notice.datum == kInitValues) d->value = FuzzInitValues(shape, in);
  d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"VALSETXCA", kFrames},  {"VERSETXCA", kInitValues}, {"TIMSETXCA", ""},         {"CONSETXCA", ""},
      {"VALSETXCA", kFrames},  {"DEBSETXCA", "ACT_XCAN"},  {"VALSETXCA", kFrames},    {"DEBSETXCA", "ACT_XCAN"},
      {"RSTSETXCA", "ACT_XCAN"}, {"VERSETXCA", kInitValues}, {"FEMSETXCA", kInitValues}, {"ERRSETXCA", kFrames},
      {"VALSETXCA", kFrames},  {"TIMSETXCA", ""},          {"DECSETXCA", ""},         {"VALSETXCA", kFrames},
      {"TIMSETXCA", ""}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
