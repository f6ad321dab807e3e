// RUN's loading: the machine's limits of the correction map, the knock descriptor with every
// datum it names, the knock table, the correction map, the script, and the cylinder table.
#include "knk_session.h"

namespace tqzknk {
namespace {

// The knock descriptor: 22 int32 words, word 0 its byte size, then host ids.
constexpr std::size_t kDescriptorWords = 22;
constexpr int32_t kDescriptorBytes = 88;
constexpr std::size_t kScriptWord = 1;
constexpr std::size_t kDetectionActiveWord = 2;
constexpr std::size_t kKnockTableWord = 3;
constexpr std::size_t kEngineTableWord = 4;
constexpr std::size_t kSensor1DatumWord = 5;
constexpr std::size_t kSensor2DatumWord = 6;
constexpr std::size_t kFirstLevelWord = 7;
constexpr std::size_t kLevelCount = 8;
constexpr std::size_t kKnockDatum15Word = 15;
constexpr std::size_t kKnockDatum16Word = 16;
constexpr std::size_t kKnockDatum17Word = 17;
constexpr std::size_t kCorrectionMapWord = 18;
constexpr std::size_t kKnockDatum19Word = 19;
constexpr std::size_t kKnockDatum20Word = 20;
constexpr std::size_t kKnockDatum21Word = 21;

}  // namespace

bool CKnkSession::LoadSetting(const std::string& runKey) {
  // The common RUN flow has destroyed the windows and read the machine name.
  ReadMapLimits();
  if (!LoadDescriptor(runKey)) return false;
  ReadEngineTable();
  return true;
}

void CKnkSession::ReadMapLimits() {
  // A limit the host does not answer keeps the machine's default.
  ReadUserInt("TOT_MAPKNK", maxMapWords);
  ReadUserInt("DAT_MAPKNK", maxMapCells);
}

bool CKnkSession::LoadDescriptor(const std::string& key) {
  std::vector<int32_t> d;
  if (!ReadIntTable(key, d) || d.size() != kDescriptorWords || d[0] != kDescriptorBytes) return false;
  auto name = [&](std::size_t word, std::string& out) { return GetDataNameById(d[word], out); };
  if (!name(kDetectionActiveWord, detectionActiveDatum) || !name(kKnockTableWord, knockTableName) ||
      !ReadWordTable(knockTableName, knockTable))
    return false;
  if (!name(kEngineTableWord, engineTableName) || !name(kSensor1DatumWord, sensor1Datum) ||
      !name(kSensor2DatumWord, sensor2Datum) || !name(kKnockDatum15Word, knockDatum15) ||
      !name(kKnockDatum16Word, knockDatum16) || !name(kKnockDatum17Word, knockDatum17) ||
      !name(kCorrectionMapWord, correctionMapName) || !ReadWordTable(correctionMapName, correctionMap))
    return false;
  if (!name(kKnockDatum19Word, knockDatum19) || !name(kKnockDatum20Word, knockDatum20) ||
      !name(kKnockDatum21Word, knockDatum21))
    return false;
  if (GetActionId(phaseActionName) == 0 || GetActionId(measureActionName) == 0) return false;
  // A script whose id names no datum is not there; one that is there must read and parse.
  std::string scriptName;
  if (name(kScriptWord, scriptName)) {
    if (!fw::LoadConditionScript(*this, scriptName, conditions, fw::kKnockConditionKeys)) return false;
  } else {
    conditions.clear();
  }
  levelNames.assign(kLevelCount, "");
  for (std::size_t i = 0; i < kLevelCount; ++i)
    if (!name(kFirstLevelWord + i, levelNames[i])) return false;
  knockState = mapState = fw::CHECK_NOT_RECEIVED;
  return true;
}

void CKnkSession::ReadEngineTable() {
  std::vector<uint16_t> table;
  cylinderCount = ReadWordTable(engineTableName, table) ? CylinderCountOf(table) : kUnknownCylinders;
}

}  // namespace tqzknk
