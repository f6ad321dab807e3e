// Documents and scenarios read from JSON: what they give, and one clear message for each fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "devhost/files/document_file.h"
#include "devhost/files/scenario.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "plat/text.h"
#include "plat/ui/test.h"

namespace {

using devhost::files::FileError;
using devhost::files::Json;
using devhost::files::ParseDocument;

TEST(DocumentFile, ReadsTheHandleSettingsAndEveryDatumForm) {
  Json j = Json::parse(R"({
    "machine": "ECU-7", "handle": 9, "hostLevel": 4, "link": 2, "clock": 1500,
    "host": {"version": "0x50001", "language": 1036, "accessLevel": 5, "changeNotices": "queued",
             "userValues": {"VALUSER_LSTSEL": "0x10"},
             "functions": {"FNC_A": {"id": 3}}, "actions": {"ACT_B": {"id": 4, "target": "TAB_T"}}},
    "data": [
      {"name": "DESC", "id": "0x10001", "kind": "table", "intTable": [65538]},
      {"name": "TAB_T", "id": 65538, "kind": "table", "table": [4, 7], "flags": "0x80000000", "label": "Table T"},
      {"name": "RAW", "id": 3, "words": [9, 1]},
      {"name": "V", "id": 4, "int": -5, "range": [-10, 10]},
      {"name": "SCRIPT", "id": 5, "text": "CN0=1", "valueTexts": {"0x10002": "2 rpm"}},
      {"name": "LIST", "id": 6, "names": ["A", "", "B"]},
      {"name": "MAP", "id": 7, "kind": "map", "table": [1, 1], "reshapes": [{"table": [2]}, {"words": [9]}]}
    ]})");
  auto f = ParseDocument(j, "doc.json");
  EXPECT_EQ(f.handle, 9);
  EXPECT_EQ(f.document.machineName, "ECU-7");
  EXPECT_EQ(f.document.hostLevel, 4);
  EXPECT_EQ(f.document.link, 2);
  EXPECT_EQ(f.document.clockMs, 1500);
  EXPECT_EQ(f.settings.version, 0x50001);
  EXPECT_EQ(f.settings.language, 1036);
  EXPECT_EQ(f.settings.userValues.at("VALUSER_LSTSEL"), 0x10);
  EXPECT_EQ(f.settings.actions.at("ACT_B").target, "TAB_T");
  EXPECT_EQ(f.settings.changeNotices, devhost::Delivery::Queued);
  ASSERT_EQ(f.document.data.size(), 7u);
  // Sized forms get word 0 = the byte size; raw forms stay as written.
  EXPECT_EQ(std::get<devhost::Ints>(f.document.Find("DESC")->value), (devhost::Ints{8, 65538}));
  EXPECT_EQ(std::get<devhost::Words>(f.document.Find("TAB_T")->value), (devhost::Words{6, 4, 7}));
  EXPECT_EQ(f.document.Find("TAB_T")->flags, int32_t(0x80000000u));
  EXPECT_EQ(std::get<devhost::Words>(f.document.Find("RAW")->value), (devhost::Words{9, 1}));
  EXPECT_EQ(std::get<int32_t>(f.document.Find("V")->value), -5);
  EXPECT_EQ(f.document.Find("V")->rangeMin, -10);
  EXPECT_EQ(std::get<std::string>(f.document.Find("SCRIPT")->value), "CN0=1");
  EXPECT_EQ(f.document.Find("SCRIPT")->valueTexts.at(0x10002), "2 rpm");
  EXPECT_EQ(std::get<devhost::Names>(f.document.Find("LIST")->value), (devhost::Names{"A", "", "B"}));
  // The forms of a reshaped map are read as a datum's values are.
  EXPECT_EQ(f.document.Find("MAP")->reshapes,
            (std::vector<devhost::Value>{devhost::Words{4, 2}, devhost::Words{9}}));
  EXPECT_TRUE(f.settings.routes.empty());
}

// A route that names only the export answering the end of the action keeps the host's own rule
// for the end and the failure of its transmissions.
TEST(DocumentFile, ReadsWhichExportAnswersTheEndOfAnAction) {
  auto f = ParseDocument(Json::parse(R"({"host": {"routes": {"USIPAKCNI": {"RST": "RSTUSICNI"}}}})"), "doc.json");
  ASSERT_EQ(f.settings.routes.size(), 1u);
  const devhost::Route& route = f.settings.routes.at("USIPAKCNI");
  EXPECT_EQ(route.rst, "RSTUSICNI");
  EXPECT_EQ(route.fem, "");
  EXPECT_EQ(route.err, "");
}

struct BadDocument {
  const char* json;
  const char* place;
  const char* fault;
};

class DocumentFileFaults : public ::testing::TestWithParam<BadDocument> {};

TEST_P(DocumentFileFaults, NameThePlaceAndTheFault) {
  const auto& c = GetParam();
  try {
    ParseDocument(Json::parse(c.json), "doc.json");
    FAIL() << "accepted " << c.json;
  } catch (const FileError& e) {
    EXPECT_EQ(e.file, "doc.json");
    EXPECT_EQ(e.place, c.place);
    EXPECT_NE(e.fault.find(c.fault), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentFileFaults,
    ::testing::Values(
        BadDocument{R"({"machin": "x"})", "/machin", "unknown field"},
        BadDocument{R"({"handle": "eight"})", "/handle", "expected an integer"},
        BadDocument{R"({"handle": 1024})", "/handle", "0 to 1023"},
        BadDocument{R"({"data": [{"id": 1}]})", "/data/0", "\"name\" is missing"},
        BadDocument{R"({"data": [{"name": "A", "id": 1, "table": [70000]}]})", "/data/0/table/0", "16 bits"},
        BadDocument{R"({"data": [{"name": "A", "id": 1, "int": 1, "text": "x"}]})", "/data/0", "one value"},
        BadDocument{R"({"data": [{"name": "A", "id": 1, "kind": "cube"}]})", "/data/0/kind", "\"table\""},
        BadDocument{R"({"data": [{"name": "A", "id": 1}, {"name": "A", "id": 2}]})", "/data/1", "a second datum"},
        BadDocument{R"({"data": [{"name": "A", "id": "12abc"}]})", "/data/0/id", "expected an integer"},
        BadDocument{R"({"data": [{"name": "A", "id": 5000000000}]})", "/data/0/id", "32 bits"},
        BadDocument{R"({"data": [{"name": "A", "id": 1, "reshapes": [[4]]}]})", "/data/0/reshapes/0", "expected an object"},
        BadDocument{R"({"data": [{"name": "A", "id": 1, "reshapes": [{"table": [70000]}]}]})", "/data/0/reshapes/0/table/0", "16 bits"},
        BadDocument{R"({"host": {"changeNotices": "later"}})", "/host/changeNotices", "\"queued\""},
        BadDocument{R"({"host": {"functions": {"F": {"idd": 1}}}})", "/host/functions/F/idd", "unknown field"},
        BadDocument{R"({"host": {"routes": {"USIPAKCNI": {"RST": 3}}}})", "/host/routes/USIPAKCNI/RST", "expected a text"},
        BadDocument{R"({"data": [{"name": "A", "id": 1, "notice": 5}]})", "/data/0/notice", "export name"},
        BadDocument{R"({"data": [{"name": "A", "id": 1, "notice": ["X", 2]}]})", "/data/0/notice", "export name"},
        BadDocument{R"({"host": {"routes": {"USIPAKCNI": {"END": "RSTUSICNI"}}}})", "/host/routes/USIPAKCNI/END",
                    "unknown field"},
        BadDocument{R"({"host": {"endActions": "later"}})", "/host/endActions", "\"held\""},
        BadDocument{R"([1, 2])", "/", "expected an object"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(DocumentFile, ReadsNoticesRoutesAndHowEndsAreAnswered) {
  auto f = ParseDocument(Json::parse(R"({
    "host": {"endActions": "held", "routes": {"USIPAKCNI": {"RST": "RSTUSICNI", "FEM": "FEMUSICNI"}}},
    "data": [{"name": "ONE", "id": 1, "notice": "VERSETSEN"}, {"name": "TWO", "id": 2, "notice": ["TABSETSEN", "SENSETCMD"]},
             {"name": "NONE", "id": 3}]})"),
                         "doc.json");
  EXPECT_EQ(f.settings.endActions, devhost::Delivery::Held);
  EXPECT_EQ(f.settings.routes.at("USIPAKCNI").rst, "RSTUSICNI");
  EXPECT_EQ(f.settings.routes.at("USIPAKCNI").fem, "FEMUSICNI");
  EXPECT_EQ(f.settings.routes.at("USIPAKCNI").err, "");
  EXPECT_EQ(f.document.Find("ONE")->notices, (devhost::Names{"VERSETSEN"}));
  EXPECT_EQ(f.document.Find("TWO")->notices, (devhost::Names{"TABSETSEN", "SENSETCMD"}));
  // A datum of a file names its notices or has none: never the fallback of data made in code.
  EXPECT_EQ(f.document.Find("NONE")->notices, devhost::Names{});
}

struct BadStep {
  const char* what;
  const char* step;
  const char* place;
  const char* fault;
};

class ScenarioStepFaults : public ::testing::TestWithParam<BadStep> {};

TEST_P(ScenarioStepFaults, NameThePlaceAndTheFault) {
  const auto& c = GetParam();
  std::filesystem::path file = std::filesystem::temp_directory_path() / (std::string("devhost-step-") + c.what + ".json");
  std::ofstream(file) << R"({"document": "none.json", "plugins": ["TqzFix"], "steps": [)" << c.step << "]}";
  try {
    devhost::files::ReadScenarioFile(file.string());
    FAIL() << "accepted " << c.step;
  } catch (const FileError& e) {
    EXPECT_EQ(e.place, c.place) << e.what();
    EXPECT_NE(e.fault.find(c.fault), std::string::npos) << e.what();
  }
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ScenarioStepFaults,
    ::testing::Values(
        BadStep{"unknown_step", R"({"dance": 1})", "/steps/0", "unknown step"},
        BadStep{"unknown_code", R"({"fault": "ACT_NOPE", "result": 1})", "/steps/0/fault", "no host code"},
        BadStep{"fault_that_does_nothing", R"({"fault": "ACT_READ_DATA"})", "/steps/0", "non-zero result"},
        BadStep{"unknown_malformed_form", R"({"fault": "ACT_READ_DATA", "answer": "wobbly"})", "/steps/0/answer",
                "\"intOfKind4\""},
        BadStep{"fault_times", R"({"fault": "ACT_READ_DATA", "result": 1, "times": "twice"})", "/steps/0/times", "\"always\""},
        BadStep{"change_without_value", R"({"change": "X"})", "/steps/0", "new value"},
        BadStep{"change_with_a_label_only_of_numbers", R"({"change": "X", "label": 5})", "/steps/0/label", "text"},
        BadStep{"change_with_two_values", R"({"change": "X", "int": 1, "text": "a"})", "/steps/0", "one value"},
        BadStep{"ends_never", R"({"ends": "never"})", "/steps/0/ends", "answered"},
        BadStep{"notices_soon", R"({"notices": "soon"})", "/steps/0/notices", "\"atOnce\""},
        BadStep{"no_tick", R"({"tick": "TIMSETFIX", "times": 0})", "/steps/0/times", "at least one"},
        BadStep{"format_shape", R"({"format": "VALFIX", "shape": "cube"})", "/steps/0/shape", "\"state\""},
        BadStep{"handshake_record", R"({"handshake": "TqzFix", "record": "maybe"})", "/steps/0/record", "\"none\""},
        BadStep{"release_false", R"({"release": false})", "/steps/0/release", "only true"},
        BadStep{"answer_field", R"({"answer": {"end": "done", "nam": "X"}})", "/steps/0/answer/nam", "unknown field"},
        BadStep{"box_icon", R"({"expect": {"boxes": [{"text": "a", "icon": "skull"}]}})", "/steps/0/expect/boxes/0/icon",
                "\"information\""},
        BadStep{"called_code", R"({"expect": {"called": [{"code": "ACT_NOPE"}]}})", "/steps/0/expect/called/0/code",
                "no host code"},
        BadStep{"end_without_key", R"({"expect": {"ends": [{"handle": 3}]}})", "/steps/0/expect/ends/0", "\"key\""},
        BadStep{"written_field", R"({"expect": {"written": [{"name": "X", "valu": 1}]}})",
                "/steps/0/expect/written/0/valu", "unknown field"},
        BadStep{"unknown_check", R"({"expect": {"endsOfAction": []}})", "/steps/0/expect/endsOfAction", "unknown field"},
        BadStep{"tab_menu_without_index", R"({"dialog": 1011, "do": [{"rightClickTab": 1, "menu": "x"}]})",
                "/steps/0/do/0", "\"index\""},
        BadStep{"unknown_dialog_step", R"({"dialog": 1011, "do": [{"wave": 1}]})", "/steps/0/do/0", "unknown dialog step"},
        BadStep{"file_in_nowhere", R"({"file": "a.TlmCni", "in": "build"})", "/steps/0/in", "\"temp\""},
        BadStep{"temp_file_elsewhere", R"({"file": "/tmp/a.TlmCni", "in": "temp"})", "/steps/0/file",
                "relative to the temporary folder"},
        BadStep{"person_step_in_a_box", R"({"box": "x", "do": [{"click": 5}]})", "/steps/0/do/0", "unknown host step"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ScenarioFile, AFaultyStepIsNamedBeforeAnythingRuns) {
  try {
    devhost::files::ReadScenarioFile(std::string(TQZ_TEST_DATA) + "/bad-step-scenario.json");
    FAIL() << "accepted";
  } catch (const FileError& e) {
    EXPECT_EQ(e.place, "/steps/1/answer");
    EXPECT_NE(e.fault.find("\"yes\""), std::string::npos) << e.what();
  }
}

// The file steps queue the person's answers to the file dialogs; a chosen path is taken in the
// scenario's folder, so that it means the same file wherever the host runs from.
TEST(ScenarioFile, FileStepsAnswerTheNextFileDialogsAndTheOverwriteQuestion) {
  const std::string file = std::string(TQZ_TEST_DATA) + "/file-steps-scenario.json";
  auto scenario = devhost::files::ReadScenarioFile(file);
  ASSERT_EQ(scenario.steps.size(), 4u);
  auto& script = plat::ui::test::Script::Instance();
  script.Reset();
  devhost::Host host;
  std::ostringstream out;
  devhost::files::PlayOptions options;
  devhost::files::Player player(host, out, options);
  for (const auto& step : scenario.steps) step.run(player);

  using Kind = plat::ui::test::FileStep::Kind;
  const std::filesystem::path folder = std::filesystem::absolute(TQZ_TEST_DATA).lexically_normal();
  struct Expected {
    Kind kind;
    std::string path;
    bool yes;
  };
  const Expected expected[] = {{Kind::Choose, (folder / "packs" / "INJ_A.TlmCni").string(), true},
                               {Kind::ConfirmOverwrite, "", false},
                               {Kind::Cancel, "", false},
                               {Kind::Choose, "/tmp/elsewhere.TlmCni", true}};
  for (const auto& e : expected) {
    plat::ui::test::FileStep step;
    ASSERT_TRUE(script.NextFileStep(step));
    EXPECT_EQ(step.kind, e.kind);
    EXPECT_EQ(plat::text::ToUtf8(step.path), e.path);
    if (e.kind == Kind::ConfirmOverwrite) {
      EXPECT_EQ(step.yes, e.yes);
    }
  }
  plat::ui::test::FileStep none;
  EXPECT_FALSE(script.NextFileStep(none));
  script.Reset();
}

// A file step `in` "temp" chooses a path in a folder of the run's own, outside the scenario's
// folder: made when the step runs, the same for every such step of the run, another for a run
// beside it, and gone with what the plug-in saved there once the run ends.
TEST(ScenarioFile, TempFileStepsChooseInAFolderOfTheRunsOwnRemovedWhenItEnds) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "devhost-temp-file-steps.json";
  std::ofstream(file) << R"({"document": "none.json", "plugins": ["TqzFix"], "steps": [)"
                      << R"({"file": "pack.TlmCni", "in": "temp"}, {"file": "other.TlmCni", "in": "temp"}]})";
  auto scenario = devhost::files::ReadScenarioFile(file.string());
  std::filesystem::remove(file);
  ASSERT_EQ(scenario.steps.size(), 2u);
  auto& script = plat::ui::test::Script::Instance();
  script.Reset();
  devhost::Host host;
  std::ostringstream out;
  devhost::files::PlayOptions options;
  std::filesystem::path folder;
  {
    devhost::files::Player player(host, out, options);
    devhost::files::Player beside(host, out, options);
    for (const auto& step : scenario.steps) step.run(player);
    folder = player.TempFolder();
    EXPECT_NE(folder, std::filesystem::path(beside.TempFolder()));
    EXPECT_TRUE(std::filesystem::equivalent(folder.parent_path(), std::filesystem::temp_directory_path()));
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    for (const char* name : {"pack.TlmCni", "other.TlmCni"}) {
      plat::ui::test::FileStep step;
      ASSERT_TRUE(script.NextFileStep(step));
      EXPECT_EQ(step.kind, plat::ui::test::FileStep::Kind::Choose);
      EXPECT_EQ(plat::text::ToUtf8(step.path), (folder / name).string());
    }
    std::ofstream(folder / "pack.TlmCni") << "saved";
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
  script.Reset();
}

// A scenario's steps played on handle 8 of a host whose handles 8 and 9 hold the fixture's table
// and descriptor, each as `adjust` makes them, without loading a plug-in.
struct FixtureStage {
  explicit FixtureStage(const std::function<void(devhost::Datum& table, devhost::Datum& desc)>& adjust) {
    player.handle = 8;
    for (int32_t h : {8, 9}) {
      devhost::Datum table;
      table.name = "FIX_TABLE";
      table.value = devhost::Words{4, 0};
      devhost::Datum desc;
      desc.name = "FIX_DESC";
      desc.value = devhost::Ints{8, 1};
      adjust(table, desc);
      host.Doc(h).Add(table);
      host.Doc(h).Add(desc);
    }
  }
  void Play(const devhost::files::Scenario& scenario) {
    for (const auto& step : scenario.steps) step.run(player);
  }

  devhost::Host host;
  std::ostringstream out;
  devhost::files::PlayOptions options;
  devhost::files::Player player{host, out, options};
};

// A set step changes the document as the host itself would, and tells the plug-in nothing: the
// scenario plays the notice as a step of its own.
TEST(ScenarioFile, SetStepsGiveADatumANewValueWithoutANotice) {
  auto scenario = devhost::files::ReadScenarioFile(std::string(TQZ_TEST_DATA) + "/set-steps-scenario.json");
  ASSERT_EQ(scenario.steps.size(), 3u);
  FixtureStage stage([](devhost::Datum&, devhost::Datum& desc) { desc.countsChanges = false; });
  stage.Play(scenario);
  devhost::Host& host = stage.host;
  const devhost::files::Player& player = stage.player;
  EXPECT_EQ(std::get<devhost::Words>(host.Doc(8).At("FIX_TABLE").value), (devhost::Words{6, 1, 2}));
  EXPECT_EQ(host.Doc(8).At("FIX_TABLE").changeCount, 2);
  EXPECT_EQ(std::get<devhost::Ints>(host.Doc(9).At("FIX_DESC").value), (devhost::Ints{8, 7}));
  EXPECT_EQ(host.Doc(9).At("FIX_DESC").changeCount, 1);  // a datum that counts no changes
  EXPECT_EQ(std::get<devhost::Ints>(host.Doc(8).At("FIX_DESC").value), (devhost::Ints{8, 1}));
  EXPECT_TRUE(host.Exports().empty());
  // A datum the document does not hold is a failed expectation.
  ASSERT_EQ(player.failures.size(), 1u);
  EXPECT_NE(player.failures[0].find("FIX_MISSING"), std::string::npos);
}

// A change step may give a datum a new label: the label is stored and the datum's title notices
// are sent; a datum that names none gets its notice recorded as unrouted.
TEST(ScenarioFile, ChangeStepsGiveADatumANewLabel) {
  auto scenario = devhost::files::ReadScenarioFile(std::string(TQZ_TEST_DATA) + "/label-change-scenario.json");
  ASSERT_EQ(scenario.steps.size(), 2u);
  FixtureStage stage([](devhost::Datum& table, devhost::Datum& desc) {
    table.titleNotices = devhost::Names{"TITSETFIX"};
    desc.notices = devhost::Names{};
  });
  stage.Play(scenario);
  devhost::Host& host = stage.host;
  EXPECT_EQ(host.Doc(8).At("FIX_TABLE").label, "Renamed table");
  EXPECT_EQ(host.Doc(8).At("FIX_TABLE").changeCount, 1);  // a new label is no new value
  EXPECT_EQ(host.Doc(9).At("FIX_DESC").label, "Renamed descriptor");
  EXPECT_EQ(std::get<devhost::Ints>(host.Doc(9).At("FIX_DESC").value), (devhost::Ints{8, 7}));
  const auto& unrouted = host.Unrouted();
  ASSERT_EQ(unrouted.size(), 2u);
  EXPECT_EQ(unrouted[0].key, "FIX_TABLE");
  EXPECT_NE(unrouted[0].why.find("TITSETFIX"), std::string::npos);
  EXPECT_EQ(unrouted[1].key, "FIX_DESC");
  EXPECT_NE(unrouted[1].why.find("no title notice"), std::string::npos);
}

TEST(DocumentFile, ReadsTheTitleNoticeExports) {
  const auto file = ParseDocument(Json::parse(R"({"data": [{"name": "A", "id": 1, "titleNotice": "TITSETMDS"},
                                                          {"name": "B", "id": 2, "titleNotice": ["TITSETMDS", "TITSETFIX"]},
                                                          {"name": "C", "id": 3}]})"),
                                  "doc.json");
  const auto& data = file.document.data;
  ASSERT_EQ(data.size(), 3u);
  EXPECT_EQ(data[0].titleNotices, (devhost::Names{"TITSETMDS"}));
  EXPECT_EQ(data[1].titleNotices, (devhost::Names{"TITSETMDS", "TITSETFIX"}));
  EXPECT_EQ(data[2].titleNotices, devhost::Names{});
}

TEST(DocumentFile, ReadsTheNoticeExportsOfTextAndStatusWrites) {
  const auto file = ParseDocument(Json::parse(R"({"data": [{"name": "A", "id": 1, "titleTextNotice": "TITDATTUR",
                                                           "helpTextNotice": ["HLPDATTUR"], "statusNotice": "STADATTUR"},
                                                          {"name": "B", "id": 2}]})"),
                                  "doc.json");
  const auto& data = file.document.data;
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[0].titleTextNotices, (devhost::Names{"TITDATTUR"}));
  EXPECT_EQ(data[0].helpTextNotices, (devhost::Names{"HLPDATTUR"}));
  EXPECT_EQ(data[0].statusNotices, (devhost::Names{"STADATTUR"}));
  EXPECT_EQ(data[1].titleTextNotices, devhost::Names{});
  EXPECT_EQ(data[1].statusNotices, devhost::Names{});
}

TEST(ScenarioFile, ASetStepGivesAValue) {
  try {
    devhost::files::ReadScenarioFile(std::string(TQZ_TEST_DATA) + "/bad-set-step-scenario.json");
    FAIL() << "accepted";
  } catch (const FileError& e) {
    EXPECT_EQ(e.place, "/steps/1");
    EXPECT_NE(e.fault.find("one value"), std::string::npos) << e.what();
  }
}

TEST(ScenarioFile, ASetStepInADialogGivesAValueToo) {
  try {
    devhost::files::ReadScenarioFile(std::string(TQZ_TEST_DATA) + "/bad-dialog-set-step-scenario.json");
    FAIL() << "accepted";
  } catch (const FileError& e) {
    EXPECT_EQ(e.place, "/steps/0/do/1");
    EXPECT_NE(e.fault.find("one value"), std::string::npos) << e.what();
  }
}

TEST(ScenarioFile, AnOverwriteAnswerIsYesOrNo) {
  try {
    devhost::files::ReadScenarioFile(std::string(TQZ_TEST_DATA) + "/bad-file-step-scenario.json");
    FAIL() << "accepted";
  } catch (const FileError& e) {
    EXPECT_EQ(e.place, "/steps/0/overwrite");
    EXPECT_NE(e.fault.find("\"yes\" or \"no\""), std::string::npos) << e.what();
  }
}

TEST(ScenarioFile, BadJsonGivesTheLineAndColumn) {
  try {
    devhost::files::ReadScenarioFile(std::string(TQZ_TEST_DATA) + "/not-json.json");
    FAIL() << "accepted";
  } catch (const FileError& e) {
    EXPECT_EQ(e.place, "line 3 column 3");
    EXPECT_EQ(e.fault, "not valid JSON");
  }
}

}  // namespace
