// String, dialog and control ids of the command tests plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqztmo {

// The report window.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1014;
inline constexpr int32_t IDC_REPORT_LIST = 1015;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;

// Messages.
inline constexpr int32_t IDS_LINK_OFF = 17011;
inline constexpr int32_t IDS_LEAVE_WHILE_WAITING = 18103;

// Check findings.
inline constexpr int32_t IDS_NOT_KNOWN_BY_ECU = 18000;
inline constexpr int32_t IDS_CONFIG_ERROR = 18001;
inline constexpr int32_t IDS_UNKNOWN_TYPE = 18003;

// The test dialog.
inline constexpr int32_t IDD_TEST = 1010;
inline constexpr int32_t IDS_TEST_TITLE = 17400;
inline constexpr int32_t IDC_WAITING = 1045;
inline constexpr int32_t IDC_FIRST_CHANNEL = 1021;  // radio of channel n: IDC_FIRST_CHANNEL + n
inline constexpr int32_t IDC_RUN_STOP = 1040;
inline constexpr int32_t IDC_PICTURE = 1043;  // also the id of its IMAGE resource
inline constexpr int32_t IDC_WARNING_NOTE = 1044;
inline constexpr int32_t IDC_HELP_NOTE = 1042;
inline constexpr int32_t IDS_RUN_FIRST_CHANNEL = 17500;   // + n
inline constexpr int32_t IDS_STOP_FIRST_CHANNEL = 17520;  // + n
inline constexpr int32_t IDS_HELP_NOTE = 19000;
inline constexpr int32_t IDS_WARNING_NOTE = 19001;

}  // namespace tqztmo
