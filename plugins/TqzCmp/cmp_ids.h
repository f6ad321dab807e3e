// The resource ids of the complementary commands plug-in: its two windows and its texts.
#pragma once

#include <cstdint>

namespace tqzcmp {

// The report of the commands' checks, one section per command.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;

// The dialog that chooses a pilot map's scale inputs.
inline constexpr int32_t IDD_MAP_SCALE = 1012;
inline constexpr int32_t IDC_MAP_VERTICAL = 1022;
inline constexpr int32_t IDC_MAP_HORIZONTAL = 1023;

inline constexpr int32_t IDS_MAJOR_ERROR = 17014;
inline constexpr int32_t IDS_FORMAT_UNKNOWN = 17015;
inline constexpr int32_t IDS_NOT_RECEIVED = 17016;
inline constexpr int32_t IDS_DIALOG_TITLE = 17100;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;
inline constexpr int32_t IDS_NO_DATA = 17700;

// The findings of a command's check.
inline constexpr int32_t IDS_WRONG_SIZE = 18000;
inline constexpr int32_t IDS_VERTICAL_UNKNOWN = 18001;
inline constexpr int32_t IDS_HORIZONTAL_UNKNOWN = 18002;
inline constexpr int32_t IDS_KNOCK_INACTIVE = 18003;
inline constexpr int32_t IDS_WRONG_SIGNATURE = 18005;

// The state texts.
inline constexpr int32_t IDS_STATE_ERROR = 18200;
inline constexpr int32_t IDS_STATE_ACTIVE = 18201;
inline constexpr int32_t IDS_STATE_INACTIVE = 18202;

// The formatters' texts, eight characters each.
inline constexpr int32_t IDS_LET = 18500;
inline constexpr int32_t IDS_CUT = 18501;
inline constexpr int32_t IDS_FREEZE = 18502;
inline constexpr int32_t IDS_FORBID = 18503;
inline constexpr int32_t IDS_ERROR = 18504;
inline constexpr int32_t IDS_STABLE = 18510;
inline constexpr int32_t IDS_TO_LET = 18511;
inline constexpr int32_t IDS_TO_CUT = 18512;
inline constexpr int32_t IDS_TO_FREEZE = 18513;
inline constexpr int32_t IDS_TO_FORBID = 18514;

}  // namespace tqzcmp
