#include "fw/value_list.h"

#include "fw/setting_session.h"

namespace fw {

bool ParseValueItem(CSettingSession& session, const std::string& item, int32_t& value) {
  if (ParseWholeNumber(item, value)) return true;
  if (session.ReadUserInt(item, value)) return true;
  if (session.DataExists(item) && session.GetDataId(item, value)) return true;
  value = 0;
  return false;
}

bool ParseValueList(CSettingSession& session, const std::string& list, int32_t& mask) {
  mask = 0;
  std::size_t pos = 0;
  while (pos < list.size()) {
    std::size_t bar = list.find('|', pos);
    std::size_t end = bar == std::string::npos ? list.size() : bar;
    int32_t value = 0;
    if (!ParseValueItem(session, list.substr(pos, end - pos), value)) {
      mask = 0;
      return false;
    }
    mask |= value;
    pos = bar == std::string::npos ? list.size() : bar + 1;
  }
  return true;
}

bool ParseValueList(CTokenizer& tokenizer, CSettingSession& session, int32_t& mask, std::string& token) {
  std::string assign;
  if (!tokenizer.GetToken(tokenizer.TokenIndex() + 1, assign) || IsNotAssignToken(assign)) return false;
  std::string list;
  if (!tokenizer.GetToken(tokenizer.TokenIndex() + 1, list)) return false;
  if (!ParseValueList(session, list, mask)) return false;
  return tokenizer.GetToken(tokenizer.TokenIndex() + 1, token);
}

}  // namespace fw
