#include "mds_fixture.h"

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace mdstest {
namespace {

constexpr int32_t kReportList = 1015;

plat::ui::Wnd* Report() {
  return plat::ui::test::Desktop::FindByTitle(std::string("Supplementary modifications configuration errors ") +
                                              kMachine);
}

}  // namespace

void MdsTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzMds");
  plugin->Handshake("TQZMDS100");
  host.ClearLog();
}

devhost::Document& MdsTest::Write(const MdsDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

void MdsTest::Call(const std::string& exportName, const std::string& key, uint32_t h) {
  plugin->Verb(exportName, h, key);
}

void MdsTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

devhost::Document& MdsTest::Load(const MdsDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Loaded(h);
  return doc;
}

bool MdsTest::Save(uint32_t h) { return plugin->Save("SAVSETMDS", h, kRunKey); }

void MdsTest::ChangeTable(const devhost::Words& words, uint32_t h, int32_t count) {
  devhost::Datum& d = host.Doc(int32_t(h)).At(kTable);
  d.value = words;
  d.changeCount = count;
  Call("VALSETMDS", kTable, h);
}

void MdsTest::ChangeLabel(const std::string& name, const std::string& label, uint32_t h) {
  if (devhost::Datum* d = host.Doc(int32_t(h)).Find(name)) d->label = label;
  Call("TITSETMDS", name, h);
}

void MdsTest::ExpectBox(const std::string& text, int answer, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, answer, std::move(whileUp));
}

void MdsTest::OnEditor(std::vector<step::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(step::DialogMatch::Template(kEditor), std::move(steps));
}

step::Step MdsTest::Look(EditorView& view) {
  return step::Inspect([&view](plat::ui::Wnd& w) {
    using devhost::ControlText;
    view.tab = plat::ui::Tab(*w.Control(kTabs)).GetCurSel();
    view.tabs = devhost::ControlItems(w, kTabs);
    view.entries = devhost::ControlItems(w, kVariableCombo);
    plat::ui::Combo combo(*w.Control(kVariableCombo));
    view.selected = combo.GetCurSel() < 0 ? "" : plat::text::ToUtf8(combo.ItemText(combo.GetCurSel()));
    view.minText = ControlText(w, kMinText);
    view.maxText = ControlText(w, kMaxText);
    plat::ui::TrackBar minTrack(*w.Control(kMinTrack));
    plat::ui::TrackBar maxTrack(*w.Control(kMaxTrack));
    view.minPos = minTrack.GetPos();
    view.maxPos = maxTrack.GetPos();
    view.rangeMin = minTrack.GetRangeMin();
    view.rangeMax = minTrack.GetRangeMax();
    view.sameVariable = devhost::ButtonCheck(w, kSameVariable);
    view.limitControlsEnabled.clear();
    for (int32_t id : LimitControls()) view.limitControlsEnabled.push_back(devhost::ControlEnabled(w, id));
    view.note = ControlText(w, kNote);
  });
}

bool MdsTest::ReportShown() { return devhost::WindowShown(Report()); }

Rows MdsTest::ReportRows() { return devhost::ListRows(Report(), kReportList); }

std::vector<std::string> MdsTest::Descriptions() const {
  std::vector<std::string> texts;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == kDescription && c.result == 0) texts.push_back(c.sent.Text());
  return texts;
}

std::vector<devhost::Words> MdsTest::TablesWritten() const {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == kTable && c.result == 0) tables.push_back(c.sent.Words());
  return tables;
}

}  // namespace mdstest
