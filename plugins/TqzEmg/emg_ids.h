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

// The engine configuration dialog and its two pages.
inline constexpr int32_t IDD_EDIT = 1008;
inline constexpr int32_t IDD_ENGINE_PAGE = 1009;
inline constexpr int32_t IDD_PHASE_PAGE = 1011;
inline constexpr int32_t IDS_PAGES_FAILED = 17102;
inline constexpr int32_t IDS_ENGINE_TAB = 17200;
inline constexpr int32_t IDS_ENGINE_NOTE = 17201;
inline constexpr int32_t IDS_PHASE_TAB = 17500;
inline constexpr int32_t IDS_PHASE_NOTE = 17501;
inline constexpr int32_t IDS_RPM_RANGE = 18122;
inline constexpr int32_t IDS_CAM_TEETH_LABEL = 18300;
inline constexpr int32_t IDS_SYNC_ROUNDS_LABEL = 18301;
inline constexpr int32_t IDS_REFERENCE_TOOTH = 19010;  // "TCDM"
// The names of phase types 0 to 6 are not in type order.
inline constexpr int32_t IDS_PHASE_TYPE_NAMES[] = {17210, 17212, 17211, 17213, 17214, 17215, 17216};
inline constexpr int32_t IDS_HELP_PHASE = 20004;
inline constexpr int32_t IDS_HELP_FLYWHEEL = 20007;
inline constexpr int32_t IDS_HELP_ANGLES = 20008;
inline constexpr int32_t IDS_HELP_SYNC = 20009;

// Controls of the dialog.
inline constexpr int32_t IDC_TABS = 1046;
inline constexpr int32_t IDC_PAGE_PLACE = 1047;
inline constexpr int32_t IDC_NOTE_GROUP = 1028;
inline constexpr int32_t IDC_NOTE = 1030;

// Controls of the engine page.
inline constexpr int32_t IDC_FLYWHEEL_GROUP = 1020;
inline constexpr int32_t IDC_SAME_TEETH = 1021;
inline constexpr int32_t IDC_ONE_MISSING = 1022;
inline constexpr int32_t IDC_TWO_MISSING = 1023;
inline constexpr int32_t IDC_ONE_EXTRA = 1024;
inline constexpr int32_t IDC_REGULAR_ANGLE = 1025;
inline constexpr int32_t IDC_TEETH = 1026;
inline constexpr int32_t IDC_TEETH_LABEL = 1027;
inline constexpr int32_t IDC_REFERENCES = 1029;
inline constexpr int32_t IDC_REFERENCES_LABEL = 1031;
inline constexpr int32_t IDC_SPECIFIC_ANGLE = 1032;
inline constexpr int32_t IDC_THREE_MISSING = 1034;
inline constexpr int32_t IDC_FOUR_MISSING = 1036;
inline constexpr int32_t IDC_CYLINDERS_LABEL = 1037;
inline constexpr int32_t IDC_ENGINE_GROUP = 1041;
inline constexpr int32_t IDC_ANGLE = 1042;
inline constexpr int32_t IDC_ANGLE_LABEL = 1043;
inline constexpr int32_t IDC_RPM = 1050;
inline constexpr int32_t IDC_RPM_LABEL = 1051;
inline constexpr int32_t IDC_CYLINDERS = 1052;
inline constexpr int32_t IDC_SYNC_GROUP = 1053;

// Controls of the phase page.
inline constexpr int32_t IDC_CAM_TEETH = 1033;
inline constexpr int32_t IDC_START_TOOTH = 1035;
inline constexpr int32_t IDC_CAM_TEETH_LABEL = 1038;
inline constexpr int32_t IDC_START_TOOTH_LABEL = 1039;
inline constexpr int32_t IDC_PHASE_TYPE = 1040;
inline constexpr int32_t IDC_PHASE_GROUP = 1044;
inline constexpr int32_t IDC_PHASE_TYPE_LABEL = 1045;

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
