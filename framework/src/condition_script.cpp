#include "fw/condition_script.h"

#include "fw/host_call.h"
#include "fw/setting_session.h"
#include "fw/value_list.h"

namespace fw {
namespace {

constexpr int32_t kMaxConditionKeys = 36;

enum class ListKind { Functions, Supervisions, Data, None };

ListKind ListOf(const std::string& token) {
  if (token == "FNC") return ListKind::Functions;
  if (token == "SUP") return ListKind::Supervisions;
  if (token == "DAT") return ListKind::Data;
  return ListKind::None;
}

// Whether the host knows the name in the role the list gives it.
bool HostKnows(CSettingSession& session, ListKind kind, const std::string& name) {
  switch (kind) {
    case ListKind::Functions: return session.GetFunctionId(name) != 0;
    case ListKind::Supervisions: return session.GetActionId(name) != 0;
    case ListKind::Data: {
      if (!session.DataExists(name)) return false;
      int32_t available = 0;
      return session.ReadDataAvailable(name, available) && available != 0;
    }
    case ListKind::None: break;
  }
  return false;
}

std::vector<std::string>& ListIn(ConditionRecord& record, ListKind kind) {
  switch (kind) {
    case ListKind::Functions: return record.functions;
    case ListKind::Supervisions: return record.supervisions;
    default: return record.data;
  }
}

bool ParseTokens(CSettingSession& session, CTokenizer& tokenizer, ConditionRecordList& records,
                 const ConditionKeySet& keys) {
  std::string token;
  if (!tokenizer.GetToken(0, token)) return true;
  bool recordOpen = false;
  for (;;) {
    // An empty token: the previous read reached the end of the text.
    if (token.empty()) return true;
    int32_t slot = keys.IndexOf(token);
    if (slot >= 0) {
      if (!recordOpen) {
        records.push_back(ConditionRecord{std::vector<int32_t>(std::size_t(keys.count), 0), {}, {}, {}, {}});
        recordOpen = true;
      }
      // A list needs a token after it, so a script ending right after a value list is rejected.
      if (!ParseValueList(tokenizer, session, records.back().masks[std::size_t(slot)], token)) return false;
      continue;
    }
    ListKind kind = ListOf(token);
    if (kind == ListKind::None || records.empty()) return false;
    std::string assign;
    std::string name;
    if (!tokenizer.GetToken(tokenizer.TokenIndex() + 1, assign) || IsNotAssignToken(assign)) return false;
    if (!tokenizer.GetToken(tokenizer.TokenIndex() + 1, name)) return false;
    recordOpen = false;
    if (HostKnows(session, kind, name)) ListIn(records.back(), kind).push_back(name);
    tokenizer.GetToken(tokenizer.TokenIndex() + 1, token);
  }
}

bool Parse(CSettingSession& session, CTokenizer& tokenizer, ConditionRecordList& records,
           const ConditionKeySet& keys) {
  if (ParseTokens(session, tokenizer, records, keys)) return true;
  records.clear();
  return false;
}

}  // namespace

std::string ConditionKeySet::KeyName(int32_t i) const {
  if (i < 0 || i >= count || i >= kMaxConditionKeys) return {};
  char digit = i < 10 ? char('0' + i) : char('A' + (i - 10));
  return std::string("CN") + digit;
}

int32_t ConditionKeySet::IndexOf(const std::string& token) const {
  if (token.size() != 3 || token[0] != 'C' || token[1] != 'N') return -1;
  char c = token[2];
  int32_t i = -1;
  if (c >= '0' && c <= '9') i = c - '0';
  if (c >= 'A' && c <= 'Z') i = 10 + (c - 'A');
  return i >= 0 && i < count ? i : -1;
}

bool ParseConditionScript(CSettingSession& session, ValueRec& text, ConditionRecordList& records,
                          const ConditionKeySet& keys) {
  records.clear();
  if (!text.data) return true;
  const auto* bytes = static_cast<const char*>(text.data);
  if (text.kind < 1 || bytes[text.kind - 1] != '\0') {
    FreeRecord(text);
    text.kind = KIND_NONE;
    return false;
  }
  CTokenizer tokenizer = CTokenizer::TakeBlock(text.data, text.kind);
  text = {KIND_NONE, nullptr};
  return Parse(session, tokenizer, records, keys);
}

bool ParseConditionScript(CSettingSession& session, const std::string& text, ConditionRecordList& records,
                          const ConditionKeySet& keys) {
  records.clear();
  CTokenizer tokenizer(std::string_view(text.c_str(), text.size() + 1));
  return Parse(session, tokenizer, records, keys);
}

bool LoadConditionScript(CSettingSession& session, const std::string& name, ConditionRecordList& records,
                         const ConditionKeySet& keys) {
  records.clear();
  ValueRec text{KIND_NONE, nullptr};
  if (!session.ReadRawData(name, text)) return false;
  return ParseConditionScript(session, text, records, keys);
}

}  // namespace fw
