// The help popups of a dialog: which string each control shows, by ranges of control ids.
#pragma once

#include <cstdint>
#include <vector>

namespace fw {

// One row of a help table: the controls from `first` to `last` show string `text`.
struct HelpRow {
  int32_t first;
  int32_t last;
  int32_t text;
};
// A dialog's help: its rows, the first matching row deciding, and the string of every other
// control (0: those show no popup).
struct HelpTable {
  std::vector<HelpRow> rows;
  int32_t otherwise = 0;
  int32_t TextOf(int32_t ctrlId) const;
};

}  // namespace fw
