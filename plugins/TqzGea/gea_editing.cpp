// The gearbox table as the editors get it, and the texts of the values they show.
#include "gea_session.h"
#include "input_kinds.h"
#include "plat/text.h"

namespace tqzgea {

std::vector<uint16_t> CGeaSession::TableForEditing(const std::vector<uint16_t>& table) {
  std::vector<uint16_t> copy = table;
  // A table of unknown layout, or one never checked whose layout is not known either, is started
  // afresh: the repair reads gear records and switch words only where the layout puts them.
  const bool replaced = checkState == fw::CHECK_UNKNOWN_FORMAT || !GearboxLayoutValid(copy);
  if (replaced) copy = DefaultGearboxTable();
  if (checkState >= fw::CHECK_OK && !replaced) return copy;
  RepairContext context;
  context.maxGears = maxGears;
  context.allowedSwitchTypes = uint16_t(allowedSwitchTypes);
  context.switchPresent = switchInputPresent != 0;
  context.switchKind = switchInputKind;
  context.positions = PositionRange();
  context.levels = LevelRange();
  RepairGearboxTable(copy, context);
  return copy;
}

std::u16string CGeaSession::InputValueText(uint32_t kind, const std::string& variable, int32_t value) {
  if (!(kind & kCalculatedKind)) return plat::text::FormatW("%u", unsigned(value));
  std::u16string text;
  // A text the host cannot give (its box shown) leaves the value unshown.
  if (variable.empty() || !ReadValueText(variable, 0, 0, value, text)) text.clear();
  return text;
}

}  // namespace tqzgea
