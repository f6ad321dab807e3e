// tqzrc run as the build runs it: bad scripts must fail the build with the place of the fault,
// and good ones must name every input in the depfile.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;
  std::string output;  // standard output and error
};

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

RunResult RunTqzrc(const fs::path& workDir, const std::vector<std::string>& args) {
  std::string command = "cd " + Quoted(workDir.string()) + " && " + Quoted(TQZRC_PATH);
  for (const std::string& a : args) command += " " + Quoted(a);
  command += " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[512];
  while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class TqzrcRun : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) c = (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
    dir_ = fs::temp_directory_path() / ("tqzrc_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  fs::path dir_;
};

// ---- bad scripts -------------------------------------------------------------------------------

struct BadScript {
  const char* name;
  std::map<std::string, std::string> files;  // bad.rc is the script given to tqzrc
  std::vector<std::string> extraArgs;
  std::string where;  // "file:line"
  std::string message;
};

void PrintTo(const BadScript& c, std::ostream* os) { *os << c.name; }

const std::string kPragma = "#pragma code_page(65001)\n";

// A base script for the satellite cases: strings 1 and 2, dialog 10 with controls 5 and 6.
const std::string kBase = kPragma +                                   // 1
                          "STRINGTABLE\nBEGIN\n"                      // 2, 3
                          "  1, \"one\"\n"                            // 4
                          "  2, \"two\"\n"                            // 5
                          "END\n"                                     // 6
                          "10 DIALOGEX 0, 0, 50, 50\nBEGIN\n"         // 7, 8
                          "  LTEXT \"a\", 5, 0, 0, 1, 1\n"            // 9
                          "  EDITTEXT 6, 0, 0, 1, 1\n"                // 10
                          "END\n";

const std::vector<BadScript> kBadScripts = {
    {"MissingPragma", {{"bad.rc", "STRINGTABLE\nBEGIN\n  1, \"a\"\nEND\n"}}, {}, "bad.rc:1", "#pragma code_page(65001)"},
    {"PragmaNotFirst", {{"bad.rc", "// ids\n#define A 1\n" + kPragma}}, {}, "bad.rc:2", "must start with"},
    {"OtherCodePage", {{"bad.rc", "#pragma code_page(1252)\n"}}, {}, "bad.rc:1", "65001"},
    {"UnknownStyleName",
     {{"bad.rc", kPragma + "1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 5, 0, 0, 1, 1, SS_LEFT | SS_BOGUS\nEND\n"}},
     {}, "bad.rc:4", "unknown name 'SS_BOGUS'"},
    {"UnknownNameAfterNot",
     {{"bad.rc", kPragma + "1 DIALOGEX 0, 0, 10, 10\nSTYLE WS_POPUP | NOT WS_NOTHING\nBEGIN\nEND\n"}},
     {}, "bad.rc:3", "unknown name 'WS_NOTHING'"},
    {"UnknownStringIdName", {{"bad.rc", kPragma + "STRINGTABLE\nBEGIN\n  IDS_NOWHERE \"a\"\nEND\n"}}, {}, "bad.rc:4",
     "unknown name 'IDS_NOWHERE'"},
    {"DuplicateStringId",
     {{"bad.rc", kPragma + "#define IDS_A 7\nSTRINGTABLE\nBEGIN\n  IDS_A, \"a\"\nEND\nSTRINGTABLE\nBEGIN\n  7, \"b\"\nEND\n"}},
     {}, "bad.rc:9", "duplicate string id 7"},
    {"DuplicateControlId",
     {{"bad.rc", kPragma + "1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 5, 0, 0, 1, 1\n"
                           "  EDITTEXT 5, 0, 0, 1, 1\nEND\n"}},
     {}, "bad.rc:5", "duplicate control id 5"},
    {"DuplicateDialogId",
     {{"bad.rc", kPragma + "1 DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n1 DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n"}},
     {}, "bad.rc:5", "duplicate dialog id 1"},
    {"DuplicateImageId", {{"bad.rc", kPragma + "3 IMAGE \"a.bin\"\n3 IMAGE \"a.bin\"\n"}, {"a.bin", "x"}}, {},
     "bad.rc:3", "duplicate image id 3"},
    {"UnterminatedString", {{"bad.rc", kPragma + "STRINGTABLE\nBEGIN\n  1, \"open\nEND\n"}}, {}, "bad.rc:4",
     "unterminated string"},
    {"UnsupportedEscape", {{"bad.rc", kPragma + "STRINGTABLE\nBEGIN\n  1, \"a\\rb\"\nEND\n"}}, {}, "bad.rc:4",
     "unsupported escape"},
    {"UnknownStatement", {{"bad.rc", kPragma + "\n1 MENU\nBEGIN\nEND\n"}}, {}, "bad.rc:3", "unsupported statement"},
    {"UnknownControlStatement",
     {{"bad.rc", kPragma + "1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  LISTBOX 5, 0, 0, 1, 1\nEND\n"}}, {}, "bad.rc:4",
     "unsupported control statement"},
    {"BeginWithoutEnd", {{"bad.rc", kPragma + "STRINGTABLE\nBEGIN\n  1, \"a\"\n"}}, {}, "bad.rc:3", "BEGIN without END"},
    {"ErrorInIdHeader", {{"bad.rc", kPragma + "#include \"ids.h\"\n"}, {"ids.h", "#define A 1\n#define B (A | NOPE)\n"}},
     {}, "ids.h:2", "unknown name 'NOPE'"},
    {"StatementInIdHeader", {{"bad.rc", kPragma + "#include \"ids.h\"\n"}, {"ids.h", "#define A 1\nSTRINGTABLE\n"}}, {},
     "ids.h:2", "only #define"},
    {"ConflictingDefine", {{"bad.rc", kPragma + "#define A 1\n#define A 2\n"}}, {}, "bad.rc:3", "redefined"},
    {"MissingInclude", {{"bad.rc", kPragma + "#include \"nowhere.h\"\n"}}, {}, "bad.rc:2", "cannot find include file"},
    {"MissingImageFile", {{"bad.rc", kPragma + "\n3 IMAGE \"nowhere.bin\"\n"}}, {}, "bad.rc:3", "cannot read image file"},
    {"NotUtf8", {{"bad.rc", kPragma + "STRINGTABLE\nBEGIN\n  1, \"caf\xE9\"\nEND\n"}}, {}, "bad.rc:4", "UTF-8"},
    {"SatelliteMissingString",
     {{"base.rc", kBase},
      {"bad.rc", kPragma + "STRINGTABLE\nBEGIN\n  1, \"un\"\nEND\n10 DIALOGEX 0, 0, 50, 50\nBEGIN\n"
                           "  LTEXT \"a\", 5, 0, 0, 1, 1\n  EDITTEXT 6, 0, 0, 1, 1\nEND\n"}},
     {"--satellite-of", "base.rc"}, "base.rc:5", "string 2 is missing from bad.rc"},
    {"SatelliteExtraControl",
     {{"base.rc", kBase},
      {"bad.rc", kPragma + "STRINGTABLE\nBEGIN\n  1, \"un\"\n  2, \"deux\"\nEND\n10 DIALOGEX 0, 0, 50, 50\nBEGIN\n"
                           "  LTEXT \"a\", 5, 0, 0, 1, 1\n  EDITTEXT 6, 0, 0, 1, 1\n  EDITTEXT 7, 0, 0, 1, 1\nEND\n"}},
     {"--satellite-of", "base.rc"}, "bad.rc:11", "control 7 of dialog 10 is not in base.rc"},
    {"SatelliteMissingDialog",
     {{"base.rc", kBase}, {"bad.rc", kPragma + "STRINGTABLE\nBEGIN\n  1, \"un\"\n  2, \"deux\"\nEND\n"}},
     {"--satellite-of", "base.rc"}, "base.rc:7", "dialog 10 is missing from bad.rc"},
    {"SatelliteTranslatedDataString",
     {{"base.rc", kBase},
      {"bad.rc", kPragma + "STRINGTABLE\nBEGIN\n  1, \"un\"\n  2, \"deux\"\nEND\n10 DIALOGEX 0, 0, 50, 50\nBEGIN\n"
                           "  LTEXT \"a\", 5, 0, 0, 1, 1\n  EDITTEXT 6, 0, 0, 1, 1\nEND\n"}},
     {"--satellite-of", "base.rc", "--same-string", "2"}, "bad.rc:5", "must be the same as in"},
};

class BadScriptTest : public TqzrcRun, public testing::WithParamInterface<BadScript> {};

TEST_P(BadScriptTest, FailsWithFileAndLine) {
  const BadScript& c = GetParam();
  for (const auto& [name, text] : c.files) Write(name, text);
  std::vector<std::string> args = {"-o", "out.cpp", "--depfile", "out.d"};
  args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
  args.push_back("bad.rc");

  const RunResult r = RunTqzrc(dir_, args);
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(("\n" + r.output).find("\n" + c.where + ": "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir_ / "out.cpp")) << "no output may be left for the build to compile";
}

INSTANTIATE_TEST_SUITE_P(Tqzrc, BadScriptTest, testing::ValuesIn(kBadScripts),
                         [](const testing::TestParamInfo<BadScript>& info) { return std::string(info.param.name); });

// ---- good scripts ------------------------------------------------------------------------------

std::vector<std::string> DepfileInputs(const std::string& text) {
  std::vector<std::string> inputs;
  std::istringstream words(text.substr(text.find(':') + 1));
  for (std::string w; words >> w;) {
    if (w != "\\") inputs.push_back(w);
  }
  return inputs;
}

TEST_F(TqzrcRun, DepfileNamesTheScriptItsHeadersAndImages) {
  const fs::path fixture = FIXTURE_DIR;
  const fs::path out = dir_ / "fixture.rc.cpp";
  const RunResult r = RunTqzrc(dir_, {"-I", (fixture / "include").string(), "-o", out.string(), "--depfile", "out.d",
                                      (fixture / "fixture.rc").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(fs::exists(out));

  const std::string text = ReadText(dir_ / "out.d");
  EXPECT_EQ(text.rfind(out.string() + ":", 0), 0u) << text;
  const std::vector<std::string> inputs = DepfileInputs(text);
  for (const char* name : {"fixture.rc", "fixture_ids.h", "include/shared_ids.h", "include/nested_ids.h", "picture.bin",
                           "empty.bin"}) {
    EXPECT_NE(std::find(inputs.begin(), inputs.end(), (fixture / name).string()), inputs.end()) << name << "\n" << text;
  }
}

TEST_F(TqzrcRun, SatelliteDepfileAlsoNamesThePluginScript) {
  const fs::path fixture = FIXTURE_DIR;
  const RunResult r = RunTqzrc(dir_, {"-I", (fixture / "include").string(), "--satellite-of",
                                      (fixture / "fixture.rc").string(), "--same-string", "19000", "-o", "out.cpp",
                                      "--depfile", "out.d", (fixture / "fixtureFRA.rc").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const std::vector<std::string> inputs = DepfileInputs(ReadText(dir_ / "out.d"));
  for (const char* name : {"fixtureFRA.rc", "fixture.rc", "picture.bin"}) {
    EXPECT_NE(std::find(inputs.begin(), inputs.end(), (fixture / name).string()), inputs.end()) << name;
  }
}

}  // namespace
