// String, dialog and control ids of the race switch plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzrsw {

// The report window.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;

// The edit refusal of a switch table not received yet.
inline constexpr int32_t IDS_NOT_RECEIVED = 17500;
// Check findings.
inline constexpr int32_t IDS_FORMAT_NOT_KNOWN = 18000;
inline constexpr int32_t IDS_LIMIT_OUTSIDE = 18001;

// The limits dialog.
inline constexpr int32_t IDD_SWITCH = 1015;
inline constexpr int32_t IDS_DIALOG_TITLE = 17400;
inline constexpr int32_t IDS_ON_CAPTION = 17401;
inline constexpr int32_t IDS_OFF_CAPTION = 17402;
inline constexpr int32_t IDS_NOTE = 20000;
inline constexpr int32_t IDS_HELP_ON = 19000;
inline constexpr int32_t IDS_HELP_OFF = 19001;
inline constexpr int32_t IDC_ON_GROUP = 1101;
inline constexpr int32_t IDC_ON_TRACK = 1102;
inline constexpr int32_t IDC_ON_SPIN = 1103;
inline constexpr int32_t IDC_ON_VALUE = 1104;
inline constexpr int32_t IDC_ON_TEXT = 1105;
inline constexpr int32_t IDC_OFF_GROUP = 1106;
inline constexpr int32_t IDC_OFF_TRACK = 1107;
inline constexpr int32_t IDC_OFF_SPIN = 1108;
inline constexpr int32_t IDC_OFF_VALUE = 1109;
inline constexpr int32_t IDC_OFF_TEXT = 1110;
inline constexpr int32_t IDC_NOTE = 1126;

}  // namespace tqzrsw
