#include "cni_fixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "fw/host_api.h"
#include "pack_cipher.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"

namespace cnitest {
namespace {

constexpr int32_t kDescriptorId = 0x00010001;
constexpr int32_t kPackTableId = 0x00020001;
constexpr int32_t kPackNameId = 0x00030001;
constexpr int32_t kTimeMapId = 0x00040001;
constexpr int32_t kWaitMapId = 0x00040002;
constexpr int32_t kReportList = 1079;

void PutWord(Bytes& out, uint16_t w) {
  out.push_back(uint8_t(w & 0xFF));
  out.push_back(uint8_t(w >> 8));
}

plat::ui::Wnd* Report() {
  return plat::ui::test::Desktop::FindByTitle(std::string("Injectors configuration errors ") + kMachine);
}

}  // namespace

Words Map(uint16_t nx, uint16_t ny, uint16_t first) {
  Words m{0, nx, ny, 0, 0, 0, 0, 0, 0};
  for (uint16_t x = 0; x < nx; ++x) m.push_back(uint16_t(10 * (x + 1)));
  for (uint16_t y = 0; y < ny; ++y) m.push_back(uint16_t(100 * (y + 1)));
  for (uint32_t v = 0; v < uint32_t(nx) * ny; ++v) m.push_back(uint16_t(first + v));
  m[0] = uint16_t(2 * m.size());
  return m;
}

Words DefaultMap() { return {24, 1, 1, 0, 0, 0, 0, 0, 0xFFFF, 0, 0, 0}; }

Words PackTable(const Words& timeMap, const Words& waitMap, const Words& name) {
  Words t{0};
  t.insert(t.end(), timeMap.begin() + 1, timeMap.end());
  t.insert(t.end(), waitMap.begin() + 1, waitMap.end());
  t.insert(t.end(), name.begin(), name.end());
  t[0] = uint16_t(2 * t.size());
  return t;
}

Bytes Chunk(const Words& words) {
  Bytes b;
  PutWord(b, uint16_t(2 * words.size()));
  for (uint16_t w : words) PutWord(b, w);
  return b;
}

Bytes Image(int32_t version, const std::string& name, const Bytes& timeChunk, const Bytes& waitChunk) {
  Bytes b;
  PutWord(b, uint16_t(uint32_t(version) & 0xFFFF));
  PutWord(b, uint16_t(uint32_t(version) >> 16));
  PutWord(b, uint16_t(name.size() + 1));
  b.insert(b.end(), name.begin(), name.end());
  b.push_back(0);
  b.insert(b.end(), timeChunk.begin(), timeChunk.end());
  b.insert(b.end(), waitChunk.begin(), waitChunk.end());
  return b;
}

Bytes Enciphered(Bytes clear) {
  tqzcni::EncipherImage(clear, tqzcni::KeyOfText(kKeyText));
  return clear;
}

Bytes Deciphered(Bytes file) {
  tqzcni::DecipherImage(file, tqzcni::KeyOfText(kKeyText));
  return file;
}

void CniTest::SetUp() {
  HostTest::SetUp();
  // One folder per test process; a parametrised test's name holds a '/'.
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name)
    if (c == '/') c = '_';
  folder = std::filesystem::temp_directory_path() / ("tqzcni-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  plugin = &LoadPlugin("TqzCni");
  plugin->Handshake("TQZCNI100");
  host.ClearLog();
}

void CniTest::TearDown() {
  HostTest::TearDown();
  std::filesystem::remove_all(folder);
}

devhost::Document& CniTest::Install(const Words& pack, uint32_t h, int32_t maxWaitMapWords) {
  devhost::Document& doc = Doc(h);
  doc.dataFolder = folder.string();
  doc.headerText = "BENCH PACK";
  // The pack save ends within USIPAKCNI; its end of action is answered by RSTUSICNI.
  host.settings.routes["USIPAKCNI"].rst = "RSTUSICNI";
  doc.Add({.name = kRunKey,
           .id = kDescriptorId,
           .kind = 1,
           .value = devhost::Ints{24, kPackTableId, maxWaitMapWords, kPackNameId, kTimeMapId, kWaitMapId}});
  doc.Add({.name = kPackTable, .id = kPackTableId, .kind = 1, .value = pack});
  doc.Add({.name = kPackName, .id = kPackNameId, .kind = 0, .value = std::string()});
  doc.Add({.name = kTimeMap, .id = kTimeMapId, .kind = 2, .value = Words{}});
  doc.Add({.name = kWaitMap, .id = kWaitMapId, .kind = 2, .value = Words{}});
  return doc;
}

void CniTest::Live(const Words& pack, int32_t maxWaitMapWords) {
  Install(pack, kLive, maxWaitMapWords).link = 1;
  Loaded(kLive);
}

void CniTest::Verb(const std::string& verb, const std::string& key, uint32_t h) { plugin->Verb(verb, h, key); }

bool CniTest::Save(uint32_t h) { return plugin->Save("SAVSETCNI", h, kRunKey); }

void CniTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

Words CniTest::WordsOf(const std::string& name, uint32_t h) {
  const auto* words = std::get_if<devhost::Words>(&Doc(h).At(name).value);
  return words ? *words : Words{};
}

std::string CniTest::TextOf(const std::string& name, uint32_t h) {
  const auto* text = std::get_if<std::string>(&Doc(h).At(name).value);
  return text ? *text : std::string();
}

std::vector<Words> CniTest::TablesWritten(const std::string& name) {
  std::vector<Words> out;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name) out.push_back(c.sent.Words());
  return out;
}

void CniTest::FailCall(int32_t code, const std::string& name, int32_t result) {
  host.Inject(devhost::Failing(code, name, false, result));
}

std::vector<std::string> CniTest::ReportRows() { return devhost::ListRows(Report(), kReportList); }

bool CniTest::ReportShown() { return devhost::WindowShown(Report()); }

void CniTest::PackSaveAnswers(const std::string& refusal, uint32_t h) {
  if (refusal.empty()) {
    plat::ui::test::Script::Instance().FileCancel();
  } else {
    ExpectBox(Boxed(refusal));
  }
  Verb("USIPAKCNI", kSaveKey, h);
}

void CniTest::ExpectBox(const std::string& text, int answer) { plat::ui::test::Script::Instance().Box(text, answer); }

void CniTest::PutFile(const std::string& name, const Bytes& bytes) const {
  std::ofstream out(folder / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes CniTest::GetFile(const std::string& name) const {
  std::ifstream in(folder / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void CniTest::Select(std::vector<plat::ui::test::Step> steps, uint32_t h, const std::string& key) {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(kSelectionDialog),
                                              std::move(steps));
  Verb("DEBSETCNI", key, h);
}

std::vector<plat::ui::test::Step> CniTest::LoadSteps(const std::string& file, bool refused) {
  plat::ui::test::Script::Instance().File(FileAt(file).string());
  std::vector<plat::ui::test::Step> steps{plat::ui::test::Click(kLoadButton)};
  if (refused) steps.push_back(plat::ui::test::PressCancel());
  return steps;
}

}  // namespace cnitest
