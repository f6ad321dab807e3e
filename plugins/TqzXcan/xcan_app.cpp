// The X-CAN plug-in: its variant of the auxiliary CAN sources, its editors, its module and its
// exports.
#include "can_bus_dialog.h"
#include "can_frame_editor.h"
#include "can_ids.h"
#include "can_session.h"
#include "can_variant.h"
#include "fw/module_def.h"

namespace tqzxcan {
namespace {

// The X-CAN bus: every bus type, the special dash-board types included.
constexpr auxcan::CanVariant kXcanVariant{"TQZXCA", 0xFF00, "(XC%u) ", 1011, 1010, true, auxcan::IDS_TOO_MANY_FRAMES_X};

class CZelCalXcnnDialog final : public auxcan::CCanFrameEditor {
 public:
  using CCanFrameEditor::CCanFrameEditor;
};

class CZelPosXcanDialog final : public auxcan::CCanBusTypeDialog {
 public:
  using CCanBusTypeDialog::CCanBusTypeDialog;
};

class CXcaSession final : public auxcan::CCanSession {
 public:
  CXcaSession(int32_t index, fw::CPluginApp& app) : CCanSession(index, app, kXcanVariant) {}

 protected:
  std::unique_ptr<fw::ActionDialog> MakeFrameEditor(const std::u16string& title) override {
    return auxcan::MakeCanEditor<CZelCalXcnnDialog>(*this, title);
  }
  std::unique_ptr<fw::ActionDialog> MakeBusTypeEditor(const std::u16string& title) override {
    return auxcan::MakeCanEditor<CZelPosXcanDialog>(*this, title);
  }
};

fw::PluginModule<CXcaSession> theModule("TqzXcan", auxcan::CanTraits(kXcanVariant));

}  // namespace
}  // namespace tqzxcan
using auxcan::CCanSession;
using tqzxcan::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZXCA100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETXCA(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETXCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETXCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETXCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::OnFrameTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI VERSETXCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::OnInitValuesChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETXCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETXCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETXCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETXCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETXCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETXCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::Disconnected>(h, k); }
// No live procedure runs on ticks.
PLAT_EXPORT void HOSTAPI TIMSETXCA(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

PLAT_EXPORT char* HOSTAPI VALXCAN(uint32_t h, int32_t id, int32_t raw, int32_t rel) {
  return theModule.Format(h, [&](CCanSession& s) { return s.FormatDatum(id, raw, rel); });
}

}  // extern "C"
