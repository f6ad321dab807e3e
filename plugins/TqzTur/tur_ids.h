// String, dialog and control ids of the turbo packs plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqztur {

// The report window.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;
inline constexpr int32_t IDS_REPORT_TITLE = 17100;

// The edit refusal of a pack table not received yet.
inline constexpr int32_t IDS_NOT_RECEIVED = 17017;

// Check findings: the size, the signature, then one per id pair in word order.
inline constexpr int32_t IDS_FORMAT_NOT_KNOWN = 18000;
inline constexpr int32_t IDS_STRUCTURE_UNKNOWN = 18001;
inline constexpr int32_t IDS_FIRST_PAIR_UNKNOWN = 18002;

}  // namespace tqztur
