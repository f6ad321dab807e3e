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

struct Calibration {
  CalId id;
  const char* code;  // the three letters of its exports ("RAC": DEBSETRAC ...)
  // Its running bit; its RST clears the running bit and its second bits. None of them writes a
  // table that needs a machine reset or has a written bit: what the tick-over tuning writes is
  // kept by the framework for its transmission.
  fw::ActionKind kind;
  bool potentiometer;  // an item's calibration table: its dialog holds the edit-open mark
};

constexpr fw::ActionKind CalibrationKind(CalId id, uint32_t running, uint32_t secondBits) {
  return fw::ActionKind{.action = running,
                        .resetNeeded = 0,
                        .tableWritten = 0,
                        .recheckPending = 0,
                        .rstClears = running | secondBits,
                        .id = int32_t(id)};
}

inline constexpr std::array<Calibration, kCalibrationCount> kCalibrations{{
    {CalId::PMH, "PMH", CalibrationKind(CalId::PMH, CAL_PMH_RUNNING, CAL_PMH_DIALOG_OPEN), false},
    {CalId::PHA, "PHA", CalibrationKind(CalId::PHA, CAL_PHA_RUNNING, CAL_PHA_DIALOG_OPEN), false},
    {CalId::PHE, "PHE", CalibrationKind(CalId::PHE, CAL_PHE_RUNNING, CAL_PHE_DIALOG_OPEN), false},
    {CalId::RAC, "RAC",
     CalibrationKind(CalId::RAC, CAL_RAC_RUNNING, CAL_RAC_BASE_SENT | CAL_RAC_CUTOFF_SENT | CAL_RAC_PEDAL_SENT),
     false},
    {CalId::PED, "PED", CalibrationKind(CalId::PED, CAL_PED_RUNNING, 0), true},
    {CalId::PE0, "PE0", CalibrationKind(CalId::PE0, CAL_PE0_RUNNING, 0), true},
    {CalId::PE1, "PE1", CalibrationKind(CalId::PE1, CAL_PE1_RUNNING, 0), true},
    {CalId::PAP, "PAP", CalibrationKind(CalId::PAP, CAL_PAP_RUNNING, 0), true},
    {CalId::EGR, "EGR", CalibrationKind(CalId::EGR, CAL_EGR_RUNNING, 0), true},
    {CalId::VG0, "VG0", CalibrationKind(CalId::VG0, CAL_VG0_RUNNING, 0), true},
    {CalId::VG1, "VG1", CalibrationKind(CalId::VG1, CAL_VG1_RUNNING, 0), true},
    {CalId::VG2, "VG2", CalibrationKind(CalId::VG2, CAL_VG2_RUNNING, 0), true},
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

constexpr uint32_t RunningBitsOfAll() {
  uint32_t bits = 0;
  for (const Calibration& c : kCalibrations) bits |= c.kind.action;
  return bits;
}
static_assert(RunningBitsOfAll() == CAL_BUSY_MASK);

}  // namespace tqzcal
