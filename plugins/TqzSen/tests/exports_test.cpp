// The plug-in as the host finds it: the handshake, and verbs for handles it has no setting for.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

TEST(SenHandshakeTest, AnswersVersionOnePointTwoAndTheHostLanguageAndRegisters) {
  devhost::Host host;
  devhost::Plugin* plugin = host.Load(devhost::PluginPath("TqzSen"));
  ASSERT_NE(plugin, nullptr) << host.LoadError();
  host.settings.language = 1033;

  devhost::HandshakeAnswer answer = plugin->Handshake("TQZSEN100");

  EXPECT_EQ(answer.kind, 8);
  EXPECT_EQ(answer.version, 0x00010002);
  EXPECT_EQ(answer.language, 1033);
  ASSERT_EQ(host.Registrations().size(), 1u);
  EXPECT_EQ(host.Registrations()[0].first, "TQZSEN");
  EXPECT_EQ(host.Registrations()[0].second, 1);
  host.UnloadAll();
  devhost::ExpectClean(host);
}

// Every verb of the plug-in, by export name.
const char* const kVerbs[] = {
    "CLSSETSEN", "SAVSETSEN", "TABSETSEN", "TITSETSEN", "VERSETSEN", "STASETSEN", "MODSETSEN", "MAPSETSEN",
    "MAPEDISEN", "PATSETSEN", "PEXSETSEN", "CONSETSEN", "DECSETSEN", "TIMSETSEN", "DEBSETSEN", "DEBINVSEN",
    "DEBMODSEN", "RSTSETSEN", "RSTINVSEN", "RSTMODSEN", "FEMSETSEN", "FEMINVSEN", "FEMMODSEN", "ERRSETSEN", "ERRINVSEN", "ERRMODSEN"};

class VerbWithoutSettingTest : public SenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VerbWithoutSettingTest, DoesNothingAboveTheLastHandleNorBeforeRun) {
  Write(SenDocument(1));
  for (uint32_t handle : {1024u, 0xFFFFFFFFu, kLive}) plugin->Verb(GetParam(), handle, kRunKey);
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryVerb, VerbWithoutSettingTest, ::testing::ValuesIn(kVerbs));

TEST_F(SenTest, RunAboveTheLastHandleCreatesNothingAndEndsTheRequest) {
  Verb("RUN", 1024, kRunKey);
  ASSERT_EQ(host.EndActions().size(), 1u);
  EXPECT_EQ(host.EndActions()[0].handle, 1024);
  EXPECT_EQ(host.EndActions()[0].key, kRunKey);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
}

TEST_F(SenTest, NoticesAfterAFailedRunDoNothing) {
  devhost::Document& doc = Write(SenDocument(1));
  IntsOf(doc, kRunKey).resize(7);  // no input: the load fails, the session stays
  IntsOf(doc, kRunKey)[0] = 28;
  ExpectBox(Boxed(kMajorError));
  Run();
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();

  for (const char* verb : {"TABSETSEN", "VERSETSEN", "MODSETSEN", "MAPSETSEN", "MAPEDISEN", "STASETSEN", "PATSETSEN",
                           "PEXSETSEN", "CONSETSEN", "DECSETSEN", "TIMSETSEN", "TITSETSEN", "CLSSETSEN"})
    for (const std::string& key : {ConversionMap(0), std::string(kInputsConfig), std::string(kChannelAssign),
                                   AverageConfig(0), Measurement(0), std::string(kAtmospheric)})
      plugin->Verb(verb, kLive, key);
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
}  // namespace sentest
