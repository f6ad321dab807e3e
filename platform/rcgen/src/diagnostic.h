// Errors of tqzrc: every one names the file and line it concerns, in the form build tools and
// editors jump to ("file:line: message").
#pragma once

#include <stdexcept>
#include <string>

namespace tqzrc {

struct SourcePos {
  std::string file;
  int line = 0;
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(const SourcePos& pos, const std::string& message)
      : std::runtime_error(pos.file + ":" + std::to_string(pos.line) + ": " + message) {}
};

inline std::string Describe(const SourcePos& pos) {
  return pos.file + ":" + std::to_string(pos.line);
}

}  // namespace tqzrc
