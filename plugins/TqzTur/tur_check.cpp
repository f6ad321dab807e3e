// The homogeneity control of the pack tables, their repair in documents, and the scale inputs
// set from them and from the configured pressure sensors.
#include <algorithm>

#include "fw/host_api.h"
#include "fw/scale_candidates.h"
#include "fw/table_shape.h"
#include "fw/variable_id.h"
#include "tur_ids.h"
#include "tur_session.h"
#include "tur_table.h"

namespace tqztur {
namespace {

bool CurrentShape(const std::vector<uint16_t>& t) {
  return t.size() == kPackTableWords && t[0] == kPackTableWords * 2;
}

int32_t PairInput(const std::vector<uint16_t>& t, std::size_t low) {
  return t.size() == kPackTableWords ? fw::InputIdOfWords(t[low], t[low + 1]) : -1;
}

}  // namespace

bool CTurSession::CheckAllPacks() {
  bool all = true;
  for (std::size_t p = 0; p < packStates.size(); ++p) all = CheckPackTable(p) && all;
  return all;
}

bool CTurSession::CheckPackTable(std::size_t pack) {
  if (pack >= packStates.size()) return false;
  return RunCheck(
      packTableNames[pack], packStates[pack], int32_t(pack),
      [this, pack](fw::CheckFindings& findings) { TestPackTable(pack, findings); },
      [this, pack] { LinkPackScales(pack); });
}

void CTurSession::TestPackTable(std::size_t pack, fw::CheckFindings& findings) {
  if (savedPackTables[pack].empty() || index >= fw::kFirstLiveHandle) {
    if (!CurrentShape(packTables[pack])) {
      findings.Add(IDS_FORMAT_NOT_KNOWN, fw::CHECK_UNKNOWN_FORMAT);
      return;
    }
    savedPackTables[pack] = packTables[pack];
  } else {
    RepairPackTable(pack);
    if (pack >= packTables.size()) return;  // a box of the write let a CLS empty the lists
  }
  const std::vector<uint16_t> table = packTables[pack];
  if (!fw::TableOfWords(table, kPackTableWords) || !fw::SignatureAt(table, kWordSignature, kSignature)) {
    findings.Add(IDS_STRUCTURE_UNKNOWN, fw::CHECK_UNKNOWN_FORMAT);
    return;
  }
  const uint32_t scaleCategories = fw::PilotMapScaleMasks(listMasks).allowed;
  for (std::size_t k = 0; k < kPairCount; ++k) {
    const std::size_t low = kFirstPairWord + 2 * k;
    if (table[low] == 0) continue;
    std::string name;
    int32_t category = 0;
    if (!GetDataNameById(fw::IdOfWords(table[low], table[low + 1]), name) || !ReadDataCategory(name, category) ||
        (uint32_t(category) & scaleCategories) == 0)
      findings.Add(IDS_FIRST_PAIR_UNKNOWN + int32_t(k), fw::CHECK_ERRORS);
  }
}

void CTurSession::RepairPackTable(std::size_t pack) {
  std::vector<uint16_t>& table = packTables[pack];
  std::vector<uint16_t>& saved = savedPackTables[pack];
  if (fw::TableOfWords(table, kOldPackTableWords) && fw::SignatureAt(table, kWordSignature, kOldSignature)) {
    std::vector<uint16_t> upgraded(kPackTableWords, 0);
    upgraded[0] = kPackTableWords * 2;
    std::copy(std::begin(kSignature), std::end(kSignature), upgraded.begin() + kWordSignature);
    std::copy(table.begin() + kOldFirstPairWord, table.end(), upgraded.begin() + kFirstPairWord);
    std::copy(saved.begin() + kOldMissingPairWord, saved.end(), upgraded.begin() + kOldMissingPairWord);
    saved = upgraded;
    table = upgraded;
    WriteRepairedTable(pack);
  } else if (CurrentShape(table)) {
    saved = table;
  } else {
    table = saved;
    WriteRepairedTable(pack);
  }
}

void CTurSession::WriteRepairedTable(std::size_t pack) {
  // Copies: the write's box may let the host close the session.
  const std::string name = packTableNames[pack];
  const std::vector<uint16_t> words = packTables[pack];
  echoPack = int32_t(pack);
  if (!WriteWordTableEchoed(name, words, kEchoArmedFlag)) echoPack = -1;
}

void CTurSession::LinkPackScales(std::size_t pack) {
  if (pack < packStates.size() && (pack + 1) * kMapsPerPack <= mapNames.size()) {
    const bool linked = packStates[pack] == fw::CHECK_OK;
    const std::vector<uint16_t> table = packTables[pack];
    const std::vector<std::string> maps(mapNames.begin() + pack * kMapsPerPack,
                                        mapNames.begin() + (pack + 1) * kMapsPerPack);
    for (std::size_t i = 0; i < kMapsPerPack; ++i) {
      const std::size_t slot = linked ? kLinkOrder[i] : i;
      const std::size_t word = kSlotVerticalWord[slot];
      SetMapVerticalInput(maps[slot], linked ? PairInput(table, word) : -1);
      SetMapHorizontalInput(maps[slot], linked ? PairInput(table, word + 2) : -1);
    }
  }
  LinkTwinPressures();
}

bool CTurSession::ExistingId(const std::string& name, int32_t& id) { return DataExists(name) && GetDataId(name, id); }

bool CTurSession::AvailableSensorId(const std::string& sensor, int32_t& id) {
  return ExistingId(sensor, id) && availableSensors.count(id) != 0;
}

void CTurSession::LinkTwinPressures() {
  // Copies: a box of one call may let the host close the session.
  const std::vector<std::string> firsts = twinFirstNames, seconds = twinSecondNames;
  struct Bank {
    const std::vector<std::string>& maps;
    const char* bank;
    const char* bankDifference;
  };
  const Bank banks[] = {{firsts, "PRS_BANK_0", "DIF_PRSBANK_0"}, {seconds, "PRS_BANK_1", "DIF_PRSBANK_1"}};
  for (const Bank& b : banks) {
    int32_t sensor = 0, difference = -1;
    int32_t differenceInput = -1;
    if (AvailableSensorId(b.bank, sensor) && ExistingId(b.bankDifference, difference))
      differenceInput = difference;
    else if (AvailableSensorId("PRS_INTAKE_0", sensor) && ExistingId("DIF_PRSINTAKE_0", difference))
      differenceInput = difference;
    for (std::size_t pair = 0; pair < 2 && pair < b.maps.size(); ++pair) SetMapHorizontalInput(b.maps[pair], differenceInput);
  }
  for (const Bank& b : banks) {
    if (b.maps.size() < 3) continue;
    int32_t horizontal = -1, vertical = -1, id = 0;
    if (AvailableSensorId(b.bank, id)) {
      horizontal = id;
      if (ExistingId(b.bankDifference, id)) vertical = id;
    } else if (AvailableSensorId("PRS_INTAKE_0", id)) {
      horizontal = id;
      if (ExistingId("DIF_PRSINTAKE_0", id)) vertical = id;
    }
    SetMapHorizontalInput(b.maps[2], horizontal);
    SetMapVerticalInput(b.maps[2], vertical);
  }
}

void CTurSession::LinkAtmoScales() {
  int32_t id = -1, input = -1;
  if (AvailableSensorId("PRS_ATMO_0", id)) input = id;
  const std::vector<std::string> maps = atmoMapNames;
  for (const std::string& map : maps) SetMapHorizontalInput(map, input);
}

void CTurSession::RelinkAllPacks() {
  for (std::size_t p = 0; p < packStates.size(); ++p) LinkPackScales(p);
}

}  // namespace tqztur
