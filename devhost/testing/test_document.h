// What the plug-ins' test documents share: the two table words of a host id, the words that show
// what a check did not write, the sensor configuration table built from one draft per input, the
// host's list masks, the handles with and without a machine, and a draft's way of writing itself
// into a handle's document.
//
// Header only, without the test framework, so that a plug-in's fuzz target (one file) builds its
// documents the same way as its tests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace testdoc {

// The two words of a host id in a table, low word first.
inline uint16_t Low(int32_t id) { return uint16_t(uint32_t(id) & 0xFFFF); }
inline uint16_t High(int32_t id) { return uint16_t(uint32_t(id) >> 16); }

// What the maps' inputs and the data's words hold before any check, so that what a check sends shows.
inline constexpr int32_t kUnsetInput = 0x777;
inline constexpr int32_t kUnsetWord = 0x5555;

// The sensor configuration table: its size in bytes, then one 16-word record per input with the
// input's id in words 0 and 1 and its type code in word 6; a draft with a `variable` (that of a
// calculated input) has it in words 8 and 9, the others leave them 0.
template <class InputDraftT>
devhost::Words SensorTableWords(const std::vector<InputDraftT>& inputs) {
  devhost::Words w{0};
  for (const InputDraftT& in : inputs) {
    devhost::Words r(16, 0);
    r[0] = Low(in.id);
    r[1] = High(in.id);
    r[6] = in.type;
    if constexpr (requires { in.variable; }) {
      r[8] = Low(in.variable);
      r[9] = High(in.variable);
    }
    w.insert(w.end(), r.begin(), r.end());
  }
  w[0] = uint16_t(2 * w.size());
  return w;
}

// The host's list masks, one bit each, in the order of their user values.
inline constexpr int32_t LSTSEL = 0x001, LSTSXC = 0x002, LSTSYC = 0x004, LSTSZC = 0x008, LSTPIL = 0x010,
                         LSTPID = 0x020, LSTRME = 0x040, LSTRXC = 0x080, LSTRYC = 0x100, LSTRZC = 0x200;
// The user values of the first `count` masks, in that order.
inline std::map<std::string, int32_t> ListMaskUserValues(std::size_t count = 10) {
  struct UserMask {
    const char* name;
    int32_t mask;
  };
  static constexpr UserMask kMasks[] = {{"VALUSER_LSTSEL", LSTSEL}, {"VALUSER_LSTSXC", LSTSXC}, {"VALUSER_LSTSYC", LSTSYC},
                                        {"VALUSER_LSTSZC", LSTSZC}, {"VALUSER_LSTPIL", LSTPIL}, {"VALUSER_LSTPID", LSTPID},
                                        {"VALUSER_LSTRME", LSTRME}, {"VALUSER_LSTRXC", LSTRXC}, {"VALUSER_LSTRYC", LSTRYC},
                                        {"VALUSER_LSTRZC", LSTRZC}};
  std::map<std::string, int32_t> values;
  for (std::size_t k = 0; k < std::min(count, std::size(kMasks)); ++k) values[kMasks[k].name] = kMasks[k].mask;
  return values;
}

// The handles a test writes its documents on: from kLive on a document has a machine.
inline constexpr uint32_t kLive = 8;
inline constexpr uint32_t kOffline = 3;  // a handle that never has one

// A plug-in's document drafted in fields: DraftT::Fill(settings, doc) adds its data to a document
// and what it needs to the host's settings.
template <class DraftT>
class DocumentDraft {
 public:
  // Writes the document of `handle` and the host's settings; a handle from kLive on gets a live
  // machine.
  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const {
    devhost::Document& doc = host.Doc(handle);
    doc.link = handle >= int32_t(kLive) ? 1 : -1;
    static_cast<const DraftT&>(*this).Fill(host.settings, doc);
    return doc;
  }

  static devhost::Datum Datum(const std::string& name, int32_t id, int32_t kind, const std::string& label = "") {
    devhost::Datum d;
    d.name = name;
    d.id = id;
    d.kind = kind;
    d.label = label;
    return d;
  }
  // A plain variable of value `value`, its enabled state unset.
  static devhost::Datum Variable(const std::string& name, int32_t id, const std::string& label, int32_t value = 0) {
    devhost::Datum d = Datum(name, id, 0, label);
    d.value = value;
    d.enabled = kUnsetWord;
    return d;
  }
  // A map of one small grid.
  static devhost::Datum MapDatum(const std::string& name, int32_t id, const std::string& label) {
    devhost::Datum d = Datum(name, id, 2, label);
    d.value = devhost::Words{26, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
    return d;
  }
};

}  // namespace testdoc
