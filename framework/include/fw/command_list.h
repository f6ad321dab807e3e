// The command list table that the auxiliary commands plug-in writes into the document after its
// check: one record of three words per configured command after word 0, the first word of each
// the command's number. Other plug-ins learn from it which commands exist.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace fw {

class CSettingSession;

inline constexpr std::size_t kCommandRecordWords = 3;

// The table's words after word 0 are a non-zero multiple of the record size.
bool CommandListShaped(const std::vector<uint16_t>& table);
// The numbers of its commands; empty for a table that is not shaped.
std::set<int32_t> CommandNumbers(const std::vector<uint16_t>& table);
// `table`, read from datum `name`, may be used: it is shaped and the datum's flag class is that of
// a table another plug-in wrote (GetDataAccess, strict form, gives 1). No host call for an empty
// name or a table of another shape.
bool CommandListUsable(CSettingSession& session, const std::string& name, const std::vector<uint16_t>& table);

}  // namespace fw
