// String, dialog and control ids of the fuel consumption plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzffl {

// The report window.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1014;
inline constexpr int32_t IDC_REPORT_LIST = 1015;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;

// Check findings.
inline constexpr int32_t IDS_FORMAT_NOT_KNOWN = 18000;
inline constexpr int32_t IDS_RESET_VARIABLE_UNKNOWN = 18001;
inline constexpr int32_t IDS_RESET_LIMITS_WRONG = 18002;
inline constexpr int32_t IDS_STRUCTURE_UNKNOWN = 18004;

// Both dialogs.
inline constexpr int32_t IDS_DIALOG_TITLE = 17400;

// The full editor.
inline constexpr int32_t IDD_EDITOR = 1010;
inline constexpr int32_t IDS_EDITOR_NOTE = 17410;
inline constexpr int32_t IDS_LIMITS_CROSSED = 17420;
inline constexpr int32_t IDS_NO_RESET_VARIABLE = 18200;
inline constexpr int32_t IDS_HELP_VARIABLE = 20000;
inline constexpr int32_t IDS_HELP_ACTIVATION = 20001;
inline constexpr int32_t IDS_HELP_LIMITS = 20002;
inline constexpr int32_t IDC_VARIABLE_COMBO = 1072;
inline constexpr int32_t IDC_MIN_GROUP = 1073;
inline constexpr int32_t IDC_MIN_VALUE = 1074;
inline constexpr int32_t IDC_MIN_SPIN_100 = 1076;
inline constexpr int32_t IDC_MIN_SPIN_10 = 1077;
inline constexpr int32_t IDC_MIN_SPIN_1 = 1078;
inline constexpr int32_t IDC_MIN_TRACK = 1079;
inline constexpr int32_t IDC_VARIABLE_TEXT = 1080;
inline constexpr int32_t IDC_MAX_GROUP = 1081;
inline constexpr int32_t IDC_MAX_VALUE = 1082;
inline constexpr int32_t IDC_MAX_SPIN_100 = 1084;
inline constexpr int32_t IDC_MAX_SPIN_10 = 1085;
inline constexpr int32_t IDC_MAX_SPIN_1 = 1086;
inline constexpr int32_t IDC_MAX_TRACK = 1087;
inline constexpr int32_t IDC_EDITOR_NOTE = 1089;
inline constexpr int32_t IDC_RESET_GROUP = 1090;
inline constexpr int32_t IDC_ACTIVATION_GROUP = 1091;
inline constexpr int32_t IDC_ACTIVATION_CHECK = 1092;
inline constexpr int32_t IDC_EDITOR_RESET_NOW = 1093;

// The read-only view.
inline constexpr int32_t IDD_VIEW = 1011;
inline constexpr int32_t IDS_VIEW_NOTE = 17411;
inline constexpr int32_t IDC_RESET_OFF = 1096;
inline constexpr int32_t IDC_RESET_ON = 1097;
inline constexpr int32_t IDC_VIEW_RESET_NOW = 1098;
inline constexpr int32_t IDC_VIEW_NOTE = 1100;
inline constexpr int32_t IDC_CALCULATION_OFF = 1101;
inline constexpr int32_t IDC_CALCULATION_ON = 1102;

}  // namespace tqzffl
