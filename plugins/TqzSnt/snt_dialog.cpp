#include "snt_dialog.h"

#include "fw/help_table.h"
#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/notify.h"
#include "snt_ids.h"
#include "snt_sensor_ec0.h"
#include "snt_sensor_ec1.h"
#include "snt_sensor_nop.h"
#include "snt_session.h"

namespace tqzsnt {
namespace {

namespace ui = plat::ui;

constexpr int32_t kValueFields[] = {IDC_TICK,       IDC_NIBBLES,        IDC_FAST1_TYPE,  IDC_FAST1_VARIABLE,
                                    IDC_FAST2_TYPE, IDC_FAST2_VARIABLE, IDC_SERIAL_TYPE, IDC_SERIAL_VARIABLE};
constexpr int32_t kSensorFields[] = {IDC_FAST1_TYPE,     IDC_FAST1_VARIABLE, IDC_FAST2_TYPE,
                                     IDC_FAST2_VARIABLE, IDC_SERIAL_TYPE,    IDC_SERIAL_VARIABLE};
// Steps of the two tick spin buttons, in tenths of a microsecond.
constexpr uint16_t kTickStep10 = 100;
constexpr uint16_t kTickStep1 = 10;
constexpr uint16_t kLastSerialType = 3;

// The help popups of the track dialog, by control.
const fw::HelpTable kHelp{{
    {IDC_TICK, IDC_TICK_LABEL, IDS_HELP_TICK},
    {IDC_PAUSE, IDC_PAUSE, IDS_HELP_PAUSE},
    {IDC_NIBBLES, IDC_NIBBLES_LABEL, IDS_HELP_NIBBLES},
    {IDC_TRY, IDC_TRY, IDS_HELP_TRY},
    {IDC_CONFIGURE_SENSOR, IDC_CONFIGURE_SENSOR, IDS_HELP_CONFIGURE},
}};

// A channel's type text: "<type> (<bits> bits)", or the text of an unused channel.
std::u16string ChannelTypeText(uint16_t type, uint16_t bits, uint16_t lastType, int32_t firstTypeId, int32_t unusedId) {
  if (type == 0 && bits == 0) return fw::LoadResString(unusedId);
  if (type > lastType) return {};
  return fw::LoadResString(firstTypeId + type) + plat::text::FormatW(" (%d bits)", int(bits));
}

}  // namespace

CZelCalSntDialog::CZelCalSntDialog(const void* parent, CSntSession& owner, std::u16string title_, int32_t track)
    : ScrollableDialog(IDD_TRACK, parent), session(&owner), title(std::move(title_)), trackIndex(track) {
  // The scroll bar's thumb moves the content once it is released.
  thumbCode = ui::SB_THUMBPOSITION;
  TrackFromWords(owner.TrackBuffer(track), workingTable);
  ApplyOpeningCorrections(workingTable, owner.TrackState(track));
  confirmedTable = workingTable;
  tryRunning = 0;
}

CZelCalSntDialog::~CZelCalSntDialog() = default;

bool CZelCalSntDialog::OnInitDialog() {
  ScrollableDialog::OnInitDialog();
  SetWindowText(title);
  Item(IDC_NOTE).SetText(fw::LoadResString(IDS_TRACK_NOTE));
  Item(IDC_TRY).SetText(fw::LoadResString(IDS_START_TRY));
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i].SubclassDlgItem(kValueFields[i], *this);
  On(IDC_TICK_SPIN_10, ui::UDN_DELTAPOS, [this](ui::Notify& n) {
    OnTickSpin(n.delta, kTickStep10);
    return 0;
  });
  On(IDC_TICK_SPIN_1, ui::UDN_DELTAPOS, [this](ui::Notify& n) {
    OnTickSpin(n.delta, kTickStep1);
    return 0;
  });
  On(IDC_NIBBLES_SPIN, ui::UDN_DELTAPOS, [this](ui::Notify& n) {
    OnNibblesSpin(n.delta);
    return 0;
  });
  OnClicked(IDC_PAUSE, [this] { OnPause(); });
  OnClicked(IDC_TRY, [this] { OnTry(); });
  OnClicked(IDC_CONFIGURE_SENSOR, [this] { OnConfigureSensor(); });
  Refresh();
  return true;
}

void CZelCalSntDialog::OnOK() {
  ScrollableDialog::OnOK();
  if (Ended()) session->WriteOnOk(TrackWords(workingTable));
}

void CZelCalSntDialog::PostNcDestroy() {
  for (fw::CColorStatic& field : fields_) field.UnsubclassWindow();
  ScrollableDialog::PostNcDestroy();
}

bool CZelCalSntDialog::OnHelp(const ui::HelpInfo& info) {
  const int32_t text = kHelp.TextOf(info.ctrlId);
  if (text == 0) return false;
  ui::HelpPopup(GetWnd(), fw::LoadResString(text), info.mousePos);
  return true;
}

// ---- The frame ----

void CZelCalSntDialog::OnTickSpin(int32_t delta, uint16_t step) {
  if (delta == 0) return;
  const uint16_t before = workingTable.tickTime;
  if (delta < 0) {
    RaiseTick(workingTable, step);
  } else {
    LowerTick(workingTable, step);
  }
  if (workingTable.tickTime != before) FrameChanged();
}

void CZelCalSntDialog::OnNibblesSpin(int32_t delta) {
  if (delta < 0) {
    RaiseNibbles(workingTable);
  } else if (delta > 0) {
    LowerNibbles(workingTable);
  }
  FrameChanged();
}

void CZelCalSntDialog::OnPause() {
  if (ui::Button(Item(IDC_PAUSE)).GetCheck() == 1) {
    workingTable.frameFormat |= kPauseBit;
  } else {
    workingTable.frameFormat &= uint16_t(~kPauseBit);
  }
  FrameChanged();
}

void CZelCalSntDialog::FrameChanged() {
  ApplyFrameChange(workingTable, confirmedTable);
  Refresh();
}

// ---- The communication try and the machine's answer ----

void CZelCalSntDialog::OnTry() {
  if (tryRunning == 1) {
    tryRunning = 0;
    Refresh();
    Item(IDC_TRY).SetText(fw::LoadResString(IDS_START_TRY));
    return;
  }
  int32_t link = -1;
  int32_t rpm = -1;
  if (!session->ReadMachineLink(link) || link == -1 || !session->ReadEngineRpm(rpm) || rpm != 0) {
    session->ShowMessage(IDS_NO_COMMUNICATION, ui::Icon::Error);
    return;
  }
  session->ShowMessage(IDS_TRY_STARTED, ui::Icon::Information);
  // The host may have ended the action while the note was up.
  if (Ended()) return;
  Item(IDC_TRY).SetText(fw::LoadResString(IDS_STOP_TRY));
  ResetSensorPart(workingTable);
  tryRunning = 1;
  Refresh();
  session->SendTry(*this, TrackWords(workingTable));
}

void CZelCalSntDialog::ReceiveTrack() {
  if (tryRunning != 1) return;
  tryRunning = 0;
  Item(IDC_TRY).SetText(fw::LoadResString(IDS_START_TRY));
  // A table of another length is no answer this dialog can read: the working table stays.
  SntTrackTable received{};
  const bool whole = TrackFromWords(session->TrackBuffer(trackIndex), received);
  if (whole) workingTable = received;
  const uint16_t type = workingTable.serialType & 0xFF;
  if (whole && (workingTable.serialType >> 8) == 0xFF && type <= kLastSerialType) {
    session->ShowMessage(IDS_TRY_ANSWERED, ui::Icon::Information);
    if (Ended()) return;
    if (RunSensorDialog()) confirmedTable = workingTable;
  } else {
    session->ShowMessage(IDS_TRY_INCORRECT, ui::Icon::Error);
    ResetSensorPart(workingTable);
    if (Ended()) return;
  }
  Refresh();
}

// ---- The sensor ----

void CZelCalSntDialog::OnConfigureSensor() {
  if (RunSensorDialog()) confirmedTable = workingTable;
  Refresh();
}

bool CZelCalSntDialog::RunSensorDialog() {
  // Each serial type has a sensor dialog of its own; a kind without one leaves the sensor's
  // configuration as the machine sent it.
  switch (SensorDialogFor(workingTable.serialType, workingTable.sensorType)) {
    case SensorDialogKind::EnhancedC0: {
      CCnfSerEc0 dialog(plat::App::MainWindow(), *session, workingTable);
      return dialog.DoModal() == ui::IDOK;
    }
    case SensorDialogKind::EnhancedC1: {
      CCnfSerEc1 dialog(plat::App::MainWindow(), *session, workingTable);
      return dialog.DoModal() == ui::IDOK;
    }
    case SensorDialogKind::Short: {
      CCnfSerSht dialog(plat::App::MainWindow(), *session, workingTable);
      return dialog.DoModal() == ui::IDOK;
    }
    case SensorDialogKind::EnhancedC0Unlisted: {
      CCnfSerEs0 dialog(plat::App::MainWindow(), *session, workingTable);
      return dialog.DoModal() == ui::IDOK;
    }
    case SensorDialogKind::NoSerial: {
      CCnfSerNop dialog(plat::App::MainWindow(), *session, workingTable);
      return dialog.DoModal() == ui::IDOK;
    }
    default:
      return false;
  }
}

// ---- What the controls show ----

void CZelCalSntDialog::Refresh() {
  const SntTrackTable& t = workingTable;
  const bool active = t.tickTime != 0;
  const bool validFrame = active && ValidNibbleCode(NibbleCode(t));
  ui::Button pause(Item(IDC_PAUSE));
  if (!active) {
    Item(IDC_NIBBLES_SPIN).Enable(false);
    Item(IDC_NIBBLES).Enable(false);
    Item(IDC_NIBBLES).SetText(u"");
    Item(IDC_PAUSE).Enable(false);
    pause.SetCheck(0);
  } else {
    const bool idle = tryRunning == 0;
    for (int32_t id : {IDC_TICK_SPIN_10, IDC_TICK_SPIN_1, IDC_NIBBLES_SPIN, IDC_PAUSE}) Item(id).Enable(idle);
    Item(IDC_NIBBLES).Enable(true);
    Item(IDC_NIBBLES).SetText(plat::text::FormatW("%u", unsigned(NibbleCode(t) + 1)));
    pause.SetCheck((t.frameFormat & kPauseBit) ? 1 : 0);
  }
  Item(IDC_TICK).SetText(active ? plat::text::FormatW("%u", unsigned(t.tickTime / 10))
                                : fw::LoadResString(IDS_NOT_ACTIVATED));
  Item(IDC_TRY).Enable(session->index >= fw::kFirstLiveHandle && validFrame);
  const uint16_t high = t.serialType >> 8;
  const bool sensorKnown = t.serialType <= kLastSerialType || (high == 0xFF && t.serialType != kNoSensorData);
  Item(IDC_CONFIGURE_SENSOR).Enable(tryRunning == 0 && validFrame && sensorKnown);
  RefreshSensorGroup();
}

void CZelCalSntDialog::RefreshSensorGroup() {
  const SntTrackTable t = workingTable;
  const bool shown = t.tickTime != 0 && t.serialType <= kLastSerialType;
  for (int32_t id : kSensorFields) {
    Item(id).Enable(shown);
    if (!shown) Item(id).SetText(u"");
  }
  if (!shown) return;
  Item(IDC_SERIAL_TYPE).SetText(fw::LoadResString(IDS_FIRST_SERIAL_TYPE + t.serialType));
  Item(IDC_SERIAL_VARIABLE).SetText(VariableText(t.slowChannelVariable, true));
  Item(IDC_FAST1_TYPE).SetText(
      ChannelTypeText(t.fastChannel1Type, t.fastChannel1Bits, 4, IDS_FIRST_FAST1_TYPE, IDS_FAST1_NOT_USED));
  Item(IDC_FAST1_VARIABLE).SetText(VariableText(t.fastChannel1Variable, t.fastChannel1Bits != 0));
  Item(IDC_FAST2_TYPE).SetText(
      ChannelTypeText(t.fastChannel2Type, t.fastChannel2Bits, 1, IDS_FIRST_FAST2_TYPE, IDS_FAST2_NOT_USED));
  Item(IDC_FAST2_VARIABLE).SetText(VariableText(t.fastChannel2Variable, t.fastChannel2Bits != 0));
}

std::u16string CZelCalSntDialog::VariableText(const SntVariableWords& variable, bool used) {
  std::string name;
  std::string label;
  if (used && variable.IsSet() && session->GetDataNameById(variable.Id(), name) && session->ReadLabelText(name, label))
    return plat::text::Widen1252(label);
  return fw::LoadResString(IDS_NO_DATA);
}

}  // namespace tqzsnt
