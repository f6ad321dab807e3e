// The resource ids the three speed control plug-ins share: each plug-in's script holds the same
// windows and ids with its own texts.
#pragma once

#include <cstdint>

namespace speedctl {

// The report of the check.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;

// The map scale dialog: the vertical and horizontal input lists.
inline constexpr int32_t IDD_MAP_SCALE = 1011;
inline constexpr int32_t IDC_MAP_VERTICAL = 1021;
inline constexpr int32_t IDC_MAP_HORIZONTAL = 1022;

// The speed source dialog: one radio a source, and its note.
inline constexpr int32_t IDD_SPEED_SOURCE = 1012;
inline constexpr int32_t IDC_SPEED_NONE = 1026;
inline constexpr int32_t IDC_SPEED_NON_DRIVING = 1027;
inline constexpr int32_t IDC_SPEED_DRIVING = 1028;
inline constexpr int32_t IDC_SPEED_NOTE = 1030;

inline constexpr int32_t IDS_MAJOR_ERROR = 17014;
inline constexpr int32_t IDS_FORMAT_UNKNOWN = 17015;
inline constexpr int32_t IDS_NOT_RECEIVED = 17017;
inline constexpr int32_t IDS_REPORT_TITLE = 17100;
inline constexpr int32_t IDS_DIALOG_TITLE = 17200;
inline constexpr int32_t IDS_NO_DATA = 17300;

// The findings of the check that every design words alike in its own terms.
inline constexpr int32_t IDS_TABLE_SIZE = 18000;
inline constexpr int32_t IDS_SIGNATURE = 18001;
// The speed source's findings (designs with a speed source).
inline constexpr int32_t IDS_SEVERAL_SOURCES = 18002;
inline constexpr int32_t IDS_UNKNOWN_SOURCE = 18003;
inline constexpr int32_t IDS_SOURCE_NOT_MEASURED = 18004;
// The note of the speed source dialog.
inline constexpr int32_t IDS_SPEED_NOTE = 18200;

}  // namespace speedctl
