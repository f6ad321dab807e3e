// String, dialog and control ids of the fuel flow plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzdbf {

// The report window.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1014;
inline constexpr int32_t IDC_REPORT_LIST = 1015;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;

// Check findings.
inline constexpr int32_t IDS_FORMAT_NOT_KNOWN = 18000;
inline constexpr int32_t IDS_STRUCTURE_UNKNOWN = 18003;

// The map-scale dialog.
inline constexpr int32_t IDD_MAP_SCALE = 1010;
inline constexpr int32_t IDS_NO_DATA = 18200;
inline constexpr int32_t IDC_HORIZONTAL_COMBO = 1067;

}  // namespace tqzdbf
