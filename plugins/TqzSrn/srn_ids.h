// Ids of the plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzsrn {

// The report.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_LIST = 1080;
inline constexpr int32_t IDC_REPORT_GROUP = 1081;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;

// The findings of the sensor check.
inline constexpr int32_t IDS_UNKNOWN_STRUCTURE = 18000;
inline constexpr int32_t IDS_NO_KIND_SELECTED = 18001;
inline constexpr int32_t IDS_MANY_KINDS_SELECTED = 18002;
inline constexpr int32_t IDS_KIND_NOT_KNOWN = 18003;

// The sensor kind dialog; its picture is the IMAGE resource of the picture control's id.
inline constexpr int32_t IDD_SENSOR_KIND = 1009;
inline constexpr int32_t IDC_INDUCTIVE = 1078;
inline constexpr int32_t IDC_HALL = 1079;
inline constexpr int32_t IDC_WARNING_PICTURE = 1082;
inline constexpr int32_t IDC_WARNING_NOTE = 1083;
inline constexpr int32_t IDC_TUNING_NOTE = 1084;
inline constexpr int32_t IDS_CONFIG_TITLE = 17200;
inline constexpr int32_t IDS_HELP_KIND = 20000;
inline constexpr int32_t IDS_WARNING_NOTE = 20010;
inline constexpr int32_t IDS_TUNING_NOTE = 20011;

}  // namespace tqzsrn
