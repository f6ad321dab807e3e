// The machine: transmissions (recorded, answered later by FEM or ERR as the test scripts them,
// the machine reset counted) and the last transmission error of a datum.
#include "devhost/answers.h"
#include "devhost/host.h"

namespace devhost {

void AddMachineAnswers(CodeHandlers& h) {
  h[fw::ACT_TRANSMIT] = [](CallContext& c) {
    if (!c.sent.HoldsInt()) return kBadRecord;
    if (c.name != "VSYS_RSTMAC" && !c.NamedDatum()) return kUnknownTarget;
    c.host.Transmitted(c.handle, c.name, c.sent.Int());
    return 0;
  };
  h[fw::ACT_ERROR_CODE] = DatumIntAnswer(&Datum::errorCode);
  h[fw::ACT_ERROR_TEXT] = DatumTextAnswer(&Datum::errorText);
}

}  // namespace devhost
