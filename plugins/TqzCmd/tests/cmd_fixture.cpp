#include "cmd_fixture.h"

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace cmdtest {
namespace {

constexpr int32_t kReportList = 1001;

plat::ui::Wnd* Report() {
  return plat::ui::test::Desktop::FindByTitle(std::string("Auxiliary outputs configuration errors ") +
                                              kMachine);
}

std::string Upper(const std::string& s) { return plat::text::ToUpper1252(s); }

}  // namespace

void CmdTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzCmd");
  plugin->Handshake("TQZCMD100");
  host.ClearLog();
}

devhost::Document& CmdTest::Install(const CommandDocument& d, uint32_t h) {
  d.Install(host, Doc(h));
  return Doc(h);
}

void CmdTest::Verb(const std::string& verb, const std::string& key, uint32_t h) {
  plugin->Verb(verb + "SETCMD", h, key);
}

bool CmdTest::Save(uint32_t h) { return plugin->Save("SAVSETCMD", h, kRunKey); }

void CmdTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

void CmdTest::Live(const CommandDocument& d, uint32_t h, const std::function<void(devhost::Document&)>& more) {
  Install(d, h);
  if (more) more(Doc(h));
  Doc(h).link = 1;
  Loaded(h);
}

devhost::Words CmdTest::Words(const std::string& name, uint32_t h) {
  const auto* words = std::get_if<devhost::Words>(&Doc(h).At(name).value);
  return words ? *words : devhost::Words{};
}

std::vector<uint16_t> CmdTest::ExpectedList(const CommandDocument& d, const std::vector<uint16_t>& numbers) {
  std::vector<uint16_t> list{uint16_t(2 + 6 * d.outputs.size())};
  for (std::size_t i = 0; i < d.outputs.size(); ++i) {
    const uint32_t id = uint32_t(d.outputs[i].configId);
    list.insert(list.end(), {numbers.at(i), uint16_t(id & 0xFFFF), uint16_t(id >> 16)});
  }
  return list;
}

bool CmdTest::ReportExists() { return Report() != nullptr; }

bool CmdTest::ReportShown() { return devhost::WindowShown(Report()); }

std::vector<std::string> CmdTest::ReportRows() {
  return devhost::ListRows(Report(), kReportList);
}

std::vector<std::string> ItemRows(const CommandDocument& d, std::size_t i,
                                  const std::vector<std::string>& findings) {
  std::vector<std::string> rows{Upper(d.outputs.at(i).label)};
  for (const auto& f : findings)
    for (const auto& line : Lines(f)) rows.push_back(line);
  rows.push_back("");
  return rows;
}

void CmdTest::ExpectBox(const std::string& text, int answer) {
  plat::ui::test::Script::Instance().Box(text, answer);
}

}  // namespace cmdtest
