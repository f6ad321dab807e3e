#include "fw/help_table.h"

namespace fw {

int32_t HelpTable::TextOf(int32_t ctrlId) const {
  for (const HelpRow& row : rows)
    if (ctrlId >= row.first && ctrlId <= row.last) return row.text;
  return otherwise;
}

}  // namespace fw
