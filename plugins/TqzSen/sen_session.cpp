#include "sen_session.h"

#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "inputs_layout.h"
#include "sen_messages.h"

namespace tqzsen {

const char* const kUserMaskNames[kUserMaskCount] = {
    "VALUSER_LSTSEL", "VALUSER_LSTSIC", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTSZC",
    "VALUSER_LSTPIL", "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC",
    "VALUSER_LSTRZC", "VALUSER_LSTAAN", "VALUSER_LSTARS", "VALUSER_LSTAMX", "VALUSER_LSTASP",
};

CSenSession::CSenSession(int32_t index_, fw::CPluginApp& app_) : CSettingSession(index_, app_) {
  for (int32_t k = 0; k < kErrorStateCount; ++k) {
    errorStateTextsSpeed.push_back(fw::LoadResString(IDS_ERROR_STATES_SPEED + k));
    errorStateTextsSensor.push_back(fw::LoadResString(IDS_ERROR_STATES_SENSOR + k));
  }
}

CSenSession::~CSenSession() = default;

// ---- RUN, CLS and SAV hooks ----

void CSenSession::ResetRunState() {
  lastWrittenConfig.clear();
  channelSnapshot.clear();
  commSourceMap.clear();
  connectionPending = 0;
}

void CSenSession::CheckSetting() {
  // A box of a failed host call may have let the host close the setting meanwhile.
  if (!(flags & fw::SES_LOADED)) return;
  CheckInputs();
  if (!(flags & fw::SES_LOADED)) return;
  CheckAllConversionMaps();
  if (!(flags & fw::SES_LOADED)) return;
  CheckAllAverageMaps();
  if (!(flags & fw::SES_LOADED)) return;
  SyncChannelAssign();
}

bool CSenSession::InError() const { return !ConfigurationValid(); }

bool CSenSession::ConfigurationValid() const {
  auto refuses = [](int32_t state) { return state == fw::CHECK_UNKNOWN_FORMAT || state == fw::CHECK_ERRORS; };
  if (refuses(checkState)) return false;
  for (const auto& in : inputs) {
    if (in.HasConversionMap() && refuses(in.convState)) return false;
    if (in.HasAverageConfig() && refuses(in.averageState)) return false;
  }
  return true;
}

void CSenSession::ReleaseSetting() { FreeInputs(); }

void CSenSession::FreeInputs() {
  inputs.clear();
  channels.clear();
  inputsConfig.clear();
  channelAssign.clear();
  channelSnapshot.clear();
  connectionRecords.clear();
  mapInputRecords.clear();
  commSourceMap.clear();
}

void CSenSession::BuildReports() {
  std::vector<std::string> measurements, maps, averages;
  for (const auto& in : inputs) {
    measurements.push_back(in.measurementName);
    maps.push_back(in.conversionMapName);
    averages.push_back(in.averageConfigName);
  }
  reportCnf = CreateReport<CZelRepCnf>(*this, measurements);
  reportCnv = CreateReport<CZelRepCnv>(*this, maps);
  reportCnm = CreateReport<CZelRepCnm>(*this, averages);
}

void CSenSession::DestroyReports() {
  DestroyReport(reportCnf);
  DestroyReport(reportCnv);
  DestroyReport(reportCnm);
}

void CSenSession::ShowReportsByContent() {
  if (reportCnf) reportCnf->ShowByContent();
  if (reportCnv) reportCnv->ShowByContent();
  if (reportCnm) reportCnm->ShowByContent();
}

void CSenSession::ShowFailedRunReport() {
  if (!reportCnf) reportCnf = CreateReport<CZelRepCnf>(*this, {});
  reportCnf->SetText(-1, fw::LoadResString(IDS_MAJOR_ERROR));
}

// ---- Lookups ----

namespace {

int32_t FindByName(const std::vector<SenInput>& inputs, std::string SenInput::*field, const std::string& name) {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (inputs[i].*field == name) return int32_t(i);
  return -1;
}

int32_t FindById(const std::vector<SenInput>& inputs, int32_t SenInput::*field, int32_t id) {
  if (id == -1) return -1;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (inputs[i].*field == id) return int32_t(i);
  return -1;
}

}  // namespace

int32_t CSenSession::InputOfConversionMap(const std::string& name) const {
  return FindByName(inputs, &SenInput::conversionMapName, name);
}
int32_t CSenSession::InputOfAverageConfig(const std::string& name) const {
  return FindByName(inputs, &SenInput::averageConfigName, name);
}
int32_t CSenSession::InputOfAverageMap(const std::string& name) const {
  return FindByName(inputs, &SenInput::averageMapName, name);
}
int32_t CSenSession::InputOfMeasurement(const std::string& name) const {
  return FindByName(inputs, &SenInput::measurementName, name);
}
int32_t CSenSession::InputOfMeasurementId(int32_t id) const { return FindInputOfMeasurement(inputs, id); }
int32_t CSenSession::InputOfValueDatum(int32_t id) const { return FindById(inputs, &SenInput::valueDatumId, id); }
int32_t CSenSession::InputOfConversionMapId(int32_t id) const {
  return FindById(inputs, &SenInput::conversionMapId, id);
}

int32_t CSenSession::ChannelOfCode(int32_t code) const { return FindChannel(channels, code); }

uint32_t CSenSession::ChannelKind(int32_t channel) const { return KindOfChannel(channels, channel); }

int32_t CSenSession::InputFlags(int32_t input) const {
  if (input < 0 || std::size_t(input) >= inputs.size()) return 0;
  return inputs[std::size_t(input)].inputFlags;
}

std::optional<std::span<const uint16_t>> CSenSession::ConfigRecord(std::size_t i) const {
  if (i >= inputs.size() || recordBase < 0) return std::nullopt;
  return ConfigRecordAt(inputsConfig, std::size_t(recordBase), i);
}

uint32_t CSenSession::ChosenChannelKind(std::size_t i) const {
  auto record = ConfigRecord(i);
  if (!record) return 0;
  return ChannelKind(ChannelOfCode((*record)[kConfigChannelCode]));
}

uint32_t CSenSession::LockedCategories() const {
  return uint32_t(userMasks[LSTSXC] | userMasks[LSTSYC] | userMasks[LSTSZC] | userMasks[LSTPIL] |
                  userMasks[LSTPID]);
}

int32_t CSenSession::TriggerCategories() const {
  return userMasks[LSTSEL] | userMasks[LSTRME] | userMasks[LSTRXC] | userMasks[LSTRYC] | userMasks[LSTRZC];
}

// ---- Host helpers ----

bool CSenSession::Resolve(int32_t id, std::string& name) { return GetDataNameById(id, name); }

bool CSenSession::Available(const std::string& name) {
  int32_t available = 0;
  return ReadDataAvailable(name, available) && available != 0;
}

bool CSenSession::ChangedInDocument(const std::string& name) {
  int32_t count = 0;
  return ReadChangeCount(name, count) && count != 0;
}

}  // namespace tqzsen
