#include "srn_dialog.h"

#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "plat/ui/controls.h"
#include "plat/ui/help.h"
#include "srn_ids.h"
#include "srn_sensor.h"
#include "srn_session.h"

namespace tqzsrn {
namespace {

namespace ui = plat::ui;

template <class T>
std::vector<T> EntryOrEmpty(const std::vector<std::vector<T>>& list, int32_t i) {
  if (i < 0 || std::size_t(i) >= list.size()) return {};
  return list[std::size_t(i)];
}

}  // namespace

CZelCalSrnDialog::CZelCalSrnDialog(const void* parent, CSrnSession& session_, std::u16string title_, int32_t sensor_)
    : Dialog(IDD_SENSOR_KIND, parent),
      session(session_),
      title(std::move(title_)),
      sensor(sensor_),
      record(EntryOrEmpty(session_.sensorRecords, sensor_)),
      config(PresetConfig(EntryOrEmpty(session_.configData, sensor_), AllowedKinds(record))) {}

bool CZelCalSrnDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(title);
  // No string has the picture's id, so the picture is no link.
  picture.AttachFitted(IDC_WARNING_PICTURE, *this);
  Item(IDC_WARNING_NOTE).SetText(fw::LoadResString(IDS_WARNING_NOTE));
  Item(IDC_TUNING_NOTE).SetText(fw::LoadResString(IDS_TUNING_NOTE));
  const uint16_t allowed = AllowedKinds(record);
  Item(IDC_INDUCTIVE).Enable((allowed & SRN_INDUCTIVE) != 0);
  Item(IDC_HALL).Enable((allowed & SRN_HALL) != 0);
  if (config[1] & SRN_INDUCTIVE) {
    ui::Button(Item(IDC_INDUCTIVE)).SetCheck(1);
  } else if (config[1] & SRN_HALL) {
    ui::Button(Item(IDC_HALL)).SetCheck(1);
  }
  return true;
}

void CZelCalSrnDialog::OnOK() {
  Dialog::OnOK();
  if (!GetWnd()) return;
  // OK always leaves exactly one kind.
  config[1] = ui::Button(Item(IDC_INDUCTIVE)).GetCheck() == 1 ? SRN_INDUCTIVE : SRN_HALL;
  const int32_t i = session.actionSensor;
  const std::string name = fw::GetNameAt(session.configNames, i);
  // A sensor that a re-entered RUN removed has no datum left to write.
  if (!name.empty() &&
      !session.WriteEdited(session.app->traits.action, name, config, EntryOrEmpty(session.configData, i)))
    return;
  // From now on a change of the sensor's datum is checked at once.
  session.pendingSensor = -1;
}

bool CZelCalSrnDialog::OnHelp(const ui::HelpInfo& info) {
  if (info.ctrlId != IDC_INDUCTIVE && info.ctrlId != IDC_HALL) return false;
  ui::HelpPopup(GetWnd(), fw::LoadResString(IDS_HELP_KIND), info.mousePos);
  return true;
}

}  // namespace tqzsrn
