// Documents for the plug-in's tests and fuzz target: a 60 - 2 flywheel on 4 cylinders with a phase
// on marks position and flywheel description tables that match it, which each test changes in the
// one place its case is about.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devhost/host.h"
#include "flywheel.h"

namespace emgtest {

using devhost::Words;

inline constexpr const char* kRunKey = "DSC_EMG";
inline constexpr const char* kScript = "TXT_EMGCOND";
inline constexpr const char* kCylinderCaps = "TAB_CAPCYL";
inline constexpr const char* kPhaseCaps = "TAB_CAPPHA";
inline constexpr const char* kCylinders = "TAB_CNFCYL";
inline constexpr const char* kFlywheel = "TAB_CNFVLM";
inline constexpr const char* kSegments = "TAB_VLMSEG";
inline constexpr const char* kAngles = "TAB_VLMANG";
inline constexpr const char* kPositions = "TAB_VLMPOS";
inline constexpr const char* kPreviousTeeth = "TAB_VLMPRV";
// The six tables in descriptor order, and the four flywheel description tables among them.
inline const std::array<std::string, 6> kTables{kCylinders, kFlywheel,  kSegments,
                                                kAngles,    kPositions, kPreviousTeeth};
inline const std::array<std::string, 4> kDescriptionTables{kSegments, kAngles, kPositions, kPreviousTeeth};

inline constexpr int32_t kRunKeyId = 0x00040000;
inline constexpr int32_t kScriptId = 0x00040001;
inline constexpr int32_t kCylinderCapsId = 0x00040002;
inline constexpr int32_t kPhaseCapsId = 0x00040003;
inline constexpr int32_t kFirstTableId = 0x00010010;
// An id that names no datum of the document.
inline constexpr int32_t kUnknownId = 0x00047777;

// 60 - 2: 58 teeth, one reference, 60 positions.
inline constexpr uint16_t kWheel60Minus2 = 0x3C3A;
// 36 teeth all the same, and 35 positions with one extra tooth.
inline constexpr uint16_t kWheel36Same = 0x2424;
inline constexpr uint16_t kWheel35Extra = 0x2324;

// Phase types of word 11.
inline constexpr uint16_t kPhaseNone = 0;
inline constexpr uint16_t kPhaseOnMarksPosition = 2;
inline constexpr uint16_t kPhaseSupplementaryTooth = 5;

// A 17-word TAB_CNFVLM of flywheel word `word1` with a phase of `type` on `cam` camshaft teeth
// and mark tooth `markTooth` (the header words left 0).
inline Words FlywheelTable(uint16_t word1, uint16_t type = kPhaseOnMarksPosition, uint16_t cam = 1,
                           uint16_t markTooth = 0) {
  Words w(17, 0);
  w[0] = 34;
  w[1] = word1;
  w[4] = 0xFFFF;
  w[11] = type;
  w[12] = markTooth;
  w[13] = cam;
  return w;
}

// A table datum as the host keeps it.
inline devhost::Datum TableDatum(const std::string& name, int32_t id, devhost::Value value) {
  devhost::Datum d;
  d.name = name;
  d.id = id;
  d.kind = 1;
  d.value = std::move(value);
  return d;
}

struct EmgDocument {
  int32_t cylinderCaps = 0x81FF;  // every cylinder count, specific angles allowed
  int32_t phaseCaps = 0x3F;       // every phase type
  Words cylinders{6, 4, 0};
  Words flywheel;
  std::array<Words, 4> description;  // as the host answers them, word 0 included
  std::optional<std::string> script;
  std::vector<int32_t> descriptorOverride;  // empty: built from the names

  std::vector<int32_t> DescriptorWords() const {
    if (!descriptorOverride.empty()) return descriptorOverride;
    std::vector<int32_t> w{40, script ? kScriptId : kUnknownId, kCylinderCapsId, kPhaseCapsId};
    for (int32_t i = 0; i < 6; ++i) w.push_back(kFirstTableId + i);
    return w;
  }

  void Install(devhost::Document& doc) const {
    doc.Add(TableDatum(kRunKey, kRunKeyId, DescriptorWords()));
    doc.Add(TableDatum(kCylinderCaps, kCylinderCapsId, devhost::Ints{8, cylinderCaps}));
    doc.Add(TableDatum(kPhaseCaps, kPhaseCapsId, devhost::Ints{8, phaseCaps}));
    const std::array<const Words*, 6> values{&cylinders,      &flywheel,       &description[0],
                                             &description[1], &description[2], &description[3]};
    for (std::size_t i = 0; i < kTables.size(); ++i)
      doc.Add(TableDatum(kTables[i], kFirstTableId + int32_t(i), *values[i]));
    if (script) {
      devhost::Datum text;
      text.name = kScript;
      text.id = kScriptId;
      text.value = *script;
      doc.Add(text);
    }
  }
};

// The flywheel and its description made to match (header words included); left as they were
// for a flywheel that has no description.
inline EmgDocument& WithCurrentDescription(EmgDocument& d) {
  Words flywheel = d.flywheel;
  std::array<Words, 4> description;
  if (tqzemg::ComputeFlywheelTables(flywheel, d.cylinders, description[0], description[1], description[2],
                                    description[3])) {
    d.flywheel = flywheel;
    d.description = description;
  }
  return d;
}

// The 60 - 2 wheel with the phase on marks position on one camshaft tooth at tooth 58, 4
// cylinders, whose four description tables are the two-word tables of a new document and whose
// header words are 0.
inline EmgDocument StaleWheel60Minus2() {
  EmgDocument d;
  d.flywheel = FlywheelTable(kWheel60Minus2, kPhaseOnMarksPosition, 1, 58);
  for (auto& t : d.description) t = {4, 0};
  return d;
}

// The same wheel with its current description.
inline EmgDocument Wheel60Minus2() {
  EmgDocument d = StaleWheel60Minus2();
  return WithCurrentDescription(d);
}

// The table of datum `name` as the document now holds it (empty when it holds none).
inline Words TableOf(devhost::Document& doc, const std::string& name) {
  devhost::Datum* d = doc.Find(name);
  if (!d) return {};
  if (auto* words = std::get_if<Words>(&d->value)) return *words;
  return {};
}

}  // namespace emgtest
