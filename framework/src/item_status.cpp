#include "fw/item_status.h"

#include "fw/check_state.h"

namespace fw {

bool AllItemsValid(std::span<const int32_t> itemStatus) {
  for (const int32_t state : itemStatus)
    if (state == CHECK_UNKNOWN_FORMAT || state == CHECK_ERRORS) return false;
  return true;
}

}  // namespace fw
