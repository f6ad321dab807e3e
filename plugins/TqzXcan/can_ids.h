// The resource ids of the auxiliary CAN plug-ins: the same in each, their texts in each one's own
// resource script.
#pragma once

#include <cstdint>

namespace auxcan {

// The report of the check.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;

inline constexpr int32_t IDS_MAJOR_ERROR = 17014;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;
inline constexpr int32_t IDS_FRAME_HEADING = 17302;
inline constexpr int32_t IDS_SETTING_TITLE = 17400;
inline constexpr int32_t IDS_NOT_RECEIVED = 17401;
inline constexpr int32_t IDS_CONFIGURATION_MODIFIED = 17402;
inline constexpr int32_t IDS_CONFIGURATION_CANCELED = 17403;

// The findings of the frame-table check.
inline constexpr int32_t IDS_LAYOUT_UNKNOWN = 18000;
inline constexpr int32_t IDS_MANY_BUS_TYPES = 18001;
inline constexpr int32_t IDS_PERIOD_WRONG = 18002;
inline constexpr int32_t IDS_IDENTIFIER_WRONG = 18003;
inline constexpr int32_t IDS_VARIABLE_UNKNOWN = 18004;
inline constexpr int32_t IDS_VALUE_TYPE_UNKNOWN = 18005;
inline constexpr int32_t IDS_TOO_MANY_FRAMES = 18006;
inline constexpr int32_t IDS_POSITION_WRONG = 18007;
inline constexpr int32_t IDS_MASK_TYPE_WRONG = 18008;
inline constexpr int32_t IDS_MASK_COUNT_WRONG = 18009;
inline constexpr int32_t IDS_MASK_MISMATCH = 18010;

}  // namespace auxcan
