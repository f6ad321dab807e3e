// Lookups in a session's lists of host datum names, each list in the order of the module's items
// (one configuration datum per output, one table per pack ...), and the reload of the table that
// an entry names into the parallel list of tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/host_call.h"
#include "fw/item_mask.h"

namespace fw {

class CSettingSession;

using SessionNameList = std::vector<std::string>;
// Entry i holds the table read from the datum named by entry i of its name list.
using SessionTableList = std::vector<std::vector<uint16_t>>;

// A copy of entry i; "" for a negative i and at or beyond the end.
std::string GetNameAt(const SessionNameList& names, int64_t i);
// The position of the first entry equal to `name` (exact, case-sensitive), or -1.
int32_t FindNameIndex(const SessionNameList& names, const std::string& name);
// 1 << the position of the first equal entry; 0 when absent or at position 32 and beyond (lists
// that may be longer use NameBits).
uint32_t NameBit(const SessionNameList& names, const std::string& name);
// The same as a mask sized to the list: the bit of the first equal entry, none when absent.
ItemMask NameBits(const SessionNameList& names, const std::string& name);

// Reads the word table named by entry i into entry i of `tables` (grown to the name list when
// shorter). The read's result: a failure has shown the host error box and left the table as it
// was. False without a call for an i outside the name list. `rule`: what word 0 must hold.
bool ReloadTableAt(CSettingSession& session, const SessionNameList& names, SessionTableList& tables, int64_t i,
                   TableSizeRule rule = TableSizeRule::Exact);

}  // namespace fw
