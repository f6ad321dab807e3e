// Plug-ins are isolated from each other in one host process, and export only their named entries.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <sstream>

#include "host_fixture.h"

namespace {

std::set<std::string> DefinedDynamicSymbols(const std::string& path) {
  std::set<std::string> names;
  std::string cmd = "nm -D --defined-only '" + path + "'";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return names;
  std::array<char, 512> line{};
  while (fgets(line.data(), line.size(), pipe)) {
    std::istringstream is(line.data());
    std::string address, type, name;
    if (is >> address >> type >> name) names.insert(name);
  }
  pclose(pipe);
  return names;
}

// Symbols that the linker defines in every shared object.
bool LinkerDefined(const std::string& name) {
  return name == "_init" || name == "_fini" || name == "_edata" || name == "_end" || name == "__bss_start";
}

TEST(PluginExports, OnlyTheNamedEntriesAreExported) {
  std::set<std::string> exported;
  for (const auto& n : DefinedDynamicSymbols(devhost::PluginPath("TqzFix")))
    if (!LinkerDefined(n)) exported.insert(n);
  EXPECT_EQ(exported, (std::set<std::string>{"TQZFIX100", "RUNSETFIX", "CLSSETFIX", "SAVSETFIX", "VALSETFIX",
                                             "DEBSETFIX", "RSTSETFIX", "FEMSETFIX", "ERRSETFIX", "CONSETFIX",
                                             "DECSETFIX", "TIMSETFIX", "ACCSETFIX", "VALFIX", "STAFIX",
                                             "tqz_resources"}));

  std::set<std::string> satellite;
  for (const auto& n : DefinedDynamicSymbols(devhost::PluginPath("TqzFixFRA")))
    if (!LinkerDefined(n)) satellite.insert(n);
  EXPECT_EQ(satellite, (std::set<std::string>{"tqz_resources"}));
}

using IsolationTest = devhost::HostTest;

TEST_F(IsolationTest, TwoPluginsWithTheSameClassesKeepTheirOwnSessions) {
  auto& first = LoadPlugin("TqzFix");
  auto& twin = LoadPlugin("TqzFixTwin");
  EXPECT_EQ(first.Handshake("TQZFIX100").version, 0x10000);
  EXPECT_EQ(twin.Handshake("TQZFIX100").version, 0x10000);
  ASSERT_EQ(host.Registrations().size(), 2u);
  EXPECT_EQ(host.Registrations()[0].first, "TQZFIX");
  EXPECT_EQ(host.Registrations()[1].first, "TQZFIXTWIN");

  first.Verb("RUNSETFIX", 5, "DESC");
  first.Verb("RUNSETFIX", 5, "DESC");
  twin.Verb("RUNSETFIX", 6, "DESC");

  EXPECT_EQ(first.Format("VALFIX", 5, 0, 0, 0), "    2000");
  EXPECT_EQ(twin.Format("VALFIX", 5, 0, 0, 0), "        ");
  EXPECT_EQ(twin.Format("VALFIX", 6, 0, 0, 0), "    1000");
  EXPECT_EQ(first.Format("VALFIX", 6, 0, 0, 0), "        ");
}

TEST_F(IsolationTest, AFrenchPluginBesideAnEnglishOneKeepsItsOwnTexts) {
  host.settings.language = 1036;
  auto& french = LoadPlugin("TqzFix");
  auto& english = LoadPlugin("TqzFixTwin");  // it has no satellite
  EXPECT_EQ(french.Handshake("TQZFIX100").language, 1036);
  EXPECT_EQ(english.Handshake("TQZFIX100").language, 1033);
  french.Verb("RUNSETFIX", 1, "DESC");
  english.Verb("RUNSETFIX", 1, "DESC");
  EXPECT_EQ(french.Format("VALFIX", 1, 1, 0, 0), "R\xE9glages d'essai");
  EXPECT_EQ(english.Format("VALFIX", 1, 1, 0, 0), "Fixture settings");
}

// A state formatter has no session: before any RUN and on no handle it speaks the language the
// handshake chose, and each plug-in its own.
TEST_F(IsolationTest, AStateFormatterSpeaksItsPluginsLanguageWithoutASession) {
  host.settings.language = 1036;
  auto& french = LoadPlugin("TqzFix");
  auto& english = LoadPlugin("TqzFixTwin");
  french.Handshake("TQZFIX100");
  english.Handshake("TQZFIX100");
  EXPECT_EQ(french.FormatState("STAFIX", 0x8000, 1), "R\xE9glages d'essai 32768 1");
  EXPECT_EQ(english.FormatState("STAFIX", 5, 0), "Fixture settings 5 0");
}

}  // namespace
