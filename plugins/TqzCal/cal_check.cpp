// The homogeneity control of the potentiometer items: each item's calibration table must be the
// two-point map that turns the raw input into 0..1000, in either direction.
#include "cal_ids.h"
#include "cal_session.h"
#include "fw/map_table.h"
#include "fw/messages.h"
#include "fw/report.h"

namespace tqzcal {
namespace {

// The one shape the machine knows: a 14-word map of one column and two lines whose outputs, words
// 12 and 13, are 0 and 1000 in either order.
constexpr uint16_t kColumns = 1;
constexpr uint16_t kLines = 2;
constexpr std::size_t kFirstOutput = 12;
constexpr std::size_t kSecondOutput = 13;
constexpr uint16_t kFullScale = 1000;

// The item's state and the message of its finding (0 for none).
struct Finding {
  int32_t state;
  int32_t message;
};

Finding JudgeItemTable(const std::vector<uint16_t>& t) {
  if (t.size() < fw::kMapHeaderWords || !fw::IsValidMapTable(t) || t[2] != kLines || t[1] != kColumns)
    return {fw::CHECK_UNKNOWN_FORMAT, IDS_STRUCTURE_NOT_KNOWN};
  const uint16_t a = t[kFirstOutput];
  const uint16_t b = t[kSecondOutput];
  if ((a == 0 && b == kFullScale) || (a == kFullScale && b == 0)) return {fw::CHECK_OK, 0};
  return {fw::CHECK_ERRORS, IDS_WRONG_VALUES};
}

}  // namespace

void CCalSession::CheckItems() {
  for (std::size_t i = 0; i < itemTables.size(); ++i) {
    const std::string name = i < itemTableNames.size() ? itemTableNames[i] : std::string();
    int32_t message = 0;
    // A table that is not there, or whose flags say it is no datum to judge, keeps its state.
    const int32_t access = GetDataAccess(name, true);
    // A box of the flags read may have let the host close the setting.
    if (!(flags & fw::SES_LOADED) || i >= itemTables.size() || i >= itemStatus.size()) return;
    if (access != 0) {
      const Finding finding = JudgeItemTable(itemTables[i]);
      itemStatus[i] = finding.state;
      message = finding.message;
      if (finding.state == fw::CHECK_OK) SetDataError(name, 0);
    }
    if (!(flags & fw::SES_LOADED) || i >= itemStatus.size()) return;
    if (itemStatus[i] == fw::CHECK_ERRORS || itemStatus[i] == fw::CHECK_UNKNOWN_FORMAT) SetDataError(name, 1, true);
    if (!(flags & fw::SES_LOADED)) return;
    if (report) report->SetText(int32_t(i), message ? fw::LoadResString(message) : std::u16string());
  }
}

}  // namespace tqzcal
