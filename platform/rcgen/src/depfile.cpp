#include "depfile.h"

#include <algorithm>

namespace tqzrc {
namespace {

std::string Escaped(const std::string& path) {
  std::string out;
  for (const char c : path) {
    if (c == ' ' || c == '#') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

}  // namespace

std::string DepfileText(const std::string& target, const std::vector<std::string>& inputs) {
  std::vector<std::string> unique;
  for (const std::string& input : inputs) {
    if (std::find(unique.begin(), unique.end(), input) == unique.end()) unique.push_back(input);
  }
  std::string out = Escaped(target) + ":";
  for (const std::string& input : unique) out += " \\\n  " + Escaped(input);
  return out + "\n";
}

}  // namespace tqzrc
