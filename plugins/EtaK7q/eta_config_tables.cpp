#include "eta_config_tables.h"

#include <algorithm>

#include "eta_session.h"
#include "fw/command_list.h"
#include "fw/variable_id.h"

namespace etak7q {

std::vector<CommandEntry> CommandEntries(const std::vector<uint16_t>& commandTable) {
  std::vector<CommandEntry> entries;
  if (!fw::CommandListShaped(commandTable)) return entries;
  for (std::size_t k = 1; k < commandTable.size(); k += fw::kCommandRecordWords)
    entries.push_back({commandTable[k], fw::IdOfWords(commandTable[k + 1], commandTable[k + 2])});
  return entries;
}

bool HasCommandCode(const std::vector<uint16_t>& commandTable, std::initializer_list<uint16_t> codes) {
  const std::vector<CommandEntry> entries = CommandEntries(commandTable);
  return std::any_of(entries.begin(), entries.end(), [&codes](const CommandEntry& e) {
    return std::find(codes.begin(), codes.end(), e.code) != codes.end();
  });
}

bool ReadCommandConfig(CEtaSession& session, const CommandEntry& entry, std::string& name,
                       std::vector<uint16_t>& config) {
  return session.GetDataNameById(entry.configId, name) && !name.empty() && session.ReadWordTable(name, config) &&
         config.size() == kCommandConfigWords;
}

std::vector<NamedInput> NamedInputs(CEtaSession& session, const std::vector<uint16_t>& sensorTable) {
  std::vector<NamedInput> inputs;
  const auto records = fw::SensorRecords(sensorTable);
  if (!records) return inputs;
  for (const fw::SensorRecord& record : *records) {
    // An id the host cannot name matches no input name.
    std::string name;
    if (!session.GetDataNameById(record.inputId, name)) name.clear();
    inputs.push_back({name, record});
  }
  return inputs;
}

bool KindConfigured(const fw::SensorRecord& input) { return (input.kind & fw::kAvailableSensorKinds) != 0; }

bool HasConfiguredInput(const std::vector<NamedInput>& inputs, std::initializer_list<const char*> names) {
  return std::any_of(inputs.begin(), inputs.end(), [&names](const NamedInput& in) {
    return KindConfigured(in.record) &&
           std::any_of(names.begin(), names.end(), [&in](const char* name) { return in.name == name; });
  });
}

}  // namespace etak7q
