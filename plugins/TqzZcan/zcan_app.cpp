// The Z-CAN plug-in: its variant of the auxiliary CAN sources, its editors, its module and its
// exports.
#include "can_bus_dialog.h"
#include "can_frame_editor.h"
#include "can_ids.h"
#include "can_session.h"
#include "can_variant.h"
#include "fw/module_def.h"

namespace tqzzcan {
namespace {

// The Z-CAN bus: the plain speeds and the Quorex dash-board type alone.
constexpr auxcan::CanVariant kZcanVariant{"TQZZCA", 0xF800, "(ZC%u) ", 1012, 1011, false, auxcan::IDS_TOO_MANY_FRAMES_Z};

class CZelCalZcnnDialog final : public auxcan::CCanFrameEditor {
 public:
  using CCanFrameEditor::CCanFrameEditor;
};

class CZelPosZcanDialog final : public auxcan::CCanBusTypeDialog {
 public:
  using CCanBusTypeDialog::CCanBusTypeDialog;
};

class CZcaSession final : public auxcan::CCanSession {
 public:
  CZcaSession(int32_t index, fw::CPluginApp& app) : CCanSession(index, app, kZcanVariant) {}

 protected:
  std::unique_ptr<fw::ActionDialog> MakeFrameEditor(const std::u16string& title) override {
    return auxcan::MakeCanEditor<CZelCalZcnnDialog>(*this, title);
  }
  std::unique_ptr<fw::ActionDialog> MakeBusTypeEditor(const std::u16string& title) override {
    return auxcan::MakeCanEditor<CZelPosZcanDialog>(*this, title);
  }
};

fw::PluginModule<CZcaSession> theModule("TqzZcan", auxcan::CanTraits(kZcanVariant));

}  // namespace
}  // namespace tqzzcan
using auxcan::CCanSession;
using tqzzcan::theModule;

extern "C" {

PLAT_EXPORT void HOSTAPI TQZZCA100(ValueRec* io) { theModule.Handshake(io); }

PLAT_EXPORT void HOSTAPI RUNSETZCA(uint32_t h, const char* k) { theModule.Run(h, k); }
PLAT_EXPORT void HOSTAPI CLSSETZCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::Close>(h, k); }
PLAT_EXPORT void HOSTAPI SAVSETZCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::Save>(h, k); }
PLAT_EXPORT void HOSTAPI VALSETZCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::OnFrameTableChanged>(h, k); }
PLAT_EXPORT void HOSTAPI VERSETZCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::OnInitValuesChanged>(h, k); }
PLAT_EXPORT void HOSTAPI DEBSETZCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::BeginAction>(h, k); }
PLAT_EXPORT void HOSTAPI RSTSETZCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::AbortAction>(h, k); }
PLAT_EXPORT void HOSTAPI FEMSETZCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::TransmissionDone>(h, k); }
PLAT_EXPORT void HOSTAPI ERRSETZCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::TransmissionError>(h, k); }
PLAT_EXPORT void HOSTAPI CONSETZCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::Connected>(h, k); }
PLAT_EXPORT void HOSTAPI DECSETZCA(uint32_t h, const char* k) { theModule.Verb<&CCanSession::Disconnected>(h, k); }
// No live procedure runs on ticks.
PLAT_EXPORT void HOSTAPI TIMSETZCA(uint32_t /*h*/, const char* /*k*/) { theModule.Ignore(); }

PLAT_EXPORT char* HOSTAPI VALZCAN(uint32_t h, int32_t id, int32_t raw, int32_t rel) {
  return theModule.Format(h, [&](CCanSession& s) { return s.FormatDatum(id, raw, rel); });
}

}  // extern "C"
