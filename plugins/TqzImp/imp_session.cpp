// The importation watch session: its state across RUN and CLS, the shape of a command
// configuration, and the start and end of an importation.
#include "imp_session.h"

#include "fw/table_shape.h"

namespace tqzimp {
namespace {

constexpr std::size_t kCommandWords = 20;
constexpr std::size_t kNumberWord = 6;
constexpr uint16_t kStructureSignature[] = {4, 7, 9, 11, 13};

}  // namespace

int32_t CommandNumber(const std::vector<uint16_t>& configuration) {
  return configuration.size() > kNumberWord ? int32_t(configuration[kNumberWord]) : -1;
}

bool KnownCommandStructure(const std::vector<uint16_t>& configuration) {
  return fw::TableOfWords(configuration, kCommandWords) && fw::SignatureAt(configuration, 1, kStructureSignature);
}

void CImpSession::ResetRunState() {
  importFlags = 0;
  importedCommands = 0;
  importedCompanions = 0;
  throttleSlot1 = throttleSlot2 = fuelPressureSlot1 = fuelPressureSlot2 = fisaSlot = -1;
}

bool CImpSession::LoadSetting(const std::string& runKey) { return ReadMonitoringTable(runKey); }

void CImpSession::ReleaseSetting() { ForgetDocument(); }

void CImpSession::ForgetDocument() {
  commandListName.clear();
  commandNames.clear();
  commandIds.clear();
  commands.clear();
  commandSnapshots.clear();
  commandStatus.clear();
  companionNames.clear();
  companions.clear();
  companionSnapshots.clear();
  throttlePid = PidGroup{};
  motorPid = PidGroup{};
}

void CImpSession::ImportationBegins(const std::string& /*key*/) {
  if (!Loaded()) return;
  importFlags = kImportRunning;
  importedCommands = 0;
  importedCompanions = 0;
}

void CImpSession::ImportationEnds(const std::string& /*key*/) {
  if (Loaded()) EndImportation();
}

}  // namespace tqzimp
