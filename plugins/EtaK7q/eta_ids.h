// The resource ids of the configuration display plug-in: its two list dialogs and their texts.
#pragma once

#include <cstdint>

namespace etak7q {

// The machine configuration list.
inline constexpr int32_t IDD_ETA = 1010;
inline constexpr int32_t IDC_ETA_GROUP = 1073;
inline constexpr int32_t IDC_ETA_LIST = 1074;

// The tuning configuration list.
inline constexpr int32_t IDD_LST = 1011;
inline constexpr int32_t IDC_LST_GROUP = 1075;
inline constexpr int32_t IDC_LST_LIST = 1076;

inline constexpr int32_t IDS_ANOTHER_ACTION = 17010;
inline constexpr int32_t IDS_ETA_TITLE = 17100;
inline constexpr int32_t IDS_LST_TITLE = 18200;

// Cylinders.
inline constexpr int32_t IDS_CYLINDERS = 17200;
inline constexpr int32_t IDS_CYLINDER_ANGLE = 17201;

// Flywheel, camshaft phase, top dead centre advance, synchronisation.
inline constexpr int32_t IDS_FLYWHEEL = 17210;
inline constexpr int32_t IDS_TEETH_ALL_SAME = 17211;
inline constexpr int32_t IDS_TEETH = 17212;
inline constexpr int32_t IDS_PHASE = 17220;
inline constexpr int32_t IDS_PHASE_UNKNOWN = 17230;
inline constexpr int32_t IDS_PHASE_NONE = 17231;  // the type texts 1 to 6 follow it
inline constexpr int32_t IDS_PHASE_DYNAMIC = 17237;
inline constexpr int32_t IDS_CAMSHAFT_TOOTH = 17240;
inline constexpr int32_t IDS_CAMSHAFT_TEETH = 17241;
inline constexpr int32_t IDS_ENGINE_ROUNDS = 17243;
inline constexpr int32_t IDS_TDC_ADVANCE = 17250;
inline constexpr int32_t IDS_SYNC_LOST_RPM = 17350;

// RPM sensors.
inline constexpr int32_t IDS_INDUCTIVE = 17610;
inline constexpr int32_t IDS_HALL_EFFECT = 17611;

// The tuning list's columns and kinds.
inline constexpr int32_t IDS_COLUMN_NAME = 18210;
inline constexpr int32_t IDS_COLUMN_TYPE = 18211;
inline constexpr int32_t IDS_COLUMN_COMMENT = 18212;
inline constexpr int32_t IDS_KIND_MAP = 18220;
inline constexpr int32_t IDS_KIND_VARIABLE = 18221;

}  // namespace etak7q
