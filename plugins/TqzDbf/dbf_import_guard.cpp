// The guard at the end of a data importation: the fuel flow PID maps and their horizontal scale
// inputs must not change behind the user's back. When the fuel flow management is validated the
// user is warned of what changed; when it is not, the changes are undone and the user is told so.
#include <set>

#include "dbf_session.h"
#include "dbf_table.h"
#include "fw/command_list.h"
#include "fw/messages.h"
#include "plat/ui/msgbox.h"

namespace tqzdbf {
namespace {

// The commands whose presence in the command list validates the fuel flow management.
constexpr int32_t kValidatingCommands[] = {0x2006, 0x4001};

// The variables that make a change of a map's data harmless, by map (none for the limits).
constexpr const char* kHarmlessInput[kPidMapCount] = {"CONSO_INJECT_0", "DIF_PRSHFUEL_0", "DIF_PRSHFUEL_0", nullptr,
                                                      nullptr};

// The messages, by map: one map, or the opening, a line per map and the closing for several.
constexpr std::array<int32_t, kPidMapCount> kMapLines{17444, 17440, 17441, 17442, 17443};
constexpr std::array<int32_t, kPidMapCount> kScaleChangedWarning{17416, 17412, 17413, 17414, 17415};
constexpr std::array<int32_t, kPidMapCount> kScaleChangeRefused{17436, 17432, 17433, 17434, 17435};
constexpr std::array<int32_t, kPidMapCount> kDataChangedWarning{17406, 17402, 17403, 17404, 17405};
constexpr std::array<int32_t, kPidMapCount> kDataChangeRefused{17426, 17422, 17423, 17424, 17425};
constexpr int32_t kScaleWarningOpening = 17410, kScaleWarningClosing = 17411;
constexpr int32_t kScaleRefusalOpening = 17430, kScaleRefusalClosing = 17431;
constexpr int32_t kDataWarningOpening = 17400, kDataWarningClosing = 17401;
constexpr int32_t kDataRefusalOpening = 17420, kDataRefusalClosing = 17421;

constexpr uint32_t kAllMapBits = 0x3E;

}  // namespace

void CDbfSession::ImportEnds(const std::string& /*key*/) {
  if (!(flags & fw::SES_LOADED) || !(importWord & kImportRunning)) return;
  importWord &= ~kImportRunning;
  const bool validated = ManagementValidated();
  // A box of the command list read may have let the host close the setting.
  if (!(flags & fw::SES_LOADED)) return;
  if (importWord & kConfigImported)
    GuardScaleInputs(validated);
  else
    GuardMapData(validated);
}

bool CDbfSession::ManagementValidated() {
  std::vector<uint16_t> commands;
  if (commandListName.empty() || !ReadWordTable(commandListName, commands)) return false;
  const std::set<int32_t> numbers = fw::CommandNumbers(commands);
  for (int32_t code : kValidatingCommands)
    if (numbers.count(code) != 0) return true;
  return false;
}

void CDbfSession::GuardScaleInputs(bool validated) {
  // Scale ids are compared and restored only between two tables of the known size.
  if (table.size() != kDbfTableWords || previousTable.size() != kDbfTableWords) return;
  uint32_t bits = importWord & kAllMapBits;
  for (std::size_t m = 0; m < kPidMapCount; ++m)
    if (!(bits & MapBit(m)) && ScaleIdOf(table, m) == ScaleIdOf(previousTable, m)) bits |= MapBit(m);
  // A clear bit now: the map's scale input changed while its data did not.
  const uint32_t changed = ~bits & kAllMapBits;
  if (changed == 0) return;
  if (validated) {
    ShowGuardBox(changed, kScaleChangedWarning, kScaleWarningOpening, kScaleWarningClosing);
    return;
  }
  std::vector<uint16_t> restored = table;
  for (std::size_t m = 0; m < kPidMapCount; ++m) {
    if (!(changed & MapBit(m))) continue;
    restored[IdWord(m)] = previousTable[IdWord(m)];
    restored[IdWord(m) + 1] = previousTable[IdWord(m) + 1];
  }
  table = restored;
  const std::string config = tableName;
  WriteWordTable(config, restored);
  ShowGuardBox(changed, kScaleChangeRefused, kScaleRefusalOpening, kScaleRefusalClosing);
}

void CDbfSession::GuardMapData(bool validated) {
  uint32_t bits = importWord & kAllMapBits;
  if (table.size() == kDbfTableWords) {
    for (std::size_t m = 0; m < kPidMapCount; ++m) {
      if (!kHarmlessInput[m] || !(bits & MapBit(m)) || table[IdWord(m)] == 0) continue;
      std::string input;
      if (GetDataNameById(ScaleIdOf(table, m), input) && input == kHarmlessInput[m]) bits &= ~MapBit(m);
    }
  }
  // A limit map that reads as it did before the importation did not change.
  for (std::size_t m : {kMinimumIntegral, kMaximumIntegral}) {
    if (!(bits & MapBit(m))) continue;
    const std::string map = mapNames[m];
    std::vector<uint16_t> now;
    if (ReadWordTable(map, now) && now == mapCopies[m]) bits &= ~MapBit(m);
  }
  if (bits == 0) return;
  if (validated) {
    ShowGuardBox(bits, kDataChangedWarning, kDataWarningOpening, kDataWarningClosing);
    return;
  }
  // Copies: a box of one write may let the host change the session's names and copies.
  const auto names = mapNames;
  const auto copies = mapCopies;
  for (std::size_t m = 0; m < kPidMapCount; ++m)
    if (bits & MapBit(m)) WriteWordTable(names[m], copies[m]);
  ShowGuardBox(bits, kDataChangeRefused, kDataRefusalOpening, kDataRefusalClosing);
}

void CDbfSession::ShowGuardBox(uint32_t bits, const std::array<int32_t, kPidMapCount>& single, int32_t opening,
                               int32_t closing) {
  std::size_t count = 0, only = 0;
  for (std::size_t m = 0; m < kPidMapCount; ++m) {
    if (bits & MapBit(m)) {
      ++count;
      only = m;
    }
  }
  // The machine name heads the box; an empty line follows it.
  std::u16string message = u"\n";
  if (count == 1) {
    message += fw::LoadResString(single[only]);
  } else {
    message += fw::LoadResString(opening);
    for (std::size_t m = 0; m < kPidMapCount; ++m)
      if (bits & MapBit(m)) message += u"\n" + fw::LoadResString(kMapLines[m]);
    message += u"\n" + fw::LoadResString(closing);
  }
  ShowBox(message, plat::ui::Icon::Warning);
}

}  // namespace tqzdbf
