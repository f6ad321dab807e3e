// tqzrc: turns a resource script into the C++ source of its resource module.
//
//   tqzrc [-I <dir>]... [--satellite-of <base.rc> [--same-string <id>]...]
//         -o <out.cpp> [--depfile <out.d>] <script.rc>
//
// The module is named after the script's base name (TqzCmdFRA.rc -> "TqzCmdFRA").
// Errors are printed as "file:line: message" and end the program with status 1.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "depfile.h"
#include "diagnostic.h"
#include "emit.h"
#include "parser.h"
#include "satellite.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string script;
  std::string output;
  std::string depfile;
  std::string moduleName;
  std::string satelliteOf;
  std::vector<int32_t> sameStrings;
  tqzrc::ParseOptions parse;
};

constexpr int kScriptError = 1;
constexpr int kUsageError = 2;

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "tqzrc: " << problem << "\n"
            << "usage: tqzrc [-I <dir>]... [--satellite-of <base.rc> [--same-string <id>]...]\n"
            << "             -o <out.cpp> [--depfile <out.d>] <script.rc>\n";
  std::exit(kUsageError);
}

std::optional<int32_t> ParseId(const std::string& text) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used, 0);
    if (used != text.size() || value < 0 || value > 0xFFFF) return std::nullopt;
    return static_cast<int32_t>(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Options ParseArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "-o") {
      o.output = value();
    } else if (arg == "--depfile") {
      o.depfile = value();
    } else if (arg == "-I") {
      o.parse.includeDirs.push_back(value());
    } else if (arg.starts_with("-I")) {
      o.parse.includeDirs.push_back(arg.substr(2));
    } else if (arg == "--satellite-of") {
      o.satelliteOf = value();
    } else if (arg == "--same-string") {
      const std::string id = value();
      const std::optional<int32_t> parsed = ParseId(id);
      if (!parsed) Usage("--same-string needs a string id from 0 to 65535, not '" + id + "'");
      o.sameStrings.push_back(*parsed);
    } else if (arg.starts_with("-")) {
      Usage("unknown option " + arg);
    } else if (o.script.empty()) {
      o.script = arg;
    } else {
      Usage("only one script can be given");
    }
  }
  if (o.script.empty()) Usage("no script given");
  if (o.output.empty()) Usage("no output given (-o)");
  if (!o.sameStrings.empty() && o.satelliteOf.empty()) Usage("--same-string needs --satellite-of");
  o.moduleName = fs::path(o.script).stem().string();
  return o;
}

std::string Absolute(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }

// Replaces `path` whole, so that a reader never sees half a file.
void WriteFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("tqzrc: cannot write " + temporary);
  }
  fs::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseArguments(argc, argv);
  try {
    const tqzrc::Script script = tqzrc::ParseScript(options.script, options.parse);
    std::vector<std::string> inputs = script.inputs;

    if (!options.satelliteOf.empty()) {
      const tqzrc::Script base = tqzrc::ParseScript(options.satelliteOf, options.parse);
      const std::vector<std::string> differences = tqzrc::CompareWithBase(script, base, options.sameStrings);
      for (const std::string& d : differences) std::cerr << d << "\n";
      if (!differences.empty()) return kScriptError;
      inputs.insert(inputs.end(), base.inputs.begin(), base.inputs.end());
    }

    WriteFile(options.output, tqzrc::EmitModuleSource(script, options.moduleName));
    if (!options.depfile.empty()) {
      for (std::string& input : inputs) input = Absolute(input);
      WriteFile(options.depfile, tqzrc::DepfileText(options.output, inputs));
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return kScriptError;
  }
  return 0;
}
