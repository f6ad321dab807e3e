// The host's change notices of the watched data: during an importation they mark what changed;
// outside one the snapshots follow the document.
#include "imp_session.h"

namespace tqzimp {
namespace {

// Where each PID datum with a notice of its own lives, and its mark in importFlags.
struct PidPlace {
  bool motorGroup;
  bool map;
  std::size_t position;  // among the group's maps or variables
  uint32_t mark;
};

constexpr PidPlace kPidPlaces[] = {
    {false, true, 0, 0x0002},  {false, true, 1, 0x0004},  {false, true, 2, 0x0010},
    {false, false, 0, 0x0020}, {false, false, 1, 0x0040}, {false, false, 2, 0x0080}, {false, false, 3, 0x0100},
    {true, true, 0, 0x0200},   {true, true, 1, 0x0400},   {true, true, 2, 0x0800},
    {true, false, 0, 0x1000},  {true, false, 1, 0x2000},  {true, false, 2, 0x4000},  {true, false, 3, 0x8000},
};

}  // namespace

void CImpSession::CommandListChanged(const std::string& datum) {
  if (!Loaded() || datum.empty() || datum != commandListName) return;
  int32_t count = 0;
  if (ReadChangeCount(datum, count) && count != 0) ReloadCommandList();
}

void CImpSession::CommandChanged(const std::string& datum) {
  if (!Loaded() || datum.empty()) return;
  const int32_t i = fw::FindNameIndex(commandNames, datum);
  if (i < 0) return;
  if (Importing()) importedCommands |= 1u << i;
  int32_t count = 0;
  if (!ReadChangeCount(datum, count) || count == 0) return;
  if (fw::ReloadTableAt(*this, commandNames, commands, i)) ExamineCommand(std::size_t(i));
}

void CImpSession::CompanionChanged(const std::string& datum) {
  if (!Loaded() || datum.empty()) return;
  const int32_t i = fw::FindNameIndex(companionNames, datum);
  if (i < 0) return;
  if (Importing()) importedCompanions |= 1u << i;
  int32_t count = 0;
  if (!ReadChangeCount(datum, count) || count == 0) return;
  fw::ReloadTableAt(*this, companionNames, companions, i);
  // A box of the read may have let the host close the setting.
  if (!Importing() && std::size_t(i) < companions.size() && std::size_t(i) < companionSnapshots.size())
    companionSnapshots[i] = companions[i];
}

void CImpSession::PidDatumChanged(PidDatum datum, const std::string& name) {
  if (!Loaded() || name.empty()) return;
  const PidPlace& place = kPidPlaces[std::size_t(datum)];
  PidGroup& group = place.motorGroup ? motorPid : throttlePid;
  if (place.map) {
    PidMap& map = group.maps[place.position];
    if (name != map.name) return;
    ReadWordTable(name, map.current);
    if (!Importing()) map.snapshot = map.current;
  } else {
    PidVariable& variable = group.variables[place.position];
    if (name != variable.name) return;
    ReadDataInt(name, variable.current);
    if (!Importing()) variable.snapshot = variable.current;
  }
  if (Importing()) importFlags |= place.mark;
}

}  // namespace tqzimp
