// The tick-over tuning: the tick-over RPM target, the cut-off RPM offset and the pedal position
// target of the machine, read, edited in their dialog, written and transmitted one after the other.
#include "cal_ids.h"
#include "cal_session.h"
#include "fw/messages.h"
#include "plat/module.h"
#include "rac_dialog.h"

namespace tqzcal {
namespace {

constexpr const char* kTickOverBase = "BASE_REGRAL";
constexpr const char* kCutoffOffset = "OFFSET_REGRAL";
constexpr const char* kPedalOffset = "OFFSET_ANGRAL";

const fw::ActionKind& TickOver() { return CalibrationOf(CalId::RAC).kind; }

}  // namespace

void CCalSession::BeginTickOverTuning(const std::string& key) { BeginActionOf(TickOver(), key); }

bool CCalSession::ReadTickOverData() {
  return ReadDataInt(kTickOverBase, tickOverBase) && ReadDataInt(kCutoffOffset, cutoffOffset) &&
         ReadDataInt(kPedalOffset, pedalOffset);
}

std::unique_ptr<fw::ActionDialog> CCalSession::MakeTickOverDialog() {
  GetMachineName();
  auto run = std::make_unique<fw::ModalActionDialog<CZelCalRacDialog, CCalDialog>>(
      plat::App::MainWindow(), *this, TitleWithMachine(IDS_TICK_OVER_TITLE), tickOverBase, cutoffOffset, pedalOffset);
  run->NameWhileRunning(racDialog);
  return run;
}

bool CCalSession::WriteTickOverData(int32_t base, int32_t cutoff, int32_t pedal) {
  if (!Running(CalibrationOf(CalId::RAC))) return false;
  tickOverBase = base;
  if (!WriteEdited(TickOver(), kTickOverBase, base)) return false;
  cutoffOffset = cutoff;
  if (!WriteEdited(TickOver(), kCutoffOffset, cutoff)) return false;
  pedalOffset = pedal;
  return WriteEdited(TickOver(), kPedalOffset, pedal);
}

}  // namespace tqzcal
