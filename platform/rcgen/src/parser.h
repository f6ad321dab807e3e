// Reads a resource script of the accepted subset, with its id headers and image files.
#pragma once

#include <string>
#include <vector>

#include "script.h"

namespace tqzrc {

struct ParseOptions {
  // Folders searched for #include files after the including file's and the script's own folder.
  std::vector<std::string> includeDirs;
};

// Throws ScriptError at the first statement outside the subset, unknown name or duplicate id.
Script ParseScript(const std::string& path, const ParseOptions& options);

}  // namespace tqzrc
