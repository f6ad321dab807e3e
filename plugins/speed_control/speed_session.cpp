// RUN, CLS and the three notices of a speed control session. The framework's RUN has destroyed an
// earlier report and read the machine name before LoadSetting.
#include "speed_session.h"

#include "fw/wheel_command_word.h"

namespace speedctl {
namespace {

// The descriptor words every design shares.
constexpr std::size_t kScriptWord = 1;
constexpr std::size_t kSensorsWord = 2;
constexpr std::size_t kWheelsWord = 3;
constexpr std::size_t kConfigWord = 4;
constexpr std::size_t kFirstDataWord = 5;

}  // namespace

CSpeedSession::CSpeedSession(int32_t index, fw::CPluginApp& app, const SpeedDesign& d)
    : CSettingSession(index, app), design(d), descriptorNames(d.descriptorWords),
      fixedInputIds(d.fixedInputs.size(), -1) {}

CSpeedSession::~CSpeedSession() = default;

void CSpeedSession::ResetRunState() {
  for (std::string& name : descriptorNames) name.clear();
  configTableName.clear();
  sensorsTableName.clear();
  wheelsDatumName.clear();
  for (int32_t& id : fixedInputIds) id = -1;
  listMasks = {};
  highAccess = 0;
  ReleaseSetting();
}

void CSpeedSession::ReleaseSetting() {
  sensorsValid = 0;
  configValid = 0;
  inputsPresent = 0;
  gearSwitchPresent = 0;
  conditionRecords.clear();
  configTable.clear();
  sensorsTable.clear();
  wheelWord = 0;
}

bool CSpeedSession::LoadSetting(const std::string& runKey) { return Start() && ReadDescriptor(runKey); }

bool CSpeedSession::Start() {
  bool full = false;
  const bool masks = fw::ReadListMasks(*this, listMasks, full);
  highAccess = full ? 1 : 0;
  return masks;
}

bool CSpeedSession::ReadDescriptor(const std::string& key) {
  std::vector<int32_t> d;
  if (!ReadIntTable(key, d) || d.size() != design.descriptorWords || std::size_t(d[0] / 4) != d.size()) return false;
  if (!GetDataNameById(d[kSensorsWord], sensorsTableName) || !ReadWordTable(sensorsTableName, sensorsTable))
    return false;
  if (!GetDataNameById(d[kWheelsWord], wheelsDatumName) || !ReadDataInt(wheelsDatumName, wheelWord)) return false;
  if (!GetDataNameById(d[kConfigWord], configTableName) || !ReadWordTable(configTableName, configTable))
    return false;
  for (std::size_t w = kFirstDataWord; w < d.size(); ++w)
    if (!GetDataNameById(d[w], descriptorNames[w])) return false;
  for (std::size_t i = 0; i < design.fixedInputs.size(); ++i)
    if (!DataExists(design.fixedInputs[i]) || !GetDataId(design.fixedInputs[i], fixedInputIds[i])) return false;
  if (!design.actionName.empty() && GetActionId(design.actionName) == 0) return false;
  // The script is optional: an id that names no datum means none.
  std::string script;
  if (GetDataNameById(d[kScriptWord], script) &&
      !fw::LoadConditionScript(*this, script, conditionRecords, fw::kSingleConditionKeys))
    return false;
  checkState = fw::CHECK_NOT_RECEIVED;
  return true;
}

void CSpeedSession::CheckSetting() {
  if (design.HasSpeedSource()) {
    wheelWord = fw::ReadableWheelCommandWord(wheelWord);
    CheckSensors();
    CheckConfiguration();
  } else {
    // The table's check needs neither the inputs nor the wheel word.
    CheckConfiguration();
    wheelWord = fw::ReadableWheelCommandWord(wheelWord);
    CheckSensors();
  }
  ApplyConditionScript();
  RequestConditionData();
}

const std::string& CSpeedSession::MapName(std::size_t i) const {
  return descriptorNames[design.maps[i].descriptorWord];
}

// ---- Notices ----

void CSpeedSession::ConfigChanged(const std::string& datum) {
  if (!configTableName.empty() && datum == configTableName) ChangeNotice(datum);
}

void CSpeedSession::SensorsChanged(const std::string& datum) {
  if (!sensorsTableName.empty() && datum == sensorsTableName) ChangeNotice(datum);
}

void CSpeedSession::WheelsChanged(const std::string& datum) {
  if (!wheelsDatumName.empty() && datum == wheelsDatumName) ChangeNotice(datum);
}

bool CSpeedSession::WatchesDatum(const std::string& name) const {
  return !name.empty() && (name == configTableName || name == sensorsTableName || name == wheelsDatumName);
}

bool CSpeedSession::ReloadDatum(const std::string& name) {
  if (name == configTableName) return ReadWordTable(name, configTable);
  if (name == sensorsTableName) return ReadWordTable(name, sensorsTable);
  int32_t word = 0;
  if (!ReadDataInt(name, word)) return false;
  wheelWord = fw::ReadableWheelCommandWord(word);
  return true;
}

void CSpeedSession::CheckAfterChange(const std::string& name) {
  if (name == configTableName) {
    CheckAndApplyOrDefer();
    return;
  }
  if (name == sensorsTableName) CheckSensors();
  if (design.HasSpeedSource()) {
    // The check depends on the inputs and the wheel word: it waits for an open edit's end.
    CheckAndApplyOrDefer();
    return;
  }
  // The table's check does not: what they switch follows at once, also under an open edit.
  ApplyConditionScript();
  RequestConditionData();
}

void CSpeedSession::CheckAndApply() {
  CheckConfiguration();
  ApplyConditionScript();
  RequestConditionData();
}

void CSpeedSession::CheckAndApplyOrDefer() {
  if (editOpen) {
    flags |= fw::SES_RECHECK_PENDING;
    return;
  }
  CheckAndApply();
}

void CSpeedSession::RecheckAfterAction(const fw::ActionKind& /*kind*/) {
  if (design.HasSpeedSource()) {
    CheckAndApply();
  } else {
    CheckConfiguration();
  }
}

}  // namespace speedctl
