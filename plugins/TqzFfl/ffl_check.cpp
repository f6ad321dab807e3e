// The check of the fuel consumption table: its size, its signature, the reset variable and its
// limits; the repair of an activation word above 1; and the two consumption data, which exist in
// the document only while the calculation is validly active.
#include "ffl_ids.h"
#include "ffl_session.h"
#include "ffl_table.h"
#include "fw/table_shape.h"

namespace tqzffl {
namespace {

constexpr uint16_t kSignature[] = {kSignature1, kSignature2};

}  // namespace

bool CFflSession::CheckFflTable() {
  bool active = false;
  const bool passed = RunCheck(
      tableName,
      [this, &active](fw::CheckFindings& findings) {
        if (!fw::TableOfWords(table, kFflTableWords)) {
          findings.Add(IDS_FORMAT_NOT_KNOWN, fw::CHECK_UNKNOWN_FORMAT);
          return;
        }
        // Boxes of the reads below may let the host hand over a new table: the one checked is
        // this copy.
        std::vector<uint16_t> t = table;
        if (!fw::SignatureAt(t, kWordSignature1, kSignature))
          findings.Add(IDS_STRUCTURE_UNKNOWN, fw::CHECK_ERRORS);
        if (t[kWordResetIdLow] != 0) {
          std::string variable;
          if (!GetDataNameById(ResetVariableId(t), variable)) {
            findings.Add(IDS_RESET_VARIABLE_UNKNOWN, fw::CHECK_ERRORS);
          } else {
            int32_t min = 0, max = 0;
            const int32_t low = t[kWordResetMin], high = t[kWordResetMax];
            if (ReadDataRange(variable, min, max) && (low < min || low > max || high < min || high > max || low > high))
              findings.Add(IDS_RESET_LIMITS_WRONG, fw::CHECK_ERRORS);
          }
          if (t[kWordActivation] > kActiveBit) {
            t[kWordActivation] = kActiveBit;
            if (table.size() == kFflTableWords) {
              table[kWordActivation] = kActiveBit;
              WriteWordTableEchoed(tableName, table, SES_OWN_REWRITE);
            }
          }
        }
        active = !findings.Any() && (t[kWordActivation] & kActiveBit) != 0;
      },
      [this, &active] {
        // Copies: a box of the first switch may let the host change the session's names.
        const std::string first = activeDataName1, second = activeDataName2;
        EnableData(first, active ? 1 : 0);
        EnableData(second, active ? 1 : 0);
      });
  return passed;
}

}  // namespace tqzffl
