// RUN's title prefixes: every listed variable of the ECU's channel categories gets the channel
// number in front of each of its titles.
#include "sen_session.h"
#include "title_prefix.h"

namespace tqzsen {
namespace {

struct AnalogPrefix {
  UserMask mask;
  const char* letters;
};
// The first category that matches names the prefix.
constexpr AnalogPrefix kAnalogPrefixes[] = {
    {LSTAAN, "AN"},
    {LSTARS, "AR"},
    {LSTAMX, "AM"},
    {LSTASP, "AS"},
};

}  // namespace

bool CSenSession::IsPrefixCandidate(const std::string& name, int32_t& category) {
  int32_t kind = -1;
  if (!ReadDataKind(name, kind) || kind != 0) return false;
  int32_t value = 0;
  if (!ReadDataAvailable(name, value) || value == 0) return false;
  if (!ReadDataListable(name, value) || value == 0) return false;
  return ReadDataCategory(name, category);
}

bool CSenSession::WritePrefix(const std::string& name, const std::string& prefix) {
  std::vector<std::string> titles;
  if (!GetTitleTexts(name, titles)) return false;
  return SetTitlePrefix(name, std::vector<std::string>(titles.size(), prefix));
}

bool CSenSession::SetWsPrefixes() {
  std::vector<std::string> names;
  ListDataNames(names);  // a list the host cannot give has nothing to prefix
  for (const auto& name : names) {
    int32_t category = 0;
    if (!IsPrefixCandidate(name, category) || !(category & userMasks[LSTSIC])) continue;
    const std::optional<uint32_t> number = PrefixNumber(name, PrefixPart::AfterFirstUnderscore);
    if (!number) return false;
    WritePrefix(name, PrefixText("WS", *number));
  }
  return true;
}

bool CSenSession::SetAnalogPrefixes() {
  std::vector<std::string> names;
  ListDataNames(names);
  for (const auto& name : names) {
    int32_t category = 0;
    if (!IsPrefixCandidate(name, category)) continue;
    for (const auto& analog : kAnalogPrefixes) {
      if (!(category & userMasks[analog.mask])) continue;
      const std::optional<uint32_t> number = PrefixNumber(name, PrefixPart::AfterLastUnderscore);
      if (!number) return false;
      WritePrefix(name, PrefixText(analog.letters, *number));
      break;
    }
  }
  return true;
}

}  // namespace tqzsen
