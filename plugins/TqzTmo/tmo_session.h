// One document's command test datum: its check, the echoes of the machine, and the test action,
// whose dialog drives the machine's injection outputs through the session's writes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fw/strategy_session.h"
#include "tmo_datum.h"

namespace tqztmo {

class CZelCalTmoDialog;

class CTmoSession : public fw::CStrategySession {
 public:
  CTmoSession(int32_t index, fw::CPluginApp& app);
  ~CTmoSession() override;

  // Reports a wrong stored datum, marks it and sets checkState; true for a good one.
  bool CheckTestDatum();

  // ---- Verbs of the plug-in's own. ----
  // REC: the machine sent the datum back.
  void DatumReceived(const std::string& name);
  // FEM: a transmission of the datum ended; it is released, and the transmission after the test
  // ends the action.
  void DatumTransmitted(const std::string& name);
  // CON / DEC: the machine's restart into and out of test mode, as the open test dialog sees it.
  void MachineConnected(const std::string& key);
  void MachineDisconnected(const std::string& key);

  // ---- What the test dialog asks of the session. ----
  // Sends a form to the machine at once: written and transmitted while the test action runs and
  // its final form is not written yet. `table` stays as it is.
  void WriteAndTransmit(const TestDatum& datum);
  // The final form: written when it differs from `table`; the transmission follows the dialog.
  void WriteIfChanged(const TestDatum& datum);

  int32_t listSelection = 0;   // VALUSER_LSTSEL
  uint32_t channelCount = 0;   // NBTRK_ESS: the channels offered for tests
  CZelCalTmoDialog* testDialog = nullptr;  // the open test dialog

 protected:
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckTestDatum(); }

  // DEB: a test needs a live machine; refused before the check state is looked at.
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  // RST: a channel test still running is stopped on the machine before the dialog ends.
  void EndOpenDialogs() override;

 private:
  // The datum is one of the session's and the setting is loaded.
  bool HoldsDatum(const std::string& name) const;
};

}  // namespace tqztmo
