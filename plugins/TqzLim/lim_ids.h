// String, dialog and control ids of the RPM limiter plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzlim {

// The report window.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1014;
inline constexpr int32_t IDC_REPORT_LIST = 1015;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;

// Check findings.
inline constexpr int32_t IDS_FORMAT_NOT_KNOWN = 18000;
inline constexpr int32_t IDS_UNKNOWN_TYPE = 18001;

// The limiter dialog.
inline constexpr int32_t IDD_LIMITER = 1006;
inline constexpr int32_t IDS_DIALOG_TITLE = 17400;
inline constexpr int32_t IDS_NOTE = 19000;
inline constexpr int32_t IDC_PERMISSION_GROUP = 1029;
inline constexpr int32_t IDC_LAUNCH_ENABLED = 1074;
inline constexpr int32_t IDC_RPM_GROUP = 1033;
inline constexpr int32_t IDC_RACE_LIMIT = 1034;
inline constexpr int32_t IDC_LAUNCH_LIMIT = 1036;
inline constexpr int32_t IDC_LAUNCH_LIMIT_LABEL = 1037;
inline constexpr int32_t IDC_LEAVE_GROUP = 1039;
inline constexpr int32_t IDC_MINIMUM_TIME = 1040;
inline constexpr int32_t IDC_RPM_DECAY = 1043;
inline constexpr int32_t IDC_ENTER_BACK_GROUP = 1045;
inline constexpr int32_t IDC_REINIT_LIMIT = 1046;
inline constexpr int32_t IDC_REINIT_WAIT = 1049;
inline constexpr int32_t IDC_RPM_BAND = 1050;
inline constexpr int32_t IDC_RPM_BAND_LABEL = 1051;
inline constexpr int32_t IDC_BAND_GROUP = 1066;
inline constexpr int32_t IDC_NOTE = 1072;

// Help popups of the dialog's groups.
inline constexpr int32_t IDS_HELP_PERMISSION = 20000;
inline constexpr int32_t IDS_HELP_LIMITS = 20001;
inline constexpr int32_t IDS_HELP_LEAVE = 20002;
inline constexpr int32_t IDS_HELP_ENTER_BACK = 20003;
inline constexpr int32_t IDS_HELP_BAND = 20004;

}  // namespace tqzlim
