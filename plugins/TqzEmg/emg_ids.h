// Resource ids of the engine configuration plug-in.
#pragma once

#include <cstdint>

namespace tqzemg {

// The report window.
inline constexpr int32_t IDD_REPORT = 1010;
inline constexpr int32_t IDC_REPORT_GROUP = 1048;
inline constexpr int32_t IDC_REPORT_LIST = 1049;
inline constexpr int32_t IDS_REPORT_TITLE = 17900;

// Refusals of the edit action and the title of its dialog.
inline constexpr int32_t IDS_EDIT_TITLE = 17100;
inline constexpr int32_t IDS_FORMAT_UNKNOWN = 17101;
inline constexpr int32_t IDS_NOT_RECEIVED = 17103;
inline constexpr int32_t IDS_TABLES_UPDATING = 17104;

// Machine reset texts; no configuration of this plug-in needs a reset.
inline constexpr int32_t IDS_RESET_FAILED = 18000;
inline constexpr int32_t IDS_RESET_QUESTION = 18001;
inline constexpr int32_t IDS_SWITCH_OFF = 18002;

// Findings of the check.
inline constexpr int32_t IDS_NO_PHASE = 18100;
inline constexpr int32_t IDS_NO_CYLINDER = 18103;
inline constexpr int32_t IDS_SPECIFIC_ANGLE_REFUSED = 18107;
inline constexpr int32_t IDS_SPECIFIC_ANGLE_COUNT = 18108;
inline constexpr int32_t IDS_SPECIFIC_ANGLE_IMPOSSIBLE = 18112;
inline constexpr int32_t IDS_TEETH_REFUSED = 18113;
inline constexpr int32_t IDS_FLYWHEEL_TABLES_STALE = 18114;
inline constexpr int32_t IDS_TEETH_REFERENCES = 18116;
inline constexpr int32_t IDS_FLYWHEEL_REFERENCES = 18117;
inline constexpr int32_t IDS_CONFIG_UNKNOWN = 18120;
inline constexpr int32_t IDS_FLYWHEEL_TABLES_GENERAL = 18125;
inline constexpr int32_t IDS_PHASE_TEETH_REFUSED = 18200;
inline constexpr int32_t IDS_PHASE_START_TOOTH = 18201;
inline constexpr int32_t IDS_PHASE_TYPE_UNKNOWN = 18202;
inline constexpr int32_t IDS_PHASE_TEETH_FLYWHEEL = 18203;
inline constexpr int32_t IDS_PHASE_MARK = 18204;
inline constexpr int32_t IDS_PHASE_TYPE_FLYWHEEL = 18205;
inline constexpr int32_t IDS_PHASE_ASSIGNMENT = 18206;
inline constexpr int32_t IDS_AUX_PHASE = 18207;
inline constexpr int32_t IDS_SYNC_ROUNDS = 18208;
inline constexpr int32_t IDS_PHASE_TYPE_REFERENCES = 18209;

}  // namespace tqzemg
