// The homogeneity control of the engine configuration: the conversion of an older flywheel
// table, the access and size tests, the configuration rules, and the flywheel description tables
// kept in line with the flywheel word.
#include "emg_ids.h"
#include "emg_rules.h"
#include "emg_session.h"
#include "flywheel.h"
#include "fw/messages.h"
#include "fw/report.h"

namespace tqzemg {
namespace {

// Each finding on a line of its own.
void AppendFinding(std::u16string& text, int32_t id) {
  text += u'\n';
  text += fw::LoadResString(id);
}

// A flywheel description table: its size word matches and it holds more than its size.
bool DescriptionTableWellFormed(const Table& t) { return t.size() >= 2 && t[0] / 2 == t.size(); }

// TAB_CNFVLM and the four description tables come first in the edit order.
constexpr std::size_t kComparedTables = 5;

}  // namespace

bool CEmgSession::DataReceived() {
  // Every class but "not a datum to mark" is one the check can read (and mark, for TAB_CNFCYL).
  if (GetDataAccess(NameAt(kCylinders), false) == 0) return false;
  for (TableIndex i : {kFlywheel, kSegments, kAngles, kPositions, kPreviousTeeth})
    if (GetDataAccess(NameAt(i), true) == 0) return false;
  return true;
}

bool CEmgSession::Check() {
  UpgradeOldFlywheelTable();
  std::u16string text;
  bool passed = false;
  if (DataReceived()) {
    if (!HasWords(TableAt(kFlywheel), kFlywheelWords) || !HasWords(TableAt(kCylinders), kCylinderWords)) {
      AppendFinding(text, IDS_CONFIG_UNKNOWN);
      checkState = fw::CHECK_UNKNOWN_FORMAT;
    } else if (!DescriptionTableWellFormed(TableAt(kSegments)) ||
               !DescriptionTableWellFormed(TableAt(kAngles)) ||
               !DescriptionTableWellFormed(TableAt(kPositions)) ||
               !DescriptionTableWellFormed(TableAt(kPreviousTeeth))) {
      AppendFinding(text, IDS_FLYWHEEL_TABLES_GENERAL);
      checkState = fw::CHECK_ERRORS;
    } else if (CheckConfiguration(text)) {
      passed = true;
      checkState = fw::CHECK_OK;
      SetDataError(NameAt(kCylinders), 0);
    } else {
      checkState = fw::CHECK_ERRORS;
    }
  }
  // A check whose access test failed keeps the mark of an earlier faulty one.
  if (InError()) SetDataError(NameAt(kCylinders), 1, true);
  if (!text.empty()) text.erase(0, 1);
  if (report) report->SetText(text);
  return passed;
}

bool CEmgSession::CheckConfiguration(std::u16string& text) {
  const ConfigurationVerdict verdict = JudgeConfiguration(TableAt(kFlywheel), TableAt(kCylinders),
                                                          WordAt(cylinderCaps, 1), WordAt(phaseCaps, 1));
  for (int32_t id : verdict.findings) AppendFinding(text, id);
  bool valid = verdict.findings.empty();
  if (verdict.flywheelComparable && !FlywheelTablesCurrent()) {
    AppendFinding(text, IDS_FLYWHEEL_TABLES_STALE);
    valid = false;
  }
  return valid;
}

void CEmgSession::UpgradeOldFlywheelTable() {
  const std::string name = NameAt(kFlywheel);
  if (index >= fw::kFirstLiveHandle || !HasWords(TableAt(kFlywheel), kOldFlywheelWords) ||
      GetDataAccess(name, true) == 0)
    return;
  const Table converted = ConvertOldFlywheelTable(TableAt(kFlywheel));
  flags |= SES_IGNORE_VLM_ECHO;
  if (WriteWordTable(name, converted)) {
    // The rest of the check judges what the document now holds.
    tables[kFlywheel] = converted;
  } else {
    // No notice follows a failed write: the next one is a real change.
    flags &= ~SES_IGNORE_VLM_ECHO;
  }
}

bool CEmgSession::FlywheelTablesCurrent() {
  std::array<Table, kTableCount> computed;
  computed[kFlywheel] = TableAt(kFlywheel);
  if (!ComputeFlywheelTables(computed[kFlywheel], TableAt(kCylinders), computed[kSegments], computed[kAngles],
                             computed[kPositions], computed[kPreviousTeeth]))
    return false;
  uint32_t differing = 0;
  for (std::size_t k = 0; k < kComparedTables; ++k)
    if (computed[kEditOrder[k]] != TableAt(kEditOrder[k])) differing |= 1u << k;
  if (differing == 0) return true;
  // A live machine runs on the tables it was sent: the person decides what to transmit.
  if (index >= fw::kFirstLiveHandle) return false;
  WriteTablesUpdating(computed, differing);
  return true;
}

void CEmgSession::WriteTablesUpdating(const std::array<Table, kTableCount>& computed, uint32_t differing) {
  flags |= SES_TABLES_UPDATING;
  for (std::size_t k = 0; k < kComparedTables; ++k) {
    if (!(differing & (1u << k))) continue;
    const TableIndex i = kEditOrder[k];
    const std::string name = NameAt(i);
    if (WriteWordTable(name, computed[i]) && NameAt(i) == name) tables[i] = computed[i];
  }
  flags &= ~SES_TABLES_UPDATING;
}

}  // namespace tqzemg
