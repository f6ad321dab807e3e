// The copy of the fuel consumption table that a dialog starts from.
#pragma once

#include <cstdint>
#include <vector>

namespace tqzffl {

class CFflSession;

// Which dialog the copy is for: the editor finds the reset variable's range by its range rule
// and brings the activation word to 0 or 1; the view takes the datum's range alone.
enum class CopyFor { Editor, View };

// The table handed to a dialog as the dialog may show it: the default table for an unknown format (or a
// table not of the known size); after a check in error, a reset variable that names nothing
// dropped and the limits brought inside its range; no limits without a variable.
std::vector<uint16_t> DialogTableCopy(CFflSession& session, const std::vector<uint16_t>& table, CopyFor use);

// Word 5 brought into [min, max], then word 6 into [word 5, max].
void ClampResetLimits(std::vector<uint16_t>& t, int32_t min, int32_t max);

}  // namespace tqzffl
