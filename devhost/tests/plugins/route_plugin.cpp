// TqzXxx: a plug-in whose answers the host cannot find by the plain rule. Its only RST is on the
// object ECH (RSTECHXXX) and its FEM and ERR on SET, so the end of a failed RUN, of a DEBECHXXX
// action and of that action's transmissions all go to exports of another object. Built a second
// time as TqzXxxUsi with a second RST export (RSTUSIXXX), where only a route in the document can
// tell which RST ends a USIXXXXXX request.
//
// DEBECHXXX(key): an action key beginning with "TX_" writes XXX_TABLE and transmits it, and the
// action ends at its FEM or its ERR with a non-zero code; "FRAMES" opens a dialog of two tabs
// whose context menu writes {6, command, tab} into XXX_TABLE, and the action ends when it closes;
// any other key starts a timed procedure that TIMSETXXX ends once the machine clock has advanced
// 100 ms (by transmitting XXX_TABLE when the key begins with "TIMED_TX"). USIXXXXXX ends at once.
#include <map>

#include "bare_plugin.h"
#include "plat/ui/controls.h"
#include "plat/ui/dialog.h"
#include "plat/ui/menu.h"
#include "plat/ui/notify.h"
#include "plat/ui/shell.h"

extern "C" const plat::res::ResourceModule* tqz_resources();

namespace {

namespace ui = plat::ui;

plat::ModuleState state{&state, tqz_resources(), tqz_resources(), nullptr, XXX_MODULE_NAME};

constexpr const char* kTable = "XXX_TABLE";
constexpr int32_t kProcedureMs = 100;

struct Action {
  std::string key;
  int32_t start = 0;
  bool transmitting = false;
};
std::map<int32_t, Action> actions;  // by handle

int32_t Clock(int32_t handle) {
  ValueRec rec{0, nullptr};
  int32_t now = 0;
  if (bare::Call(handle, fw::ACT_MACHINE_TIME, "", rec) == 0 && rec.kind == -1 && rec.data)
    now = *static_cast<int32_t*>(rec.data);
  bare::Free(rec);
  return now;
}

void End(int32_t handle) {
  auto it = actions.find(handle);
  if (it == actions.end()) return;
  std::string key = it->second.key;
  actions.erase(it);
  bare::EndAction(handle, key);
}

constexpr int32_t kFramesDialog = 100;
constexpr int32_t kTabs = 101;

class FramesDialog : public ui::Dialog {
 public:
  explicit FramesDialog(int32_t handle) : Dialog(kFramesDialog), handle_(handle) {
    On(kTabs, ui::NM_RCLICK, [this](ui::Notify& n) {
      const int32_t tab = ui::Tab(*n.from).HitTest(n.from->ScreenToClient(ui::MessagePos()));
      ui::Menu menu;
      menu.AppendItem(1, plat::LoadResourceString(200));
      menu.AppendItem(2, plat::LoadResourceString(201));
      const int32_t command = menu.TrackReturnCmd(ui::MessagePos(), n.from);
      if (command) bare::Write(handle_, fw::ACT_WRITE_DATA, "XXX_TABLE", bare::Words({6, uint16_t(command), uint16_t(tab)}, 6));
      return 0;
    });
  }
  bool OnInitDialog() override {
    ui::Tab tabs(Item(kTabs));
    tabs.Insert(0, u"Frame 1");
    tabs.Insert(1, u"Frame 2");
    return Dialog::OnInitDialog();
  }

 private:
  int32_t handle_;
};

void Transmit(int32_t handle) {
  bare::Write(handle, fw::ACT_WRITE_DATA, kTable, bare::Words({6, 1, 2}, 6));
  if (bare::Write(handle, fw::ACT_TRANSMIT, kTable, bare::Int(-1)) == 0) actions[handle].transmitting = true;
  else End(handle);
}

}  // namespace

extern "C" {

PLAT_EXPORT void HOSTAPI TQZXXX100(ValueRec* io) { bare::Handshake(state, io, "TQZXXX"); }

// A RUN whose descriptor cannot be read fails and ends its request.
PLAT_EXPORT void HOSTAPI RUNSETXXX(uint32_t h, const char* key) {
  plat::ModuleScope scope(state);
  if (bare::Read(int32_t(h), fw::ACT_READ_DATA, key) != 0) bare::EndAction(int32_t(h), key);
}

PLAT_EXPORT void HOSTAPI DEBECHXXX(uint32_t h, const char* key) {
  plat::ModuleScope scope(state);
  const int32_t handle = int32_t(h);
  if (actions.count(handle)) {
    if (actions[handle].key != key) bare::EndAction(handle, key);  // another action runs
    return;
  }
  actions[handle] = {key, Clock(handle), false};
  if (std::string(key).rfind("TX_", 0) == 0) {
    Transmit(handle);
  } else if (std::string(key) == "FRAMES") {
    FramesDialog(handle).DoModal();
    End(handle);
  }
}

PLAT_EXPORT void HOSTAPI TIMSETXXX(uint32_t h, const char*) {
  plat::ModuleScope scope(state);
  const int32_t handle = int32_t(h);
  auto it = actions.find(handle);
  if (it == actions.end() || it->second.transmitting) return;
  if (Clock(handle) - it->second.start < kProcedureMs) return;
  // A procedure whose key begins with "TIMED_TX" ends by transmitting its table.
  if (it->second.key.rfind("TIMED_TX", 0) == 0) Transmit(handle);
  else End(handle);
}

PLAT_EXPORT void HOSTAPI FEMSETXXX(uint32_t h, const char* datum) {
  plat::ModuleScope scope(state);
  auto it = actions.find(int32_t(h));
  if (it != actions.end() && it->second.transmitting && std::string(datum) == kTable) End(int32_t(h));
}

PLAT_EXPORT void HOSTAPI ERRSETXXX(uint32_t h, const char* datum) {
  plat::ModuleScope scope(state);
  const int32_t handle = int32_t(h);
  auto it = actions.find(handle);
  if (it == actions.end() || !it->second.transmitting || std::string(datum) != kTable) return;
  ValueRec rec{0, nullptr};
  const int32_t result = bare::Call(handle, fw::ACT_ERROR_CODE, datum, rec);
  const bool codeZero = result == 0 && rec.kind == -1 && rec.data && *static_cast<int32_t*>(rec.data) == 0;
  bare::Free(rec);
  if (!codeZero) End(handle);
}

PLAT_EXPORT void HOSTAPI RSTECHXXX(uint32_t h, const char* key) {
  plat::ModuleScope scope(state);
  auto it = actions.find(int32_t(h));
  if (it != actions.end() && it->second.key == key) actions.erase(it);
}

PLAT_EXPORT void HOSTAPI USIXXXXXX(uint32_t h, const char* key) {
  plat::ModuleScope scope(state);
  bare::EndAction(int32_t(h), key);
}

#ifdef XXX_SECOND_RST
PLAT_EXPORT void HOSTAPI RSTUSIXXX(uint32_t, const char*) { plat::ModuleScope scope(state); }
#endif

// A state formatter: the raw value right-aligned in eight, from a new block the host frees.
PLAT_EXPORT char* HOSTAPI STAXXX(int32_t raw, int32_t) {
  plat::ModuleScope scope(state);
  std::string text = std::to_string(raw);
  if (text.size() < 8) text.insert(0, 8 - text.size(), ' ');
  return plat::mem::AllocText(text);
}

// A module notice: the host calls it after a write of a datum that names it. A change of
// XXX_MIRROR is sent on to the machine, whatever action runs.
PLAT_EXPORT void HOSTAPI MODSETXXX(uint32_t h, const char* datum) {
  plat::ModuleScope scope(state);
  if (std::string(datum) == "XXX_MIRROR") bare::Write(int32_t(h), fw::ACT_TRANSMIT, datum, bare::Int(-1));
}

// What a window of the plug-in does while none of its exports runs: the running action of the
// handle ends, or its table is transmitted.
PLAT_EXPORT void xxx_window_ends_action(int32_t handle) {
  plat::ModuleScope scope(state);
  End(handle);
}

// The running action's end is sent, then its table is transmitted before the RST has come.
PLAT_EXPORT void xxx_window_ends_then_transmits(int32_t handle) {
  plat::ModuleScope scope(state);
  auto it = actions.find(handle);
  if (it == actions.end()) return;
  bare::EndAction(handle, it->second.key);
  bare::Write(handle, fw::ACT_TRANSMIT, kTable, bare::Int(-1));
}

// The table's titles, help texts and status written, in that order.
PLAT_EXPORT void xxx_window_writes_texts_and_status(int32_t handle) {
  plat::ModuleScope scope(state);
  bare::Write(handle, fw::ACT_SET_TITLE_TEXTS, kTable, bare::Block({'T', 0}, 2));
  bare::Write(handle, fw::ACT_SET_HELP_TEXTS, kTable, bare::Block({'H', 0}, 2));
  bare::Write(handle, fw::ACT_SET_DATA_STATUS, kTable, bare::Int(3));
}

PLAT_EXPORT void xxx_window_transmits(int32_t handle) {
  plat::ModuleScope scope(state);
  if (actions.count(handle)) Transmit(handle);
}

}  // extern "C"
