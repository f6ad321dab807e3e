// The command test dialog: a remote control of the live machine. It asks for the test mode as it
// opens, waits for the machine's restart into that mode, lets the user start and stop the test of
// one offered injection channel at a time, and asks for normal operation when the user leaves.
// Every change goes to the machine at once through the session.
#pragma once

#include <cstdint>
#include <string>

#include "fw/picture_ctrl.h"
#include "plat/ui/dialog.h"
#include "tmo_datum.h"

namespace tqztmo {

class CTmoSession;

class CZelCalTmoDialog : public plat::ui::Dialog {
 public:
  // Works on a copy of `stored`; a copy that is not of the datum's four words starts as normal
  // operation.
  CZelCalTmoDialog(const void* owner, CTmoSession& session, std::u16string title, const TestDatum& stored);

  bool OnInitDialog() override;
  // "Exit tests".
  void OnOK() override;
  // Escape and the close box never end a test.
  void OnCancel() override {}
  void PostNcDestroy() override { picture.UnsubclassWindow(); }

  // Radio of channel n.
  void OnChannel(int32_t n);
  // Button 1040: runs the selected channel's test, or stops the running one.
  void OnRunStop();
  // The machine runs in test mode: the channel controls are shown.
  void ShowReconfigured();
  // The first disconnection is the restart into test mode; a second one ends the tests.
  void OnMachineDisconnected();
  // The machine sent the datum back.
  void OnDatumEchoed(const TestDatum& received);
  // The host aborts the action: a running test is stopped on the machine first.
  void StopRunningTest();

  CTmoSession& session;
  std::u16string title;
  TestDatum datum;  // always four words
  int32_t commandParameter = kRunParameter;
  uint16_t commandCode = 0;
  int32_t runParameter = 0;
  int32_t running = 0;
  int32_t disconnectSeen = 0;
  int32_t reconfigured = 0;
  int32_t runTextId = 0;
  int32_t stopTextId = 0;
  fw::CPictureCtrl picture;

 private:
  // Radio n is enabled when the machine offers channel n.
  void EnableOfferedChannels();
  // Words 1 to 3 back to normal operation, written when they differ from the session's copy.
  void LeaveTests();
};

}  // namespace tqztmo
