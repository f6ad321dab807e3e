// The resource ids of the modification groups plug-in: its report, its activation editor and its
// texts.
#pragma once

#include <cstdint>

namespace tqzmds {

// The report of the check.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1014;
inline constexpr int32_t IDC_REPORT_LIST = 1015;

// The activation editor.
inline constexpr int32_t IDD_ACTIVATION = 1010;
inline constexpr int32_t IDC_VARIABLE = 1072;
inline constexpr int32_t IDC_MIN_GROUP = 1073;
inline constexpr int32_t IDC_MIN_TEXT = 1074;
inline constexpr int32_t IDC_MIN_LABEL = 1075;
inline constexpr int32_t IDC_MIN_SPIN = 1076;
inline constexpr int32_t IDC_MIN_TRACK = 1077;
inline constexpr int32_t IDC_VARIABLE_LABEL = 1078;
inline constexpr int32_t IDC_MAX_GROUP = 1079;
inline constexpr int32_t IDC_MAX_TEXT = 1080;
inline constexpr int32_t IDC_MAX_LABEL = 1081;
inline constexpr int32_t IDC_MAX_SPIN = 1082;
inline constexpr int32_t IDC_MAX_TRACK = 1083;
inline constexpr int32_t IDC_SAME_VARIABLE = 1084;
inline constexpr int32_t IDC_SAME_VARIABLE_LABEL = 1085;
inline constexpr int32_t IDC_GROUP_TABS = 1086;
inline constexpr int32_t IDC_NOTE = 1088;

inline constexpr int32_t IDS_ANOTHER_ACTION = 17010;
inline constexpr int32_t IDS_MAJOR_ERROR = 17014;
inline constexpr int32_t IDS_NOT_RECEIVED = 17016;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;
inline constexpr int32_t IDS_GROUP_HEADING = 17310;
inline constexpr int32_t IDS_EDITOR_TITLE = 17400;
inline constexpr int32_t IDS_EDITOR_NOTE = 17410;
inline constexpr int32_t IDS_LIMITS_CROSSED = 17420;
inline constexpr int32_t IDS_GROUP_TAB = 17430;

// The description text.
inline constexpr int32_t IDS_DESCRIPTION_GROUP = 17500;
inline constexpr int32_t IDS_DESCRIPTION_ACTIVATED = 17501;
inline constexpr int32_t IDS_DESCRIPTION_NOT_ENABLED = 17502;

// The findings of the check.
inline constexpr int32_t IDS_SIZE_UNKNOWN = 18000;
inline constexpr int32_t IDS_VARIABLE_UNKNOWN = 18001;
inline constexpr int32_t IDS_LIMITS_WRONG = 18002;
inline constexpr int32_t IDS_SIGNATURE_UNKNOWN = 18004;

inline constexpr int32_t IDS_NOT_ENABLED = 18200;

// Help popups of the editor.
inline constexpr int32_t IDS_HELP_VARIABLE = 20000;
inline constexpr int32_t IDS_HELP_SAME_VARIABLE = 20001;
inline constexpr int32_t IDS_HELP_LIMITS = 20002;

}  // namespace tqzmds
