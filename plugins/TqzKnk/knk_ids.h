// String, dialog and control ids of the plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzknk {

// Common messages where the plug-in's ids differ from the framework's.
inline constexpr int32_t IDS_NOT_RECEIVED = 17103;
inline constexpr int32_t IDS_RESET_FAILED = 18000;
inline constexpr int32_t IDS_RESET_QUESTION = 18001;
inline constexpr int32_t IDS_SWITCH_OFF = 18002;

// The two report windows.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1024;
inline constexpr int32_t IDC_REPORT_LIST = 1025;
inline constexpr int32_t IDS_KNOCK_REPORT_TITLE = 17900;
inline constexpr int32_t IDS_MAP_REPORT_TITLE = 17901;

// Findings of the knock table check.
inline constexpr int32_t IDS_KNOCK_FORMAT_UNKNOWN = 18100;
inline constexpr int32_t IDS_WINDOW_START_RANGE = 18110;
inline constexpr int32_t IDS_FREQUENCY_RANGE = 18111;
inline constexpr int32_t IDS_FAULT_WITHOUT_DETECTION = 18112;
inline constexpr int32_t IDS_COEFFICIENT_RANGE = 18113;
inline constexpr int32_t IDS_SENSOR2_CYLINDERS = 18114;

// Findings of the correction map check.
inline constexpr int32_t IDS_MAP_INCORRECT = 18200;
inline constexpr int32_t IDS_MAP_TOO_BIG = 18201;
inline constexpr int32_t IDS_MAP_NOT_RISING = 18202;

// The size window of the correction map under edit.
inline constexpr int32_t IDD_MAP_SIZE = 1016;
inline constexpr int32_t IDC_MAP_SIZE_LINES = 1130;
inline constexpr int32_t IDC_MAP_SIZE_COLUMNS = 1131;
inline constexpr int32_t IDS_MAP_SIZE_TITLE = 17902;
inline constexpr int32_t IDS_MAP_SIZE_WITH = 17903;
inline constexpr int32_t IDS_MAP_SIZE_LINES = 17904;
inline constexpr int32_t IDS_MAP_SIZE_COLUMNS = 17905;

// The knock calibration dialog.
inline constexpr int32_t IDD_KNOCK = 1011;
inline constexpr int32_t IDC_NOTE_GROUP = 1020;
inline constexpr int32_t IDC_NOTE = 1021;
inline constexpr int32_t IDC_PAGE_TABS = 1022;
inline constexpr int32_t IDC_PAGE_PLACE = 1023;
inline constexpr int32_t IDS_KNOCK_TITLE = 17100;
inline constexpr int32_t IDS_NO_PAGES = 17102;
inline constexpr int32_t IDS_TAB_CONFIGURATION = 17200;
inline constexpr int32_t IDS_NOTE_CONFIGURATION = 17201;
inline constexpr int32_t IDS_TAB_CHANNELS = 17300;
inline constexpr int32_t IDS_NOTE_CHANNELS = 17301;
inline constexpr int32_t IDS_TAB_CYLINDERS = 17400;
inline constexpr int32_t IDS_NOTE_CYLINDERS = 17401;

// Page "Configuration".
inline constexpr int32_t IDD_PAGE_CONFIGURATION = 1012;
inline constexpr int32_t IDC_THRESHOLD_GROUP = 1105;
inline constexpr int32_t IDC_THRESHOLD = 1106;
inline constexpr int32_t IDC_THRESHOLD_SPIN = 1107;
inline constexpr int32_t IDC_THRESHOLD_LABEL = 1108;
inline constexpr int32_t IDC_FREQUENCY_GROUP = 1109;
inline constexpr int32_t IDC_FREQUENCY = 1110;
inline constexpr int32_t IDC_FREQUENCY_SPIN_1000 = 1111;
inline constexpr int32_t IDC_FREQUENCY_SPIN_100 = 1112;
inline constexpr int32_t IDC_FREQUENCY_SPIN_10 = 1113;
inline constexpr int32_t IDC_FREQUENCY_LABEL = 1114;
inline constexpr int32_t IDC_FREQUENCY_CALCULATION = 1115;
inline constexpr int32_t IDC_ANGLE_GROUP = 1116;
inline constexpr int32_t IDC_ANGLE = 1117;
inline constexpr int32_t IDC_ANGLE_SPIN_100 = 1118;
inline constexpr int32_t IDC_ANGLE_SPIN_10 = 1119;
inline constexpr int32_t IDC_ANGLE_LABEL = 1120;
inline constexpr int32_t IDC_FAULT_GROUP = 1121;
inline constexpr int32_t IDC_FAULT_MAXIMUM_MAP = 1122;
inline constexpr int32_t IDC_FAULT_PHASE_MAP = 1123;
inline constexpr int32_t IDS_NOT_ACTIVATED = 18300;

// Page "Channels selection": for cylinder i the label 1042 + i and the radios 1026 + i (sensor 1)
// and 1034 + i (sensor 2).
inline constexpr int32_t IDD_PAGE_CHANNELS = 1013;
inline constexpr int32_t IDC_FIRST_SENSOR1 = 1026;
inline constexpr int32_t IDC_FIRST_SENSOR2 = 1034;
inline constexpr int32_t IDC_FIRST_CHANNEL_LABEL = 1042;
inline constexpr int32_t IDC_CHANNELS_GROUP = 1050;

// Page "Cylinders correction": for cylinder i the coefficient 1051 + 2i, the level 1052 + 2i, the
// up-downs 1067 + 3i (256), 1068 + 3i (16) and 1069 + 3i (1), the label 1096 + i.
inline constexpr int32_t IDD_PAGE_CYLINDERS = 1014;
inline constexpr int32_t IDC_FIRST_COEFFICIENT = 1051;
inline constexpr int32_t IDC_FIRST_LEVEL = 1052;
inline constexpr int32_t IDC_FIRST_COEFFICIENT_SPIN = 1067;
inline constexpr int32_t IDC_COEFFICIENTS_GROUP = 1091;
inline constexpr int32_t IDC_LEVELS_GROUP = 1092;
inline constexpr int32_t IDC_START_STOP = 1093;
inline constexpr int32_t IDC_AUTOMATIC_CORRECTION = 1094;
inline constexpr int32_t IDC_SEND_CORRECTION = 1095;
inline constexpr int32_t IDC_FIRST_CYLINDER_LABEL = 1096;
inline constexpr int32_t IDC_CYLINDERS_GROUP = 1104;
inline constexpr int32_t IDS_STOP_MEASUREMENT = 17800;
inline constexpr int32_t IDS_START_MEASUREMENT = 17801;
inline constexpr int32_t IDS_DETECTION_NOT_SENT = 17802;
inline constexpr int32_t IDS_ONE_CYLINDER = 17804;
inline constexpr int32_t IDS_MACHINE_SILENT = 17805;
inline constexpr int32_t IDS_CORRECTIONS_NOT_SENT = 17806;
inline constexpr int32_t IDS_MEASURE_LONGER = 17807;
inline constexpr int32_t IDS_SPEED_TOO_LOW = 17808;
inline constexpr int32_t IDS_MEASURES_DISPARATE = 17809;
inline constexpr int32_t IDS_MEASURES_UNUSABLE = 17810;
inline constexpr int32_t IDS_CONFIGURATION_NOT_SENT = 17811;
inline constexpr int32_t IDS_CORRECTIONS_SENT = 17812;
inline constexpr int32_t IDS_CORRECTIONS_MODIFIED = 17813;

// The centre frequency calculator.
inline constexpr int32_t IDD_CALCULATOR = 1015;
inline constexpr int32_t IDC_CALCULATOR_GROUP = 1124;
inline constexpr int32_t IDC_DIAMETER_LABEL = 1125;
inline constexpr int32_t IDC_DIAMETER = 1126;
inline constexpr int32_t IDC_DIAMETER_SPIN_100 = 1127;
inline constexpr int32_t IDC_DIAMETER_SPIN_10 = 1128;
inline constexpr int32_t IDC_DIAMETER_SPIN_1 = 1129;
inline constexpr int32_t IDS_CALCULATOR_TITLE = 18400;

// Help popups.
inline constexpr int32_t IDS_HELP_THRESHOLD = 20000;
inline constexpr int32_t IDS_HELP_FREQUENCY = 20001;
inline constexpr int32_t IDS_HELP_ANGLE = 20002;
inline constexpr int32_t IDS_HELP_FAULT = 20003;
inline constexpr int32_t IDS_HELP_CHANNELS = 20004;
inline constexpr int32_t IDS_HELP_CYLINDERS = 20005;
inline constexpr int32_t IDS_HELP_START_STOP = 20006;
inline constexpr int32_t IDS_HELP_AUTOMATIC = 20007;
inline constexpr int32_t IDS_HELP_SEND = 20008;

}  // namespace tqzknk
