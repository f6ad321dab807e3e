// devhost: the development host's command line.
//   devhost run SCENARIO.json [--trace] [--plugins DIR]
//       plays a scenario (its document is named in it) and prints what a person would see;
//       exit 0 when every expectation held, 1 when one failed, 2 for a fault in a file.
//   devhost handshake PLUGIN.so [--export NAME] [--language ID] [--version V]
//       loads a plug-in, calls its handshake and prints what the host received.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "devhost/files/scenario.h"
#include "devhost/host.h"
#include "plat/text.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: devhost run SCENARIO.json [--trace] [--plugins DIR]\n"
               "       devhost handshake PLUGIN.so [--export NAME] [--language ID] [--version V]\n");
  return 2;
}

// "dir/TqzFix.so" -> "TQZFIX100"
std::string DefaultHandshakeExport(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  file = file.substr(0, file.find('.'));
  std::string upper;
  for (char c : file) upper.push_back(char(std::toupper(static_cast<unsigned char>(c))));
  return upper + "100";
}

int Handshake(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string path = argv[2];
  std::string exportName = DefaultHandshakeExport(path);
  devhost::Host host;
  for (int i = 3; i < argc; ++i) {
    std::string opt = argv[i];
    if (i + 1 >= argc) return Usage();
    int32_t v = 0;
    if (opt == "--export") {
      exportName = argv[++i];
    } else if ((opt == "--language" || opt == "--version") && plat::text::ParseIntEx(std::string(argv[i + 1]), v)) {
      ++i;
      (opt == "--language" ? host.settings.language : host.settings.version) = v;
    } else {
      return Usage();
    }
  }
  devhost::Plugin* plugin = host.Load(path);
  if (!plugin) {
    std::fprintf(stderr, "devhost: %s: %s\n", path.c_str(), host.LoadError().c_str());
    return 2;
  }
  if (!plugin->HasExport(exportName)) {
    std::fprintf(stderr, "devhost: %s: no export %s\n", path.c_str(), exportName.c_str());
    return 2;
  }
  devhost::HandshakeAnswer a = plugin->Handshake(exportName, 0);
  std::printf("%s: %s answered kind %d, product version %d.%d, language %d\n", plugin->Name().c_str(),
              exportName.c_str(), a.kind, (a.version >> 16) & 0xFFFF, a.version & 0xFFFF, a.language);
  for (const auto& [name, value] : host.Registrations())
    std::printf("%s: registered module \"%s\" (%d)\n", plugin->Name().c_str(), name.c_str(), value);
  host.UnloadAll();
  host.CheckAccounting("end");
  for (const auto& p : host.Problems()) std::printf("problem: %s\n", p.c_str());
  return host.Problems().empty() ? 0 : 1;
}

int Run(int argc, char** argv) {
  if (argc < 3) return Usage();
  devhost::files::PlayOptions options;
  options.pluginDir = TQZ_PLUGIN_DIR;
  for (int i = 3; i < argc; ++i) {
    std::string opt = argv[i];
    if (opt == "--trace") {
      options.trace = true;
    } else if (opt == "--plugins" && i + 1 < argc) {
      options.pluginDir = argv[++i];
    } else {
      return Usage();
    }
  }
  return devhost::files::PlayScenarioFile(argv[2], options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "run") == 0) return Run(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "handshake") == 0) return Handshake(argc, argv);
  return Usage();
}
