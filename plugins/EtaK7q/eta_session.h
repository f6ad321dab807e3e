// A machine handle of the configuration display plug-in: the two read-only list actions, the
// category masks of the sensor and command tables, and the copies of those tables that the
// machine configuration list reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fw/check_state.h"
#include "fw/setting_session.h"

namespace etak7q {

class CZelCalEtaDialog;
class CZelCalLstDialog;

// The plug-in has no setting to load (no RUN): the session's setting bits are free, and the two
// actions take the two lowest. Neither writes nor transmits anything, and nothing waits for RST.
inline constexpr uint32_t kEtaRunning = 0x01;
inline constexpr uint32_t kLstRunning = 0x02;

// A list action: the bit it runs under, which only its RST clears.
constexpr fw::ActionKind ListAction(uint32_t running, int32_t id) {
  return fw::ActionKind{.action = running,
                        .resetNeeded = 0,
                        .tableWritten = 0,
                        .recheckPending = 0,
                        .rstClears = running,
                        .id = id,
                        .needsSetting = false};
}
inline constexpr fw::ActionKind kEtaAction = ListAction(kEtaRunning, 1);
inline constexpr fw::ActionKind kLstAction = ListAction(kLstRunning, 2);

class CEtaSession : public fw::CSettingSession {
 public:
  CEtaSession(int32_t index, fw::CPluginApp& app);
  ~CEtaSession() override;

  // DEBSETETA / DEBSETLST: the list shown modally; the action ends when it closes.
  void ShowEtaDialog(const std::string& key) { BeginActionOf(kEtaAction, key); }
  void ShowLstDialog(const std::string& key) { BeginActionOf(kLstAction, key); }
  // RSTSETETA / RSTSETLST: an open list is closed, and the action is over.
  void ResetEta(const std::string& key) { AbortActionOf(kEtaAction, key); }
  void ResetLst(const std::string& key) { AbortActionOf(kLstAction, key); }

  // The machine name again, and the category masks of the two tables (0 when the host has none).
  void ReadListMasks();
  // The first datum of the document that is a table, available, listable and of a category of
  // `mask`; "" when none is (or for a mask of 0).
  std::string PickConfigTable(int32_t mask);

  int32_t sensorMask = 0;
  int32_t commandMask = 0;
  CZelCalEtaDialog* etaDialog = nullptr;
  CZelCalLstDialog* lstDialog = nullptr;
  std::vector<uint16_t> sensorTable;
  std::vector<uint16_t> commandTable;

 protected:
  // Nothing to refuse: the lists show whatever the document holds.
  int32_t EditRefusal(const fw::ActionKind& /*kind*/) const override { return 0; }
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;

 private:
  // The copy of the table of `mask`'s category, read only when its strict access is 1.
  void ReadConfigTable(int32_t mask, std::vector<uint16_t>& table);
  std::unique_ptr<fw::ActionDialog> OpenEtaDialog();
  std::unique_ptr<fw::ActionDialog> OpenLstDialog();
};

}  // namespace etak7q
