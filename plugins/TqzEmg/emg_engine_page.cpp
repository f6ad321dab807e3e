// The engine page: what it shows of the copies, how each choice changes what else it offers, and
// what it stores.
#include <algorithm>
#include <array>
#include <utility>

#include "emg_ids.h"
#include "emg_number_combo.h"
#include "emg_pages.h"
#include "flywheel.h"
#include "fw/cycle_angle.h"
#include "fw/messages.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/msgbox.h"

namespace tqzemg {
namespace {

namespace ui = plat::ui;

// The flywheel buttons and the teeth excess per mark each stands for.
constexpr std::array<std::pair<int32_t, int32_t>, 6> kFlywheelButtons{{{IDC_SAME_TEETH, 0},
                                                                       {IDC_ONE_MISSING, -1},
                                                                       {IDC_TWO_MISSING, -2},
                                                                       {IDC_THREE_MISSING, -3},
                                                                       {IDC_FOUR_MISSING, -4},
                                                                       {IDC_ONE_EXTRA, 1}}};
constexpr int32_t kTwoMissing = -2;  // what a flywheel the page cannot show becomes
constexpr int32_t kMaxReferencesMinus1 = 3;
constexpr int32_t kMaxRpm = 65535;

// The phase types that work with one reference mark on the flywheel only.
bool PhaseOnOneReference(int32_t type) { return type >= kRegularTeeth && type <= kDynamicSync; }
// The phase types that need a reference mark on the flywheel: none of all the same teeth.
bool PhaseNeedsMark(int32_t type) { return type == kOnMarksState || type == kRegularTeeth || type == kDynamicSync; }

// A box about a value typed on the page: its text alone, owned by the dialog.
void RefusalBox(ui::Wnd* page, int32_t id) {
  plat::ui::MessageBox(page ? page->TopLevel() : nullptr, fw::LoadResString(id), ui::Icon::Error, ui::Buttons::Ok);
}

}  // namespace

CZelCalMot::CZelCalMot(EditCopies& copies_) : EditPage(IDD_ENGINE_PAGE, copies_) {
  BindCombo(IDC_CYLINDERS, cylinderList, cylinders, [this] { Update(); });
  BindCombo(IDC_TEETH, teethList, teeth, [this] { Update(); });
  BindCombo(IDC_REFERENCES, referenceList, referencesMinus1, [this] { Update(); });
  OnClicked(IDC_REGULAR_ANGLE, [this] { Update(); });
  OnClicked(IDC_SPECIFIC_ANGLE, [this] { Update(); });
  for (const auto& [id, type] : kFlywheelButtons) OnClicked(id, [this, type = type] { ChooseFlywheel(type); });
}

void CZelCalMot::DoDataExchange(ui::DX& dx) {
  EditPage::DoDataExchange(dx);
  dx.Text(IDC_ANGLE, angleText);
  dx.Text(IDC_RPM, rpmText);
}

void CZelCalMot::LoadFromTables() {
  const Table& vlm = copies.Flywheel();
  const Table& cyl = copies.Cylinders();
  const uint16_t word = WordAt(vlm, kFlywheelWord);
  const uint16_t caps = WordAt(copies.cylinderCaps, 1);
  phaseType = WordAt(vlm, kPhaseTypeWord) & 0xFF;
  specificAllowed = (caps & kSpecificAngleAllowed) != 0 && phaseType != kNoPhase && phaseType != kRegularTeeth &&
                    phaseType != kDynamicSync;
  cylinderList.clear();
  for (std::size_t i = 0; i < kCylinderList.size(); ++i)
    if ((caps >> i) & 1) cylinderList.push_back(kCylinderList[i]);
  syncRpm = WordAt(vlm, kSyncRpmWord);

  const int32_t actualTeeth = word & 0x3F;
  const int32_t positions = word >> 8;
  teeth = std::clamp(actualTeeth, kMinTeeth, kMaxTeeth);
  referencesMinus1 = (word >> 6) & 3;
  if (PhaseOnOneReference(phaseType) || teeth % References() != 0 || actualTeeth == positions) referencesMinus1 = 0;
  flywheelType = (actualTeeth - positions) / References();
  if (flywheelType < kMinExcess || flywheelType > kMaxExcess) flywheelType = kTwoMissing;
  if (flywheelType == 0 && PhaseNeedsMark(phaseType)) flywheelType = kTwoMissing;

  const int32_t count = WordAt(cyl, kCylinderCountWord);
  if (std::find(cylinderList.begin(), cylinderList.end(), count) != cylinderList.end()) {
    cylinders = count;
  } else {
    // No count at all leaves none chosen: OK then meets the rule of a count the machine manages.
    cylinders = cylinderList.empty() ? 0 : cylinderList.front();
  }
  angle = specificAllowed ? WordAt(cyl, kSpecificAngleWord) : 0;
  specific = angle != 0;

  FillReferences();
  FillAngleButtons();
  FillCylinders();
  Update();
}

void CZelCalMot::FillReferences() {
  const int32_t highest = PhaseOnOneReference(phaseType) ? 0 : kMaxReferencesMinus1;
  referenceList.clear();
  std::vector<int32_t> shown;
  for (int32_t v = 0; v <= highest; ++v) {
    referenceList.push_back(v);
    shown.push_back(v + 1);
  }
  FillNumbers(Item(IDC_REFERENCES), shown);
  referencesMinus1 = SelectValue(Item(IDC_REFERENCES), referenceList, referencesMinus1);
}

void CZelCalMot::FillAngleButtons() {
  const bool chosen = cylinders > 0 && cylinders % 2 == 0 && specificAllowed && specific;
  ui::Button(Item(IDC_SPECIFIC_ANGLE)).SetCheck(chosen ? 1 : 0);
  ui::Button(Item(IDC_REGULAR_ANGLE)).SetCheck(chosen ? 0 : 1);
}

void CZelCalMot::FillCylinders() {
  FillNumbers(Item(IDC_CYLINDERS), cylinderList);
  cylinders = SelectValue(Item(IDC_CYLINDERS), cylinderList, cylinders);
}

void CZelCalMot::Update() {
  UpdateFlywheelButtons();
  UpdateTeeth();
  UpdateAngle();
  ui::Wnd& rpm = Item(IDC_RPM);
  rpm.SetText(plat::text::FormatW("%u", unsigned(syncRpm)));
  rpm.Enable(true);
}

void CZelCalMot::UpdateFlywheelButtons() {
  // Without a mark the flywheel cannot give the phase, nor share its teeth between references.
  const bool sameTeeth = !PhaseNeedsMark(phaseType) && referencesMinus1 == 0;
  Item(IDC_SAME_TEETH).Enable(sameTeeth);
  if (!sameTeeth && flywheelType == 0) flywheelType = kTwoMissing;
  for (const auto& [id, type] : kFlywheelButtons) ui::Button(Item(id)).SetCheck(type == flywheelType ? 1 : 0);
}

void CZelCalMot::UpdateTeeth() {
  const int32_t r = References();
  teethList.clear();
  for (int32_t n = kMinTeeth; n <= kMaxTeeth; ++n)
    if (n % r == 0 && (flywheelType != 1 || n >= 3 * r)) teethList.push_back(n);
  FillNumbers(Item(IDC_TEETH), teethList);
  teeth = SelectValue(Item(IDC_TEETH), teethList, teeth);
}

void CZelCalMot::UpdateAngle() {
  ui::Button regular(Item(IDC_REGULAR_ANGLE));
  ui::Button specificButton(Item(IDC_SPECIFIC_ANGLE));
  if (cylinders > 0 && cylinders % 2 == 0 && specificAllowed) {
    specificButton.Window().Enable(true);
    specific = specificButton.GetCheck() == 1;
  } else {
    specificButton.Window().Enable(false);
    specific = false;
    regular.SetCheck(1);
    specificButton.SetCheck(0);
  }
  ui::Wnd& edit = Item(IDC_ANGLE);
  if (specific) {
    const int32_t hundredths = fw::RawToCycleAngle(angle);
    edit.SetText(plat::text::FormatW("%u.%0.2u", unsigned(hundredths / 100), unsigned(hundredths % 100)));
  } else {
    edit.SetText(u"");
  }
  edit.Enable(specific);
}

void CZelCalMot::ChooseFlywheel(int32_t type) {
  flywheelType = type;
  Update();
}

bool CZelCalMot::Validate() {
  UpdateData(true);
  int32_t rpm = 0;
  bool inRange = false;
  if (!plat::text::ParseIntEx(rpmText, rpm, inRange) || !inRange || rpm < 0 || rpm > kMaxRpm) {
    RefusalBox(GetWnd(), IDS_RPM_RANGE);
    return false;
  }
  // An angle of a whole cycle or more has no angle word; it is refused, never cut to one.
  const int32_t typedAngle = fw::CycleAngleTextToRaw(plat::text::Narrow1252(angleText));
  if (typedAngle >= fw::kCycleAngleUnits) {
    RefusalBox(GetWnd(), IDS_SPECIFIC_ANGLE_IMPOSSIBLE);
    return false;
  }
  syncRpm = rpm;
  angle = typedAngle;
  Table& cyl = copies.Cylinders();
  cyl[kCylinderCountWord] = uint16_t(cylinders);
  cyl[kSpecificAngleWord] = specific ? uint16_t(angle) : 0;
  StoreToTables();
  return true;
}

void CZelCalMot::StoreToTables() {
  Table& vlm = copies.Flywheel();
  vlm[kFlywheelWord] = uint16_t(teeth + (referencesMinus1 << 6) + ((teeth - flywheelType * References()) << 8));
  vlm[kSyncRpmWord] = uint16_t(syncRpm);
  vlm[kUnsetWord] = 0xFFFF;
  ComputeFlywheelTables(vlm, copies.Cylinders(), copies.tables[kSegments], copies.tables[kAngles],
                        copies.tables[kPositions], copies.tables[kPreviousTeeth]);
}

}  // namespace tqzemg
