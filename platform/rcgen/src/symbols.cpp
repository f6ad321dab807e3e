#include "symbols.h"

#include "windows_names.h"

namespace tqzrc {

Symbols::Symbols() {
  for (const WindowsName& n : WindowsNames()) entries_[std::string(n.name)] = {n.value, std::nullopt};
}

std::optional<int64_t> Symbols::Find(const std::string& name) const {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second.value;
}

void Symbols::Define(const std::string& name, int64_t value, const SourcePos& pos) {
  const auto [it, inserted] = entries_.try_emplace(name, Entry{value, pos});
  if (inserted || it->second.value == value) return;
  const std::string previous =
      it->second.definedAt ? "defined at " + Describe(*it->second.definedAt) : "the Windows value";
  throw ScriptError(pos, "'" + name + "' redefined as " + std::to_string(value) + " (was " +
                             std::to_string(it->second.value) + ", " + previous + ")");
}

}  // namespace tqzrc
