#include "k7q_session.h"

#include "k7q_engine_state.h"

namespace k7qdisp {

void CEngStaSession::StartEngineState(const std::string& key) {
  if (!OpenAction(kEngineStateAction, key)) return;
  lastFlags = -1;
  freshStart_ = true;
  BuildEngineStateTexts();
  // The action stays open: the host ends it with its reset.
}

void CEngStaSession::FlagsChanged(const std::string& datum) {
  if (!AnyActionRuns() || datum != flagDatumName) return;
  BuildEngineStateTexts();
}

void CEngStaSession::BuildEngineStateTexts() {
  int32_t f = 0;
  if (!ReadDataInt(flagDatumName, f)) return;
  // A flag word of all ones would match the start value of lastFlags: a start writes both texts
  // all the same, so they never keep what an earlier action left.
  const bool all = freshStart_;
  freshStart_ = false;
  // A failed write has shown its box; the text is written again at the next change it shows.
  if (all || RegimeTextChanged(lastFlags, f)) WriteText(regimeStateName, RegimeText(f));
  if (all || MotorTextChanged(lastFlags, f)) WriteText(motorStateName, MotorText(f));
  lastFlags = f;
}

}  // namespace k7qdisp
