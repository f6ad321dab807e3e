// The edit action's refusals, each ended with the action's key, and the change notices that follow
// the document.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "emg_fixture.h"
#include "fw/host_api.h"

namespace emgtest {
namespace {

TEST_F(EmgTest, AnEditOfAClosedSettingShowsTheMajorError) {
  Write(Wheel60Minus2());
  Loaded();
  Close();
  ExpectBox(Boxed(kMajorError));
  Edit();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

TEST_F(EmgTest, AnEditAfterAFailedRunShowsTheMajorError) {
  EmgDocument d = Wheel60Minus2();
  d.phaseCaps = 0x40;
  Write(d);
  ExpectBox(Boxed(kMajorError));
  Run();
  ExpectBox(Boxed(kMajorError));
  Edit();
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kRunKey, kEditKey}));
}

struct NotReceivedCase {
  const char* what;
  const char* datum;
  int32_t flags;  // 0: the datum is gone
};

void PrintTo(const NotReceivedCase& c, std::ostream* os) { *os << c.what; }

const NotReceivedCase kNotReceivedCases[] = {
    {"cylinder_table_not_to_be_marked", kCylinders, devhost::kFlagsPlain},
    {"cylinder_table_gone", kCylinders, 0},
    {"flywheel_table_not_to_be_marked", kFlywheel, devhost::kFlagsPlain},
    {"a_description_table_gone", kPreviousTeeth, 0},
};

class NotReceivedTest : public EmgTest, public ::testing::WithParamInterface<NotReceivedCase> {};

TEST_P(NotReceivedTest, AnEditBeforeTheDataAreReceivedIsRefused) {
  devhost::Document& doc = Write(Wheel60Minus2(), kLive);
  Loaded(kLive);
  const NotReceivedCase& c = GetParam();
  if (c.flags != 0) {
    doc.At(c.datum).flags = c.flags;
  } else {
    std::erase_if(doc.data, [&](const devhost::Datum& d) { return d.name == c.datum; });
  }
  ExpectBox(Boxed(kNotReceived));
  Edit(kLive);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

INSTANTIATE_TEST_SUITE_P(Cases, NotReceivedTest, ::testing::ValuesIn(kNotReceivedCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A modified table of a present but unmarkable class is received all the same.
TEST_F(EmgTest, AnEditOfDataPresentButNotMarkedIsAllowed) {
  devhost::Document& doc = Write(Wheel60Minus2(), kLive);
  Loaded(kLive);
  doc.At(kCylinders).flags = devhost::kFlagsPresent;
  doc.At(kSegments).flags = devhost::kFlagsMarkedStrict;
  Edit(kLive);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
}

TEST_F(EmgTest, AnEditWhileTheCheckRewritesTheFlywheelTablesIsRefused) {
  EmgDocument d = Wheel60Minus2();
  d.description[0] = {4, 0};
  d.description[1] = {4, 0};
  Write(d);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kSegments, true));
  ExpectBox(Boxed(kDataError), [&] {
    ExpectBox(Boxed(kUpdating));
    Edit();
  });
  Run();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kEditKey});
  // The rewrite went on after the box.
  EXPECT_EQ(WrittenNames(), (std::vector<std::string>{kSegments, kAngles}));
  EXPECT_FALSE(Save());
}

// A request while the action runs (here, while its refusal's box is up) gets the busy box; only
// another key is ended, as ending the running key would end the running action.
struct BusyCase {
  const char* what;
  const char* key;
  std::vector<std::string> ends;
};

void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.what; }

const BusyCase kBusy[] = {
    {"another_key", "ACT_OTHER", {"ACT_OTHER", kEditKey}},
    {"the_running_key", kEditKey, {kEditKey}},
};

class BusyTest : public EmgTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyTest, ARequestDuringTheActionIsRefused) {
  devhost::Document& doc = Write(Wheel60Minus2(), kLive);
  Loaded(kLive);
  doc.At(kCylinders).flags = devhost::kFlagsPlain;
  ExpectBox(Boxed(kNotReceived), [&] {
    ExpectBox(Boxed(kAnotherAction));
    Verb("DEB", kLive, GetParam().key);
  });
  Edit(kLive);
  EXPECT_EQ(EndKeys(), GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(Cases, BusyTest, ::testing::ValuesIn(kBusy),
                         [](const auto& info) { return std::string(info.param.what); });

// The host closes and reloads the document while the refusal's box is up: the reload keeps the
// running action, which only its own end removes.
TEST_F(EmgTest, ARunDuringTheActionKeepsTheActionRunning) {
  devhost::Document& doc = Write(Wheel60Minus2(), kLive);
  Loaded(kLive);
  doc.At(kCylinders).flags = devhost::kFlagsPlain;
  ExpectBox(Boxed(kNotReceived), [&] {
    Close(kLive);
    Run(kLive);
    ExpectBox(Boxed(kAnotherAction));
    Verb("DEB", kLive, "ACT_OTHER");
  });
  Edit(kLive);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"ACT_OTHER", kEditKey}));
  // Its end answered, the action is over: the next request is judged on its own.
  doc.At(kCylinders).flags = devhost::kFlagsMarked;
  Edit(kLive);
  EXPECT_EQ(EndKeys().size(), 3u);
  EXPECT_EQ(BoxTexts().size(), 2u);
}

TEST_F(EmgTest, AChangeOfAnyOtherDatumDoesNothing) {
  Write(Wheel60Minus2());
  Loaded();
  for (const char* name : {"TAB_OTHER", kRunKey, kCylinderCaps, ""}) Verb("VAL", kOffline, name);
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(EmgTest, AChangedTableIsReadAgainAndChecked) {
  devhost::Document& doc = Write(Wheel60Minus2());
  Loaded();
  doc.At(kCylinders).value = Words{6, 7, 0};
  Verb("VAL", kOffline, kCylinders);
  EXPECT_EQ(ReportRows(), std::vector<std::string>{"The ecu cannot manage en engine with 0 cylinder"});
  EXPECT_TRUE(Save());
  doc.At(kCylinders).value = Words{6, 4, 0};
  Verb("VAL", kOffline, kCylinders);
  EXPECT_TRUE(ReportRows().empty());
  EXPECT_FALSE(Save());
}

TEST_F(EmgTest, AChangeThatCountsNothingIsNotReadAgain) {
  devhost::Document& doc = Write(Wheel60Minus2());
  Loaded();
  doc.At(kCylinders).value = Words{6, 7, 0};
  doc.At(kCylinders).changeCount = 0;
  Verb("VAL", kOffline, kCylinders);
  EXPECT_EQ(host.CodeSequence(), std::vector<int32_t>{fw::ACT_CHANGE_COUNT});
  EXPECT_FALSE(Save());
}

TEST_F(EmgTest, ConnectionDisconnectionAndTicksCallNothing) {
  Write(Wheel60Minus2(), kLive);
  Loaded(kLive);
  for (const char* verb : {"CON", "DEC", "TIM"}) Verb(verb, kLive, "");
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace emgtest
