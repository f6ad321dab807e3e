// The resource ids of the gearbox plug-in: its two windows and its texts.
#pragma once

#include <cstdint>

namespace tqzgea {

// The report of the check.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;
// The map scale dialog.
inline constexpr int32_t IDD_MAP_SCALE = 1010;
inline constexpr int32_t IDC_MAP_VERTICAL = 1071;
inline constexpr int32_t IDC_MAP_HORIZONTAL = 1073;

inline constexpr int32_t IDS_MAJOR_ERROR = 17014;
inline constexpr int32_t IDS_NO_DATA = 17200;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;
inline constexpr int32_t IDS_FORMAT_UNKNOWN = 17401;
inline constexpr int32_t IDS_NOT_RECEIVED = 17402;

// The findings of the check.
inline constexpr int32_t IDS_LAYOUT_UNKNOWN = 18000;
inline constexpr int32_t IDS_NO_GEAR = 18001;
inline constexpr int32_t IDS_TOO_MANY_GEARS = 18002;
inline constexpr int32_t IDS_GEAR_CHANGE_VALUES = 18003;
inline constexpr int32_t IDS_SWITCH_NOT_KNOWN = 18010;
inline constexpr int32_t IDS_NO_SWITCH = 18012;
inline constexpr int32_t IDS_MORE_THAN_ONE_SWITCH = 18013;
inline constexpr int32_t IDS_INVALID_SWITCH = 18014;
// 18020 and 18021 (gear names, gear positions) and 18022 to 18027 (each map's scale inputs) come
// from the table's rules.

}  // namespace tqzgea
