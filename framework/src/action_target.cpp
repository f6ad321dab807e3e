#include "fw/setting_session.h"

namespace fw {

bool CSettingSession::FindActionDatum(const std::string& key, std::string& datum) {
  HostAnswer a;
  if (Host().Read(ACT_ACTION_TARGET, key, AnswerForm::Text, a) == HOST_OK && DataExists(a.text)) {
    datum = a.text;
    return true;
  }
  const auto cut = key.find('_');
  if (cut == std::string::npos) return false;
  datum = key.substr(cut + 1);
  return DataExists(datum);
}

}  // namespace fw
