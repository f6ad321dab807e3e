// The handshake, RUN with the descriptors it loads and refuses, and the save of a setting whose
// RUN failed.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "srn_fixture.h"

namespace srntest {
namespace {

TEST_F(SrnTest, TheHandshakeAnswersVersionOneZeroAndRegistersTheModule) {
  const devhost::HandshakeAnswer answer = plugin->Handshake("TQZSRN100");
  EXPECT_EQ(answer.kind, 8);
  EXPECT_EQ(answer.version, 0x00010000);
  EXPECT_EQ(answer.language, 1033);
  ASSERT_FALSE(host.Registrations().empty());
  EXPECT_EQ(host.Registrations().back().first, "TQZSRN");
}

TEST_F(SrnTest, RunReportsEachSensorUnderTheCapitalLabelOfItsConfiguration) {
  SrnDocument draft;
  draft.sensors[0].config = {4, 0};
  draft.sensors[1].config = {4, 4};
  Write(draft);
  Run();
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{"ENGINE SPEED SENSOR CONFIGURATION", kNoKind, "",
                                                    "PHASE SENSOR CONFIGURATION", kKindNotKnown, kNoKind, ""}));
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SrnTest, ARunWhileLoadedDoesNothingAndAfterCloseLoadsAgain) {
  devhost::Document& doc = Loaded();
  Run();
  EXPECT_TRUE(host.CallsOf(fw::ACT_READ_DATA).empty());
  doc.At(kSpeedConfig).value = devhost::Words{4, 3};
  Close();
  Run();
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{"ENGINE SPEED SENSOR CONFIGURATION", kManyKinds, ""}));
}

struct DescriptorCase {
  const char* what;
  std::function<devhost::Ints(const SrnDocument&)> descriptor;
  std::size_t sensors;  // 0: the RUN fails
  std::vector<std::string> hostErrors;  // boxes before the major error
};

void PrintTo(const DescriptorCase& c, std::ostream* os) { *os << c.what; }

devhost::Ints Sized(devhost::Ints words) {
  words.insert(words.begin(), int32_t((words.size() + 1) * 4));
  return words;
}

class DescriptorTest : public SrnTest, public ::testing::WithParamInterface<DescriptorCase> {};

TEST_P(DescriptorTest, LoadsOneSensorPerThreeWordsOrFailsTheRun) {
  const DescriptorCase& c = GetParam();
  SrnDocument draft;
  draft.descriptor = c.descriptor(draft);
  Write(draft);
  for (const auto& text : c.hostErrors) ExpectBox(Boxed(text));
  if (c.sensors == 0) ExpectBox(Boxed(kMajorError));
  Run();
  const std::size_t codeWrites = WrittenInts(kSpeedCode).size() + WrittenInts(kPhaseCode).size();
  EXPECT_EQ(codeWrites, c.sensors);
  if (c.sensors > 0) {
    EXPECT_TRUE(EndKeys().empty());
    EXPECT_FALSE(Save());
    return;
  }
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kRunKey});
  plat::ui::test::Journal::Instance().Clear();
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{"", "MAPFOLIO MAJOR ERROR",
                                                    "This Mapfolio cannot be used and cannot be saved:",
                                                    "Homogeneity control of RPM sensors calibrations aborted.",
                                                    "Contact Velqor", ""}));
  EXPECT_TRUE(BoxTexts().empty());
}

devhost::Ints Default(const SrnDocument& d) { return d.Descriptor(); }

devhost::Ints FirstWords(const SrnDocument& d, std::size_t count) {
  const devhost::Ints all = d.Descriptor();
  return Sized(devhost::Ints(all.begin() + 1, all.begin() + 1 + long(count)));
}

devhost::Ints WithAllowed(const SrnDocument& d, int32_t allowed) {
  devhost::Ints words = d.Descriptor();
  words[6] = allowed;
  return words;
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, DescriptorTest,
    ::testing::Values(
        DescriptorCase{"FourWordsGiveOneSensor", [](const SrnDocument& d) { return FirstWords(d, 3); }, 1, {}},
        DescriptorCase{"SevenWordsGiveTwo", [](const SrnDocument& d) { return Default(d); }, 2, {}},
        DescriptorCase{"TwoWords", [](const SrnDocument& d) { return FirstWords(d, 1); }, 0, {}},
        DescriptorCase{"ThreeWords", [](const SrnDocument& d) { return FirstWords(d, 2); }, 0, {}},
        DescriptorCase{"FiveWords", [](const SrnDocument& d) { return FirstWords(d, 4); }, 0, {}},
        DescriptorCase{"SixWords", [](const SrnDocument& d) { return FirstWords(d, 5); }, 0, {}},
        DescriptorCase{"OnlyItsSizeWord", [](const SrnDocument&) { return devhost::Ints{4}; }, 0, {}},
        DescriptorCase{"ASizeWordThatIsNotItsSize",
                       [](const SrnDocument& d) {
                         devhost::Ints words = Default(d);
                         words[0] += 4;
                         return words;
                       },
                       0,
                       {"Action canceled\nTolmira internal error"}},
        DescriptorCase{"NoAllowedKind", [](const SrnDocument& d) { return WithAllowed(d, 0); }, 0, {}},
        DescriptorCase{"AnAllowedKindBesideTheTwo", [](const SrnDocument& d) { return WithAllowed(d, 4); }, 0, {}},
        DescriptorCase{"BothKindsAndAnother", [](const SrnDocument& d) { return WithAllowed(d, 7); }, 0, {}},
        DescriptorCase{"AHighHalfThatIsNotRead", [](const SrnDocument& d) { return WithAllowed(d, 0x00010001); },
                       2, {}},
        DescriptorCase{"AnIdThatNamesNoDatum",
                       [](const SrnDocument& d) {
                         devhost::Ints words = Default(d);
                         words[4] = 0x00019999;
                         return words;
                       },
                       0,
                       {}}),
    [](const ::testing::TestParamInfo<DescriptorCase>& info) { return std::string(info.param.what); });

TEST_F(SrnTest, AFailedRunKeepsNoSensorAndARunAfterItLoadsAgain) {
  SrnDocument draft;
  draft.sensors[1].allowed = 4;
  devhost::Document& doc = Write(draft);
  ExpectBox(Boxed(kMajorError));
  Run();
  // The failed load kept nothing: a change of a sensor is not one of the setting's.
  doc.At(kSpeedConfig).value = devhost::Words{4, 0};
  Changed(doc, kSpeedConfig);
  EXPECT_TRUE(WrittenInts(kSpeedCode).empty());
  doc.At(kRunKey).value = SrnDocument().Descriptor();
  Run();
  EXPECT_EQ(ReportRows(), (std::vector<std::string>{"ENGINE SPEED SENSOR CONFIGURATION", kNoKind, ""}));
}

TEST_F(SrnTest, AClosedSettingWithASensorInErrorStillRefusesTheSave) {
  SrnDocument draft;
  draft.sensors[0].config = {4, 3};
  Loaded(draft);
  Close();
  EXPECT_TRUE(Save());
  SrnDocument good;
  Loaded(good, kOffline);
  Close(kOffline);
  EXPECT_FALSE(Save(kOffline));
}

}  // namespace
}  // namespace srntest
