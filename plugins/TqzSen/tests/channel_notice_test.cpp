// The notices that follow the document: the pressure sum, the channel assignment table and the
// channel variables, the status mirror, the machine's connection and the inputs configuration.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

int32_t IntOf(devhost::Document& doc, const std::string& name) { return std::get<int32_t>(doc.At(name).value); }

TEST_F(SenTest, ThePressureSumIsTheAtmosphericPressureOnALiveHandle) {
  devhost::Document& live = Write(SenDocument(1), kLive);
  devhost::Document& offline = Write(SenDocument(1), kOffline);
  live.At(kPressureSum).value = -1;
  offline.At(kPressureSum).value = -1;
  Run(kLive);
  Run(kOffline);
  EXPECT_EQ(IntOf(live, kPressureSum), 1013);
  EXPECT_EQ(IntOf(offline, kPressureSum), 0);
}

TEST_F(SenTest, ThePressureSumFollowsBothPressures) {
  devhost::Document& doc = Write(SenDocument(1));
  Loaded();
  doc.At(kAtmospheric).value = 1000;
  Verb("PAT", kLive, kAtmospheric);
  EXPECT_EQ(IntOf(doc, kPressureSum), 1000);
  doc.At(kExhaust).value = 50;
  Verb("PEX", kLive, kExhaust);
  EXPECT_EQ(IntOf(doc, kPressureSum), 1050);
  // A pressure whose change count is 0 has not changed.
  doc.At(kExhaust).value = 70;
  doc.At(kExhaust).changeCount = 0;
  Verb("PEX", kLive, kExhaust);
  EXPECT_EQ(IntOf(doc, kPressureSum), 1050);
}

TEST_F(SenTest, OfflineThePressureSumStaysZero) {
  devhost::Document& doc = Write(SenDocument(1), kOffline);
  Loaded(kOffline);
  doc.At(kAtmospheric).value = 1000;
  Verb("PAT", kOffline, kAtmospheric);
  EXPECT_EQ(IntOf(doc, kPressureSum), 0);
}

TEST_F(SenTest, ADocumentWithoutThePressureSumGetsNoWrite) {
  SenDocument draft(1);
  draft.pressureSum = false;
  Write(draft);
  Run();
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA, kPressureSum), 0u);
}

// The channel assignment table with one word too many.
devhost::Document& WithOversizedAssignment(SenTest&, devhost::Document& doc) {
  devhost::Words& table = WordsOf(doc, kChannelAssign);
  table.push_back(9);
  table[0] = uint16_t(table.size() * 2);
  return doc;
}

TEST_F(SenTest, AnAssignmentTableOfTheWrongSizeIsRebuiltAndTransmittedOnALiveHandle) {
  SenDocument draft(2);
  devhost::Document& doc = Write(draft);
  WordsOf(doc, kChannelAssign) = {8, 7, 7, 7};
  doc.At(ChannelVariable(1)).value = 5;
  Run();
  EXPECT_EQ(WordsOf(doc, kChannelAssign), (devhost::Words{6, 1, 5}));
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_EQ(host.Transmissions()[0].name, kChannelAssign);
  EXPECT_EQ(host.Transmissions()[0].mode, -1);
  EXPECT_FALSE(doc.At(kChannelAssign).errorMark);

  // The notice of the plug-in's own write changes nothing; its transmission ends no action.
  host.ClearLog();
  Verb("VER", kLive, kChannelAssign);
  EXPECT_TRUE(host.Calls().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SenTest, AFailedTransmissionOfTheRebuiltTableEndsNoAction) {
  devhost::Document& doc = Write(SenDocument(2));
  WithOversizedAssignment(*this, doc);
  Run();
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(5, "Link lost")));
  EXPECT_TRUE(host.EndActions().empty());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(CallCount(fw::ACT_ERROR_CODE), 0u);
}

TEST_F(SenTest, OfflineARebuiltAssignmentTableIsMarkedInErrorInsteadOfTransmitted) {
  devhost::Document& doc = Write(SenDocument(2), kOffline);
  WithOversizedAssignment(*this, doc);
  Run(kOffline);
  EXPECT_EQ(WordsOf(doc, kChannelAssign), (devhost::Words{6, 1, 2}));
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_TRUE(doc.At(kChannelAssign).errorMark);
}

TEST_F(SenTest, AChangedWordOfTheAssignmentTableIsWrittenToThatInputsVariable) {
  devhost::Document& doc = Write(SenDocument(3));
  WordsOf(doc, kChannelAssign)[2] = 9;
  Run();
  EXPECT_EQ(IntOf(doc, ChannelVariable(1)), 9);
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, ChannelVariable(0)), std::vector<int32_t>{});
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, ChannelVariable(2)), std::vector<int32_t>{});

  // Later changes come with the table's notice.
  host.ClearLog();
  WordsOf(doc, kChannelAssign)[3] = 4;
  Verb("VER", kLive, kChannelAssign);
  EXPECT_EQ(SentInts(fw::ACT_WRITE_DATA, ChannelVariable(2)), std::vector<int32_t>{4});
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 1u);
  EXPECT_TRUE(host.Transmissions().empty());
}

TEST_F(SenTest, AnAssignmentNoticeWithoutChangeOrForAnotherDatumDoesNothing) {
  devhost::Document& doc = Write(SenDocument(2));
  Loaded();
  doc.At(kChannelAssign).changeCount = 0;
  WordsOf(doc, kChannelAssign)[1] = 9;
  Verb("VER", kLive, kChannelAssign);
  Verb("VER", kLive, kInputsConfig);
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
}

TEST_F(SenTest, AFailedRebuildLeavesTheNextNoticeToBeHeard) {
  devhost::Document& doc = Write(SenDocument(2));
  WithOversizedAssignment(*this, doc);
  host.Inject(Failing(fw::ACT_WRITE_DATA, kChannelAssign, true));
  ExpectBox(Boxed(kDataError));
  Run();
  EXPECT_TRUE(host.Transmissions().empty());

  // No write took place, so the next notice is the host's own and is followed.
  Verb("VER", kLive, kChannelAssign);
  EXPECT_EQ(WordsOf(doc, kChannelAssign), (devhost::Words{6, 1, 2}));
  EXPECT_EQ(host.Transmissions().size(), 1u);
}

TEST_F(SenTest, AnAssignmentTableThatIsNoDatumToCheckIsLeftAlone) {
  devhost::Document& doc = Write(SenDocument(2));
  WithOversizedAssignment(*this, doc);
  doc.At(kChannelAssign).flags = devhost::kFlagsPlain;
  Run();
  EXPECT_EQ(WordsOf(doc, kChannelAssign).size(), 4u);
  EXPECT_TRUE(host.Transmissions().empty());
}

TEST_F(SenTest, TheStatusOfAMeasurementIsMirroredOnItsChannelVariable) {
  devhost::Document& doc = Write(SenDocument(2));
  Loaded();
  doc.At(Measurement(1)).status = 5;
  Verb("STA", kLive, Measurement(1));
  EXPECT_EQ(doc.At(ChannelVariable(1)).status, 1);
  EXPECT_EQ(doc.At(ChannelVariable(0)).status, 0);
  Verb("STA", kLive, "NOT_A_MEASUREMENT");
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_STATUS), 1u);
}

struct WatchCase {
  uint32_t handle;
  int32_t watchA;
  int32_t watchB;
  bool released;
};

void PrintTo(const WatchCase& c, std::ostream* os) {
  *os << "handle " << c.handle << ", watch " << c.watchA << "/" << c.watchB;
}

class DisconnectionTest : public SenTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(DisconnectionTest, ReleasesTheAssignmentTableWhenBothWatchFlagsAreSet) {
  devhost::Document& doc = Write(SenDocument(1), GetParam().handle);
  Loaded(GetParam().handle);
  doc.At(kChannelAssign).watchA = GetParam().watchA;
  doc.At(kChannelAssign).watchB = GetParam().watchB;
  Verb("DEC", GetParam().handle, "");
  std::size_t releases = 0;
  for (const auto& t : host.Transmissions())
    if (t.mode == 1 && t.name == kChannelAssign) ++releases;
  EXPECT_EQ(releases, GetParam().released ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisconnectionTest,
                         ::testing::Values(WatchCase{kLive, 1, 1, true}, WatchCase{kLive, 1, 0, false},
                                           WatchCase{kLive, 0, 1, false}, WatchCase{kOffline, 1, 1, false}));

TEST_F(SenTest, AWatchFlagThatCannotBeReadCountsAsSet) {
  devhost::Document& doc = Write(SenDocument(1));
  Loaded();
  doc.At(kChannelAssign).watchA = 1;
  host.Inject(Failing(fw::ACT_DATA_WATCH_B));
  ExpectBox(Boxed(kDataError));
  Verb("DEC", kLive, "");
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_EQ(host.Transmissions()[0].mode, 1);
}

TEST_F(SenTest, AConnectionBeforeTheInputsAreValidRequestsNothing) {
  SenDocument draft(1);
  draft.connectionScript = "CN0=0 DAT=" + Measurement(0) + " ";
  draft.inputs[0].channelCode = 0x1FF;  // a channel the list lacks
  devhost::Document& doc = Write(draft);
  Loaded();
  doc.At(Measurement(0)).watchA = 0;
  doc.At(Measurement(0)).watchB = 0;
  Verb("CON", kLive, "");
  EXPECT_TRUE(host.Transmissions().empty());
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(SenTest, AChangedInputsConfigurationIsReadAgain) {
  devhost::Document& doc = Write(SenDocument(1));
  Loaded();
  Verb("TAB", kLive, kInputsConfig);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA, kInputsConfig), 1u);
  host.ClearLog();
  doc.At(kInputsConfig).changeCount = 0;
  Verb("TAB", kLive, kInputsConfig);
  Verb("TAB", kLive, kChannelAssign);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
}

}  // namespace
}  // namespace sentest
