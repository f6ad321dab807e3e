// The class library's file objects: what they read and write, and the cause each failure gives.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "plat/ui/file.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

namespace fs = std::filesystem;
using Cause = ui::FileErrorCause;

class FileTest : public UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    dir = fs::temp_directory_path() / ("tqz-file-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    UiTest::TearDown();
  }
  std::u16string Path(const std::string& name) const { return U((dir / name).string()); }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir;
};

TEST_F(FileTest, AFileIsReadToItsEndAndItsLengthKnown) {
  Put("pack.bin", std::string("\x01\x00\x02\xFF", 4) + "rest");
  ui::File f;
  ASSERT_EQ(f.OpenRead(Path("pack.bin")), Cause::None);
  uint64_t length = 0;
  ASSERT_EQ(f.Length(length), Cause::None);
  EXPECT_EQ(length, 8u);
  char buffer[16] = {};
  std::size_t got = 0;
  ASSERT_EQ(f.Read(buffer, 5, got), Cause::None);
  EXPECT_EQ(got, 5u);
  EXPECT_EQ(std::string(buffer, 5), std::string("\x01\x00\x02\xFF" "r", 5));
  // Past the end only what is left arrives, and then nothing.
  ASSERT_EQ(f.Read(buffer, 16, got), Cause::None);
  EXPECT_EQ(got, 3u);
  ASSERT_EQ(f.Read(buffer, 16, got), Cause::None);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(f.Close(), Cause::None);
  EXPECT_FALSE(f.IsOpen());
}

TEST_F(FileTest, CreatingEmptiesAnExistingFileAndWritesFromItsStart) {
  Put("out.bin", "a much longer content than what follows");
  ui::File f;
  ASSERT_EQ(f.Create(Path("out.bin")), Cause::None);
  ASSERT_EQ(f.Write("new", 3), Cause::None);
  ASSERT_EQ(f.Write("er", 2), Cause::None);
  uint64_t length = 0;
  ASSERT_EQ(f.Length(length), Cause::None);
  EXPECT_EQ(length, 5u);
  ASSERT_EQ(f.Close(), Cause::None);
  EXPECT_EQ(Get("out.bin"), "newer");
}

TEST_F(FileTest, ATemporaryFileIsNewInTheFolderOfItsTargetAndRenamedOverIt) {
  Put("pack.TlmCni", "old");
  ui::File f;
  std::u16string temp;
  ASSERT_EQ(f.CreateTemporary(Path("pack.TlmCni"), temp), Cause::None);
  EXPECT_EQ(fs::path(Utf8(temp)).parent_path(), dir);
  EXPECT_NE(temp, Path("pack.TlmCni"));
  ASSERT_EQ(f.Write("new", 3), Cause::None);
  ASSERT_EQ(f.Close(), Cause::None);
  // Two temporaries beside one target never share a name.
  ui::File other;
  std::u16string second;
  ASSERT_EQ(other.CreateTemporary(Path("pack.TlmCni"), second), Cause::None);
  EXPECT_NE(second, temp);
  ASSERT_EQ(other.Close(), Cause::None);
  ASSERT_EQ(ui::File::Remove(second), Cause::None);

  EXPECT_EQ(Get("pack.TlmCni"), "old");
  // It has the rights of the file it is to replace.
  fs::permissions(dir / "pack.TlmCni", fs::perms(0640));
  ui::File third;
  std::u16string replacing;
  ASSERT_EQ(third.CreateTemporary(Path("pack.TlmCni"), replacing), Cause::None);
  EXPECT_EQ(fs::status(Utf8(replacing)).permissions(), fs::perms(0640));
  ASSERT_EQ(third.Close(), Cause::None);
  ASSERT_EQ(ui::File::Remove(replacing), Cause::None);
  ASSERT_EQ(ui::File::Rename(temp, Path("pack.TlmCni")), Cause::None);
  EXPECT_EQ(Get("pack.TlmCni"), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"pack.TlmCni"}));
}

struct FailureCase {
  const char* what;
  std::function<Cause(FileTest&)> act;
  Cause cause;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class FileFailureTest : public FileTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FileFailureTest, GivesTheClassLibrarysCause) { EXPECT_EQ(GetParam().act(*this), GetParam().cause); }

Cause ReadOnce(ui::File& f) {
  char b[4];
  std::size_t got = 0;
  return f.Read(b, sizeof b, got);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FileFailureTest,
    ::testing::Values(
        FailureCase{"a missing file", [](FileTest& t) { return ui::File().OpenRead(t.Path("none.bin")); },
                    Cause::FileNotFound},
        FailureCase{"a file in a missing folder",
                    [](FileTest& t) { return ui::File().OpenRead(t.Path("nowhere/none.bin")); }, Cause::BadPath},
        FailureCase{"a folder opened as a file",
                    [](FileTest& t) {
                      fs::create_directories(t.dir / "sub");
                      return ui::File().OpenRead(t.Path("sub"));
                    },
                    Cause::AccessDenied},
        FailureCase{"a file created in a missing folder",
                    [](FileTest& t) { return ui::File().Create(t.Path("nowhere/out.bin")); }, Cause::BadPath},
        FailureCase{"a file created over a folder",
                    [](FileTest& t) {
                      fs::create_directories(t.dir / "sub");
                      return ui::File().Create(t.Path("sub"));
                    },
                    Cause::AccessDenied},
        FailureCase{"a temporary file in a missing folder",
                    [](FileTest& t) {
                      std::u16string temp;
                      return ui::File().CreateTemporary(t.Path("nowhere/out.bin"), temp);
                    },
                    Cause::BadPath},
        FailureCase{"a write on a full device",
                    [](FileTest&) {
                      ui::File f;
                      if (f.Create(u"/dev/full") != Cause::None) return Cause::None;
                      return f.Write("x", 1);
                    },
                    Cause::DiskFull},
        FailureCase{"a rename into a missing folder",
                    [](FileTest& t) {
                      t.Put("a.bin", "a");
                      return ui::File::Rename(t.Path("a.bin"), t.Path("nowhere/b.bin"));
                    },
                    Cause::BadPath},
        FailureCase{"a rename of a missing file",
                    [](FileTest& t) { return ui::File::Rename(t.Path("none.bin"), t.Path("b.bin")); },
                    Cause::FileNotFound},
        FailureCase{"a read of a file never opened", [](FileTest&) {
                      ui::File f;
                      return ReadOnce(f);
                    },
                    Cause::Generic}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST_F(FileTest, TheScriptMakesTheNextReadsAndWritesFailWithItsCause) {
  Put("in.bin", "abcd");
  Script().FailFileReads(Cause::HardIO);
  Script().FailFileWrites(Cause::DiskFull, 2);
  ui::File in;
  ASSERT_EQ(in.OpenRead(Path("in.bin")), Cause::None);
  EXPECT_EQ(ReadOnce(in), Cause::HardIO);
  // Used up: the next read works.
  EXPECT_EQ(ReadOnce(in), Cause::None);

  ui::File out;
  ASSERT_EQ(out.Create(Path("out.bin")), Cause::None);
  EXPECT_EQ(out.Write("x", 1), Cause::DiskFull);
  EXPECT_EQ(out.Write("x", 1), Cause::DiskFull);
  EXPECT_EQ(out.Write("y", 1), Cause::None);
  ASSERT_EQ(out.Close(), Cause::None);
  EXPECT_EQ(Get("out.bin"), "y");
}

TEST_F(FileTest, AFailureMeantForAReadThatNeverCameIsUnmet) {
  Script().FailFileReads(Cause::HardIO);
  Script().FailFileWrites(Cause::DiskFull);
  EXPECT_EQ(Script().Unmet().size(), 2u);
  Script().Reset();
  EXPECT_TRUE(Script().Unmet().empty());
}

}  // namespace
}  // namespace uitest
