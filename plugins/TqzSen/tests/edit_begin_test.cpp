// The begin verbs of the three kinds of edit action through the exports: what refuses each, how
// INV and MOD find the input they edit, and the refusal of any begin while an action runs.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "sen_fixture.h"

namespace sentest {
namespace {

constexpr const char* kBusy = "This function can not be executed\nAn other action is running on this machine";
constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting cannot yet be done";
constexpr const char* kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nInputs configuration table format "
    "unknown\nAction canceled";
constexpr const char* kConfigHasErrors =
    "Inputs configuration cannot be used by the ECU\nPlease first correct the remaining errors";
constexpr const char* kNoLinesScale =
    "The requested configuration of this measurement input does not allow to use a lines scale variable of speed "
    "conversion";
constexpr int32_t kLinesScaleFlag = 0x0100;

// The states of the inputs configuration an edit can meet.
enum class ConfigState { NotReceived, UnknownFormat, InError, Valid };

class EditBeginTest : public SenTest {
 protected:
  // Two inputs; input 0's conversion map has a lines scale variable.
  SenDocument Draft() {
    SenDocument draft(2);
    draft.inputs[0].inputFlags = kLinesScaleFlag;
    return draft;
  }

  // The document written and loaded in `state`.
  devhost::Document& LoadIn(ConfigState state, SenDocument draft) {
    if (state == ConfigState::InError) draft.inputs[1].channelCode = draft.inputs[0].channelCode;
    devhost::Document& doc = Write(draft);
    if (state == ConfigState::NotReceived) doc.At(kInputsConfig).flags = devhost::kFlagsPlain;
    if (state == ConfigState::UnknownFormat) {
      devhost::Words& config = WordsOf(doc, kInputsConfig);
      config.push_back(0);
      config[0] = uint16_t(2 * config.size());
    }
    Loaded();
    return doc;
  }

  void Begin(const char* kind, const std::string& key) { plugin->Verb(std::string("DEB") + kind + "SEN", kLive, key); }
};

TEST_F(EditBeginTest, InputsActionAfterAFailedRunIsAMajorError) {
  devhost::Document& doc = Write(Draft());
  IntsOf(doc, kRunKey).resize(7);  // no input: the load fails
  IntsOf(doc, kRunKey)[0] = 28;
  ExpectBox(Boxed(kMajorError));
  Loaded();
  ExpectBox(Boxed(kMajorError));
  Begin("SET", kSetKey);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kMajorError)});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
}

struct RefusalCase {
  const char* kind;
  ConfigState state;
  const char* message;  // nullptr: not refused by the state
};

class EditRefusalTest : public EditBeginTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(EditRefusalTest, RefusesWithItsBoxThenEndsTheActionOnce) {
  const RefusalCase& c = GetParam();
  LoadIn(c.state, Draft());
  const std::string key = std::string(c.kind) == "SET" ? std::string(kSetKey) : "X_" + ConversionMap(0);
  ExpectBox(Boxed(c.message));
  Begin(c.kind, key);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(c.message)});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{key});
}

INSTANTIATE_TEST_SUITE_P(
    ByState, EditRefusalTest,
    ::testing::Values(RefusalCase{"SET", ConfigState::NotReceived, kNotReceived},
                      RefusalCase{"SET", ConfigState::UnknownFormat, kFormatUnknown},
                      RefusalCase{"INV", ConfigState::NotReceived, kNotReceived},
                      RefusalCase{"INV", ConfigState::UnknownFormat, kFormatUnknown},
                      RefusalCase{"INV", ConfigState::InError, kConfigHasErrors},
                      // Channel 0x100 is of no kind a lines scale variable can serve.
                      RefusalCase{"INV", ConfigState::Valid, kNoLinesScale}));

// A notice may bring a table that is not checked (it is no datum to mark): the last verdict
// stays, but the dialog, which edits every record, is not opened on a table without them.
TEST_F(EditBeginTest, AnInputsTableReadAgainWithoutEveryRecordIsNotEdited) {
  devhost::Document& doc = LoadIn(ConfigState::Valid, Draft());
  devhost::Words& config = WordsOf(doc, kInputsConfig);
  config.resize(config.size() - 12);  // the last input's record is gone
  config[0] = uint16_t(2 * config.size());
  doc.At(kInputsConfig).flags = devhost::kFlagsPlain;
  doc.At(kInputsConfig).changeCount++;
  Verb("TAB", kLive, kInputsConfig);
  ExpectBox(Boxed(kFormatUnknown));
  Begin("SET", kSetKey);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kFormatUnknown)});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSetKey});
}

TEST_F(EditBeginTest, AnyBeginWhileAnActionRunsIsRefusedAndOnlyANewKeyIsEnded) {
  LoadIn(ConfigState::NotReceived, Draft());
  ExpectBox(Boxed(kNotReceived), plat::ui::IDOK, [&] {
    ExpectBox(Boxed(kBusy));
    Begin("INV", "X_" + ConversionMap(0));
    ExpectBox(Boxed(kBusy));
    Begin("MOD", kSetKey);  // the running action's own key: ending it would end that action
  });
  Begin("SET", kSetKey);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Boxed(kNotReceived), Boxed(kBusy), Boxed(kBusy)}));
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"X_" + ConversionMap(0), kSetKey}));
}

TEST_F(EditBeginTest, ScaleActionFindsItsMapByTheHostTargetFirstThenByTheKey) {
  LoadIn(ConfigState::InError, Draft());
  host.settings.actions["ACT_TARGETED"].target = ConversionMap(0);
  host.settings.actions["ACT_" + ConversionMap(0)].target = "NO_SUCH_DATUM";  // falls through to the key
  for (const std::string& key : std::vector<std::string>{"ACT_TARGETED", "ACT_" + ConversionMap(0), "X_" + ConversionMap(0)}) {
    ExpectBox(Boxed(kConfigHasErrors));
    Begin("INV", key);
  }
  EXPECT_EQ(BoxTexts().size(), 3u);
  EXPECT_EQ(EndKeys().size(), 3u);
}

TEST_F(EditBeginTest, ScaleActionWithoutAnEditableMapEndsWithoutABox) {
  SenDocument draft = Draft();
  LoadIn(ConfigState::InError, draft);
  const std::vector<std::string> keys{
      "NOUNDERSCORE",         // no target, no "_"
      ConversionMap(0),       // behind its first "_" the key names nothing
      "X_" + Measurement(0),  // a datum, but no input's conversion map
      "X_" + ConversionMap(1)};  // the input's map has no lines scale variable
  for (const auto& key : keys) Begin("INV", key);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(EndKeys(), keys);
}

TEST_F(EditBeginTest, AverageActionOnANeverReceivedConfigurationNamesItFirst) {
  devhost::Document& doc = Write(Draft());
  doc.At(AverageConfig(1)).flags = devhost::kFlagsPlain;
  Loaded();
  const std::string key = "X_" + AverageMap(1);
  ExpectBox(Boxed(AverageConfigLabel(1) + "\n" + kNotReceived));
  Begin("MOD", key);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{key});
}

TEST_F(EditBeginTest, AverageActionOnAnInputWithoutAverageConfigurationShowsTheTextAlone) {
  devhost::Document& doc = Write(Draft());
  doc.At(AverageConfig(1)).available = 0;  // the input keeps its average map, not its configuration
  Loaded();
  const std::string key = "X_" + AverageMap(1);
  ExpectBox(Boxed(kNotReceived));
  Begin("MOD", key);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(kNotReceived)});
  EXPECT_TRUE(host.CallsOf(fw::ACT_LABEL_TEXT).empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{key});
}

TEST_F(EditBeginTest, AverageActionWithoutAnInputsAverageMapEndsWithoutABox) {
  LoadIn(ConfigState::Valid, Draft());
  for (const std::string& key : std::vector<std::string>{"NOUNDERSCORE", "X_" + ConversionMap(0)}) Begin("MOD", key);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(EndKeys().size(), 2u);
}

}  // namespace
}  // namespace sentest
