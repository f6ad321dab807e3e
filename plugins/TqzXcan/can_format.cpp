// The text of a raw value the host shows: decimal for the bus variables and for the scale
// elements of maps whose scale input is one of them, a hexadecimal word for anything else.
#include "can_session.h"
#include "plat/text.h"

namespace auxcan {
namespace {

constexpr int32_t kMapKind = 2;
constexpr int32_t kRelativeZero = 0x8000;

}  // namespace

std::string CCanSession::FormatDatum(int32_t id, int32_t raw, int32_t relative) {
  std::string name;
  bool decimal = GetDataNameById(id, name) && FindVariable(name) >= 0;
  int32_t kind = -1;
  int32_t row = 0;
  int32_t column = 0;
  if (!decimal && !name.empty() && DataExists(name) && ReadDataKind(name, kind) && kind == kMapKind &&
      ReadMapCellPosition(name, row, column)) {
    // An element of the vertical scale (row -1) or of the horizontal one (column -1) follows
    // that scale's input: the one the host edits while it edits the map.
    int32_t input = -1;
    bool read = false;
    if ((row == -1) != (column == -1)) {
      const bool vertical = row == -1;
      int32_t editing = 0;
      if (ReadMapEditState(name, editing) && editing != 0) {
        read = vertical ? GetEditVerticalInput(name, input) : GetEditHorizontalInput(name, input);
      } else {
        read = vertical ? GetMapVerticalInput(name, input) : GetMapHorizontalInput(name, input);
      }
    }
    std::string inputName;
    decimal = read && GetDataNameById(input, inputName) && FindVariable(inputName) >= 0;
  }
  if (!decimal) return plat::text::FormatA("  0x%.4X", uint32_t(raw));
  if (relative) return plat::text::FormatA("%+8d", raw - kRelativeZero);
  return plat::text::FormatA("%8u", uint32_t(raw));
}

}  // namespace auxcan
