// String, dialog and control ids of the DPF regeneration plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzrgn {

// The report window.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;
inline constexpr int32_t IDS_REPORT_TITLE = 17100;

// The edit refusal of a permission not received yet.
inline constexpr int32_t IDS_NOT_RECEIVED = 17017;
// Check finding: a permission neither 0 nor 1.
inline constexpr int32_t IDS_PERMISSION_NOT_KNOWN = 18000;

// The permission dialog.
inline constexpr int32_t IDD_PERMISSION = 1021;
inline constexpr int32_t IDS_TITLE_WITHOUT_LABEL = 17200;
inline constexpr int32_t IDS_NOTE = 17300;
inline constexpr int32_t IDC_PERMISSION_GROUP = 1121;
inline constexpr int32_t IDC_NOTE_GROUP = 1124;
inline constexpr int32_t IDC_NOTE = 1125;
inline constexpr int32_t IDC_ALLOWED = 1126;

}  // namespace tqzrgn
