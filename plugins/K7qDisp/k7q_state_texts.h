// The texts of the state formatters: a raw machine value, or in relative display how it moves
// from its neutral point, as the eight characters a value display shows. Each function reads
// its words from the current resource module and asks nothing of the host.
#pragma once

#include <cstdint>
#include <string>

namespace k7qdisp {

// The signature of every formatter body: the value and the relative flag (relative when not 0).
using StateText = std::string (*)(int32_t value, int32_t relative);

// Signed fixed-point gains, the value 0x8000 being 0, full scale 32, 16 and 2.
std::string Gain32Text(int32_t v, int32_t relative);
std::string Gain16Text(int32_t v, int32_t relative);
std::string Gain2Text(int32_t v, int32_t relative);
// Output stages of a command: open drain against push-pull or peak-and-hold.
std::string PushPullText(int32_t v, int32_t relative);
std::string PeakHoldText(int32_t v, int32_t relative);
// Gearbox: the engaged gear and the shift request.
std::string GearPositionText(int32_t v, int32_t relative);
std::string GearShiftText(int32_t v, int32_t relative);
// The kind of an engine speed sensor.
std::string SensorKindText(int32_t v, int32_t relative);
// Turbo speed in thousandths, and its acceleration (always a difference).
std::string TurboSpeedText(int32_t v, int32_t relative);
std::string TurboAccelerationText(int32_t v, int32_t relative);
// Engine load, engine run and RPM limiter states.
std::string LoadStateText(int32_t v, int32_t relative);
std::string EngineStateText(int32_t v, int32_t relative);
std::string LimiterStateText(int32_t v, int32_t relative);
std::string LimiterActivityText(int32_t v, int32_t relative);
std::string DrivingWheelText(int32_t v, int32_t relative);
std::string LambdaStateText(int32_t v, int32_t relative);
// A switched function (boost or exhaust gas recirculation): over, off or on.
std::string SwitchStateText(int32_t v, int32_t relative);
std::string ErrorStateText(int32_t v, int32_t relative);
std::string SpeedErrorStateText(int32_t v, int32_t relative);
std::string TurboModeText(int32_t v, int32_t relative);
std::string CutOffStateText(int32_t v, int32_t relative);
std::string InjectionStateText(int32_t v, int32_t relative);
std::string RegenerationStateText(int32_t v, int32_t relative);
std::string ResetStateText(int32_t v, int32_t relative);
std::string HeatingStateText(int32_t v, int32_t relative);
// The longest time of exhaust gas recirculation, in hundredths of a second.
std::string RecirculationTimeText(int32_t v, int32_t relative);
std::string SmokeCorrectionText(int32_t v, int32_t relative);
// Lambda probe tuning: reset difference, attenuation and correction limit.
std::string ResetDifferenceText(int32_t v, int32_t relative);
std::string AttenuationText(int32_t v, int32_t relative);
std::string CorrectionLimitText(int32_t v, int32_t relative);

}  // namespace k7qdisp
