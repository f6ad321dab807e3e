// The check state of each item of a module with a list of items (one calibration table per
// potentiometer, one track per SENT channel ...), and whether the list lets the document be saved.
#pragma once

#include <cstdint>
#include <span>

namespace fw {

// No item's state refuses the save: none is CHECK_UNKNOWN_FORMAT (-1) or CHECK_ERRORS (0). An
// empty list, and every other state (CHECK_NOT_RECEIVED included), count as valid.
bool AllItemsValid(std::span<const int32_t> itemStatus);

}  // namespace fw
