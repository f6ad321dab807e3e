// Loading the command test datum a descriptor names, and its check.
#include "tmo_session.h"

#include "fw/check_state.h"
#include "tmo_dialog.h"
#include "tmo_ids.h"

namespace tqztmo {
namespace {

constexpr uint16_t kUnknownTypeBits = 0x5F00;  // bits 8 to 12 and 14 of the command word
constexpr uint16_t kHighestCommand = 1;         // of the command word's low byte

}  // namespace

CTmoSession::CTmoSession(int32_t index_, fw::CPluginApp& app_) : CStrategySession(index_, app_) {}

CTmoSession::~CTmoSession() = default;

void CTmoSession::ResetRunState() {
  listSelection = 0;
  channelCount = 0;
}

bool CTmoSession::LoadSetting(const std::string& key) {
  // Both values are asked for before either is judged.
  ReadUserInt("VALUSER_LSTSEL", listSelection);
  int32_t channels = 0;
  ReadUserInt("NBTRK_ESS", channels);
  channelCount = uint32_t(channels);
  if (listSelection == 0 || channelCount == 0) return false;
  std::vector<int32_t> descriptor;
  if (!ReadIntTable(key, descriptor) || descriptor.size() != 2 || descriptor[0] != 8) return false;
  std::string name;
  if (!GetDataNameById(descriptor[1], name)) return false;
  tableName = name;
  if (!ReadWordTable(tableName, table)) return false;
  checkState = fw::CHECK_NOT_RECEIVED;
  return true;
}

bool CTmoSession::CheckTestDatum() {
  return RunCheck(tableName, [this](fw::CheckFindings& found) {
    if (table.size() != kDatumWords || table[0] != kDatumBytes) {
      found.Add(IDS_NOT_KNOWN_BY_ECU, fw::CHECK_UNKNOWN_FORMAT);
    } else if (table[1] & kUnknownTypeBits) {
      found.Add(IDS_UNKNOWN_TYPE, fw::CHECK_ERRORS);
    } else if ((table[1] & 0xFF) > kHighestCommand) {
      found.Add(IDS_CONFIG_ERROR, fw::CHECK_ERRORS);
    }
  });
}

bool CTmoSession::HoldsDatum(const std::string& name) const {
  return (flags & fw::SES_LOADED) && !tableName.empty() && name == tableName;
}

}  // namespace tqztmo
