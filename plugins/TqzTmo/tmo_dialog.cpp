#include "tmo_dialog.h"

#include "fw/messages.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"
#include "tmo_ids.h"
#include "tmo_session.h"

namespace tqztmo {
namespace {

namespace ui = plat::ui;

int32_t ChannelRadio(int32_t n) { return IDC_FIRST_CHANNEL + n; }

TestDatum WorkingCopy(const TestDatum& stored) { return stored.size() == kDatumWords ? stored : NormalForm(); }

}  // namespace

CZelCalTmoDialog::CZelCalTmoDialog(const void* owner, CTmoSession& session_, std::u16string title_,
                                   const TestDatum& stored)
    : Dialog(IDD_TEST, owner), session(session_), title(std::move(title_)), datum(WorkingCopy(stored)) {
  for (int32_t n = 0; n < kChannels; ++n) OnClicked(ChannelRadio(n), [this, n] { OnChannel(n); });
  OnClicked(IDC_RUN_STOP, [this] { OnRunStop(); });
}

bool CZelCalTmoDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  // No string has the picture's id, so the picture is no link.
  picture.AttachFitted(IDC_PICTURE, *this);
  Item(IDC_WARNING_NOTE).SetText(fw::LoadResString(IDS_WARNING_NOTE));
  Item(IDC_HELP_NOTE).SetText(fw::LoadResString(IDS_HELP_NOTE));
  for (int32_t n = 0; n < kChannels; ++n) ui::Button(Item(ChannelRadio(n))).SetCheck(0);
  if (datum[1] & kTestMode) {
    // Already in test mode: no restart comes before the channels can be tested.
    ShowReconfigured();
    disconnectSeen = 1;
  }
  datum = TestModeForm();
  session.WriteAndTransmit(datum);
  return true;
}

void CZelCalTmoDialog::OnChannel(int32_t n) {
  commandCode = uint16_t(kChannelCommand + n);
  runParameter = commandParameter;
  runTextId = IDS_RUN_FIRST_CHANNEL + n;
  stopTextId = IDS_STOP_FIRST_CHANNEL + n;
  Item(IDC_RUN_STOP).SetText(fw::LoadResString(runTextId));
  Item(IDC_RUN_STOP).Enable(true);
}

void CZelCalTmoDialog::OnRunStop() {
  if (running == 0) {
    running = 1;
    datum[1] = uint16_t(kTestMode + commandCode);
    datum[2] = uint16_t(runParameter & 0xFFFF);
    datum[3] = uint16_t(kRunParameter);
    Item(IDC_RUN_STOP).SetText(fw::LoadResString(stopTextId));
    for (int32_t n = 0; n < kChannels; ++n) Item(ChannelRadio(n)).Enable(false);
  } else {
    running = 0;
    datum[1] = kTestMode;
    datum[2] = 0;
    datum[3] = 0;
    Item(IDC_RUN_STOP).SetText(fw::LoadResString(runTextId));
    EnableOfferedChannels();
  }
  session.WriteAndTransmit(datum);
}

void CZelCalTmoDialog::StopRunningTest() {
  if (running == 1 && GetWnd()) OnRunStop();
}

void CZelCalTmoDialog::EnableOfferedChannels() {
  for (int32_t n = 0; n < kChannels; ++n) Item(ChannelRadio(n)).Enable(session.channelCount > uint32_t(n));
}

void CZelCalTmoDialog::ShowReconfigured() {
  reconfigured = 1;
  Item(IDC_WAITING).Show(false);
  Item(IDC_RUN_STOP).Show(true);
  for (int32_t n = 0; n < kChannels; ++n) Item(ChannelRadio(n)).Show(true);
  EnableOfferedChannels();
}

void CZelCalTmoDialog::OnMachineDisconnected() {
  const bool second = disconnectSeen == 1;
  disconnectSeen = 1;
  if (second) LeaveTests();
}

void CZelCalTmoDialog::OnDatumEchoed(const TestDatum& received) {
  if (received != datum) {
    session.WriteAndTransmit(datum);
    return;
  }
  if (received.size() == kDatumWords && !(received[1] & kTestMode)) EndDialog(ui::IDOK);
}

void CZelCalTmoDialog::OnOK() {
  if (reconfigured == 0) {
    const std::u16string text = session.GetMachineName() + u"\n\n" + fw::LoadResString(IDS_LEAVE_WHILE_WAITING);
    if (ui::MessageBox(GetWnd(), text, ui::Icon::Warning, ui::Buttons::YesNo) != ui::IDYES) return;
    // The host may have ended the dialog while the question was up.
    if (!GetWnd() || Ended()) return;
  }
  LeaveTests();
}

void CZelCalTmoDialog::LeaveTests() {
  datum[1] = 0;
  datum[2] = 0;
  datum[3] = 0;
  session.WriteIfChanged(datum);
  EndDialog(ui::IDOK);
}

}  // namespace tqztmo
