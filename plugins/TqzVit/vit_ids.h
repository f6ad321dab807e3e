// The resource ids of the speed measurement plug-in: its two windows and its texts.
#pragma once

#include <cstdint>

namespace tqzvit {

// The report of the entries' checks.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;

// The dialog that chooses a limit map's scale inputs.
inline constexpr int32_t IDD_MAP_SCALE = 1012;
inline constexpr int32_t IDC_MAP_VERTICAL = 1022;
inline constexpr int32_t IDC_MAP_HORIZONTAL = 1023;

inline constexpr int32_t IDS_MAJOR_ERROR = 17014;
inline constexpr int32_t IDS_FORMAT_UNKNOWN = 17015;
inline constexpr int32_t IDS_NOT_RECEIVED = 17017;
inline constexpr int32_t IDS_REPORT_TITLE = 17100;
inline constexpr int32_t IDS_DIALOG_TITLE = 17200;
inline constexpr int32_t IDS_NO_DATA = 17700;

// The findings of an entry's check.
inline constexpr int32_t IDS_WRONG_SIZE = 18000;
inline constexpr int32_t IDS_WRONG_SIGNATURE = 18001;
inline constexpr int32_t IDS_MIN_VERTICAL_UNKNOWN = 18002;
inline constexpr int32_t IDS_MIN_HORIZONTAL_UNKNOWN = 18003;
inline constexpr int32_t IDS_MAX_VERTICAL_UNKNOWN = 18004;
inline constexpr int32_t IDS_MAX_HORIZONTAL_UNKNOWN = 18005;

// The words of the time formatters.
inline constexpr int32_t IDS_NEVER = 18500;
inline constexpr int32_t IDS_DISABLED = 18501;

}  // namespace tqzvit
