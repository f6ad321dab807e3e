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

// The map-scale dialog: its template, its two combos, its title when the pack's label cannot be
// read, and the row of no variable.
inline constexpr int32_t IDD_MAP_SCALE = 1012;
inline constexpr int32_t IDC_VERTICAL_COMBO = 1022;
inline constexpr int32_t IDC_HORIZONTAL_COMBO = 1023;
inline constexpr int32_t IDS_DIALOG_TITLE = 17200;
inline constexpr int32_t IDS_NO_DATA = 17700;

// Check findings: the size, the signature, then one per id pair in word order.
inline constexpr int32_t IDS_FORMAT_NOT_KNOWN = 18000;
inline constexpr int32_t IDS_STRUCTURE_UNKNOWN = 18001;
inline constexpr int32_t IDS_FIRST_PAIR_UNKNOWN = 18002;

}  // namespace tqztur
