// RUN: the user's category masks, the configuration record and the tables it names, the bus
// variables labelled in the host's lists.
#include <cstdint>

#include "can_session.h"
#include "plat/text.h"

namespace auxcan {

void CCanSession::Run(const std::string& key) {
  if (SettingOpen()) return;
  CSettingSession::Run(key);
  // A box of the check may have let the host close the setting again.
  if (flags & fw::SES_LOADED) SyncInitValues();
}

bool CCanSession::LoadSetting(const std::string& runKey) {
  int32_t level = 5;
  QueryAccessLevel(level);
  return ReadMasks() && ReadConfiguration(runKey) && LabelVariables();
}

bool CCanSession::ReadMasks() {
  ReadUserInt("VALUSER_LSTSEL", selMask);
  ReadUserInt("VALUSER_LSTINF", infMask);
  ReadUserInt("VALUSER_LSTRME", rmeMask);
  return selMask != 0 && infMask != 0 && rmeMask != 0;
}

bool CCanSession::ReadConfiguration(const std::string& runKey) {
  std::vector<int32_t> words;
  CanConfigRecord record;
  if (!ReadIntTable(runKey, words) || !ReadConfigRecord(words, variant.allowedBusBits, record)) return false;
  if (!GetDataNameById(record.initValuesId, initValuesName) || !ReadWordTable(initValuesName, initValuesTable))
    return false;
  if (!GetDataNameById(record.frameTableId, frameTableName) || !ReadWordTable(frameTableName, frameTable))
    return false;
  busLimits = CanBusLimits::Of(record).Words();
  checkState = fw::CHECK_NOT_RECEIVED;
  for (const CanVariablePair& pair : record.pairs) {
    std::string name;
    std::string initName;
    if (!GetDataNameById(pair.variableId, name) || !GetDataNameById(pair.initVariableId, initName)) return false;
    variableIds.push_back(pair.variableId);
    variableNames.push_back(name);
    initVariableIds.push_back(pair.initVariableId);
    initVariableNames.push_back(initName);
  }
  CanInitValuesTable shadow;
  for (const std::string& name : initVariableNames) {
    int32_t value = 0;
    if (!ReadDataInt(name, value)) return false;
    shadow.values.push_back(uint16_t(value));
  }
  initValuesShadow = shadow.Words();
  return true;
}

bool CCanSession::LabelVariables() {
  // Copied: a box of the title calls may let the host close the setting.
  const std::vector<std::string> names = variableNames;
  for (const std::string& name : names) {
    // The variable's number is the hexadecimal text after the first underscore of its name.
    const std::size_t underscore = name.find('_');
    int32_t number = 0;
    if (underscore == std::string::npos || !plat::text::ParseIntEx("0x" + name.substr(underscore + 1), number))
      return false;
    const std::string prefix = plat::text::FormatA(variant.titlePrefixFormat, uint32_t(number) + 1);
    std::vector<std::string> titles;
    if (GetTitleTexts(name, titles)) SetTitlePrefix(name, std::vector<std::string>(titles.size(), prefix));
  }
  return true;
}

}  // namespace auxcan
