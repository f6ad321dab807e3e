// The three tunings of the engine's angular references (the flywheel top-dead-centre mark and the
// intake and exhaust camshaft marks): one behaviour, told apart by the rows below.
#pragma once

#include <cstdint>

#include "cal_calibrations.h"
#include "fw/help_table.h"

namespace tqzcal {

struct ReferenceTuning {
  CalId id;
  const char* datum;    // the advance of the mark, an angle word of the engine cycle
  uint32_t running;     // the calibration's running bit
  uint32_t dialogOpen;  // set while the dialog takes the user's changes
  int32_t templateId;
  int32_t titleId;
  int32_t slider;
  int32_t degreeSpin;
  int32_t fractionSpin;
  int32_t degreeText;
  int32_t fractionText;
  // The top-dead-centre tuning marks its dialog open before the window exists: the fixed phase
  // its start writes must already be taken.
  bool openBitBeforeCreate;
  fw::HelpTable help;
};

inline constexpr const char* kFixedPhase = "FIXED_PHASE_0";

// The controls of the fixed injection phase (top-dead-centre tuning only).
inline constexpr int32_t IDC_FIXED_PHASE_GROUP = 1121;
inline constexpr int32_t IDC_FIXED_PHASE_NOTE = 1122;
inline constexpr int32_t IDC_FIXED_PHASE_SPIN = 1018;
inline constexpr int32_t IDC_FIXED_PHASE_TEXT = 1023;

inline const ReferenceTuning& TdcTuning() {
  static const ReferenceTuning t{CalId::PMH, "AVANCE_RPMH_0", CAL_PMH_RUNNING, CAL_PMH_DIALOG_OPEN, 1003, 17900,
                                 1012, 1017, 1019, 1021, 1022, true,
                                 fw::HelpTable{{{1011, 1012, 20001}, {1017, 1017, 20001}, {1019, 1019, 20001},
                                                {1018, 1018, 20000}, {1023, 1023, 20000}, {1121, 1122, 20000}}}};
  return t;
}
inline const ReferenceTuning& IntakeTuning() {
  static const ReferenceTuning t{CalId::PHA, "AVANCE_RPHA_0", CAL_PHA_RUNNING, CAL_PHA_DIALOG_OPEN, 1012, 17700,
                                 1089, 1091, 1093, 1090, 1092, false,
                                 fw::HelpTable{{{1088, 1089, 20100}, {1091, 1091, 20100}, {1093, 1093, 20100}}}};
  return t;
}
inline const ReferenceTuning& ExhaustTuning() {
  static const ReferenceTuning t{CalId::PHE, "AVANCE_RPHE_0", CAL_PHE_RUNNING, CAL_PHE_DIALOG_OPEN, 1013, 17800,
                                 1097, 1099, 1101, 1098, 1100, false,
                                 fw::HelpTable{{{1096, 1097, 20200}, {1099, 1099, 20200}, {1101, 1101, 20200}}}};
  return t;
}

// The reference tuning a calibration stands for, or null.
inline const ReferenceTuning* ReferenceTuningOf(CalId id) {
  switch (id) {
    case CalId::PMH: return &TdcTuning();
    case CalId::PHA: return &IntakeTuning();
    case CalId::PHE: return &ExhaustTuning();
    default: return nullptr;
  }
}

}  // namespace tqzcal
