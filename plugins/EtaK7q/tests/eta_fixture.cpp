#include "eta_fixture.h"

#include <algorithm>

#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace etatest {

void EtaTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("EtaK7q");
  plugin->Handshake("ETAK7Q100");
  SetListMasks(host.settings);
  host.ClearLog();
}

void EtaTest::Call(const std::string& exportName, const std::string& key, uint32_t h) {
  plugin->Verb(exportName, h, key);
}

void EtaTest::OnEta(std::vector<step::Step> steps) {
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kEtaTemplate), std::move(steps));
}

void EtaTest::OnLst(std::vector<step::Step> steps) {
  step::Script::Instance().OnDialog(step::DialogMatch::Template(kLstTemplate), std::move(steps));
}

step::Step EtaTest::ReadList(int32_t listId, Cells& into) {
  return step::Inspect([listId, &into](plat::ui::Wnd& w) {
    into.clear();
    plat::ui::Wnd* list = w.Child(listId);
    if (!list) return;
    for (const auto& row : plat::ui::ListView(*list).Cells()) {
      std::vector<std::string> cells;
      for (const auto& cell : row) cells.push_back(plat::text::ToUtf8(cell));
      into.push_back(cells);
    }
  });
}

Cells EtaTest::EtaRows(uint32_t h) {
  Cells cells;
  OnEta({ReadList(kEtaList, cells), step::PressOK()});
  DebEta(h);
  return cells;
}

Cells EtaTest::LstRows(uint32_t h) {
  Cells cells;
  OnLst({ReadList(kLstList, cells), step::PressOK()});
  DebLst(h);
  return cells;
}

namespace {

Cells::iterator LoadRow(Cells& rows) {
  return std::find_if(rows.begin(), rows.end(),
                      [](const std::vector<std::string>& row) { return row[0] == "Load calculation"; });
}

}  // namespace

Cells EtaTest::EngineRows(Cells rows) {
  rows.erase(LoadRow(rows), rows.end());
  return rows;
}

Cells EtaTest::MachineRows(Cells rows) {
  rows.erase(rows.begin(), LoadRow(rows));
  return rows;
}

void EtaTest::ExpectBox(const std::string& text, int answer, std::function<void()> whileUp) {
  step::Script::Instance().Box(text, answer, std::move(whileUp));
}

std::size_t EtaTest::Openings(int32_t templateId) {
  std::size_t n = 0;
  for (const auto& e : step::Journal::Instance().Of("dialog-open"))
    if (e.id == templateId) ++n;
  return n;
}

}  // namespace etatest
