// The string ids of the measurement inputs plug-in that its code names.
#pragma once

#include <cstdint>

namespace tqzsen {

// Common roles whose ids differ from the framework's defaults.
inline constexpr int32_t IDS_RESET_FAILED = 17015;
inline constexpr int32_t IDS_NOT_RECEIVED = 17016;
inline constexpr int32_t IDS_FORMAT_UNKNOWN = 17017;
inline constexpr int32_t IDS_CONFIG_HAS_ERRORS = 17018;
inline constexpr int32_t IDS_NO_LINES_SCALE = 17019;
inline constexpr int32_t IDS_RESET_QUESTION = 17020;
inline constexpr int32_t IDS_NO_DATA = 17200;  // "no variable" in every scale list
inline constexpr int32_t IDS_SWITCH_OFF = 17021;
inline constexpr int32_t IDS_MAJOR_ERROR = 17014;

// Channel uses, and the entries of the lists that choose them.
inline constexpr int32_t IDS_NO_AVAILABLE_DATA = 17201;
inline constexpr int32_t IDS_LINES_NO_DATA = 17202;  // "no variable" as lines scale input
inline constexpr int32_t IDS_INDUCTIVE = 17300;
inline constexpr int32_t IDS_HALL = 17301;
inline constexpr int32_t IDS_RCO_RISING = 17304;
inline constexpr int32_t IDS_RCO_FALLING = 17305;
inline constexpr int32_t IDS_FREQUENCY_RISING = 17306;
inline constexpr int32_t IDS_FREQUENCY_FALLING = 17307;
inline constexpr int32_t IDS_RESISTIVE = 17308;
inline constexpr int32_t IDS_ANALOGIC = 17309;
inline constexpr int32_t IDS_DIRECT = 18403;
// Main measurement missing, when the main measurement is a gear position.
inline constexpr int32_t IDS_GEAR_MISSING = 18039;

// Report titles.
inline constexpr int32_t IDS_TITLE_CONVERSION_MAPS = 18100;
inline constexpr int32_t IDS_TITLE_INPUTS = 18101;
inline constexpr int32_t IDS_TITLE_AVERAGE_MAPS = 18102;
inline constexpr int32_t IDS_TITLE_INPUTS_DIALOG = 18300;

// Findings of the map checks.
inline constexpr int32_t IDS_MAP_FORMAT_UNKNOWN = 18000;
inline constexpr int32_t IDS_MAP_LINES_STRATEGY = 18001;
inline constexpr int32_t IDS_MAP_LINES_SPEED = 18002;
inline constexpr int32_t IDS_MAP_LINES_NO_SCALE = 18003;
inline constexpr int32_t IDS_MAP_ONE_LINE_SCALE = 18004;
inline constexpr int32_t IDS_MAP_NOT_ON_OFF = 18005;
inline constexpr int32_t IDS_AVERAGE_UNKNOWN = 18007;
inline constexpr int32_t IDS_AVERAGE_VARIABLE_UNKNOWN = 18008;

// Texts attached to the measurement data: the sixteen error states of speed inputs and of the
// other sensors.
inline constexpr int32_t IDS_ERROR_STATES_SPEED = 21000;
inline constexpr int32_t IDS_ERROR_STATES_SENSOR = 21100;
inline constexpr int32_t kErrorStateCount = 16;

// The comments of inputs measured from a calculation or an external sensor.
inline constexpr int32_t IDS_FROM_EXTERNAL_SENSOR = 18401;
inline constexpr int32_t IDS_FROM_CALCULATION = 18402;

}  // namespace tqzsen
