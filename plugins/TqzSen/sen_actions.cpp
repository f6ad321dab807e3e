// The ends of the three kinds of edit action: the host's RST, and the end or failure of a
// transmission. Each kind tests and removes only its own bits.
#include "sen_flags.h"
#include "sen_session.h"

namespace tqzsen {

void CSenSession::AbortKind(const fw::ActionKind& kind, const std::string& key) {
  if (!(flags & kind.action) || key != actionKey) return;
  EndOpenDialogs();
  const bool averageAction = kind.action == SEN_AVERAGE_ACTION;
  // A change noticed during the deferred check runs it once more.
  while (flags & kind.recheckPending) {
    flags &= ~kind.recheckPending;
    if (!(flags & fw::SES_LOADED)) continue;
    if (!averageAction) {
      CheckInputs();
    } else if (averageInput >= 0) {
      CheckAverageConfig(std::size_t(averageInput));  // only the edited input's map waited
    }
  }
  flags &= ~kind.rstClears;
  if (averageAction) {
    averageEditInput = -1;
  } else {
    editOpen = 0;
  }
  transmitting.clear();
  transmitArrived = 0;
  if (releaseDeferred && !(flags & SEN_BUSY_MASK)) {
    releaseDeferred = false;
    ReleaseSetting();
  }
}

void CSenSession::AbortInputsAction(const std::string& key) { AbortKind(kInputsAction, key); }
void CSenSession::AbortScaleAction(const std::string& key) { AbortKind(kScaleAction, key); }
void CSenSession::AbortAverageAction(const std::string& key) { AbortKind(kAverageAction, key); }

void CSenSession::InputsTransmissionDone(const std::string& datum) { TransmissionDoneOf(kInputsAction, datum); }
void CSenSession::ScaleTransmissionDone(const std::string& datum) { TransmissionDoneOf(kScaleAction, datum); }
void CSenSession::AverageTransmissionDone(const std::string& datum) { TransmissionDoneOf(kAverageAction, datum); }

void CSenSession::InputsTransmissionError(const std::string& datum) { TransmissionErrorOf(kInputsAction, datum); }
void CSenSession::ScaleTransmissionError(const std::string& datum) { TransmissionErrorOf(kScaleAction, datum); }
void CSenSession::AverageTransmissionError(const std::string& datum) {
  TransmissionErrorOf(kAverageAction, datum);
}

}  // namespace tqzsen
