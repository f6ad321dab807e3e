// String and dialog ids of the plug-in's resources that the code names (the number texts follow
// the rule of the type table, cmd_types.cpp).
#pragma once

#include <cstdint>

namespace tqzcmd {

inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1000;
inline constexpr int32_t IDC_REPORT_LIST = 1001;
inline constexpr int32_t IDS_REPORT_TITLE = 17300;

// The edit actions and their dialogs.
inline constexpr int32_t IDS_EDIT_FORMAT_UNKNOWN = 17015;
inline constexpr int32_t IDS_EDIT_NOT_RECEIVED = 17016;
inline constexpr int32_t IDS_CORRECT_BEFORE_MAP = 17017;
inline constexpr int32_t IDS_OUTPUT_TITLE = 17100;
inline constexpr int32_t IDS_REV_COUNTER_TITLE = 17500;
inline constexpr int32_t IDS_TWIN_FORBIDS_REV_COUNTER = 17502;
inline constexpr int32_t IDS_NO_REV_COUNTER_OUTPUT = 17503;
inline constexpr int32_t IDS_PID_DERIVATIVE_TITLE = 17900;
inline constexpr int32_t IDS_PID_INTEGRAL_TITLE = 17901;

inline constexpr int32_t IDD_REV_COUNTER = 1011;
inline constexpr int32_t IDC_REV_COUNTER_GROUP = 1068;
inline constexpr int32_t IDC_PULSE_COMBO = 1069;
inline constexpr int32_t IDC_PULSE_TEXT = 1070;
inline constexpr int32_t IDC_NOTE_GROUP = 1071;
inline constexpr int32_t IDC_NOTE_TEXT = 1072;

inline constexpr int32_t IDD_MAP_SCALES = 1012;
// The first row of every scale list: no variable.
inline constexpr int32_t IDS_SCALE_NO_DATA = 17700;
inline constexpr int32_t IDC_VERTICAL_SCALE = 1022;
inline constexpr int32_t IDC_HORIZONTAL_SCALE = 1023;

// The command settings dialog.
inline constexpr int32_t IDD_SETTINGS = 1013;
inline constexpr int32_t IDC_PWM_COMBO = 1024;
inline constexpr int32_t IDC_ON_OFF_COMBO = 1025;
inline constexpr int32_t IDC_ANGULAR_COMBO = 1075;
inline constexpr int32_t IDC_SYNCHRONOUS_COMBO = 1077;
inline constexpr int32_t IDC_PWM_LABEL = 1034;
inline constexpr int32_t IDC_ON_OFF_LABEL = 1036;
inline constexpr int32_t IDC_ANGULAR_LABEL = 1076;
inline constexpr int32_t IDC_SYNCHRONOUS_LABEL = 1078;
inline constexpr int32_t IDC_PARAMETER = 1028;
inline constexpr int32_t IDC_PARAMETER_LABEL = 1037;
inline constexpr int32_t IDC_INVERSION = 1082;
inline constexpr int32_t IDC_PEAK_HOLD = 1081;
inline constexpr int32_t IDC_PUSH_PULL = 1086;
inline constexpr int32_t IDC_PEAK_HOLD_TUNING = 1083;
inline constexpr int32_t IDC_PEAK_HOLD_TUNING_TEXT = 1084;
inline constexpr int32_t IDC_USAGE_NOTE = 1080;
inline constexpr int32_t IDS_PEAK_HOLD_TITLE = 17200;
inline constexpr int32_t IDS_VALUE_EDITION_ERROR = 17800;
inline constexpr int32_t IDS_CANCEL_AND_CORRECT_TWIN = 17801;
inline constexpr int32_t IDS_TUNE_POSITIVE_TWIN_FIRST = 17802;
inline constexpr int32_t IDS_POSITIVE_TWIN_LOCKED = 17803;
inline constexpr int32_t IDS_OUTPUT_TO_GROUND = 18300;
inline constexpr int32_t IDS_OUTPUT_INVERTED = 18301;
inline constexpr int32_t IDS_PWM_FREQUENCY = 18302;
inline constexpr int32_t IDS_PULSES_PER_CYCLE = 18303;
inline constexpr int32_t IDS_HELP_NUMBER = 19000;
inline constexpr int32_t IDS_HELP_PARAMETER = 19001;
inline constexpr int32_t IDS_HELP_PEAK_HOLD = 19002;
inline constexpr int32_t IDS_HELP_PUSH_PULL = 19003;
inline constexpr int32_t IDS_HELP_INVERSION = 19004;
inline constexpr int32_t IDS_HELP_FIXED_STATE = 19005;

// The Peak and Hold dialog.
inline constexpr int32_t IDD_PEAK_HOLD = 1014;
inline constexpr int32_t IDC_PEAK_REGULATED = 1102;
inline constexpr int32_t IDC_PEAK_SWITCHES = 1103;
inline constexpr int32_t IDC_DURATION_BY_100 = 1090;
inline constexpr int32_t IDC_DURATION_BY_10 = 1094;
inline constexpr int32_t IDC_DURATION_BY_1 = 1099;
inline constexpr int32_t IDC_DURATION_TEXT = 1087;
inline constexpr int32_t IDC_PEAK_SPIN = 1095;
inline constexpr int32_t IDC_PEAK_TEXT = 1092;
inline constexpr int32_t IDC_HOLD_SPIN = 1100;
inline constexpr int32_t IDC_HOLD_TEXT = 1097;
inline constexpr int32_t IDS_NO_PEAK = 17201;
inline constexpr int32_t IDS_NO_PEAK_REGULATION = 17202;
inline constexpr int32_t IDS_NO_HOLD_REGULATION = 17203;

// The rev-counter command number.
inline constexpr uint16_t kRevCounterNumber = 12289;

// Findings of one output.
enum OutputMessage : int32_t {
  IDS_CONFIG_NOT_KNOWN = 18000,
  IDS_STRUCTURE_UNKNOWN = 18001,
  IDS_NUMBER_NOT_ALLOWED = 18002,
  IDS_VERTICAL_INPUT_UNKNOWN = 18003,
  IDS_HORIZONTAL_INPUT_UNKNOWN = 18004,
  IDS_PID_DIFFERENTIAL_INPUT_UNKNOWN = 18005,
  IDS_PID_INTEGRAL_INPUT_UNKNOWN = 18006,
  IDS_PARAMETER_OUT_OF_LIMITS = 18007,
  IDS_TWIN_CANNOT_WORK = 18008,
  IDS_MODE_UNKNOWN = 18010,
  IDS_MODES_TOGETHER = 18011,
  IDS_MODE_DOES_NOT_FIT = 18012,
  IDS_PEAK_HOLD_ERROR = 18013,
};

// Findings of the set of outputs.
enum SetMessage : int32_t {
  IDS_UNIQUE_MORE_THAN_ONCE = 18030,
  IDS_MAIN_PUMP_TWICE = 18031,
  IDS_AUX_PUMP_TWICE = 18032,
  IDS_B1_INTAKE_NO_SENSOR = 18033,
  IDS_B2_INTAKE_NO_SENSOR = 18034,
  IDS_B1_EXHAUST_NO_SENSOR = 18035,
  IDS_B2_EXHAUST_NO_SENSOR = 18036,
  IDS_B1_INTAKE_DOUBLE_INCOMPLETE = 18037,
  IDS_B2_INTAKE_DOUBLE_INCOMPLETE = 18038,
  IDS_B1_EXHAUST_DOUBLE_INCOMPLETE = 18039,
  IDS_B2_EXHAUST_DOUBLE_INCOMPLETE = 18040,
  IDS_INTAKE_MANAGEMENTS_INCOMPATIBLE = 18041,
  IDS_EXHAUST_MANAGEMENTS_INCOMPATIBLE = 18042,
  IDS_TWIN_TURBOS_DIFFER = 18043,
  IDS_B1_TURBO_TWO_VGT = 18044,
  IDS_B1_TURBO_MIXED = 18045,
  IDS_B2_TURBO_TWO_VGT = 18046,
  IDS_B2_TURBO_MIXED = 18047,
  IDS_SEQ_TURBO_TWO_VGT = 18048,
  IDS_SEQ_TURBO_MIXED = 18049,
  IDS_AUX_PUMP_WITHOUT_MAIN = 18050,
  IDS_INTAKE_B2_WITHOUT_B1 = 18051,
  IDS_EXHAUST_B2_WITHOUT_B1 = 18052,
  IDS_TURBO_B2_WITHOUT_B1 = 18053,
  IDS_THROTTLE_B2_WITHOUT_B1 = 18054,
  IDS_THROTTLES_DIFFER = 18055,
  IDS_PUMPS_DIFFER = 18056,
  IDS_MAIN_PUMP_MIXED = 18057,
  IDS_AUX_PUMP_MIXED = 18058,
  IDS_RAIL_LEAK_TWICE = 18059,
};

}  // namespace tqzcmd
