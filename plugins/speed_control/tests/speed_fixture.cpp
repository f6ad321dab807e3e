#include "speed_fixture.h"

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace speedtest {
namespace {

constexpr int32_t kReportList = 1001;

}  // namespace

void SpeedTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin(v.plugin);
  plugin->Handshake("TQZ" + v.code + "100");
  host.ClearLog();
}

devhost::Document& SpeedTest::Write(const SpeedDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

void SpeedTest::Call(const std::string& verb, const std::string& key, uint32_t h) {
  plugin->Verb(verb + "SET" + v.code, h, key);
}

void SpeedTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

devhost::Document& SpeedTest::Load(const SpeedDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Loaded(h);
  return doc;
}

bool SpeedTest::Save(uint32_t h) { return plugin->Save("SAVSET" + v.code, h, RunKey(v)); }

void SpeedTest::ChangeTable(const devhost::Words& words, uint32_t h) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(ConfigName(v));
  d.value = words;
  d.changeCount = 1;
  Call("VAL", ConfigName(v), h);
}

void SpeedTest::ChangeSensors(const devhost::Words& words, uint32_t h) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(kSensors);
  d.value = words;
  d.changeCount = 1;
  Call("SEN", kSensors, h);
}

void SpeedTest::ChangeWheels(int32_t word, uint32_t h) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(kWheels);
  d.value = word;
  d.changeCount = 1;
  Call("WHL", kWheels, h);
}

void SpeedTest::ExpectBox(const std::string& text, int answer, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, answer, std::move(whileUp));
}

void SpeedTest::OnMapDialog(std::vector<step::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(step::DialogMatch::Template(kMapDialog), std::move(steps));
}

void SpeedTest::OnSpeedDialog(std::vector<step::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(step::DialogMatch::Template(kSpeedDialog), std::move(steps));
}

bool SpeedTest::ReportShown() {
  return devhost::WindowShown(plat::ui::test::Desktop::FindByTitle(v.reportTitle + " " + kMachine));
}

Rows SpeedTest::ReportRows() {
  return devhost::ListRows(plat::ui::test::Desktop::FindByTitle(v.reportTitle + " " + kMachine), kReportList);
}

std::string SpeedTest::MajorError() const {
  return std::string(kHeading1) + "\n" + kHeading2 + "\nHomogeneity control of " + v.majorSubject +
         " configuration aborted.\nContact Velqor";
}

std::vector<int32_t> SpeedTest::MapInputs(devhost::Document& doc) const {
  std::vector<int32_t> inputs;
  for (std::size_t m = 0; m < v.maps.size(); ++m) {
    const devhost::Datum& map = doc.At(v.MapName(m));
    inputs.push_back(map.verticalInput);
    inputs.push_back(map.horizontalInput);
  }
  return inputs;
}

std::vector<int32_t> SpeedTest::InputsSent() const {
  std::vector<int32_t> sent;
  for (const auto& c : host.Calls())
    if (c.code == fw::ACT_SET_MAP_VINPUT || c.code == fw::ACT_SET_MAP_HINPUT) sent.push_back(c.sent.Int());
  return sent;
}

std::vector<int32_t> SpeedTest::ActionSwitches() const { return SentInts(fw::ACT_ENABLE_ACTION, v.action); }

std::vector<int32_t> SpeedTest::ScriptSwitches() const {
  std::vector<int32_t> sent;
  for (const auto& c : host.Calls()) {
    const bool scriptName = (c.code == fw::ACT_ENABLE_FUNCTION && c.name == kScriptFunction) ||
                            (c.code == fw::ACT_ENABLE_ACTION && c.name == kScriptAction) ||
                            c.code == fw::ACT_ENABLE_DATA;
    if (scriptName) sent.push_back(c.sent.Int());
  }
  return sent;
}

std::vector<std::string> SpeedTest::Transmitted(int32_t mode) const {
  std::vector<std::string> names;
  for (const auto& c : host.CallsOf(fw::ACT_TRANSMIT))
    if (c.sent.Int() == mode) names.push_back(c.name);
  return names;
}

std::vector<devhost::Words> SpeedTest::TablesWritten() const {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == ConfigName(v)) tables.push_back(c.sent.Words());
  return tables;
}

Rows ComboRows(plat::ui::Wnd& dialog, int32_t id) {
  Rows rows;
  for (const auto& item : plat::ui::Combo(*dialog.Control(id)).Items()) rows.push_back(plat::text::ToUtf8(item));
  return rows;
}

std::string Selected(plat::ui::Wnd& dialog, int32_t id) {
  plat::ui::Combo combo(*dialog.Control(id));
  const int32_t sel = combo.GetCurSel();
  if (sel < 0) return "";
  return plat::text::ToUtf8(combo.Items()[std::size_t(sel)]);
}

}  // namespace speedtest
