// A document of the X-CAN plug-in: the configuration record, the frame table, the init-values
// table and the bus variables with their init variables, each set as a test needs it. Header
// only: the fuzz target builds it too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace xcantest {

inline constexpr const char* kRunKey = "CFG_XCAN";
inline constexpr int32_t kRunKeyId = 0x00011300;
inline constexpr const char* kFrames = "TAB_XCAN_FRAMES";
inline constexpr int32_t kFramesId = 0x00011301;
inline constexpr const char* kInitValues = "TAB_XCAN_INIT";
inline constexpr int32_t kInitValuesId = 0x00011302;
// A machine variable an emission frame may send: class 1, category SEL.
inline constexpr const char* kSentVariable = "VAR_ENGINE_SPEED";
inline constexpr int32_t kSentVariableId = 0x00010400;
inline constexpr int32_t kSel = 0x1;
inline constexpr int32_t kInf = 0x2;
inline constexpr int32_t kRme = 0x4;

inline constexpr uint16_t kNoVariableHigh = 0xFFFF;
inline constexpr uint16_t kEmission = 0x4000;
inline constexpr uint16_t kExtended = 0x8000;

struct PairDraft {
  std::string name;
  int32_t id = 0;
  std::string initName;
  int32_t initId = 0;
  int32_t initValue = 0;
  std::vector<std::string> titles{"Title", "Short title"};
  int32_t category = kSel;  // the bus variable's: offered to reception slots
};

// One slot of a frame: a variable id (NO_VARIABLE_ID by default), its value and its byte position.
struct SlotDraft {
  uint16_t idLow = 0;
  uint16_t idHigh = kNoVariableHigh;
  uint16_t value = 0;
  uint16_t position = 0x0100;
};
inline SlotDraft SlotOf(int32_t id, uint16_t position = 0x0100) {
  return {uint16_t(id & 0xFFFF), uint16_t(uint32_t(id) >> 16), 0, position};
}

// One frame: period, identifier words (word 2 with its flags), slots.
struct FrameDraft {
  uint16_t period = 100;
  uint16_t idLow = 0x123;
  uint16_t idHigh = kEmission;
  std::vector<SlotDraft> slots{};
};

// A frame table the way the editors build one: the index of the slots holding a variable and a
// mask per reception frame, in table order.
inline devhost::Words BuildFrameTable(const std::vector<FrameDraft>& frames, uint16_t maskType, uint16_t bus) {
  devhost::Words body;
  devhost::Words index;
  devhost::Words masks;
  std::size_t head = 0;  // words before the first frame, known once index and masks are
  for (const FrameDraft& f : frames) {
    if (!(f.idHigh & kEmission)) {
      masks.push_back(f.idLow);
      masks.push_back(uint16_t(f.idHigh & 0x9FFF));
    }
  }
  for (const FrameDraft& f : frames)
    for (const SlotDraft& s : f.slots)
      if (s.idLow != 0) head++;
  head += 5 + masks.size();
  for (const FrameDraft& f : frames) {
    body.insert(body.end(), {f.period, f.idLow, f.idHigh, uint16_t(f.slots.size())});
    for (const SlotDraft& s : f.slots) {
      if (s.idLow != 0) index.push_back(uint16_t(head + body.size() - 1));
      body.insert(body.end(), {s.idLow, s.idHigh, s.value, s.position});
    }
  }
  devhost::Words t{0, uint16_t(index.size())};
  t.insert(t.end(), index.begin(), index.end());
  t.push_back(maskType);
  t.push_back(uint16_t(masks.size() / 2));
  t.insert(t.end(), masks.begin(), masks.end());
  t.push_back(bus);
  t.insert(t.end(), body.begin(), body.end());
  t[0] = uint16_t(t.size() * 2);
  return t;
}

struct XcanDocument {
  // Three variable pairs, every bus type allowed, 11-bit identifiers, four frames at most; an
  // empty frame table and init values equal to the init variables.
  XcanDocument();

  // The record, unless a test gives its own.
  devhost::Ints Record() const;
  // The init-values table of the init variables' values, unless a test gives its own.
  devhost::Words InitValues() const;
  void AddTo(devhost::Document& doc) const;
  // A fresh document on the handle, with a machine link on live handles.
  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const;

  int32_t maxFrames = 4;
  int32_t busTypes = 0xFF00;
  int32_t maskType = 0;
  std::vector<PairDraft> pairs;
  devhost::Words frames{10, 0, 0, 0, 0};
  std::optional<devhost::Words> initValues;
  std::optional<devhost::Ints> record;
  int32_t frameFlags = devhost::kFlagsMarked;
  std::string verbSuffix = "XCA";  // the plug-in whose notices the tables name
  int32_t initFlags = devhost::kFlagsMarked;
};

inline XcanDocument::XcanDocument() {
  pairs.push_back({"XCAN_0A", 0x00021310, "XCAN_INIT_0A", 0x00021320, 7});
  pairs.push_back({"XCAN_1F", 0x00021311, "XCAN_INIT_1F", 0x00021321, 0x1234});
  pairs.push_back({"XCAN_0", 0x00021312, "XCAN_INIT_0", 0x00021322, 0});
}

inline devhost::Ints XcanDocument::Record() const {
  if (record) return *record;
  devhost::Ints words{0, kFramesId, kInitValuesId, maxFrames, busTypes, maskType};
  for (const PairDraft& p : pairs) {
    words.push_back(p.id);
    words.push_back(p.initId);
  }
  words[0] = int32_t(words.size() * 4);
  return words;
}

inline devhost::Words XcanDocument::InitValues() const {
  if (initValues) return *initValues;
  devhost::Words words{uint16_t(2 + 2 * pairs.size())};
  for (const PairDraft& p : pairs) words.push_back(uint16_t(p.initValue));
  return words;
}

inline void XcanDocument::AddTo(devhost::Document& doc) const {
  devhost::Datum rec;
  rec.name = kRunKey;
  rec.id = kRunKeyId;
  rec.kind = 1;
  rec.value = Record();
  rec.flags = devhost::kFlagsPlain;
  doc.Add(rec);
  devhost::Datum frameTable;
  frameTable.name = kFrames;
  frameTable.id = kFramesId;
  frameTable.kind = 1;
  frameTable.value = frames;
  frameTable.flags = frameFlags;
  frameTable.notices = devhost::Names{"VALSET" + verbSuffix};
  doc.Add(frameTable);
  devhost::Datum init;
  init.name = kInitValues;
  init.id = kInitValuesId;
  init.kind = 1;
  init.value = InitValues();
  init.flags = initFlags;
  init.notices = devhost::Names{"VERSET" + verbSuffix};
  doc.Add(init);
  for (const PairDraft& p : pairs) {
    devhost::Datum v;
    v.name = p.name;
    v.id = p.id;
    v.value = int32_t(0);
    v.flags = devhost::kFlagsPlain;
    v.titles = p.titles;
    v.category = p.category;
    v.label = p.name + " value";
    doc.Add(v);
    devhost::Datum i;
    i.name = p.initName;
    i.id = p.initId;
    i.value = p.initValue;
    i.flags = devhost::kFlagsPlain;
    doc.Add(i);
  }
  devhost::Datum sent;
  sent.name = kSentVariable;
  sent.id = kSentVariableId;
  sent.value = int32_t(0);
  sent.flags = devhost::kFlagsPlain;
  sent.category = kSel;
  sent.label = "Engine speed";
  doc.Add(sent);
}

inline devhost::Document& XcanDocument::WriteTo(devhost::Host& host, int32_t handle) const {
  devhost::Document& doc = host.Doc(handle);
  doc = devhost::Document{};
  if (handle >= 8) doc.link = 1;
  AddTo(doc);
  // A test may have set its own already.
  host.settings.userValues.try_emplace("VALUSER_LSTSEL", kSel);
  host.settings.userValues.try_emplace("VALUSER_LSTINF", kInf);
  host.settings.userValues.try_emplace("VALUSER_LSTRME", kRme);
  return doc;
}

}  // namespace xcantest
