#include "lim_session.h"

#include <vector>

#include "fw/messages.h"
#include "lim_dialog.h"
#include "lim_ids.h"
#include "lim_table.h"

namespace tqzlim {
namespace {

// The descriptor: its byte size and the limiter table's id.
constexpr std::size_t kDescriptorWords = 2;
constexpr std::size_t kDescriptorTableId = 1;

}  // namespace

bool CLimSession::LoadSetting(const std::string& runKey) {
  std::vector<int32_t> descriptor;
  if (!ReadDescriptor(runKey, kDescriptorWords, descriptor)) return false;
  tableId = descriptor[kDescriptorTableId];
  return GetDataNameById(tableId, tableName) && ReadWordTable(tableName, table);
}

bool CLimSession::CheckLimiterTable() {
  return RunCheck(tableName, [this](fw::CheckFindings& findings) {
    // Word 0 may hold an odd byte count: only its half is compared.
    if (table.size() != kLimTableWords || table[kWordSize] / 2 != kLimTableWords) {
      findings.Add(IDS_FORMAT_NOT_KNOWN, fw::CHECK_UNKNOWN_FORMAT);
      return;
    }
    if (table[kWordLaunchPermission] > 1) findings.Add(IDS_UNKNOWN_TYPE, fw::CHECK_ERRORS);
  });
}

int32_t CLimSession::EditRefusal(const fw::ActionKind& kind) const {
  const int32_t refusal = CStrategySession::EditRefusal(kind);
  if (refusal != 0) return refusal;
  // The dialog edits nine words: a table read again to another length since its check is refused
  // as a format the dialog does not know.
  return table.size() == kLimTableWords ? 0 : Messages().formatUnknown;
}

std::unique_ptr<fw::ActionDialog> CLimSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  if (table.size() != kLimTableWords) return nullptr;
  return fw::MakeModalActionDialog<CZelCalLimDialog>(*this, TitleWithMachine(IDS_DIALOG_TITLE), table);
}

}  // namespace tqzlim
