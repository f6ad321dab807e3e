// The resource ids of the auxiliary CAN plug-ins: the same in each, their texts in each one's own
// resource script.
#pragma once

#include <cstdint>

namespace auxcan {

// The report of the check.
inline constexpr int32_t IDD_REPORT = 1009;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;

inline constexpr int32_t IDS_MAJOR_ERROR = 17014;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;
inline constexpr int32_t IDS_FRAME_HEADING = 17302;
inline constexpr int32_t IDS_SETTING_TITLE = 17400;
inline constexpr int32_t IDS_NOT_RECEIVED = 17401;
inline constexpr int32_t IDS_CONFIGURATION_MODIFIED = 17402;
inline constexpr int32_t IDS_CONFIGURATION_CANCELED = 17403;

// The findings of the frame-table check.
inline constexpr int32_t IDS_LAYOUT_UNKNOWN = 18000;
inline constexpr int32_t IDS_MANY_BUS_TYPES = 18001;
inline constexpr int32_t IDS_PERIOD_WRONG = 18002;
inline constexpr int32_t IDS_IDENTIFIER_WRONG = 18003;
inline constexpr int32_t IDS_VARIABLE_UNKNOWN = 18004;
inline constexpr int32_t IDS_VALUE_TYPE_UNKNOWN = 18005;
inline constexpr int32_t IDS_TOO_MANY_FRAMES = 18006;
inline constexpr int32_t IDS_POSITION_WRONG = 18007;
inline constexpr int32_t IDS_MASK_TYPE_WRONG = 18008;
inline constexpr int32_t IDS_MASK_COUNT_WRONG = 18009;
inline constexpr int32_t IDS_MASK_MISMATCH = 18010;

// The editors' texts.
inline constexpr int32_t IDS_FRAME_COUNT_LABEL = 17404;
inline constexpr int32_t IDS_SLOT_HEADING = 17303;
inline constexpr int32_t IDS_EDITOR_NOTE = 17410;
inline constexpr int32_t IDS_BUS_EDITOR_NOTE = 17411;
inline constexpr int32_t IDS_BUS_EDITOR_LOCKED = 17412;
inline constexpr int32_t IDS_BUS_NOT_ACTIVATED = 17500;
inline constexpr int32_t IDS_BUS_125K = 17501;
inline constexpr int32_t IDS_BUS_250K = 17502;
inline constexpr int32_t IDS_BUS_500K = 17503;
inline constexpr int32_t IDS_BUS_1M = 17504;
inline constexpr int32_t IDS_BUS_QUOREX = 17505;
inline constexpr int32_t IDS_BUS_EXTENSION = 17506;
inline constexpr int32_t IDS_BUS_PELVOR = 17507;
inline constexpr int32_t IDS_BUS_REDUCED_EXTENSION = 17508;
inline constexpr int32_t IDS_EMISSION_PERIOD = 17600;
inline constexpr int32_t IDS_RECEPTION_PERIOD = 17601;
inline constexpr int32_t IDS_CONSTANT_VALUE = 17602;
inline constexpr int32_t IDS_RECEPTION_VALUE = 17603;
inline constexpr int32_t IDS_NO_DATA = 18200;
inline constexpr int32_t IDS_FIXED_VALUE = 18201;
inline constexpr int32_t IDS_NOT_USED = 18202;
inline constexpr int32_t IDS_UNKNOWN_ERROR = 18300;
inline constexpr int32_t IDS_STANDARD_ID_RANGE = 18301;
inline constexpr int32_t IDS_EXTENDED_ID_RANGE = 18302;
inline constexpr int32_t IDS_BYTE_WRITTEN_TWICE = 18303;
inline constexpr int32_t IDS_SLOT_UNPLACED = 18304;
inline constexpr int32_t IDS_FIXED_VALUE_RANGE = 18305;
inline constexpr int32_t IDS_EMISSION_PERIOD_RANGE = 18306;
inline constexpr int32_t IDS_RECEPTION_PERIOD_RANGE = 18307;
inline constexpr int32_t IDS_QUOREX_IDS_RESERVED = 18308;
inline constexpr int32_t IDS_EXTENSION_IDS_RESERVED = 18309;
// More frames than the machine allows: the X-CAN text, and the Z-CAN one under its own id.
inline constexpr int32_t IDS_TOO_MANY_FRAMES_X = 18310;
inline constexpr int32_t IDS_TOO_MANY_FRAMES_Z = 18309;
inline constexpr int32_t IDS_INSERT_FRAME_BEHIND = 19100;
inline constexpr int32_t IDS_INSERT_FRAME_BEFORE = 19101;
inline constexpr int32_t IDS_SUPPRESS_FRAME = 19102;
inline constexpr int32_t IDS_INSERT_DATA_BEHIND = 19103;
inline constexpr int32_t IDS_INSERT_DATA_BEFORE = 19104;
inline constexpr int32_t IDS_SUPPRESS_DATA = 19105;
inline constexpr int32_t IDS_BUS_HELP = 19012;
inline constexpr int32_t IDS_BUS_LOCKED_HELP = 19013;

// The full frame editor's controls.
inline constexpr int32_t IDC_BUS_LIST = 1075;
inline constexpr int32_t IDC_BUS_LABEL = 1076;
inline constexpr int32_t IDC_SLOT_COUNT_LABEL = 1077;
inline constexpr int32_t IDC_FRAME_COUNT_LABEL = 1078;
inline constexpr int32_t IDC_FRAME_TABS = 1079;
inline constexpr int32_t IDC_BUS_GROUP = 1080;
inline constexpr int32_t IDC_SLOT_COUNT = 1081;
inline constexpr int32_t IDC_EMISSION = 1082;
inline constexpr int32_t IDC_RECEPTION = 1083;
inline constexpr int32_t IDC_DIRECTION_GROUP = 1084;
inline constexpr int32_t IDC_SLOT_TABS = 1085;
inline constexpr int32_t IDC_VARIABLE_LIST = 1086;
inline constexpr int32_t IDC_VARIABLE_LABEL = 1087;
inline constexpr int32_t IDC_VALUE = 1088;
inline constexpr int32_t IDC_VALUE_LABEL = 1089;
inline constexpr int32_t IDC_NOTE_GROUP = 1090;
inline constexpr int32_t IDC_NOTE = 1091;
inline constexpr int32_t IDC_FRAME_COUNT = 1092;
inline constexpr int32_t IDC_VARIABLES_GROUP = 1093;
inline constexpr int32_t IDC_LSB_LIST = 1094;
inline constexpr int32_t IDC_IDENTIFIER = 1096;
inline constexpr int32_t IDC_IDENTIFIER_LABEL = 1098;
inline constexpr int32_t IDC_PERIOD = 1100;
inline constexpr int32_t IDC_PERIOD_LABEL = 1102;
inline constexpr int32_t IDC_LSB_LABEL = 1104;
inline constexpr int32_t IDC_MSB_LIST = 1105;
inline constexpr int32_t IDC_MSB_LABEL = 1106;
inline constexpr int32_t IDC_EXTENDED = 1107;
inline constexpr int32_t IDC_IDENTIFIER_GROUP = 1108;

// The restricted bus-type dialog's.
inline constexpr int32_t IDC_RESTRICTED_GROUP = 1095;
inline constexpr int32_t IDC_RESTRICTED_BUS_LIST = 1097;
inline constexpr int32_t IDC_RESTRICTED_BUS_LABEL = 1099;
inline constexpr int32_t IDC_RESTRICTED_NOTE = 1103;

}  // namespace auxcan
