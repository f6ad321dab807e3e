#include "tur_session.h"

#include "fw/sensor_table.h"
#include "tur_table.h"

namespace tqztur {
namespace {

// The descriptor: byte size, the ids of the twin pair table, the atmospheric map list, the sensor
// configuration table and the command list, then six ids per pack (five maps, the pack table).
constexpr std::size_t kDescriptorHeadWords = 5;
constexpr std::size_t kWordsPerPack = 6;
constexpr std::size_t kMaxPacks = 2;
constexpr std::size_t kTwinTableId = 1;
constexpr std::size_t kAtmoListId = 2;
constexpr std::size_t kSensorTableId = 3;
constexpr std::size_t kCommandListId = 4;


// An int table of ids after its byte size: its word count agrees with the byte size.
bool IdListShaped(const std::vector<int32_t>& words) {
  return !words.empty() && words[0] >= 0 && std::size_t(words[0]) / 4 == words.size();
}

}  // namespace

void CTurSession::ResetRunState() {
  fullRights = 0;
  listMasks = {};
  editedPack = -1;
  echoPack = -1;
  ReleaseSetting();
}

void CTurSession::ReleaseSetting() {
  packStates.clear();
  packTables.clear();
  savedPackTables.clear();
  packTableNames.clear();
  twinFirstNames.clear();
  twinSecondNames.clear();
  dataGuards.clear();
  titleGuards.clear();
  helpGuards.clear();
  mapNames.clear();
  atmoMapNames.clear();
}

bool CTurSession::LoadSetting(const std::string& runKey) {
  bool full = false;
  const bool masksRead = fw::ReadListMasks(*this, listMasks, full);
  fullRights = full ? 1 : 0;
  return masksRead && ReadTurDescriptor(runKey);
}

bool CTurSession::ReadTurDescriptor(const std::string& runKey) {
  std::vector<int32_t> d;
  if (!ReadIntTable(runKey, d)) return false;
  if (d.size() < kDescriptorHeadWords + 1 || !IdListShaped(d) || (d.size() - kDescriptorHeadWords) % kWordsPerPack != 0)
    return false;
  const std::size_t packs = (d.size() - kDescriptorHeadWords) / kWordsPerPack;
  if (packs > kMaxPacks) return false;
  if (!GetDataNameById(d[kSensorTableId], sensorTableName) || !LoadAvailableSensors()) return false;
  if (!GetDataNameById(d[kCommandListId], commandListName) || !LoadCommandList()) return false;
  ReleaseSetting();
  for (std::size_t p = 0; p < packs; ++p) {
    const std::size_t first = kDescriptorHeadWords + p * kWordsPerPack;
    for (std::size_t i = 0; i < kWordsPerPack; ++i) {
      std::string name;
      if (!GetDataNameById(d[first + i], name)) return false;
      (i < kMapsPerPack ? mapNames : packTableNames).push_back(name);
    }
    packTables.emplace_back();
    savedPackTables.emplace_back();
    if (!fw::ReloadTableAt(*this, packTableNames, packTables, int64_t(p))) return false;
    packStates.push_back(fw::CHECK_NOT_RECEIVED);
  }
  std::vector<std::string> twins;
  if (!ReadIdList(d[kTwinTableId], twins) || twins.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < twins.size(); i += 2) {
    twinFirstNames.push_back(twins[i]);
    twinSecondNames.push_back(twins[i + 1]);
    dataGuards.push_back(0);
    titleGuards.push_back(0);
    helpGuards.push_back(0);
  }
  return ReadIdList(d[kAtmoListId], atmoMapNames);
}

bool CTurSession::ReadIdList(int32_t id, std::vector<std::string>& names) {
  std::string listName;
  std::vector<int32_t> words;
  if (!GetDataNameById(id, listName) || !ReadIntTable(listName, words) || !IdListShaped(words)) return false;
  names.clear();
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::string name;
    if (!GetDataNameById(words[i], name)) return false;
    names.push_back(name);
  }
  return true;
}

bool CTurSession::LoadAvailableSensors() {
  return fw::ReadAvailableSensors(*this, sensorTableName, sensorTable, availableSensors);
}

bool CTurSession::LoadCommandList() { return ReadWordTable(commandListName, commandList); }

void CTurSession::CheckSetting() {
  MirrorAllTwins();
  CheckAllPacks();
  LinkAtmoScales();
}

bool CTurSession::SettingInError() {
  for (const int32_t state : packStates)
    if (state == fw::CHECK_UNKNOWN_FORMAT || state == fw::CHECK_ERRORS) return true;
  return false;
}

void CTurSession::PackChanged(const std::string& key) {
  if (!(flags & fw::SES_LOADED)) return;
  const int32_t p = fw::FindNameIndex(packTableNames, key);
  if (p < 0) return;
  if ((flags & kEchoArmedFlag) && p == echoPack) {
    flags &= ~kEchoArmedFlag;
    echoPack = -1;
    return;
  }
  int32_t count = 0;
  if (!ReadChangeCount(key, count) || count == 0 || !fw::ReloadTableAt(*this, packTableNames, packTables, p)) return;
  if (p == editedPack)
    flags |= fw::SES_RECHECK_PENDING;
  else
    CheckPackTable(std::size_t(p));
}

void CTurSession::SensorsChanged(const std::string& key) {
  if (!(flags & fw::SES_LOADED) || key != sensorTableName) return;
  int32_t count = 0;
  if (!ReadChangeCount(key, count) || count == 0 || !LoadAvailableSensors()) return;
  RelinkAllPacks();
  LinkAtmoScales();
}

void CTurSession::CommandsChanged(const std::string& key) {
  if (!(flags & fw::SES_LOADED) || key != commandListName) return;
  int32_t count = 0;
  if (!ReadChangeCount(key, count) || count == 0 || !LoadCommandList()) return;
  RelinkAllPacks();
}

}  // namespace tqztur
