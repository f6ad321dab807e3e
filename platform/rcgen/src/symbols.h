// Names a script can use: the Windows names, and the #define lines of the script and its id
// headers. Windows names may be defined again, with the same value only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "diagnostic.h"

namespace tqzrc {

class Symbols {
 public:
  Symbols();

  std::optional<int64_t> Find(const std::string& name) const;
  // Throws when `name` already has another value.
  void Define(const std::string& name, int64_t value, const SourcePos& pos);

 private:
  struct Entry {
    int64_t value = 0;
    std::optional<SourcePos> definedAt;  // none for the Windows names
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace tqzrc
