#include "speed_app.h"

#include "speed_ids.h"

namespace speedctl {

fw::PluginTraits SpeedTraits(const std::string& registrationName, const SpeedDesign& design) {
  fw::PluginTraits t;
  t.registrationName = registrationName;
  t.messages.majorError = IDS_MAJOR_ERROR;
  t.messages.formatUnknown = IDS_FORMAT_UNKNOWN;
  t.messages.notReceived = IDS_NOT_RECEIVED;
  t.report.dialogId = IDD_REPORT;
  t.report.listId = IDC_REPORT_LIST;
  t.report.groupId = IDC_REPORT_GROUP;
  t.report.titleId = IDS_REPORT_TITLE;
  t.action = kMapScaleAction;
  if (design.HasSpeedSource()) t.moreActions = {kSpeedSourceAction};
  t.labelAsQuery = true;
  return t;
}

}  // namespace speedctl
