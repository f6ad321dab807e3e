// The phase page: the phase types the machine manages on this flywheel, the camshaft marks (or
// the engine rounds of a dynamic synchronisation) and the tooth at which the measurement starts.
#include "emg_ids.h"
#include "emg_number_combo.h"
#include "emg_pages.h"
#include "emg_rules.h"
#include "flywheel.h"
#include "fw/messages.h"
#include "plat/text.h"

namespace tqzemg {
namespace {

namespace ui = plat::ui;

// The camshaft marks each phase type allows, every `step`-th value from lo to hi.
struct CamRange {
  int32_t lo = 0;
  int32_t hi = 0;
  int32_t step = 1;
};

CamRange CamRangeOf(int32_t type, const FlywheelWord& w) {
  switch (type) {
    case kOnMarksState:
    case kOnMarksPosition: return {1, kMaxPhaseTeeth};
    case kRegularTeeth: return {2, kMaxPhaseTeeth};
    // These types come with one reference only, where the teeth excess per mark is the teeth less
    // the positions that the limit goes by.
    case kOneMissingTooth:
    case kOneSupplementaryTooth: return {3, PhaseTeethLimit(type, w)};
    case kDynamicSync: return {2, kMaxSyncRounds, 2};
    default: return {0, 0};
  }
}

// The last tooth at which the phase measurement may start.
int32_t HighestStart(int32_t type, const FlywheelWord& w) {
  if (type == kOnMarksState) return w.teeth / w.references - 1;
  if (type >= kOnMarksPosition && type <= kOneSupplementaryTooth) return 2 * w.teeth - 1;
  return 0;
}

bool HasStart(int32_t type) { return type >= kOnMarksState && type <= kOneSupplementaryTooth; }

}  // namespace

CZelCalPha::CZelCalPha(EditCopies& copies_) : EditPage(IDD_PHASE_PAGE, copies_) {
  BindCombo(IDC_PHASE_TYPE, typeList, phaseType, [this] {
    FillTypes();
    FillCamTeeth();
    FillStartTooth();
  });
  BindCombo(IDC_CAM_TEETH, camList, camTeeth, {});
  BindCombo(IDC_START_TOOTH, startList, startTooth, {});
}

void CZelCalPha::LoadFromTables() {
  const Table& vlm = copies.Flywheel();
  const FlywheelWord w = FlywheelWord::Of(WordAt(vlm, kFlywheelWord));
  const uint16_t caps = WordAt(copies.phaseCaps, 1);
  typeList = {kNoPhase};
  for (int32_t v = kOnMarksState; v <= kDynamicSync; ++v) {
    // Only the phases on marks work with more than one reference.
    if (((caps >> (v - 1)) & 1) && !(v >= kRegularTeeth && w.references > 1)) typeList.push_back(v);
  }
  const int32_t stored = WordAt(vlm, kPhaseTypeWord) & 0xFF;
  phaseType = kNoPhase;
  for (int32_t v : typeList)
    if (v == stored) phaseType = v;
  const uint16_t marks = WordAt(vlm, kCamWord);
  camTeeth = phaseType == kNoPhase ? 0 : marks & 0xFF;
  startTooth = HasStart(phaseType) ? marks >> 8 : 0;
  camRange_ = Range{};
  startMax_ = -2;
  EnableControls();
  FillTypes();
  FillCamTeeth();
  FillStartTooth();
}

void CZelCalPha::EnableControls() {
  // With no phase type to choose from, there is nothing to set.
  const bool choice = typeList.size() >= 2;
  for (int32_t id : {IDC_PHASE_TYPE, IDC_CAM_TEETH, IDC_START_TOOTH, IDC_PHASE_TYPE_LABEL, IDC_CAM_TEETH_LABEL,
                     IDC_START_TOOTH_LABEL})
    Item(id).Enable(choice);
}

void CZelCalPha::FillTypes() {
  std::vector<std::u16string> names;
  for (int32_t v : typeList) names.push_back(fw::LoadResString(IDS_PHASE_TYPE_NAMES[v]));
  FillCombo(Item(IDC_PHASE_TYPE), names);
  phaseType = SelectValue(Item(IDC_PHASE_TYPE), typeList, phaseType);
}

void CZelCalPha::FillCamTeeth() {
  const FlywheelWord w = FlywheelWord::Of(WordAt(copies.Flywheel(), kFlywheelWord));
  const CamRange range = CamRangeOf(phaseType, w);
  const Range built{phaseType, range.lo, range.hi};
  ui::Wnd& combo = Item(IDC_CAM_TEETH);
  if (built != camRange_) {
    camList.clear();
    for (int32_t v = range.lo; v <= range.hi; v += range.step) camList.push_back(v);
    FillNumbers(combo, camList);
    camRange_ = built;
  }
  // An empty list (a flywheel on which no count fits) keeps the marks loaded.
  camTeeth = SelectValue(combo, camList, camTeeth);
  combo.Enable(typeList.size() >= 2 && phaseType != kNoPhase);
  Item(IDC_CAM_TEETH_LABEL)
      .SetText(fw::LoadResString(phaseType == kDynamicSync ? IDS_SYNC_ROUNDS_LABEL : IDS_CAM_TEETH_LABEL));
}

void CZelCalPha::FillStartTooth() {
  const FlywheelWord w = FlywheelWord::Of(WordAt(copies.Flywheel(), kFlywheelWord));
  const int32_t highest = HighestStart(phaseType, w);
  ui::Wnd& combo = Item(IDC_START_TOOTH);
  if (highest != startMax_) {
    const std::u16string reference = fw::LoadResString(IDS_REFERENCE_TOOTH);
    startList.clear();
    std::vector<std::u16string> texts;
    for (int32_t v = 0; v <= highest; ++v) {
      startList.push_back(v);
      texts.push_back(v == 0 ? reference : reference + plat::text::FormatW("+%u", unsigned(v)));
    }
    FillCombo(combo, texts);
    startMax_ = highest;
  }
  startTooth = SelectValue(combo, startList, startTooth);
  combo.Enable(typeList.size() >= 2 && HasStart(phaseType));
}

bool CZelCalPha::StoreToTables() {
  Table& vlm = copies.Flywheel();
  for (std::size_t i = kFirstAuxPhaseWord; i < kFlywheelWords; ++i) vlm[i] = 0;
  if (phaseType == kNoPhase) {
    vlm[kPhaseTypeWord] = vlm[kPhaseMarkWord] = vlm[kCamWord] = 0;
    return true;
  }
  const FlywheelWord w = FlywheelWord::Of(vlm[kFlywheelWord]);
  vlm[kPhaseTypeWord] = uint16_t(phaseType);
  vlm[kCamWord] = uint16_t((startTooth << 8) + camTeeth);
  vlm[kPhaseMarkWord] =
      phaseType == kDynamicSync
          ? 0
          : uint16_t(ComputePhaseMarkTooth(w.teeth, camTeeth, w.positions, w.excess, phaseType - 1));
  return true;
}

}  // namespace tqzemg
