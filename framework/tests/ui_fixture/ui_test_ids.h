// Ids of the report, colour static and scrolling tests' resources.
#pragma once

#define IDD_REPORT 1010
#define IDC_REPORT_GROUP 1000
#define IDC_REPORT_LIST 1001
#define IDD_REPORT_INPUTS 1011
#define IDC_INPUTS_GROUP 1080
#define IDC_INPUTS_LIST 1081

#define IDD_COLOURS 1200
#define IDC_SHOWN_VALUE 1210
#define IDC_GREYED_VALUE 1211

#define IDD_TALL 1300
#define IDC_TALL_TOP 1301
#define IDC_TALL_BOTTOM 1302

#define IDS_COMMANDS_REPORT 17300
#define IDS_INPUTS_REPORT 18101
