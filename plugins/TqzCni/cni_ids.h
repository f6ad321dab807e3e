// String and dialog ids of the plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzcni {

// The report of the pack check.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_LIST = 1079;
inline constexpr int32_t IDC_REPORT_FRAME = 1081;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;

// Findings of the pack check.
inline constexpr int32_t IDS_UNKNOWN_STRUCTURE = 18000;
inline constexpr int32_t IDS_UNKNOWN_TIME_MAP = 18001;
inline constexpr int32_t IDS_UNKNOWN_WAIT_MAP = 18002;
inline constexpr int32_t IDS_WAIT_MAP_TOO_LARGE = 18003;
inline constexpr int32_t IDS_PACK_NOT_SELECTED = 18004;
// The name shown while the document has no pack.
inline constexpr int32_t IDS_NO_PACK_NAME = 19100;

// The key of the pack files' cipher: 16 characters.
inline constexpr int32_t IDS_PACK_KEY = 19000;

// The selection dialog.
inline constexpr int32_t IDD_SELECTION = 1019;
inline constexpr int32_t IDC_LOAD_PACK = 1087;
inline constexpr int32_t IDC_LOAD_TEXT = 1088;
inline constexpr int32_t IDC_NOTE_FRAME = 1089;
inline constexpr int32_t IDC_NOTE = 1090;
inline constexpr int32_t IDS_SELECTION_TITLE = 17200;
inline constexpr int32_t IDS_SELECTION_NOTE = 20000;

// The pack files.
inline constexpr int32_t IDS_READ_FILE_TITLE = 21000;
inline constexpr int32_t IDS_SAVE_FILE_TITLE = 21010;
inline constexpr int32_t IDS_RETRY_SAVE = 21011;
inline constexpr int32_t IDS_DAMAGED_FILE = 22000;
inline constexpr int32_t IDS_UNKNOWN_VERSION = 22001;
inline constexpr int32_t IDS_LOAD_SYSTEM_ERROR = 22002;
inline constexpr int32_t IDS_LOAD_WAIT_TOO_LARGE = 22003;
inline constexpr int32_t IDS_SAVE_SYSTEM_ERROR = 22100;
inline constexpr int32_t IDS_SAVE_WAIT_TOO_LARGE = 22101;

}  // namespace tqzcni
