#include "k7q_engine_state.h"

#include <utility>
#include <vector>

#include "fw/messages.h"
#include "k7q_ids.h"

namespace k7qdisp {
namespace {

// A shown state: its label and value strings.
using Line = std::pair<int32_t, int32_t>;

bool Set(int32_t flags, int32_t bit) { return (flags & bit) != 0; }

std::string Joined(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) {
    if (!text.empty()) text += '\n';
    text += fw::LoadResStringA(line.first) + '\t' + fw::LoadResStringA(line.second);
  }
  return text;
}

Line EngineLine(int32_t f) {
  if (Set(f, kEngineStopped)) return {IDS_ENGINE, IDS_STOPPED};
  if (Set(f, kEngineStarting)) return {IDS_ENGINE, IDS_STARTING};
  return {IDS_ENGINE, IDS_RUNNING};
}

Line SynchronisationLine(int32_t f) {
  if (Set(f, kSyncLost)) return {IDS_SYNCHRONISATION, IDS_SYNC_LOST};
  if (Set(f, kSyncCompleted)) return {IDS_SYNCHRONISATION, IDS_SYNC_COMPLETED};
  if (Set(f, kSyncSearched)) return {IDS_SYNCHRONISATION, IDS_SYNC_SEARCHED};
  if (Set(f, kEngineStopped)) return {IDS_FLYWHEEL_TEETH, IDS_TEETH_NOT_SEEN};
  return {IDS_FLYWHEEL_TEETH, IDS_TEETH_SEEN};
}

Line DynamicPhaseLine(int32_t f) {
  if (Set(f, kEngineStopped)) return {IDS_DYNAMIC_PHASE, IDS_DYNAMIC_NOT_FETCHED};
  if (!Set(f, kIntakeMarkFound)) return {IDS_DYNAMIC_PHASE, IDS_DYNAMIC_NOT_FOUND};
  return {IDS_DYNAMIC_PHASE, IDS_DYNAMIC_FOUND};
}

Line IntakeLine(int32_t f) {
  if (Set(f, kIntakeMarkLost)) return {IDS_INTAKE_MARK, IDS_PHASE_LOST};
  if (Set(f, kEngineStopped)) return {IDS_INTAKE_TEETH, IDS_PHASE_NOT_FETCHED};
  if (!Set(f, kIntakeTeethSeen)) return {IDS_INTAKE_TEETH, IDS_PHASE_TEETH_NOT_SEEN};
  if (!Set(f, kIntakeMarkFound)) return {IDS_INTAKE_MARK, IDS_PHASE_NOT_FOUND};
  return {IDS_INTAKE_MARK, IDS_PHASE_FOUND};
}

Line ExhaustLine(int32_t f) {
  if (!Set(f, kExhaustPhaseUsed)) return {IDS_EXHAUST_MARK, IDS_PHASE_NOT_USED};
  if (Set(f, kExhaustMarkLost)) return {IDS_EXHAUST_MARK, IDS_PHASE_LOST};
  if (Set(f, kEngineStopped)) return {IDS_EXHAUST_TEETH, IDS_PHASE_NOT_FETCHED};
  if (!Set(f, kExhaustTeethSeen)) return {IDS_EXHAUST_TEETH, IDS_PHASE_TEETH_NOT_SEEN};
  if (!Set(f, kExhaustMarkFound)) return {IDS_EXHAUST_MARK, IDS_PHASE_NOT_FOUND};
  return {IDS_EXHAUST_MARK, IDS_PHASE_FOUND};
}

// Neither text shows the lowest bit; the regime text does not show the usage bit.
constexpr uint32_t kRegimeIgnores = 0x0001 | kUsageReady;
constexpr uint32_t kMotorReads = kPhaseInUse | kExhaustPhaseUsed | kPhaseByMarks | kUsageReady | 0xFFFF0000u;

}  // namespace

std::string RegimeText(int32_t f) {
  std::vector<Line> lines{EngineLine(f), SynchronisationLine(f)};
  if (Set(f, kPhaseInUse)) {
    if (Set(f, kPhaseByMarks)) {
      lines.push_back(IntakeLine(f));
      lines.push_back(ExhaustLine(f));
    } else {
      lines.push_back(DynamicPhaseLine(f));
    }
  }
  return Joined(lines);
}

std::string MotorText(int32_t f) {
  if (!Set(f, kUsageReady)) return Joined({{IDS_ENGINE, IDS_USAGE_NOT_READY}});
  if (Set(f, kPhaseInUse)) return Joined({{IDS_ENGINE, IDS_USAGE_PHASED}});
  return Joined({{IDS_ENGINE, IDS_USAGE_NOT_PHASED}});
}

bool RegimeTextChanged(int32_t before, int32_t now) {
  return ((uint32_t(before) ^ uint32_t(now)) & ~kRegimeIgnores) != 0;
}

bool MotorTextChanged(int32_t before, int32_t now) {
  return ((uint32_t(before) ^ uint32_t(now)) & kMotorReads) != 0;
}

}  // namespace k7qdisp
