// Documents for the plug-in's tests: a 60 - 2 flywheel on 4 cylinders with a phase on marks
// position and flywheel description tables that match it, which each test changes in the one
// place its case is about.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devhost/host.h"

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
// The four flywheel description tables, in descriptor order.
inline const std::array<std::string, 4> kDescriptionTables{kSegments, kAngles, kPositions, kPreviousTeeth};

inline constexpr int32_t kScriptId = 0x00040001;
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
Words FlywheelTable(uint16_t word1, uint16_t type = kPhaseOnMarksPosition, uint16_t cam = 1,
                    uint16_t markTooth = 0);

struct EmgDocument {
  int32_t cylinderCaps = 0x81FF;  // every cylinder count, specific angles allowed
  int32_t phaseCaps = 0x3F;       // every phase type
  Words cylinders{6, 4, 0};
  Words flywheel;
  std::array<Words, 4> description;  // as the host answers them, word 0 included
  std::optional<std::string> script;
  std::vector<int32_t> descriptorOverride;  // empty: built from the names

  std::vector<int32_t> DescriptorWords() const;
  void Install(devhost::Document& doc) const;
};

// The flywheel and its description made to match (header words included); left as they were
// for a flywheel that has no description.
EmgDocument& WithCurrentDescription(EmgDocument& d);

// The 60 - 2 wheel with the phase on marks position on one camshaft tooth at tooth 58, 4
// cylinders, current description.
EmgDocument Wheel60Minus2();
// The same wheel whose four description tables are the two-word tables of a new document and
// whose header words are 0.
EmgDocument StaleWheel60Minus2();

// The table of datum `name` as the document now holds it (empty when it holds none).
Words TableOf(devhost::Document& doc, const std::string& name);

}  // namespace emgtest
