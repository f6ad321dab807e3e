// The injector pack table of the document (uint16 words): its byte size, the injection time map
// and the wait time map each without its size word, then the pack name, two 8-bit characters to a
// word, the low byte first. Its check, the command maps it splits into, and the table a loaded
// pack file gives.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tqzcni {

// The 1 x 1 map written where the pack cannot be used: nx 1, ny 1, axis flags 0, header words 0
// but the last 0xFFFF, both axis values and the value 0.
std::vector<uint16_t> BuildDefaultMap();

// What the check of a pack table found.
struct PackFindings {
  int32_t message = 0;  // string id of the finding; 0 for none
  int32_t state = 0;    // the check state after the check
  bool ok = true;
  // What the two command maps receive: the pack's own maps, or the default map when the pack
  // cannot be used.
  std::vector<uint16_t> timeMap;
  std::vector<uint16_t> waitMap;
  std::string name;  // the pack name as the table holds it; empty when it was not read
};

// The check of a table as read from the document. `machineHandle`: the document's handle may have
// a live machine, whose pack must have a name.
PackFindings CheckPackTable(std::span<const uint16_t> table, int64_t maxWaitMapWords, bool machineHandle);

// The name words of a pack name: (length + 1) / 2 words, the high byte of the last zero after a
// name of odd length.
std::vector<uint16_t> PackNameWords(const std::string& name);
// The characters of name words, zero bytes skipped.
std::string PackNameOf(std::span<const uint16_t> words);

// The pack table of two complete map tables (size words included) and a name; nothing when it
// would be larger than a table's 16-bit byte size can say.
std::optional<std::vector<uint16_t>> BuildPackTable(std::span<const uint16_t> timeMap,
                                                    std::span<const uint16_t> waitMap, const std::string& name);

}  // namespace tqzcni
