// Makefile-syntax dependency files, read by Make and Ninja to rerun tqzrc when an input changes.
#pragma once

#include <string>
#include <vector>

namespace tqzrc {

// "target: input input ...", with the characters Make treats specially escaped.
std::string DepfileText(const std::string& target, const std::vector<std::string>& inputs);

}  // namespace tqzrc
