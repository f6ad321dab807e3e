#include "emg_rules.h"

#include "emg_ids.h"
#include "flywheel.h"

namespace tqzemg {
namespace {

// Phase types of TAB_CNFVLM word 11.
constexpr int32_t kOnMarksState = 1;
constexpr int32_t kOnMarksPosition = 2;
constexpr int32_t kRegularTeeth = 3;
constexpr int32_t kOneMissingTooth = 4;
constexpr int32_t kOneSupplementaryTooth = 5;
constexpr int32_t kDynamicSync = 6;

constexpr int32_t kMaxPhaseTeeth = 16;
constexpr int32_t kMaxSyncRounds = 100;

struct PhaseWords {
  int32_t type = 0;       // word 11, low byte
  int32_t high = 0;       // word 11, high byte: must be 0
  int32_t cam = 0;        // word 13, low byte: camshaft teeth (rounds for dynamic synchronisation)
  int32_t start = 0;      // word 13, high byte: the tooth at which the phase measurement starts
  int32_t markTooth = 0;  // word 12
};

PhaseWords PhaseWordsOf(const Table& vlm) {
  const uint16_t w11 = WordAt(vlm, kPhaseTypeWord);
  const uint16_t w13 = WordAt(vlm, kCamWord);
  return {w11 & 0xFF, w11 >> 8, w13 & 0xFF, w13 >> 8, WordAt(vlm, kPhaseMarkWord)};
}

// The most camshaft teeth a phase type with one missing or one supplementary tooth can have on
// this flywheel, by its teeth less its positions.
int32_t PhaseTeethLimit(int32_t type, const FlywheelWord& w) {
  int32_t divisor = 0;
  switch (w.teeth - w.positions) {
    case 0: divisor = 3; break;
    case -4: divisor = 7; break;
    case -3: divisor = 6; break;
    case -2: divisor = 5; break;
    case -1:
    case 1: divisor = 4; break;
    default: return kMaxPhaseTeeth;
  }
  const int32_t limit =
      type == kOneSupplementaryTooth ? w.positions / divisor + 1 : 2 * w.positions / divisor - 1;
  return limit > kMaxPhaseTeeth ? kMaxPhaseTeeth : limit;
}

// The mark rule: the measurement starts within the cycle and word 12 is the mark tooth.
int32_t MarkFinding(const PhaseWords& p, int32_t type, const FlywheelWord& w) {
  if (p.start >= 2 * w.teeth) return IDS_PHASE_START_TOOTH;
  const int32_t tooth = ComputePhaseMarkTooth(w.teeth, p.cam, w.positions, w.excess, type - 1);
  return uint16_t(tooth) == p.markTooth ? 0 : IDS_PHASE_MARK;
}

// The rule of the types with marks and regular teeth.
int32_t CommonPhaseFinding(const PhaseWords& p, int32_t type, const FlywheelWord& w) {
  if (p.cam == 0 || p.cam > kMaxPhaseTeeth) return IDS_PHASE_TEETH_REFUSED;
  if (type == kOnMarksState && p.start >= w.teeth / w.references) return IDS_PHASE_START_TOOTH;
  return MarkFinding(p, type, w);
}

// At most one finding; `type` is the phase type the flywheel rules then see (0 after a finding).
int32_t PhaseFinding(const Table& vlm, uint16_t phaseCaps, const FlywheelWord& w, int32_t& type) {
  const PhaseWords p = PhaseWordsOf(vlm);
  const bool allowed = p.type >= 1 && p.type <= kDynamicSync && (phaseCaps >> (p.type - 1)) & 1;
  type = allowed ? p.type : 0;
  if (p.high != 0) return IDS_PHASE_ASSIGNMENT;
  if (type != p.type) return IDS_PHASE_TYPE_UNKNOWN;
  if (type == 0) return IDS_NO_PHASE;
  if (type >= kRegularTeeth && w.references > 1) return IDS_PHASE_TYPE_REFERENCES;
  switch (type) {
    case kRegularTeeth:
      if (p.cam < 2 || p.cam > kMaxPhaseTeeth) return IDS_PHASE_TEETH_REFUSED;
      return CommonPhaseFinding(p, type, w);
    case kOneMissingTooth:
    case kOneSupplementaryTooth: {
      const int32_t limit = PhaseTeethLimit(type, w);
      if (limit < 3) return IDS_PHASE_TEETH_FLYWHEEL;
      if (p.cam < 3 || p.cam > limit) return IDS_PHASE_TEETH_REFUSED;
      return MarkFinding(p, type, w);
    }
    case kDynamicSync:
      // The rounds the dialog offers: even numbers from 2 to 100.
      return p.cam < 2 || p.cam > kMaxSyncRounds || p.cam % 2 != 0 ? IDS_SYNC_ROUNDS : 0;
    default: return CommonPhaseFinding(p, type, w);
  }
}

void CylinderFindings(const Table& cyl, uint16_t caps, std::vector<int32_t>& findings) {
  const int32_t count = WordAt(cyl, kCylinderCountWord);
  const int32_t angle = WordAt(cyl, kSpecificAngleWord);
  const int32_t listed = CylinderListIndex(count);
  const bool managed = listed >= 0 && (caps >> listed) & 1;
  if (!managed) findings.push_back(IDS_NO_CYLINDER);
  if (angle == 0) return;
  const bool anglesAllowed = (caps & kSpecificAngleAllowed) != 0;
  if (!anglesAllowed) findings.push_back(IDS_SPECIFIC_ANGLE_REFUSED);
  if (!managed || count % 2 != 0) {
    findings.push_back(IDS_SPECIFIC_ANGLE_COUNT);
  } else if (anglesAllowed && angle >= 65536 / count) {
    // Within each pair of cylinders, below the regular spacing.
    findings.push_back(IDS_SPECIFIC_ANGLE_IMPOSSIBLE);
  }
}

void FlywheelFindings(const FlywheelWord& w, int32_t phaseType, std::vector<int32_t>& findings) {
  if (w.teeth < kMinTeeth || w.teeth > kMaxTeeth || w.excess < kMinExcess || w.excess > kMaxExcess)
    findings.push_back(IDS_TEETH_REFUSED);
  if (w.excess == 0 && phaseType != kOnMarksPosition) findings.push_back(IDS_PHASE_TYPE_FLYWHEEL);
  if (w.teeth % w.references != 0) findings.push_back(IDS_TEETH_REFERENCES);
  if ((w.excess == 1 && w.teeth < 3 * w.references) || (w.excess == 0 && w.references != 1))
    findings.push_back(IDS_FLYWHEEL_REFERENCES);
}

}  // namespace

ConfigurationVerdict JudgeConfiguration(const Table& vlm, const Table& cyl, uint16_t cylinderCaps,
                                        uint16_t phaseCaps) {
  ConfigurationVerdict verdict;
  const FlywheelWord w = FlywheelWord::Of(WordAt(vlm, kFlywheelWord));
  int32_t phaseType = 0;
  if (int32_t finding = PhaseFinding(vlm, phaseCaps, w, phaseType)) verdict.findings.push_back(finding);
  for (std::size_t i = kFirstAuxPhaseWord; i < kFlywheelWords; ++i) {
    if ((WordAt(vlm, i) & 0xFF) != 0) {
      verdict.findings.push_back(IDS_AUX_PHASE);
      break;
    }
  }
  const std::size_t beforeEngine = verdict.findings.size();
  CylinderFindings(cyl, cylinderCaps, verdict.findings);
  FlywheelFindings(w, phaseType, verdict.findings);
  verdict.flywheelComparable = verdict.findings.size() == beforeEngine;
  return verdict;
}

Table ConvertOldFlywheelTable(const Table& old) {
  auto o = [&](std::size_t i) -> int32_t { return WordAt(old, i); };
  Table t(kFlywheelWords, 0);
  t[0] = uint16_t(kFlywheelWords * 2);
  t[1] = uint16_t((o(2) << 8) + (o(1) & 0x3F));
  t[2] = uint16_t((o(3) << 8) + o(4));
  for (std::size_t i = 3; i <= 5; ++i) t[i] = uint16_t(o(i + 2));
  for (std::size_t i = 6; i <= 10; ++i) t[i] = uint16_t(o(i + 3));
  const int32_t cam = o(15) & 0xFF;
  t[kPhaseTypeWord] = o(14) != 0 && cam != 0 ? uint16_t(o(14)) : 0;
  const int32_t e = (t[kPhaseTypeWord] & 0xFF) - 1;
  if (e >= 0 && e <= 4) t[kPhaseMarkWord] = uint16_t(ComputePhaseMarkTooth(o(1), cam, o(2), o(1) - o(2), e));
  t[kCamWord] = t[kPhaseTypeWord] != 0 ? uint16_t(cam) : 0;
  return t;
}

}  // namespace tqzemg
