// RUN: the command table and every command it names, the failures that stop the homogeneity
// control, and SAV and CLS around them.
#include <gtest/gtest.h>

#include "cmp_fixture.h"
#include "fw/host_api.h"

namespace cmptest {
namespace {

using RunTest = CmpTest;

void Remove(devhost::Document& d, const std::string& name) {
  std::erase_if(d.data, [&](const devhost::Datum& x) { return x.name == name; });
}

struct FailCase {
  const char* what;
  void (*change)(devhost::Host&, devhost::Document&);
};
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.what; }

class RunFailTest : public RunTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(RunFailTest, BoxesEndsAndVetoes) {
  devhost::Document& doc = Write(CmpDocument());
  GetParam().change(host, doc);
  FailedRun();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kMajorError)});
  EXPECT_EQ(EndKeys(), Keys{kRunKey});
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RunFailTest,
    ::testing::Values(
        FailCase{"TwoWords", [](devhost::Host&, devhost::Document& d) { d.At(kRunKey).value = devhost::Ints{8, kKnockDetectionId}; }},
        FailCase{"FiveWords",
                 [](devhost::Host&, devhost::Document& d) {
                   d.At(kRunKey).value = devhost::Ints{20, kKnockDetectionId, ConfigId(0), MapId(0), 0};
                 }},
        FailCase{"NoStateText", [](devhost::Host&, devhost::Document& d) { Remove(d, State(2)); }},
        FailCase{"NoKnockVariable",
                 [](devhost::Host&, devhost::Document& d) { Remove(d, kKnockVariable); }},
        FailCase{"NoKnockAction", [](devhost::Host& h, devhost::Document&) { h.settings.actions.clear(); }},
        FailCase{"NoUserMask", [](devhost::Host& h, devhost::Document&) { h.settings.userValues["VALUSER_LSTPID"] = 0; }},
        FailCase{"UnknownPilotMap",
                 [](devhost::Host&, devhost::Document& d) {
                   d.At(kRunKey).value = devhost::Ints{16, kKnockDetectionId, ConfigId(0), kUnknownId};
                 }}));

TEST_F(RunTest, WithoutTheHigherAccessTheKnockActionNeedNotExist) {
  devhost::Document& doc = Write(CmpDocument());
  doc.accessLevel = 5;
  host.settings.actions.clear();
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_FALSE(Save());
}

TEST_F(RunTest, FourWordsLoadOneCommand) {
  devhost::Document& doc = Write(CmpDocument());
  doc.At(kRunKey).value = devhost::Ints{16, kKnockDetectionId, ConfigId(2), MapId(2)};
  Run();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(TextsWritten(State(2)), std::vector<std::string>{kActivated});
  EXPECT_TRUE(TextsWritten(State(0)).empty());
  EXPECT_FALSE(Save());
}

TEST_F(RunTest, CloseForgetsTheCommands) {
  Load(CmpDocument());
  Call("CLSSETCMP", kRunKey);
  host.ClearLog();
  ChangeTable(0, CommandDraft{}.TableWords());
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace cmptest
