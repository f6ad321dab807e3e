// The check of the wheel mask and what follows every check: the report, the error mark, the data
// and maps of the chosen sources, the command word for the machine and the wheel speeds asked of
// a live machine.
#include "fw/host_api.h"
#include "fw/messages.h"
#include "fw/report.h"
#include "fw/wheel_command_word.h"
#include "whl_ids.h"
#include "whl_mask.h"
#include "whl_session.h"

namespace tqzwhl {
namespace {

// GetDataAccess has not been asked yet.
constexpr int32_t kAccessUnread = 2;

int32_t FindingOf(MaskFault fault) {
  switch (fault) {
    case MaskFault::Unknown: return IDS_MASK_UNKNOWN;
    case MaskFault::SeveralDriving: return IDS_SEVERAL_DRIVING;
    case MaskFault::SeveralNonDriving: return IDS_SEVERAL_NON_DRIVING;
    case MaskFault::NotMeasured: return IDS_NOT_MEASURED;
    case MaskFault::Incompatible: return IDS_INCOMPATIBLE;
    case MaskFault::None: break;
  }
  return 0;
}

}  // namespace

int32_t CWhlSession::MaskAccess(int32_t& cached) {
  if (cached == kAccessUnread) cached = GetDataAccess(maskName, false);
  return cached;
}

bool CWhlSession::CheckWheelMask() {
  std::u16string findings;
  int32_t access = kAccessUnread;
  bool passed = false;
  // Without a usable sensor configuration, or a mask the host checks, the last verdict stands.
  if (sensorTableValid == 1 && MaskAccess(access) != 0) {
    const Measured measured{frontMeasured != 0, rearMeasured != 0, vehicleSpeedMeasured != 0};
    const MaskFault fault = CheckMask(wheelMask, measured);
    if (fault == MaskFault::None) {
      checkState = fw::CHECK_OK;
      SetDataError(maskName, 0);
      wheelControlActive = (wheelMask & kMaskBits) != 0 ? 1 : 0;
      passed = true;
    } else {
      checkState = fw::CHECK_ERRORS;
      findings = fw::LoadResString(FindingOf(fault));
    }
  }
  if (InError()) {
    if (MaskAccess(access) == 1) SetDataError(maskName, 1);
    wheelControlActive = 0;
  }
  if (report) report->SetText(findings);
  ApplyWheelAttributes();
  WriteWheelCommandWord();
  RequestWheelSpeeds();
  return passed;
}

void CWhlSession::ApplyWheelAttributes() {
  const int32_t gearInput = gearInputPresent == 1 ? gearPositionId : -1;
  SetMapHorizontalInput(engineSpeedMap, gearInput);
  SetMapHorizontalInput(calculatedMap, gearInput);
  const bool active = wheelControlActive != 0;
  const int32_t driving = active && HasDriving(wheelMask) ? 1 : 0;
  EnableData(drivingDataA, driving);
  EnableData(drivingDataB, driving);
  const int32_t nonDriving = active && HasNonDriving(wheelMask) ? 1 : 0;
  EnableData(nonDrivingDataA, nonDriving);
  EnableData(nonDrivingDataB, nonDriving);
  EnableData(calculatedMap, active && (wheelMask & kNonDrivingCalculated) ? 1 : 0);
  EnableData(engineSpeedMap, active && (wheelMask & kDrivingEngineGear) ? 1 : 0);
  EnableAction(kWheelSpeedAction, wheelControlActive);
}

void CWhlSession::WriteWheelCommandWord() {
  // Written at every check, changed or not: the machine and the speed control plug-ins read it.
  WriteDataInt(commandWordName,
               fw::WheelCommandWord(wheelControlActive != 0, HasDriving(wheelMask), HasNonDriving(wheelMask)));
}

void CWhlSession::RequestWheelSpeeds() {
  if (index < fw::kFirstLiveHandle || wheelControlActive != 1) return;
  if (HasDriving(wheelMask)) {
    RequestIfUnwatched(drivingDataA);
    RequestIfUnwatched(drivingDataB);
  }
  if (HasNonDriving(wheelMask)) {
    RequestIfUnwatched(nonDrivingDataA);
    RequestIfUnwatched(nonDrivingDataB);
  }
}

}  // namespace tqzwhl
