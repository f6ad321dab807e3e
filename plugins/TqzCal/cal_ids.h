// String and dialog ids of the calibration plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzcal {

// Common messages.
inline constexpr int32_t IDS_ANOTHER_CALIBRATION = 17010;
inline constexpr int32_t IDS_CONNECTION_LOST = 17011;
inline constexpr int32_t IDS_NOT_RECEIVED = 17014;
inline constexpr int32_t IDS_MAJOR_ERROR = 17015;

// The potentiometer calibrations' help texts and labels (the messages of their OK are in each
// calibration's row).
inline constexpr int32_t IDS_PED_HELP = 17210;
inline constexpr int32_t IDS_PED_LIVE_LABEL = 17211;
inline constexpr int32_t IDS_PED_RELEASED_LABEL = 17212;
inline constexpr int32_t IDS_PED_PUSHED_LABEL = 17213;
inline constexpr int32_t IDS_MOTOR_HELP = 17310;
inline constexpr int32_t IDS_THROTTLE_HELP = 17410;
inline constexpr int32_t IDS_EGR_HELP = 17510;

// The pedal calibration dialog.
inline constexpr int32_t IDD_PEDAL = 1002;
inline constexpr int32_t IDC_PED_RELEASED_LABEL = 1002;
inline constexpr int32_t IDC_PED_PUSHED_LABEL = 1003;
inline constexpr int32_t IDC_PED_LIVE_LABEL = 1004;
inline constexpr int32_t IDC_RECORD_MINI = 1005;
inline constexpr int32_t IDC_RECORD_MAXI = 1006;
inline constexpr int32_t IDC_PED_LIVE = 1007;
inline constexpr int32_t IDC_PED_RELEASED = 1008;
inline constexpr int32_t IDC_PED_PUSHED = 1009;
inline constexpr int32_t IDC_PED_HELP = 1054;

// The motor potentiometer calibration dialog.
inline constexpr int32_t IDD_MOTOR = 1015;
inline constexpr int32_t IDC_MOTOR_LIVE = 1109;
inline constexpr int32_t IDC_MOTOR_MINIMUM = 1111;
inline constexpr int32_t IDC_MOTOR_MAXIMUM = 1113;
inline constexpr int32_t IDC_MOTOR_HELP = 1117;
inline constexpr int32_t IDC_RUN_CALIBRATION = 1118;

// The turbo calibration dialog.
inline constexpr int32_t IDD_VGT = 1016;
inline constexpr int32_t IDC_VGT_RUN = 1123;
inline constexpr int32_t IDC_VGT_LIVE = 1126;
inline constexpr int32_t IDC_VGT_MINIMUM = 1128;
inline constexpr int32_t IDC_VGT_MAXIMUM = 1130;
inline constexpr int32_t IDC_VGT_NOTE = 1132;
inline constexpr int32_t IDC_VGT_SOFT = 1134;
inline constexpr int32_t IDC_VGT_STRONG = 1135;
inline constexpr int32_t IDS_VGT_NOTE = 17110;

// The homogeneity control of the potentiometer items and its report.
inline constexpr int32_t IDS_STRUCTURE_NOT_KNOWN = 18000;
inline constexpr int32_t IDS_WRONG_VALUES = 18001;
inline constexpr int32_t IDS_REPORT_TITLE = 18100;
inline constexpr int32_t IDD_REPORT = 1014;
inline constexpr int32_t IDC_REPORT_GROUP = 1104;
inline constexpr int32_t IDC_REPORT_LIST = 1105;

// The tick-over tuning dialog.
inline constexpr int32_t IDD_TICK_OVER = 1009;
inline constexpr int32_t IDC_TICK_OVER_BASE = 1067;
inline constexpr int32_t IDC_CUTOFF_OFFSET = 1068;
inline constexpr int32_t IDC_PEDAL_GROUP = 1071;
inline constexpr int32_t IDC_PEDAL_POSITION = 1072;
inline constexpr int32_t IDC_PEDAL_POSITION_LABEL = 1073;
inline constexpr int32_t IDC_PEDAL_OFFSET = 1074;
inline constexpr int32_t IDC_PEDAL_OFFSET_LABEL = 1075;
inline constexpr int32_t IDC_RECORD = 1076;
inline constexpr int32_t IDC_RECORD_LABEL = 1077;
inline constexpr int32_t IDC_RECORD_PROGRESS = 1078;
inline constexpr int32_t IDC_TICK_OVER_HELP = 1080;
inline constexpr int32_t IDS_TICK_OVER_TITLE = 17600;
inline constexpr int32_t IDS_PEDAL_POSITION = 17601;
inline constexpr int32_t IDS_PEDAL_OFFSET = 17602;
inline constexpr int32_t IDS_RECORD = 17603;
inline constexpr int32_t IDS_PEDAL_TUNING = 17604;
inline constexpr int32_t IDS_TICK_OVER_HELP = 17610;

}  // namespace tqzcal
