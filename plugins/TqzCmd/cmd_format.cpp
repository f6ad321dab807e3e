// The session's value formatters: which output a datum belongs to, and the scale its loop uses
// after the last check. The host is read silently (the app's formatter dispatch keeps every
// failure quiet); what cannot be resolved shows eight blanks.
#include <algorithm>

#include "cmd_session.h"
#include "cmd_value_text.h"
#include "fw/check_state.h"

namespace tqzcmd {
namespace {

// The output whose id list entry is `id`; -1 marks an absent map or variable and never matches.
int32_t IndexOfId(const std::vector<int32_t>& ids, int32_t id) {
  if (id == -1) return -1;
  auto it = std::find(ids.begin(), ids.end(), id);
  return it == ids.end() ? -1 : int32_t(it - ids.begin());
}

}  // namespace

std::string CCmdSession::FormatOutputValue(int32_t c, int32_t raw, int32_t relative) const {
  if (c < 0) return kBlankValue;
  const std::size_t i = std::size_t(c);
  const bool stateOk = i < commandStates.size() && commandStates[i] == fw::CHECK_OK && i < configs.size();
  return PilotValueText(raw, relative != 0, stateOk, stateOk ? NumberOf(configs[i]) : 0);
}

std::string CCmdSession::FormatPilotMapCell(int32_t id, int32_t raw, int32_t relative) {
  return FormatOutputValue(IndexOfId(pilotMapIds, id), raw, relative);
}

std::string CCmdSession::FormatDatumById(int32_t id, int32_t raw, int32_t relative) {
  const int32_t c = IndexOfId(pilotVarIds, id);
  if (c >= 0) return FormatOutputValue(c, raw, relative);
  // A breakpoint of a map whose scale input is a pilot variable.
  std::string name;
  int32_t kind = 0, row = 0, column = 0;
  if (id == -1 || !GetDataNameById(id, name) || !ReadDataKind(name, kind) || kind != 2) return kBlankValue;
  if (!ReadMapCellPosition(name, row, column)) return kBlankValue;
  if ((row == -1) == (column == -1)) return kBlankValue;
  int32_t underEdit = 0;
  const bool editing = ReadMapEditState(name, underEdit) && underEdit != 0;
  int32_t input = -1;
  bool read = false;
  if (row == -1) {
    read = editing ? GetEditVerticalInput(name, input) : GetMapVerticalInput(name, input);
  } else {
    read = editing ? GetEditHorizontalInput(name, input) : GetMapHorizontalInput(name, input);
  }
  std::string inputName;
  if (!read || input == -1 || !GetDataNameById(input, inputName)) return kBlankValue;
  return FormatOutputValue(IndexOfId(pilotVarIds, input), raw, relative);
}

}  // namespace tqzcmd
