// The injectors plug-in on whatever descriptor and pack table the input makes, and on pack files
// of the input's bytes (mostly enciphered images of maps that are nearly right) that a scripted
// person chooses in the selection dialog: RUN, changes of the pack table (VAL), the selection
// action with its loads (DEB, FEM, ERR, RST), the pack save (USIPAKCNI, RSTUSICNI), SAV and CLS
// must never crash, leak, read past a buffer or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (a good table and file,
// a load that is not cancelled, a real change), so that short inputs reach the selection dialog.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "dialog_steps.h"
#include "harness.h"
#include "pack_cipher.h"
#include "plat/ui/test.h"

namespace {

namespace step = plat::ui::test;

constexpr const char* kRunKey = "CNI_DESCRIPTOR";
constexpr const char* kPackTable = "TAB_CNIPACK";
constexpr int32_t kDescriptorId = 0x00010001;
constexpr int32_t kPackTableId = 0x00020001;
constexpr int32_t kPackNameId = 0x00030001;
constexpr int32_t kTimeMapId = 0x00040001;
constexpr int32_t kWaitMapId = 0x00040002;

// The folder of the pack files, gone when the process ends.
struct PackFolder {
  PackFolder() : path(std::filesystem::temp_directory_path() / ("tqzcni-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~PackFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

const std::filesystem::path& Folder() {
  static const PackFolder folder;
  return folder.path;
}

std::string PackPath() { return (Folder() / "INJ_F.TlmCni").string(); }
std::string SavePath() { return (Folder() / "saved.TlmCni").string(); }

// A map from its nx word on: mostly small with rising axes, now and then anything.
std::vector<uint16_t> MapBody(fuzz::Input& in) {
  const bool wild = (in.Byte() & 15) == 15;
  const uint16_t nx = wild ? in.Word() : uint16_t(1 + in.Count(3));
  const uint16_t ny = wild ? in.Word() : uint16_t(1 + in.Count(3));
  std::vector<uint16_t> body{nx, ny, uint16_t((in.Byte() & 7) == 7 ? in.Word() : 0)};
  for (int i = 0; i < 5; ++i) body.push_back((in.Byte() & 7) == 7 ? in.Word() : 0);
  const std::size_t axes = wild ? in.Count(8) : std::size_t(nx) + ny;
  uint16_t at = 0;
  for (std::size_t i = 0; i < axes; ++i) {
    if (i == nx) at = 0;
    at = uint16_t(at + ((in.Byte() & 7) == 7 ? 0 : 1 + in.Byte()));
    body.push_back(at);
  }
  const std::size_t values = wild ? in.Count(8) : std::size_t(nx) * ny;
  for (std::size_t i = 0; i < values; ++i) body.push_back(in.Word());
  return body;
}

std::vector<uint16_t> FullMap(fuzz::Input& in) {
  std::vector<uint16_t> map = MapBody(in);
  map.insert(map.begin(), uint16_t(2 * (map.size() + 1)));
  if ((in.Byte() & 15) == 15) map[0] = in.Word();
  return map;
}

std::vector<uint16_t> PackTable(fuzz::Input& in) {
  std::vector<uint16_t> body = MapBody(in);
  std::vector<uint16_t> wait = MapBody(in);
  body.insert(body.end(), wait.begin(), wait.end());
  std::vector<uint16_t> name = in.Words(in.Count(4));
  body.insert(body.end(), name.begin(), name.end());
  if ((in.Byte() & 15) == 15) body.resize(in.Count(body.size() + 4));
  return fuzz::SizedTable(in, body);
}

void PutWord(std::vector<uint8_t>& out, uint16_t w) {
  out.push_back(uint8_t(w & 0xFF));
  out.push_back(uint8_t(w >> 8));
}

void PutChunk(std::vector<uint8_t>& out, const std::vector<uint16_t>& map, fuzz::Input& in) {
  PutWord(out, (in.Byte() & 15) == 15 ? in.Word() : uint16_t(2 * map.size()));
  for (uint16_t w : map) PutWord(out, w);
}

// The bytes of the file the person chooses: mostly an enciphered image, now and then raw bytes.
std::vector<uint8_t> PackFile(fuzz::Input& in) {
  if ((in.Byte() & 15) == 15) {
    std::vector<uint8_t> raw(in.Count(40));
    for (auto& b : raw) b = in.Byte();
    return raw;
  }
  std::vector<uint8_t> image;
  const uint32_t version = (in.Byte() & 7) == 7 ? uint32_t(in.Int()) : in.Byte() & 1;
  PutWord(image, uint16_t(version & 0xFFFF));
  PutWord(image, uint16_t(version >> 16));
  const std::string name = in.Text(6);
  PutWord(image, (in.Byte() & 15) == 15 ? in.Word() : uint16_t(name.size() + 1));
  image.insert(image.end(), name.begin(), name.end());
  image.push_back(0);
  PutChunk(image, FullMap(in), in);
  PutChunk(image, FullMap(in), in);
  if ((in.Byte() & 7) == 7) image.resize(in.Count(image.size() + 4));
  tqzcni::EncipherImage(image, tqzcni::KeyOfText("Lantern Orchid 7"));
  return image;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Answers queued for file dialogs that never came are dropped, so that none answers a later one.
void DropFileAnswers() {
  step::FileStep unused;
  while (step::Script::Instance().NextFileStep(unused)) {
  }
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  host.settings = devhost::HostSettings{};
  if (in.Bool()) host.settings.changeNotices = in.Bool() ? devhost::Delivery::Queued : devhost::Delivery::AtOnce;
  doc.dataFolder = Folder().string();
  doc.headerText = in.Text(12);
  host.settings.routes["USIPAKCNI"].rst = "RSTUSICNI";
  devhost::Ints d{24, kPackTableId, (in.Byte() & 7) != 7 ? int32_t(48 - in.Count(40)) : in.Int(), kPackNameId,
                  kTimeMapId, kWaitMapId};
  if ((in.Byte() & 15) == 15) d[1 + in.Count(4)] = in.Int();
  if ((in.Byte() & 15) == 15) d.resize(in.Count(8));
  if (d.empty()) d.push_back(0);
  d[0] = (in.Byte() & 15) != 15 ? int32_t(d.size() * 4) : in.Int();
  doc.Add({kRunKey, kDescriptorId, 1, d});
  devhost::Datum pack{kPackTable, kPackTableId, 1, PackTable(in)};
  constexpr int32_t kFlagClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                      devhost::kFlagsPresent, devhost::kFlagsPlain};
  pack.flags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  doc.Add(std::move(pack));
  doc.Add({"TXT_CNIPACKNAME", kPackNameId, 0, std::string()});
  doc.Add({"MAP_CNITIME", kTimeMapId, 2, devhost::Words{}});
  doc.Add({"MAP_CNIWAIT", kWaitMapId, 2, devhost::Words{}});
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  auto& script = step::Script::Instance();
  const std::string verb = notice.verb.substr(0, 3);
  if (notice.verb == "DEBSETCNI") {
    DropFileAnswers();
    WriteFile(PackPath(), PackFile(in));
    if ((in.Byte() & 15) == 15) script.FailFileReads(plat::ui::FileErrorCause::HardIO);
    // Each load's answer is queued when the person clicks, so it answers that load's dialog.
    std::vector<step::Step> steps;
    // Enter before any click, while no button has the focus (after a click the load button has
    // it, and Enter loads again).
    if (in.Bool()) steps.push_back(step::Enter());
    for (std::size_t n = (1 + in.Count(2)) % 3; n > 0; --n) {
      const bool cancel = (in.Byte() & 7) == 7;
      steps.push_back(step::Host([cancel] {
        if (cancel) {
          step::Script::Instance().FileCancel();
        } else {
          step::Script::Instance().File(PackPath());
        }
      }));
      steps.push_back(step::Click(1087));
    }
    fuzz::Close(steps, in);
    script.OnDialog(step::DialogMatch::Template(1019), steps);
    return;
  }
  if (notice.verb == "USIPAKCNI") {
    DropFileAnswers();
    std::filesystem::remove(SavePath());
    if ((in.Byte() & 7) == 7) script.FailFileWrites(plat::ui::FileErrorCause::DiskFull, int(in.Count(2)));
    if (in.Bool()) {
      script.FileCancel();
    } else {
      script.File(SavePath());
    }
    return;
  }
  if (verb == "ERR") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  if (verb != "VAL") return;
  if (devhost::Datum* d = doc.Find(notice.datum)) {
    d->value = PackTable(in);
    d->changeCount = in.Bool() ? 0 : 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  fuzz::Play({"TqzCni", "TQZCNI100", "SETCNI", kRunKey}, in, Build,
             {{"VALSETCNI", kPackTable},
              {"DEBSETCNI", "DEB_0"},
              {"VALSETCNI", kPackTable},
              {"FEMSETCNI", kPackTable},
              {"RSTSETCNI", "DEB_0"},
              {"USIPAKCNI", "USI_0"},
              {"DEBSETCNI", "DEB_1"},
              {"ERRSETCNI", kPackTable},
              {"RSTSETCNI", "DEB_1"},
              {"USIPAKCNI", "USI_1"},
              {"RSTUSICNI", "USI_1"},
              {"CONSETCNI", ""},
              {"DECSETCNI", ""},
              {"TIMSETCNI", ""}},
             Change);
  DropFileAnswers();
  return 0;
}
