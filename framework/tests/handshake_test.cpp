// The handshake seen from the host: which calls come in which order, and what is answered.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "host_fixture.h"
#include "plat/sys.h"
#include "plat/ui/test.h"

namespace {

using devhost::Fault;
using devhost::RawAnswer;

constexpr int32_t kVersion10 = 0x10000;  // product version 1.0

struct HostVersionCase {
  const char* what;
  std::optional<int32_t> version;    // the version the host answers
  std::optional<Fault> fault;        // or a failing / malformed answer
  bool accepted;
};

class HandshakeVersionTest : public devhost::HostTest, public ::testing::WithParamInterface<HostVersionCase> {};

TEST_P(HandshakeVersionTest, OnlyARecentHostIsServed) {
  const auto& c = GetParam();
  if (c.version) host.settings.version = *c.version;
  if (c.fault) host.Inject(*c.fault);
  auto& plugin = LoadPlugin("TqzFix");

  auto answer = plugin.Handshake("TQZFIX100");

  EXPECT_EQ(answer.kind, 8);
  if (c.accepted) {
    EXPECT_EQ(answer.version, kVersion10);
    EXPECT_EQ(answer.language, 1033);
    EXPECT_EQ(host.CodeSequence(), (std::vector<int32_t>{0x100, 0x11000, 0x101}));
    ASSERT_EQ(host.Registrations().size(), 1u);
    EXPECT_EQ(host.Registrations()[0], (std::pair<std::string, int32_t>{"TQZFIX", 1}));
  } else {
    EXPECT_EQ(answer.version, 0);
    EXPECT_EQ(answer.language, 0);
    EXPECT_EQ(host.CodeSequence(), (std::vector<int32_t>{0x100}));
    EXPECT_TRUE(host.Registrations().empty());
  }
}

Fault VersionFault(int32_t result, std::optional<RawAnswer> answer = std::nullopt) {
  Fault f;
  f.code = fw::ACT_HOST_VERSION;
  f.result = result;
  f.answer = answer;
  return f;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandshakeVersionTest,
    ::testing::Values(HostVersionCase{"one below", 0x4FFFF, std::nullopt, false},
                      HostVersionCase{"exactly the minimum", 0x50000, std::nullopt, true},
                      HostVersionCase{"newer", 0x60001, std::nullopt, true},
                      HostVersionCase{"negative", -0x50000, std::nullopt, false},
                      HostVersionCase{"failed call", std::nullopt, VersionFault(1), false},
                      HostVersionCase{"internal error", std::nullopt, VersionFault(-1), false},
                      HostVersionCase{"answer of another kind", std::nullopt, VersionFault(0, RawAnswer::IntOfKind4(0x60000)), false},
                      HostVersionCase{"int without data", std::nullopt, VersionFault(0, RawAnswer::IntWithNullData()), false},
                      HostVersionCase{"failure with a block", std::nullopt, VersionFault(2, RawAnswer::Int(0x60000)), false}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

struct LanguageCase {
  const char* plugin;
  int32_t hostLanguage;
  int32_t expectedLanguage;
  const char* expectedGreeting;  // a text of the resources in use afterwards
};

class HandshakeLanguageTest : public devhost::HostTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(HandshakeLanguageTest, PicksTheLanguageAndTheResources) {
  const auto& c = GetParam();
  host.settings.language = c.hostLanguage;
  auto& plugin = LoadPlugin(c.plugin);

  auto answer = plugin.Handshake("TQZFIX100");
  EXPECT_EQ(answer.kind, 8);
  EXPECT_EQ(answer.version, kVersion10);
  EXPECT_EQ(answer.language, c.expectedLanguage);

  plugin.Verb("RUNSETFIX", 2, "DESC");
  EXPECT_EQ(plugin.Format("VALFIX", 2, 1, 0, 0), c.expectedGreeting);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandshakeLanguageTest,
                         ::testing::Values(LanguageCase{"TqzFix", 1033, 1033, "Fixture settings"},
                                           LanguageCase{"TqzFix", 1031, 1031, "Fixture settings"},
                                           LanguageCase{"TqzFix", 1036, 1036, "R\xE9glages d'essai"},
                                           LanguageCase{"TqzFixTwin", 1036, 1033, "Fixture settings"}));

using HandshakeTest = devhost::HostTest;

TEST_F(HandshakeTest, WithoutVersionResourceRegistersAndAnswersMinusOnes) {
  auto& plugin = LoadPlugin("TqzFixNoVersion");
  auto answer = plugin.Handshake("TQZFIX100");
  EXPECT_EQ(answer.version, -1);
  EXPECT_EQ(answer.language, -1);
  EXPECT_EQ(host.CodeSequence(), (std::vector<int32_t>{0x100, 0x11000}));
}

TEST_F(HandshakeTest, WithoutTranslationAnswersTheVersionOnly) {
  auto& plugin = LoadPlugin("TqzFixNoTranslation");
  auto answer = plugin.Handshake("TQZFIX100");
  EXPECT_EQ(answer.version, 0x20003);
  EXPECT_EQ(answer.language, -1);
  EXPECT_EQ(host.CodeSequence(), (std::vector<int32_t>{0x100, 0x11000}));
}

TEST_F(HandshakeTest, AFailedOrMalformedLanguageAnswerKeepsTheOwnLanguage) {
  host.settings.language = 1036;
  Fault failed;
  failed.code = fw::ACT_HOST_LANGUAGE;
  failed.result = 3;
  failed.once = true;
  host.Inject(failed);
  auto& plugin = LoadPlugin("TqzFix");
  EXPECT_EQ(plugin.Handshake("TQZFIX100").language, 1033);

  Fault malformed;
  malformed.code = fw::ACT_HOST_LANGUAGE;
  malformed.answer = RawAnswer::IntOfKind4(1036);
  host.Inject(malformed);
  EXPECT_EQ(plugin.Handshake("TQZFIX100").language, 1033);
}

TEST_F(HandshakeTest, AnAbbreviationOfAnotherLengthKeepsTheOwnResources) {
  host.settings.language = 1036;
  for (const char* abbrev : {"FR", "FRAN"}) {
    plat::sys::SetLocaleAbbrevHook([abbrev](uint16_t) { return std::string(abbrev); });
    auto& plugin = LoadPlugin("TqzFix");
    EXPECT_EQ(plugin.Handshake("TQZFIX100").language, 1033) << abbrev;
    host.UnloadAll();
  }
  plat::sys::SetLocaleAbbrevHook({});
}

TEST_F(HandshakeTest, TheHandleOfTheInputRecordIsPassedToEveryCall) {
  auto& plugin = LoadPlugin("TqzFix");
  plugin.Handshake("TQZFIX100", 37);
  for (const auto& call : host.Calls()) EXPECT_EQ(call.handle, 37);
  host.ClearLog();
  plugin.Handshake("TQZFIX100", std::nullopt);  // a kind-0 record
  ASSERT_FALSE(host.Calls().empty());
  for (const auto& call : host.Calls()) EXPECT_EQ(call.handle, 0);
}

TEST_F(HandshakeTest, TheFrenchSatelliteSuppliesTheHostErrorTexts) {
  host.settings.language = 1036;
  auto& plugin = LoadPlugin("TqzFix");
  plugin.Handshake("TQZFIX100");
  Fault f;
  f.code = fw::ACT_HOST_LEVEL;
  f.result = 1;
  host.Inject(f);
  plat::ui::test::Script::Instance().Box("ECU-1\nAction annul\xC3\xA9""e\nErreur de donn\xC3\xA9""es de la dll");
  plugin.Verb("RUNSETFIX", 4, "DESC");
}

}  // namespace

namespace {

// A copy of the built plug-in (and, when asked, its satellite) under another folder and name.
class CopiedPlugin {
 public:
  CopiedPlugin(const std::string& folder, const std::string& fileName, const std::string& satelliteName) {
    dir_ = std::filesystem::temp_directory_path() / ("tqz-" + std::to_string(::getpid())) / folder;
    std::filesystem::create_directories(dir_);
    std::filesystem::copy_file(devhost::PluginPath("TqzFix"), dir_ / fileName,
                               std::filesystem::copy_options::overwrite_existing);
    if (!satelliteName.empty())
      std::filesystem::copy_file(devhost::PluginPath("TqzFixFRA"), dir_ / satelliteName,
                                 std::filesystem::copy_options::overwrite_existing);
    path_ = (dir_ / fileName).string();
  }
  ~CopiedPlugin() { std::filesystem::remove_all(dir_.parent_path()); }
  const std::string& Path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};

struct SatelliteNameCase {
  const char* what;
  const char* folder;
  const char* file;
  const char* satellite;  // the satellite's name beside it ("" for none)
  int32_t language;
};

class SatelliteNameTest : public devhost::HostTest, public ::testing::WithParamInterface<SatelliteNameCase> {};

TEST_P(SatelliteNameTest, TheAbbreviationGoesBeforeTheLastDotOfTheFileName) {
  const auto& c = GetParam();
  // A folder per case: a satellite once loaded stays loaded under its path.
  CopiedPlugin copy(std::string(c.what) + "/" + c.folder, c.file, c.satellite);
  host.settings.language = 1036;
  devhost::Plugin* plugin = host.Load(copy.Path());
  ASSERT_NE(plugin, nullptr) << host.LoadError();
  EXPECT_EQ(plugin->Handshake("TQZFIX100").language, c.language);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SatelliteNameTest,
    ::testing::Values(
        SatelliteNameCase{"plain", "plugins", "TqzFix.so", "TqzFixFRA.so", 1036},
        SatelliteNameCase{"dot_in_folder", "v1.2", "TqzFix.so", "TqzFixFRA.so", 1036},
        SatelliteNameCase{"two_dots", "plugins", "TqzFix.old.so", "TqzFix.oldFRA.so", 1036},
        // No '.' in the file name: no satellite is looked for, even though the folder has one.
        SatelliteNameCase{"no_dot_in_file_name", "v1.2", "TqzFix", "", 1033},
        SatelliteNameCase{"satellite_missing", "plugins", "TqzFix.so", "", 1033}),
    [](const auto& info) { return std::string(info.param.what); });

class EndActionAnswerTest : public devhost::HostTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndActionAnswerTest, TheRstComesAfterTheExportOrInsideTheCall) {
  bool sync = GetParam();
  host.SetEndActionSync(sync);
  host.Doc(7).hostLevel = 1;
  auto& plugin = LoadPlugin("TqzFix");
  plugin.Verb("RUNSETFIX", 7, "DESC");
  const auto& exports = host.Exports();
  ASSERT_EQ(exports.size(), 2u);
  EXPECT_EQ(exports[1].name, "RSTSETFIX");
  EXPECT_EQ(exports[1].key, "DESC");
  EXPECT_EQ(exports[1].handle, 7);
  // Inside the call, the RST runs while RUN is still on the stack.
  EXPECT_EQ(exports[1].depth, sync ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, EndActionAnswerTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "sync" : "queued"); });

}  // namespace
