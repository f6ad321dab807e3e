// The twelve calibrations of a machine: the flag bits each one owns in the session's flag word, the
// action kind the framework runs it as, and the orders in which timer ticks and disconnections
// reach them. Every calibration export names its calibration by its CalId.
#pragma once

#include <array>
#include <cstdint>

#include "fw/check_state.h"

namespace tqzcal {

// Bits 0x10 and up: one running bit per calibration, and the second bits of the reference and
// tick-over tunings.
inline constexpr uint32_t CAL_PMH_RUNNING = 0x10;
inline constexpr uint32_t CAL_PMH_DIALOG_OPEN = 0x20;
inline constexpr uint32_t CAL_PHA_RUNNING = 0x40;
inline constexpr uint32_t CAL_PHA_DIALOG_OPEN = 0x80;
inline constexpr uint32_t CAL_PHE_RUNNING = 0x100;
inline constexpr uint32_t CAL_PHE_DIALOG_OPEN = 0x200;
inline constexpr uint32_t CAL_RAC_RUNNING = 0x400;
inline constexpr uint32_t CAL_RAC_BASE_SENT = 0x800;
inline constexpr uint32_t CAL_RAC_CUTOFF_SENT = 0x1000;
inline constexpr uint32_t CAL_RAC_PEDAL_SENT = 0x2000;
inline constexpr uint32_t CAL_PED_RUNNING = 0x40000;
inline constexpr uint32_t CAL_PE0_RUNNING = 0x80000;
inline constexpr uint32_t CAL_PE1_RUNNING = 0x100000;
inline constexpr uint32_t CAL_PAP_RUNNING = 0x200000;
inline constexpr uint32_t CAL_EGR_RUNNING = 0x400000;
inline constexpr uint32_t CAL_VG0_RUNNING = 0x800000;
inline constexpr uint32_t CAL_VG1_RUNNING = 0x1000000;
inline constexpr uint32_t CAL_VG2_RUNNING = 0x2000000;
// Some calibration runs on this machine.
inline constexpr uint32_t CAL_BUSY_MASK = 0x3FC0550;

enum class CalId : int32_t { PMH, PHA, PHE, RAC, PED, PE0, PE1, PAP, EGR, VG0, VG1, VG2 };
inline constexpr std::size_t kCalibrationCount = 12;

// The boxes of a potentiometer dialog's OK: no measurement (or nothing recorded), a span too small
// and refused, a span small but taken.
struct PotMessages {
  int32_t notMeasured = 0;
  int32_t spanRefused = 0;
  int32_t spanWarned = 0;
};

struct Calibration {
  CalId id;
  const char* code;  // the three letters of its exports ("RAC": DEBSETRAC ...)
  // Its running bit; its RST clears the running bit and its second bits. None of them writes a
  // table that needs a machine reset or has a written bit: what the tick-over tuning writes is
  // kept by the framework for its transmission.
  fw::ActionKind kind;
  bool potentiometer;  // an item's calibration table: its dialog holds the edit-open mark
  // The machine datum through which its dialog drives the actuator; null when nothing is driven.
  const char* forceDatum = nullptr;
  PotMessages okMessages{};
};

constexpr fw::ActionKind CalibrationKind(CalId id, uint32_t running, uint32_t secondBits) {
  return fw::ActionKind{.action = running,
                        .resetNeeded = 0,
                        .tableWritten = 0,
                        .recheckPending = 0,
                        .rstClears = running | secondBits,
                        .id = int32_t(id)};
}

// A potentiometer calibration edits an item table: a change of the item tables noticed while it
// runs is checked at its RST, and the forced data its dialog sends as it goes are its own, so
// that their transmission errors end it.
constexpr fw::ActionKind PotentiometerKind(CalId id, uint32_t running) {
  fw::ActionKind kind = CalibrationKind(id, running, fw::SES_RECHECK_PENDING);
  kind.recheckPending = fw::SES_RECHECK_PENDING;
  kind.errorOfAnyDatum = true;
  return kind;
}

inline constexpr std::array<Calibration, kCalibrationCount> kCalibrations{{
    {CalId::PMH, "PMH", CalibrationKind(CalId::PMH, CAL_PMH_RUNNING, CAL_PMH_DIALOG_OPEN), false},
    {CalId::PHA, "PHA", CalibrationKind(CalId::PHA, CAL_PHA_RUNNING, CAL_PHA_DIALOG_OPEN), false},
    {CalId::PHE, "PHE", CalibrationKind(CalId::PHE, CAL_PHE_RUNNING, CAL_PHE_DIALOG_OPEN), false},
    {CalId::RAC, "RAC",
     CalibrationKind(CalId::RAC, CAL_RAC_RUNNING, CAL_RAC_BASE_SENT | CAL_RAC_CUTOFF_SENT | CAL_RAC_PEDAL_SENT),
     false},
    {CalId::PED, "PED", PotentiometerKind(CalId::PED, CAL_PED_RUNNING), true, nullptr, {17201, 17202, 17203}},
    {CalId::PE0, "PE0", PotentiometerKind(CalId::PE0, CAL_PE0_RUNNING), true, "FORCE_ELMOT_0", {17301, 17302, 17303}},
    {CalId::PE1, "PE1", PotentiometerKind(CalId::PE1, CAL_PE1_RUNNING), true, "FORCE_ELMOT_1", {17301, 17302, 17303}},
    {CalId::PAP, "PAP", PotentiometerKind(CalId::PAP, CAL_PAP_RUNNING), true, "FORCE_ELTHR_0", {17401, 17402, 17403}},
    {CalId::EGR, "EGR", PotentiometerKind(CalId::EGR, CAL_EGR_RUNNING), true, "FORCE_EGR_0", {17501, 17502, 17503}},
    {CalId::VG0, "VG0", PotentiometerKind(CalId::VG0, CAL_VG0_RUNNING), true, "FORCE_TURVGT_0", {17101, 17102, 17103}},
    {CalId::VG1, "VG1", PotentiometerKind(CalId::VG1, CAL_VG1_RUNNING), true, "FORCE_TURVGT_1", {17101, 17102, 17103}},
    {CalId::VG2, "VG2", PotentiometerKind(CalId::VG2, CAL_VG2_RUNNING), true, "FORCE_TURVGT_2", {17101, 17102, 17103}},
}};

constexpr const Calibration& CalibrationOf(CalId id) { return kCalibrations[std::size_t(id)]; }

// The calibration an action kind of this plug-in stands for.
constexpr const Calibration& CalibrationOf(const fw::ActionKind& kind) {
  return kCalibrations[std::size_t(kind.id) < kCalibrationCount ? std::size_t(kind.id) : 0];
}

// The calibrations whose dialogs follow the live procedure on timer ticks, in the order a tick
// reaches them; and those a lost machine connection aborts, in the order they are looked for.
inline constexpr std::array<CalId, 8> kTickOrder{CalId::PAP, CalId::EGR, CalId::PE0, CalId::PE1,
                                                 CalId::RAC, CalId::VG0, CalId::VG1, CalId::VG2};
inline constexpr std::array<CalId, 8> kDisconnectionOrder{CalId::PED, CalId::PE0, CalId::PE1, CalId::PAP,
                                                          CalId::EGR, CalId::VG0, CalId::VG1, CalId::VG2};

// The release value of a forced actuator datum: the machine takes the actuator back.
inline constexpr int32_t kActuatorRelease = 0xFFFF;

constexpr uint32_t RunningBitsOfAll() {
  uint32_t bits = 0;
  for (const Calibration& c : kCalibrations) bits |= c.kind.action;
  return bits;
}
static_assert(RunningBitsOfAll() == CAL_BUSY_MASK);

}  // namespace tqzcal
