// A consistent modification groups document to build tests on: the descriptor, the activation
// table, the description text and the variables a group may be activated on. A case changes the
// few fields it is about, before writing (the draft below) or after (the data of the document).
//
// Kept in one header so that the fuzz target, which is one file, builds its documents the same way.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devhost/host.h"
#include "test_document.h"

namespace mdstest {

// ---- Names and ids of the document's data ----
inline constexpr const char* kRunKey = "DSC_MDS";
inline constexpr const char* kTable = "MDS_ACTIVATION";
inline constexpr const char* kDescription = "MDS_DESCRIPTION";
inline constexpr const char* kRotactor = "ROTACTOR_POS";
inline constexpr const char* kEngineSpeed = "ENGINE_SPEED";
inline constexpr const char* kGearRatio = "GEAR_RATIO";     // in a restricted category
inline constexpr const char* kOilTemp = "OIL_TEMP";         // in no category of the list
inline constexpr const char* kMapData = "MAP_INJECTION";    // a map: never a candidate

inline constexpr int32_t kRunKeyId = 0x00011001;
inline constexpr int32_t kTableId = 0x00011002;
inline constexpr int32_t kDescriptionId = 0x00011003;
inline constexpr int32_t kRotactorId = 0x00050001;
inline constexpr int32_t kEngineSpeedId = 0x00050002;
inline constexpr int32_t kGearRatioId = 0x00050003;
inline constexpr int32_t kOilTempId = 0x00050004;
inline constexpr int32_t kMapDataId = 0x00060001;
inline constexpr int32_t kUnknownId = 0x00070077;  // names no datum

inline constexpr const char* kRotactorLabel = "Rotactor";
inline constexpr const char* kEngineSpeedLabel = "Engine speed";
inline constexpr const char* kGearRatioLabel = "Gear ratio";
inline constexpr const char* kOilTempLabel = "Oil temperature";

// The category bits the user values give.
inline constexpr int32_t kSel = 0x01, kSxc = 0x02, kSyc = 0x04, kSzc = 0x08, kPil = 0x10, kPid = 0x20;

inline uint16_t Low(int32_t id) { return uint16_t(uint32_t(id) & 0xFFFF); }
inline uint16_t High(int32_t id) { return uint16_t(uint32_t(id) >> 16); }

// One group of the table: its variable id (low word 0 for none) and its limits.
struct GroupDraft {
  int32_t id;
  uint16_t min = 0;
  uint16_t max = 0;
};
inline constexpr GroupDraft kNoGroup{int32_t(0xFFFF0000u), 0, 0};

inline std::map<std::string, int32_t> UserValues() {
  return {{"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTSXC", kSxc}, {"VALUSER_LSTSYC", kSyc},
          {"VALUSER_LSTSZC", kSzc}, {"VALUSER_LSTPIL", kPil}, {"VALUSER_LSTPID", kPid}};
}

class MdsDocument : public testdoc::DocumentDraft<MdsDocument> {
 public:
  devhost::Ints descriptor{12, kTableId, kDescriptionId};
  // Three positions of the rotary switch, one per group.
  std::vector<GroupDraft> groups{{kRotactorId, 1, 1}, {kRotactorId, 2, 3}, {kRotactorId, 4, 4}};
  devhost::Words signature{3, 4, 6, 8};
  int32_t tableFlags = devhost::kFlagsMarked;
  std::map<std::string, int32_t> userValues = UserValues();

  // The activation table's words: word 0, the signature, the three ids, the three pairs of limits.
  devhost::Words TableWords() const {
    devhost::Words w{0};
    w.insert(w.end(), signature.begin(), signature.end());
    for (const GroupDraft& g : groups) {
      w.push_back(Low(g.id));
      w.push_back(High(g.id));
    }
    for (const GroupDraft& g : groups) {
      w.push_back(g.min);
      w.push_back(g.max);
    }
    w[0] = uint16_t(2 * w.size());
    return w;
  }

  void Fill(devhost::HostSettings& settings, devhost::Document& doc) const {
    for (const auto& [name, value] : userValues) settings.userValues[name] = value;
    devhost::Datum d = Datum(kRunKey, kRunKeyId, 1);
    d.value = descriptor;
    doc.Add(d);
    devhost::Datum t = Datum(kTable, kTableId, 1, "Modifications activation");
    t.value = TableWords();
    t.flags = tableFlags;
    doc.Add(t);
    devhost::Datum text = Datum(kDescription, kDescriptionId, 0, "Modifications description");
    text.value = std::string("(none)");
    text.flags = devhost::kFlagsPlain;
    doc.Add(text);
    doc.Add(Variable(kRotactor, kRotactorId, kRotactorLabel, kSel, 0, 11, "Position %d"));
    doc.Add(Variable(kEngineSpeed, kEngineSpeedId, kEngineSpeedLabel, kSel | 0x100, 100, 200, "%d rpm"));
    doc.Add(Variable(kGearRatio, kGearRatioId, kGearRatioLabel, kSel | kPil, 0, 10, "Ratio %d"));
    doc.Add(Variable(kOilTemp, kOilTempId, kOilTempLabel, 0x100, 0, 150, "%d C"));
    devhost::Datum map = Datum(kMapData, kMapDataId, 2, "Injection map");
    map.category = kSel;
    map.value = devhost::Words{26, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
    doc.Add(map);
  }

  static devhost::Datum Variable(const std::string& name, int32_t id, const std::string& label, int32_t category,
                                 int32_t rangeMin, int32_t rangeMax, const std::string& format) {
    devhost::Datum d = Datum(name, id, 0, label);
    d.value = 0;
    d.category = category;
    d.rangeMin = rangeMin;
    d.rangeMax = rangeMax;
    d.valueFormat = format;
    d.flags = devhost::kFlagsPlain;
    return d;
  }
};

}  // namespace mdstest
