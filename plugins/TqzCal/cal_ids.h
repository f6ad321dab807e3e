// String and dialog ids of the calibration plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzcal {

// Common messages.
inline constexpr int32_t IDS_ANOTHER_CALIBRATION = 17010;
inline constexpr int32_t IDS_CONNECTION_LOST = 17011;
inline constexpr int32_t IDS_NOT_RECEIVED = 17014;
inline constexpr int32_t IDS_MAJOR_ERROR = 17015;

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
