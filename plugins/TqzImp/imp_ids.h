// String and dialog ids of the importation watch plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzimp {

// The report window.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1014;
inline constexpr int32_t IDC_REPORT_LIST = 1015;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;

// The warnings at the end of an importation.
inline constexpr int32_t IDS_MOTOR_PID_REFUSED = 17410;
inline constexpr int32_t IDS_BANK1_FUEL_PRESSURE = 17420;
inline constexpr int32_t IDS_BANK2_FUEL_PRESSURE = 17430;
inline constexpr int32_t IDS_FISA_REMOVED = 17440;

}  // namespace tqzimp
