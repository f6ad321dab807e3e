// Condition scripts: a text kept in the document that groups host functions, host actions
// (supervisions) and host data under condition keys CN0, CN1 ... whose values the plug-in's check
// compares with the configuration it found. The parser is shared; each plug-in gives its keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/host_api.h"

namespace fw {

class CSettingSession;

// The condition keys of one plug-in: CN0 ... CN9, then CNA, CNB ... (at most 36).
struct ConditionKeySet {
  int32_t count = 1;
  // The knock detection layout: a fourth list between supervisions and data that nothing fills.
  bool reservedList = false;

  // The key of slot i ("CN0", ..., "CNA", ...).
  std::string KeyName(int32_t i) const;
  // The slot of an exact, case-sensitive key of this set, or -1.
  int32_t IndexOf(const std::string& token) const;
};

// Key sets of the plug-ins that carry a script.
inline constexpr ConditionKeySet kCommandConditionKeys{18};       // CN0 .. CN9, CNA .. CNH
inline constexpr ConditionKeySet kInputConditionKeys{8};          // CN0 .. CN7
inline constexpr ConditionKeySet kCalibrationConditionKeys{6};    // CN0 .. CN5
inline constexpr ConditionKeySet kRegenerationConditionKeys{3};   // CN0 .. CN2
inline constexpr ConditionKeySet kEngineConditionKeys{2};         // CN0, CN1
inline constexpr ConditionKeySet kKnockConditionKeys{1, true};    // CN0
inline constexpr ConditionKeySet kSingleConditionKeys{1};         // CN0

struct ConditionRecord {
  std::vector<int32_t> masks;  // one per key of the set, the OR of its values; 0 when absent
  std::vector<std::string> functions;
  std::vector<std::string> supervisions;
  std::vector<std::string> reserved;  // only in the layout with a reserved list; always empty
  std::vector<std::string> data;
};

using ConditionRecordList = std::vector<ConditionRecord>;

// Parses the script's text as the host answered it (ReadRawData); the block is always consumed
// and `text` left empty. True for no block, an empty text or a script that parsed; false for a
// block that is no text (kind below 1, last byte not 0) or a rejected script. The list is emptied
// first and stays empty when false. Names the host does not know are dropped silently.
bool ParseConditionScript(CSettingSession& session, ValueRec& text, ConditionRecordList& records,
                          const ConditionKeySet& keys);
// The same over a text the caller keeps.
bool ParseConditionScript(CSettingSession& session, const std::string& text, ConditionRecordList& records,
                          const ConditionKeySet& keys);

// Reads the script datum `name` (ReadRawData, host error box on failure) and parses it. False
// when the read or the parse failed; the list is then empty.
bool LoadConditionScript(CSettingSession& session, const std::string& name, ConditionRecordList& records,
                         const ConditionKeySet& keys);

}  // namespace fw
