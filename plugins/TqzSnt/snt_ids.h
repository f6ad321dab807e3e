// String, dialog and control ids of the SENT plug-in's resources that the code names.
#pragma once

#include <cstdint>

namespace tqzsnt {

// Common messages.
inline constexpr int32_t IDS_ANOTHER_ACTION = 17010;
inline constexpr int32_t IDS_MAJOR_ERROR = 17014;
inline constexpr int32_t IDS_FORMAT_UNKNOWN = 17015;
inline constexpr int32_t IDS_NOT_RECEIVED = 17020;
inline constexpr int32_t IDS_RESET_FAILED = 19100;
inline constexpr int32_t IDS_ENGINE_MUST_STOP = 19102;

// The report of the track check.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;
inline constexpr int32_t IDS_REPORT_TITLE = 17100;

// The titles of the four tracks follow each other.
inline constexpr int32_t IDS_FIRST_TRACK_TITLE = 17200;

// The track check's findings.
inline constexpr int32_t IDS_TRACK_NOT_KNOWN = 19000;
inline constexpr int32_t IDS_UNKNOWN_STRUCTURE = 19001;
inline constexpr int32_t IDS_TICK_OUT_OF_LIMITS = 19002;
inline constexpr int32_t IDS_NIBBLES_OUT_OF_RANGE = 19003;
inline constexpr int32_t IDS_SLOW_TYPE_DOES_NOT_FIT = 19004;
inline constexpr int32_t IDS_SLOW_TYPE_DOES_EXIST = 19005;
inline constexpr int32_t IDS_SLOW_NOT_CONFIGURED = 19006;
inline constexpr int32_t IDS_FAST1_WRONG = 19007;
inline constexpr int32_t IDS_FAST1_VARIABLE_MISSING = 19008;
inline constexpr int32_t IDS_FAST1_VARIABLE_UNUSED = 19009;
inline constexpr int32_t IDS_FAST2_WRONG = 19010;
inline constexpr int32_t IDS_FAST2_VARIABLE_MISSING = 19011;
inline constexpr int32_t IDS_FAST2_VARIABLE_UNUSED = 19012;
inline constexpr int32_t IDS_SLOW_WRONG = 19013;
inline constexpr int32_t IDS_SLOW_VARIABLE_MISSING = 19014;
inline constexpr int32_t IDS_SLOW_VARIABLE_UNUSED = 19015;

// The track dialog.
inline constexpr int32_t IDD_TRACK = 1011;
inline constexpr int32_t IDC_NOTE = 1021;
inline constexpr int32_t IDC_TICK = 1023;
inline constexpr int32_t IDC_TICK_SPIN_10 = 1024;
inline constexpr int32_t IDC_TICK_SPIN_1 = 1025;
inline constexpr int32_t IDC_TICK_LABEL = 1026;
inline constexpr int32_t IDC_PAUSE = 1027;
inline constexpr int32_t IDC_NIBBLES = 1028;
inline constexpr int32_t IDC_NIBBLES_SPIN = 1029;
inline constexpr int32_t IDC_NIBBLES_LABEL = 1030;
inline constexpr int32_t IDC_TRY = 1031;
inline constexpr int32_t IDC_FAST1_TYPE = 1033;
inline constexpr int32_t IDC_FAST1_VARIABLE = 1035;
inline constexpr int32_t IDC_FAST2_TYPE = 1037;
inline constexpr int32_t IDC_FAST2_VARIABLE = 1039;
inline constexpr int32_t IDC_SERIAL_TYPE = 1041;
inline constexpr int32_t IDC_SERIAL_VARIABLE = 1043;
inline constexpr int32_t IDC_CONFIGURE_SENSOR = 1045;

inline constexpr int32_t IDS_TRACK_NOTE = 17300;
inline constexpr int32_t IDS_NO_COMMUNICATION = 17400;
inline constexpr int32_t IDS_TRY_STARTED = 17402;
inline constexpr int32_t IDS_TRY_ANSWERED = 17403;
inline constexpr int32_t IDS_TRY_INCORRECT = 17404;
inline constexpr int32_t IDS_NO_DATA = 17500;
inline constexpr int32_t IDS_NOT_ACTIVATED = 17501;
inline constexpr int32_t IDS_FIRST_SERIAL_TYPE = 17510;
inline constexpr int32_t IDS_FIRST_FAST1_TYPE = 17520;
inline constexpr int32_t IDS_FAST1_NOT_USED = 17526;
inline constexpr int32_t IDS_FIRST_FAST2_TYPE = 17530;
inline constexpr int32_t IDS_FAST2_NOT_USED = 17532;
inline constexpr int32_t IDS_STOP_TRY = 18900;
inline constexpr int32_t IDS_START_TRY = 18901;

// The sensor dialogs.
inline constexpr int32_t IDD_SENSOR_THREE_CHANNELS = 1013;
inline constexpr int32_t IDC_FAST1_VARIABLE_COMBO = 1092;
inline constexpr int32_t IDC_FAST1_KIND_COMBO = 1094;
inline constexpr int32_t IDC_FAST1_KIND_LABEL = 1095;
inline constexpr int32_t IDC_FAST1_TYPE_COMBO = 1096;
inline constexpr int32_t IDC_FAST1_BITS = 1098;  // three radio buttons, then their label
inline constexpr int32_t IDC_FAST1_MAP = 1102;
inline constexpr int32_t IDC_FAST2_VARIABLE_COMBO = 1104;
inline constexpr int32_t IDC_FAST2_KIND_COMBO = 1106;
inline constexpr int32_t IDC_FAST2_KIND_LABEL = 1107;
inline constexpr int32_t IDC_FAST2_TYPE_COMBO = 1108;
inline constexpr int32_t IDC_FAST2_BITS = 1110;
inline constexpr int32_t IDC_FAST2_MAP = 1114;
inline constexpr int32_t IDC_SLOW_VARIABLE_COMBO = 1116;
inline constexpr int32_t IDC_SLOW_KIND_COMBO = 1118;
inline constexpr int32_t IDC_SLOW_KIND_LABEL = 1119;
inline constexpr int32_t IDC_SLOW_BITS = 1120;
inline constexpr int32_t IDC_SLOW_MAP = 1124;
inline constexpr int32_t IDS_EC0_TITLE = 17212;
inline constexpr int32_t IDS_EC1_TITLE = 17213;
inline constexpr int32_t IDS_SHORT_TITLE = 17211;

// The sensor dialogs of a track without characteristic data (two fast channels).
inline constexpr int32_t IDD_SENSOR_TWO_CHANNELS = 1012;
inline constexpr int32_t IDC_TWO_FAST1_VARIABLE_COMBO = 1047;
inline constexpr int32_t IDC_TWO_FAST1_KIND_COMBO = 1049;
inline constexpr int32_t IDC_TWO_FAST1_KIND_LABEL = 1050;
inline constexpr int32_t IDC_TWO_FAST1_TYPE_COMBO = 1051;
inline constexpr int32_t IDC_TWO_FAST1_BITS = 1060;  // three radio buttons, then their label
inline constexpr int32_t IDC_TWO_FAST1_MAP = 1064;
inline constexpr int32_t IDC_TWO_FAST2_VARIABLE_COMBO = 1054;
inline constexpr int32_t IDC_TWO_FAST2_KIND_COMBO = 1056;
inline constexpr int32_t IDC_TWO_FAST2_KIND_LABEL = 1057;
inline constexpr int32_t IDC_TWO_FAST2_TYPE_COMBO = 1058;
inline constexpr int32_t IDC_TWO_FAST2_BITS = 1065;
inline constexpr int32_t IDC_TWO_FAST2_MAP = 1069;
inline constexpr int32_t IDS_NOP_TITLE = 17210;
inline constexpr int32_t IDS_SAME_VARIABLE = 19016;
inline constexpr int32_t IDS_NO_FAST1_VARIABLE = 19017;
inline constexpr int32_t IDS_FAST1_KIND_MISSING = 19018;
inline constexpr int32_t IDS_FAST2_KIND_MISSING = 19019;
inline constexpr int32_t IDS_SLOW_KIND_MISSING = 19020;
inline constexpr int32_t IDS_HELP_FAST1_VARIABLE = 20100;
inline constexpr int32_t IDS_HELP_FAST1_KIND = 20101;
inline constexpr int32_t IDS_HELP_FAST1_TYPE = 20102;
inline constexpr int32_t IDS_HELP_FAST1_BITS = 20103;
inline constexpr int32_t IDS_HELP_FAST1_MAP = 20104;
inline constexpr int32_t IDS_HELP_FAST2_VARIABLE = 20110;
inline constexpr int32_t IDS_HELP_FAST2_KIND = 20111;
inline constexpr int32_t IDS_HELP_FAST2_TYPE = 20112;
inline constexpr int32_t IDS_HELP_FAST2_BITS = 20113;
inline constexpr int32_t IDS_HELP_FAST2_MAP = 20114;
inline constexpr int32_t IDS_HELP_SLOW_VARIABLE = 20120;
inline constexpr int32_t IDS_HELP_SLOW_KIND = 20121;
inline constexpr int32_t IDS_HELP_SLOW_BITS = 20123;
inline constexpr int32_t IDS_HELP_SLOW_MAP = 20124;

// Measurement kind texts, one per kind bit.
inline constexpr int32_t IDS_FIRST_KIND = 17600;

// The conversion map dialog.
inline constexpr int32_t IDD_MAP_VALUES = 1014;
inline constexpr int32_t IDC_MAP_NAME = 1075;
inline constexpr int32_t IDC_MAP_KIND = 1076;
inline constexpr int32_t IDC_MAP_VALUE1 = 1077;
inline constexpr int32_t IDC_MAP_LABEL1 = 1078;
inline constexpr int32_t IDC_MAP_SPIN1 = 1079;  // four, the largest step first
inline constexpr int32_t IDC_MAP_VALUE2 = 1083;
inline constexpr int32_t IDC_MAP_LABEL2 = 1084;
inline constexpr int32_t IDC_MAP_SPIN2 = 1085;
inline constexpr int32_t IDC_MAP_NOTE = 1090;
inline constexpr int32_t IDS_MAP_LABEL_POSITION = 18000;
inline constexpr int32_t IDS_MAP_NOTE_POSITION = 18001;
inline constexpr int32_t IDS_MAP_LABEL_ANGLE = 18002;
inline constexpr int32_t IDS_MAP_NOTE_ANGLE = 18003;
inline constexpr int32_t IDS_MAP_LABEL_RATIO = 18004;
inline constexpr int32_t IDS_MAP_NOTE_RATIO = 18005;
inline constexpr int32_t IDS_MAP_LABEL_PRESSURE = 18006;
inline constexpr int32_t IDS_MAP_NOTE_PRESSURE = 18007;
inline constexpr int32_t IDS_MAP_LABEL_TEMPERATURE = 18008;
inline constexpr int32_t IDS_MAP_NOTE_TEMPERATURE = 18009;
inline constexpr int32_t IDS_MAP_LABEL_AIR_FLOW = 18010;
inline constexpr int32_t IDS_MAP_NOTE_AIR_FLOW = 18011;
inline constexpr int32_t IDS_MAP_LABEL_AUXILIARY = 18012;
inline constexpr int32_t IDS_MAP_NOTE_AUXILIARY = 18013;

// The ratio dialog.
inline constexpr int32_t IDD_RATIO_VALUES = 1015;
inline constexpr int32_t IDC_RATIO_LOW = 1126;
inline constexpr int32_t IDC_RATIO_LOW_SPIN = 1127;  // four, the largest step first
inline constexpr int32_t IDC_RATIO_HIGH = 1132;
inline constexpr int32_t IDC_RATIO_HIGH_SPIN = 1133;
inline constexpr int32_t IDC_RATIO_NOTE = 1139;
inline constexpr int32_t IDS_RATIO_NOTE = 18030;

// Conversion map creation.
inline constexpr int32_t IDS_MAP_PART_UNUSABLE = 18020;
inline constexpr int32_t IDS_MAP_UNUSABLE = 18021;
inline constexpr int32_t IDS_MAP_CREATED = 18022;
inline constexpr int32_t IDS_MAP_LINEAR_FLOW = 18023;
inline constexpr int32_t IDS_MAP_NON_LINEAR_FLOW = 18024;
inline constexpr int32_t IDS_MAP_ORIGINAL_WRONG = 18025;

// Help popups of the track dialog.
inline constexpr int32_t IDS_HELP_TICK = 20000;
inline constexpr int32_t IDS_HELP_PAUSE = 20001;
inline constexpr int32_t IDS_HELP_NIBBLES = 20002;
inline constexpr int32_t IDS_HELP_TRY = 20003;
inline constexpr int32_t IDS_HELP_CONFIGURE = 20004;

}  // namespace tqzsnt
