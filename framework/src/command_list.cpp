#include "fw/command_list.h"

#include "fw/setting_session.h"

namespace fw {

bool CommandListShaped(const std::vector<uint16_t>& table) {
  return table.size() > kCommandRecordWords && (table.size() - 1) % kCommandRecordWords == 0;
}

std::set<int32_t> CommandNumbers(const std::vector<uint16_t>& table) {
  std::set<int32_t> numbers;
  if (!CommandListShaped(table)) return numbers;
  for (std::size_t k = 1; k < table.size(); k += kCommandRecordWords) numbers.insert(table[k]);
  return numbers;
}

bool CommandListUsable(CSettingSession& session, const std::string& name, const std::vector<uint16_t>& table) {
  return !name.empty() && CommandListShaped(table) && session.GetDataAccess(name, true) == 1;
}

}  // namespace fw
