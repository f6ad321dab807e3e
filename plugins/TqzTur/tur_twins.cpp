// The twin maps: two maps (as a rule one per bank) that must hold the same data, status, titles
// and help texts. A change of either member is copied onto the other; the guard of each kind keeps
// the notice of the session's own write from copying it back.
#include "fw/map_table.h"
#include "tur_session.h"

namespace tqztur {
namespace {

// A map table shorter than this (in bytes) is not copied.
constexpr std::size_t kMinCopiedMapBytes = 18;

}  // namespace

bool CTurSession::FindTwin(const std::string& name, std::size_t& pair, bool& second) const {
  int32_t i = fw::FindNameIndex(twinSecondNames, name);
  second = i >= 0;
  if (i < 0) i = fw::FindNameIndex(twinFirstNames, name);
  if (i < 0 || std::size_t(i) >= dataGuards.size()) return false;
  pair = std::size_t(i);
  return true;
}

bool CTurSession::CopyTwinData(std::size_t pair, const std::string& from, const std::string& to) {
  std::vector<uint16_t> map;
  if (!ReadWordTable(from, map) || map.size() * 2 < kMinCopiedMapBytes || !fw::IsValidMapTable(map)) return false;
  if (pair >= dataGuards.size()) return false;  // a box of the read let a CLS empty the pairs
  dataGuards[pair] = 1;
  if (WriteWordTable(to, map)) return true;
  if (pair < dataGuards.size()) dataGuards[pair] = 0;
  return false;
}

void CTurSession::CopyTwinTexts(std::vector<int32_t>& guards, std::size_t pair, const std::string& from,
                                const std::string& to, TextRead read, TextWrite write) {
  // A list that cannot be read is not written: a failed read never erases the twin's texts.
  std::vector<std::string> texts;
  if (!(this->*read)(from, texts) || pair >= guards.size()) return;
  guards[pair] = 1;
  if (!(this->*write)(to, texts) && pair < guards.size()) guards[pair] = 0;
}

void CTurSession::MirrorAllTwins() {
  // Copies: a box may let the host close the session.
  const std::vector<std::string> firsts = twinFirstNames, seconds = twinSecondNames;
  for (std::size_t i = 0; i < firsts.size() && i < seconds.size(); ++i) {
    CopyTwinData(i, firsts[i], seconds[i]);
    CopyTwinTexts(titleGuards, i, firsts[i], seconds[i], &CSettingSession::GetTitleTexts,
                  &CSettingSession::SetTitleTexts);
    if (i < titleGuards.size()) titleGuards[i] = 0;
    CopyTwinTexts(helpGuards, i, firsts[i], seconds[i], &CSettingSession::GetHelpTexts,
                  &CSettingSession::SetHelpTexts);
    if (i < helpGuards.size()) helpGuards[i] = 0;
  }
}

void CTurSession::TwinDataChanged(const std::string& key) {
  std::size_t pair = 0;
  bool second = false;
  if (!(flags & fw::SES_LOADED) || !FindTwin(key, pair, second)) return;
  if (dataGuards[pair]) {
    dataGuards[pair] = 0;
    return;
  }
  int32_t count = 0;
  if (!ReadChangeCount(key, count) || count == 0) return;
  const std::string twin = second ? twinFirstNames[pair] : twinSecondNames[pair];
  // The first member is the one the machine runs on: a copy onto it is sent to a live machine.
  if (CopyTwinData(pair, key, twin) && second && MachineLive()) TransmitData(twin);
}

void CTurSession::TwinStatusChanged(const std::string& key) {
  if (!(flags & fw::SES_LOADED)) return;
  const int32_t pair = fw::FindNameIndex(twinFirstNames, key);
  if (pair < 0 || std::size_t(pair) >= twinSecondNames.size()) return;
  const std::string twin = twinSecondNames[std::size_t(pair)];
  int32_t status = 0;
  if (GetDataStatus(key, status)) SetDataStatus(twin, status);
}

void CTurSession::TwinTextsChanged(const std::string& key, std::vector<int32_t> CTurSession::*guards, TextRead read,
                                   TextWrite write) {
  std::size_t pair = 0;
  bool second = false;
  if (!(flags & fw::SES_LOADED) || !FindTwin(key, pair, second)) return;
  std::vector<int32_t>& g = this->*guards;
  if (g[pair]) {
    g[pair] = 0;
    return;
  }
  const std::string twin = second ? twinFirstNames[pair] : twinSecondNames[pair];
  CopyTwinTexts(g, pair, key, twin, read, write);
}

void CTurSession::TwinTitlesChanged(const std::string& key) {
  TwinTextsChanged(key, &CTurSession::titleGuards, &CSettingSession::GetTitleTexts, &CSettingSession::SetTitleTexts);
}

void CTurSession::TwinHelpChanged(const std::string& key) {
  TwinTextsChanged(key, &CTurSession::helpGuards, &CSettingSession::GetHelpTexts, &CSettingSession::SetHelpTexts);
}

}  // namespace tqztur
