// The state display plug-in on whatever engine state flag words the input makes: the engine state
// action begun (with its own key or another, its session created or not), the flag word changed
// and noticed, other notices, resets with either key, failed reads and writes of the host, must
// never crash, leak or break an ownership rule. Every state formatter takes any value and
// relative flag and answers a text in a block the host frees.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (a flag word that reads,
// no failing host call, the host's usual level, one begin of the action), so that short inputs open
// the action and write its texts.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "fw/host_api.h"
#include "harness.h"

namespace {

const fuzz::Target kTarget{"K7qDisp", "K7QDISP100", "ENGSTA", ""};
const char* const kKeys[] = {"DEB_ENGSTA", "DEB_OTHER"};
const char* const kFlags = "FLAG_RPMMES_0";
const char* const kFormatters[] = {
    "PISIG_6",   "PISIG_5",    "PISIG_2",     "CMDPSHPLL", "CMDPKHLD",   "GEARPOS",    "GEARPSH",   "TYPCAPTVOL",
    "TURBOSPEED", "TURBOACCEL", "LOADSTATE",  "ENGSTATE",  "LIMSTATE",   "LIMACTIV",   "DRIVWHEEL", "LMBSTATE",
    "BANGSTATE", "EGRSTATE",   "ERRORSTATE",  "ERVITSTATE", "TURBOMODE", "COUPEDSTATE", "QICSTATE", "REGENSTATE",
    "RSTISTATE", "HEATSTATE",  "EGRMAXTIM",   "SMKLMBCOR", "RAZDIFELM",  "ATTMAXELM",  "RCOMAXELM"};

// Mostly words of 16 bits, as the machine sends them, now and then any int.
int32_t FlagWord(fuzz::Input& in) { return (in.Byte() & 7) == 7 ? in.Int() : int32_t(in.Word()); }

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  devhost::Datum flags{.name = kFlags, .id = 0x00020001, .notices = devhost::Names{"VALENGSTA"}};
  if (in.Byte() % 8 != 7) flags.value = FlagWord(in);  // else the read fails
  doc.Add(flags);
  doc.Add(devhost::Datum{.name = "ETAT_REGIME", .id = 0x00030001, .value = std::string(), .notices = devhost::Names{}});
  doc.Add(devhost::Datum{.name = "ETAT_MOTEUR", .id = 0x00030002, .value = std::string(), .notices = devhost::Names{}});
  doc.hostLevel = int32_t((3 + in.Count(4)) % 5);
  // A host call that fails: the machine name, the flag word or a text.
  const int32_t codes[] = {fw::ACT_MACHINE_NAME, fw::ACT_READ_DATA, fw::ACT_WRITE_DATA};
  while (in.Byte() % 4 == 3 && !in.Empty()) {
    devhost::Fault f;
    f.code = codes[in.Count(std::size(codes) - 1)];
    f.result = in.Bool() ? 1 : -1;
    f.once = in.Bool();
    host.Inject(f);
  }
}

void Actions(devhost::Plugin& plugin, uint32_t handle, fuzz::Input& in) {
  devhost::Host& host = fuzz::RunsHost();
  for (std::size_t n = (1 + in.Count(12)) % 13; n > 0; --n) {
    const char* key = kKeys[in.Count(1)];
    switch (in.Byte() % 5) {
      case 0: plugin.Verb("DEBENGSTA", handle, key); break;
      case 1: host.Change(int32_t(handle), kFlags, FlagWord(in)); break;
      case 2: plugin.Verb("VALENGSTA", handle, in.Bool() ? kFlags : "ETAT_REGIME"); break;
      case 3: plugin.Verb("RSTENGSTA", handle, key); break;
      default: {
        const int32_t value = in.Int();
        const int32_t relative = in.Bool() ? in.Int() : 0;
        const char* name = kFormatters[in.Count(std::size(kFormatters) - 1)];
        if (plugin.FormatState(name, value, relative).empty()) {
          std::fprintf(stderr, "fuzz: %s(%d, %d) gave no text\n", name, value, relative);
          std::abort();
        }
      }
    }
  }
  // The session outlives the run: whichever key runs, its reset leaves it idle.
  for (const char* key : kKeys) plugin.Verb("RSTENGSTA", handle, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  fuzz::PlayActions(kTarget, in, Build, Actions);
  return 0;
}
