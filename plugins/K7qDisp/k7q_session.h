// The session of one host handle: the engine state action, which keeps the two engine state
// texts of the document following the machine's engine state flag word while it runs.
#pragma once

#include <cstdint>
#include <string>

#include "fw/check_state.h"
#include "fw/setting_session.h"

namespace k7qdisp {

// The engine state action: one bit of its own and no other, no dialog, no table written and
// nothing transmitted; the host ends it with its reset.
constexpr fw::ActionKind EngineStateAction() {
  fw::ActionKind kind;
  kind.action = 0x01;
  kind.resetNeeded = 0;
  kind.tableWritten = 0;
  kind.recheckPending = 0;
  kind.rstClears = 0x01;
  kind.hasDialog = false;
  return kind;
}

inline constexpr fw::ActionKind kEngineStateAction = EngineStateAction();

class CEngStaSession : public fw::CSettingSession {
 public:
  CEngStaSession(int32_t index, fw::CPluginApp& app) : CSettingSession(index, app) {}

  // DEB: the action begins and both texts are written at once; a begin while it runs is refused.
  void StartEngineState(const std::string& key);
  // VAL: while the action runs, a new flag word rewrites the texts that show what changed.
  void FlagsChanged(const std::string& datum);
  // Reads the flag word and writes the texts that must show it.
  void BuildEngineStateTexts();

  const std::string flagDatumName = "FLAG_RPMMES_0";
  const std::string motorStateName = "ETAT_MOTEUR";
  const std::string regimeStateName = "ETAT_REGIME";
  // The flag word the texts were last made from.
  int32_t lastFlags = -1;

 private:
  // Set at each start: both texts are written, whatever lastFlags holds.
  bool freshStart_ = false;
};

}  // namespace k7qdisp
