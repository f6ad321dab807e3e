// String, dialog and control ids of the plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzknk {

// Common messages where the plug-in's ids differ from the framework's.
inline constexpr int32_t IDS_NOT_RECEIVED = 17103;
inline constexpr int32_t IDS_RESET_FAILED = 18000;
inline constexpr int32_t IDS_RESET_QUESTION = 18001;
inline constexpr int32_t IDS_SWITCH_OFF = 18002;

// The two report windows.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1024;
inline constexpr int32_t IDC_REPORT_LIST = 1025;
inline constexpr int32_t IDS_KNOCK_REPORT_TITLE = 17900;
inline constexpr int32_t IDS_MAP_REPORT_TITLE = 17901;

// Findings of the knock table check.
inline constexpr int32_t IDS_KNOCK_FORMAT_UNKNOWN = 18100;
inline constexpr int32_t IDS_WINDOW_START_RANGE = 18110;
inline constexpr int32_t IDS_FREQUENCY_RANGE = 18111;
inline constexpr int32_t IDS_FAULT_WITHOUT_DETECTION = 18112;
inline constexpr int32_t IDS_COEFFICIENT_RANGE = 18113;
inline constexpr int32_t IDS_SENSOR2_CYLINDERS = 18114;

// Findings of the correction map check.
inline constexpr int32_t IDS_MAP_INCORRECT = 18200;
inline constexpr int32_t IDS_MAP_TOO_BIG = 18201;
inline constexpr int32_t IDS_MAP_NOT_RISING = 18202;

// The size window of the correction map under edit.
inline constexpr int32_t IDD_MAP_SIZE = 1016;
inline constexpr int32_t IDC_MAP_SIZE_LINES = 1130;
inline constexpr int32_t IDC_MAP_SIZE_COLUMNS = 1131;
inline constexpr int32_t IDS_MAP_SIZE_TITLE = 17902;
inline constexpr int32_t IDS_MAP_SIZE_WITH = 17903;
inline constexpr int32_t IDS_MAP_SIZE_LINES = 17904;
inline constexpr int32_t IDS_MAP_SIZE_COLUMNS = 17905;

}  // namespace tqzknk
