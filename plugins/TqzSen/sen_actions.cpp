// The ends of the three kinds of edit action: the host's RST, and the end or failure of a
// transmission. Each kind tests and removes only its own bits; what its RST checks again and
// which mark it clears are this plug-in's.
#include "sen_flags.h"
#include "sen_session.h"

namespace tqzsen {

void CSenSession::RecheckAfterAction(const fw::ActionKind& kind) {
  if (kind.action != SEN_AVERAGE_ACTION) {
    CheckInputs();
  } else if (averageInput >= 0) {
    CheckAverageConfig(std::size_t(averageInput));  // only the edited input's map waited
  }
}

void CSenSession::SetEditMark(const fw::ActionKind& kind, bool open) {
  // An average edit defers only its own input's average map: its mark is that input, set with the
  // input it found (averageEditInput), and the inputs check goes on meanwhile.
  if (kind.action != SEN_AVERAGE_ACTION) {
    CSettingSession::SetEditMark(kind, open);
  } else if (!open) {
    averageEditInput = -1;
  }
}

void CSenSession::AbortInputsAction(const std::string& key) { AbortActionOf(kInputsAction, key); }
void CSenSession::AbortScaleAction(const std::string& key) { AbortActionOf(kScaleAction, key); }
void CSenSession::AbortAverageAction(const std::string& key) { AbortActionOf(kAverageAction, key); }

void CSenSession::InputsTransmissionDone(const std::string& datum) { TransmissionDoneOf(kInputsAction, datum); }
void CSenSession::ScaleTransmissionDone(const std::string& datum) { TransmissionDoneOf(kScaleAction, datum); }
void CSenSession::AverageTransmissionDone(const std::string& datum) { TransmissionDoneOf(kAverageAction, datum); }

void CSenSession::InputsTransmissionError(const std::string& datum) { TransmissionErrorOf(kInputsAction, datum); }
void CSenSession::ScaleTransmissionError(const std::string& datum) { TransmissionErrorOf(kScaleAction, datum); }
void CSenSession::AverageTransmissionError(const std::string& datum) {
  TransmissionErrorOf(kAverageAction, datum);
}

}  // namespace tqzsen
