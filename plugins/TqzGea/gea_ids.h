// The resource ids of the gearbox plug-in: its two windows and its texts.
#pragma once

#include <cstdint>

namespace tqzgea {

// The report of the check.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;
// The map scale dialog.
inline constexpr int32_t IDD_MAP_SCALE = 1010;
inline constexpr int32_t IDC_MAP_VERTICAL = 1071;
inline constexpr int32_t IDC_MAP_HORIZONTAL = 1073;

// The gearbox editors: the dialog holding the sheet, and the full editor's pages.
inline constexpr int32_t IDD_EDITOR = 1015;
inline constexpr int32_t IDC_SHEET_PLACE = 1080;
inline constexpr int32_t IDD_GEARS_PAGE = 1008;
inline constexpr int32_t IDC_GEAR_COUNT = 1050;
inline constexpr int32_t IDC_GEAR_TABS = 1049;
inline constexpr int32_t IDC_GEAR_NAME = 1051;
inline constexpr int32_t IDC_MIN_TRACK = 1125;
inline constexpr int32_t IDC_MIN_SPIN = 1123;
inline constexpr int32_t IDC_MIN_TEXT = 1053;
inline constexpr int32_t IDC_MAX_TRACK = 1129;
inline constexpr int32_t IDC_MAX_SPIN = 1131;
inline constexpr int32_t IDC_MAX_TEXT = 1054;
inline constexpr int32_t IDC_RECORD_GEARS = 1082;
inline constexpr int32_t IDC_GEARS_NOTE = 1112;
inline constexpr int32_t IDD_SHIFT_PAGE = 1011;
inline constexpr int32_t IDC_UPSHIFT_RPM = 1056;
inline constexpr int32_t IDC_UPSHIFT_PEDAL = 1057;
inline constexpr int32_t IDC_DOWNSHIFT_RPM = 1059;
inline constexpr int32_t IDC_GAP_TIME = 1065;
inline constexpr int32_t IDC_SHIFT_NOTE = 1113;
inline constexpr int32_t IDD_SWITCH_PAGE = 1012;
inline constexpr int32_t IDC_SWITCH_TYPE = 1097;
inline constexpr int32_t IDC_SWITCH_TYPE_LABEL = 1098;
inline constexpr int32_t IDC_UP_TRACK = 1102;
inline constexpr int32_t IDC_UP_SPIN = 1103;
inline constexpr int32_t IDC_UP_TEXT = 1104;
inline constexpr int32_t IDC_DOWN_TRACK = 1107;
inline constexpr int32_t IDC_DOWN_SPIN = 1108;
inline constexpr int32_t IDC_DOWN_TEXT = 1109;
inline constexpr int32_t IDC_SWITCH_NOTE = 1111;
// The restricted editor's pages.
inline constexpr int32_t IDD_CLI_GEARS_PAGE = 1017;
inline constexpr int32_t IDC_CLI_GEAR_TABS = 1133;
inline constexpr int32_t IDC_CLI_MIN_TRACK = 1135;
inline constexpr int32_t IDC_CLI_MIN_SPIN = 1136;
inline constexpr int32_t IDC_CLI_MIN_TEXT = 1137;
inline constexpr int32_t IDC_CLI_MAX_TRACK = 1139;
inline constexpr int32_t IDC_CLI_MAX_SPIN = 1140;
inline constexpr int32_t IDC_CLI_MAX_TEXT = 1141;
inline constexpr int32_t IDC_CLI_RECORD_GEARS = 1143;
inline constexpr int32_t IDC_CLI_GEARS_NOTE = 1145;
inline constexpr int32_t IDD_CLI_SWITCH_PAGE = 1018;
inline constexpr int32_t IDC_CLI_UP_TRACK = 1150;
inline constexpr int32_t IDC_CLI_UP_SPIN = 1151;
inline constexpr int32_t IDC_CLI_UP_TEXT = 1148;
inline constexpr int32_t IDC_CLI_DOWN_TRACK = 1156;
inline constexpr int32_t IDC_CLI_DOWN_SPIN = 1155;
inline constexpr int32_t IDC_CLI_DOWN_TEXT = 1153;
inline constexpr int32_t IDC_CLI_SWITCH_NOTE = 1157;
// The gear recording.
inline constexpr int32_t IDD_RECORDING = 1016;
inline constexpr int32_t IDC_REC_GEAR_NAME = 1115;
inline constexpr int32_t IDC_REC_NEXT = 1117;
inline constexpr int32_t IDC_REC_PROGRESS = 1119;
inline constexpr int32_t IDC_REC_NOTE = 1121;
inline constexpr int32_t IDC_REC_STATUS = 1122;

inline constexpr int32_t IDS_CONNECTION_OFF = 17011;
inline constexpr int32_t IDS_MAJOR_ERROR = 17014;
inline constexpr int32_t IDS_NO_DATA = 17200;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;
inline constexpr int32_t IDS_FORMAT_UNKNOWN = 17401;
inline constexpr int32_t IDS_NOT_RECEIVED = 17402;
inline constexpr int32_t IDS_EDITOR_TITLE = 17400;
inline constexpr int32_t IDS_GEAR = 17410;
inline constexpr int32_t IDS_REVERSE = 17420;
inline constexpr int32_t IDS_NEUTRAL = 17421;
inline constexpr int32_t IDS_ON_OFF_SWITCH = 17430;
inline constexpr int32_t IDS_ANALOG_SWITCH = 17431;
inline constexpr int32_t IDS_RPM_OUT_OF_LIMITS = 17500;
inline constexpr int32_t IDS_THROTTLE_OUT_OF_LIMITS = 17501;
inline constexpr int32_t IDS_BLANKING_OUT_OF_LIMITS = 17502;
inline constexpr int32_t IDS_GEAR_LIMITS_INVERTED = 17503;
inline constexpr int32_t IDS_RECORDING_TITLE = 17600;
inline constexpr int32_t IDS_WAITING_TO_RECORD = 17610;
inline constexpr int32_t IDS_POTENTIOMETER_TOO_HIGH = 17620;
inline constexpr int32_t IDS_SWITCH_TYPE_LABEL = 18200;
inline constexpr int32_t IDS_KIND_ANALOG = 18201;
inline constexpr int32_t IDS_KIND_LOGIC = 18202;
inline constexpr int32_t IDS_KIND_MIXED = 18203;
inline constexpr int32_t IDS_KIND_CALCULATED = 18204;
inline constexpr int32_t IDS_KIND_TRANSMISSION = 18205;
inline constexpr int32_t IDS_KIND_DIFFERENTIAL = 18206;
inline constexpr int32_t IDS_GEARS_NOTE = 20000;
inline constexpr int32_t IDS_SHIFT_NOTE = 20010;
inline constexpr int32_t IDS_SWITCH_NOTE = 20020;
inline constexpr int32_t IDS_RECORDING_NOTE = 20030;
inline constexpr int32_t IDS_CLI_GEARS_NOTE = 22000;
inline constexpr int32_t IDS_CLI_SWITCH_NOTE = 22001;

// The findings of the check.
inline constexpr int32_t IDS_LAYOUT_UNKNOWN = 18000;
inline constexpr int32_t IDS_NO_GEAR = 18001;
inline constexpr int32_t IDS_TOO_MANY_GEARS = 18002;
inline constexpr int32_t IDS_GEAR_CHANGE_VALUES = 18003;
inline constexpr int32_t IDS_SWITCH_NOT_KNOWN = 18010;
inline constexpr int32_t IDS_NO_SWITCH = 18012;
inline constexpr int32_t IDS_MORE_THAN_ONE_SWITCH = 18013;
inline constexpr int32_t IDS_INVALID_SWITCH = 18014;
// 18020 and 18021 (gear names, gear positions) and 18022 to 18027 (each map's scale inputs) come
// from the table's rules.

}  // namespace tqzgea
