// The check of the fuel flow configuration table: its size, its signature and the scale variable
// of each map; the maps' horizontal inputs set from a table that passed; and, during an
// importation, the upgrade of the old layout first.
#include "dbf_ids.h"
#include "dbf_session.h"
#include "dbf_table.h"
#include "fw/table_shape.h"
#include "fw/variable_id.h"

namespace tqzdbf {
namespace {

// The finding of a map whose scale variable has no name, in map order.
constexpr std::array<int32_t, kPidMapCount> kUnknownVariable{18008, 18004, 18005, 18006, 18007};

// The variable the old layout's missing Proportional entry becomes.
constexpr const char* kInjectedFlowVariable = "CONSO_INJECT_0";

bool IsOldTable(const std::vector<uint16_t>& t) {
  return fw::TableOfWords(t, kOldTableWords) && fw::SignatureAt(t, kWordSignature, kOldSignature);
}

}  // namespace

void CDbfSession::UpgradeOldTable() {
  if (!IsOldTable(table)) return;
  int32_t id = int32_t(fw::kNoVariableId);
  if (!GetDataId(kInjectedFlowVariable, id)) id = int32_t(fw::kNoVariableId);
  // The id read may show a box that lets the host hand over a new table.
  if (!IsOldTable(table)) return;
  std::vector<uint16_t> upgraded{uint16_t(2 * kDbfTableWords)};
  upgraded.insert(upgraded.end(), kSignature.begin(), kSignature.end());
  upgraded.push_back(uint16_t(uint32_t(id) & 0xFFFF));
  upgraded.push_back(uint16_t(uint32_t(id) >> 16));
  upgraded.insert(upgraded.end(), table.begin() + kOldWordFirstId, table.end());
  table = std::move(upgraded);
  WriteWordTableEchoed(tableName, table, SES_OWN_REWRITE);
}

bool CDbfSession::CheckDbfTable() {
  if (importWord & kImportRunning)
    UpgradeOldTable();
  else
    previousTable = table;
  static constexpr fw::ScaleIdEntry kIds[] = {{IdWord(kProportional), kUnknownVariable[kProportional]},
                                              {IdWord(kDifferential), kUnknownVariable[kDifferential]},
                                              {IdWord(kIntegral), kUnknownVariable[kIntegral]},
                                              {IdWord(kMinimumIntegral), kUnknownVariable[kMinimumIntegral]},
                                              {IdWord(kMaximumIntegral), kUnknownVariable[kMaximumIntegral]}};
  static constexpr fw::ScaleIdTableLayout kLayout{kDbfTableWords, kSignature, IDS_FORMAT_NOT_KNOWN,
                                                  IDS_STRUCTURE_UNKNOWN, kIds};
  return RunCheck(
      tableName, [this](fw::CheckFindings& findings) { CheckScaleIdTable(findings, kLayout); },
      [this] {
        if (checkState != fw::CHECK_OK || table.size() != kDbfTableWords) return;
        // Copies: a box of one call may let the host change the session's table and names.
        const std::vector<uint16_t> t = table;
        const auto names = mapNames;
        for (std::size_t m = 0; m < kPidMapCount; ++m) {
          SetMapHorizontalInput(names[m], fw::InputIdOfWords(t[IdWord(m)], t[IdWord(m) + 1]));
        }
      });
}

}  // namespace tqzdbf
