// The resource ids of the driving wheels plug-in: its two windows and its texts.
#pragma once

#include <cstdint>

namespace tqzwhl {

// The report of the check.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;

// The driving wheels dialog: its two radio groups and its note.
inline constexpr int32_t IDD_WHEELS = 1021;
inline constexpr int32_t IDC_DRIVING_NONE = 1039;
inline constexpr int32_t IDC_DRIVING_FRONT = 1034;
inline constexpr int32_t IDC_DRIVING_REAR = 1035;
inline constexpr int32_t IDC_DRIVING_FRONT_REAR = 1036;
inline constexpr int32_t IDC_DRIVING_VEHICLE_SPEED = 1037;
inline constexpr int32_t IDC_DRIVING_ENGINE_GEAR = 1038;
inline constexpr int32_t IDC_NON_DRIVING_NONE = 1044;
inline constexpr int32_t IDC_NON_DRIVING_FRONT = 1040;
inline constexpr int32_t IDC_NON_DRIVING_REAR = 1041;
inline constexpr int32_t IDC_NON_DRIVING_VEHICLE_SPEED = 1042;
inline constexpr int32_t IDC_NON_DRIVING_CALCULATED = 1043;
inline constexpr int32_t IDC_NOTE = 1033;

inline constexpr int32_t IDS_MAJOR_ERROR = 17014;
inline constexpr int32_t IDS_NOT_RECEIVED = 17017;
inline constexpr int32_t IDS_REPORT_TITLE = 17100;
inline constexpr int32_t IDS_DIALOG_TITLE = 17200;
inline constexpr int32_t IDS_NOTE = 17300;

// The findings of the check.
inline constexpr int32_t IDS_MASK_UNKNOWN = 18000;
inline constexpr int32_t IDS_SEVERAL_DRIVING = 18001;
inline constexpr int32_t IDS_SEVERAL_NON_DRIVING = 18002;
inline constexpr int32_t IDS_INCOMPATIBLE = 18003;
inline constexpr int32_t IDS_NOT_MEASURED = 18004;

}  // namespace tqzwhl
