// The boundary with the host: its one entry ACTIONDLL, the record that every call carries, and
// the operation codes. Each code's comment gives its record class (R read, W write, Q query,
// N notice), what the plug-in sends and what comes back.
#pragma once

#include <cstdint>

#include "plat/export.h"

// kind -1: data points to one int32 (null data: no value). kind 0, data null: no value.
// kind n > 0: n bytes: a NUL-terminated text, NUL-terminated names end to end, or a table of
// uint16 or int32 words whose word 0 equals n.
struct ValueRec {
  int32_t kind;
  void* data;
};

// What the handshake export writes back: kind 8 and two int32 {productVersionMS, language}.
using HandshakeResult = ValueRec;

using ActionDllFn = int32_t(HOSTAPI*)(int32_t handle, int32_t code, const char* name, ValueRec* rec);

namespace fw {

inline constexpr int32_t KIND_INT = -1;
inline constexpr int32_t KIND_NONE = 0;

// Results of ACTIONDLL: 0 success, anything else a failure.
inline constexpr int32_t HOST_OK = 0;
inline constexpr int32_t HOST_INTERNAL_ERROR = -1;

enum HostCode : int32_t {
  ACT_DATA_FOLDER = 0x1,           // R "" -> text: the document's data folder
  ACT_HOST_VERSION = 0x100,        // R "" -> int: host version, 0x50000 and more accepted
  ACT_HOST_LANGUAGE = 0x101,       // R "" -> int: the host's interface language id
  ACT_HOST_LEVEL = 0x102,          // R "" -> int: level of the handle's document; sessions need 3+
  ACT_ACCESS_LEVEL = 0x200,        // Q "", int 5 -> int: access level (4 or less = full access)
  ACT_HEADER_TEXT = 0x202,         // R "" -> text: the document header
  ACT_MACHINE_LINK = 0x10020,      // R "" -> int: the machine link, -1 none (always for 0..7)
  ACT_MACHINE_NAME = 0x10022,      // R "" -> text: the machine name
  ACT_MACHINE_TIME = 0x10023,      // R "" -> int: the handle's millisecond clock
  ACT_REGISTER_MODULE = 0x11000,   // W registration name, int 1 -> none: registers the module
  ACT_VETO_SAVE = 0x11001,         // W "", int -3 -> none: refuses the save in progress
  ACT_LIST_DATA_NAMES = 0x20040,   // R "" -> name list: every datum of the document
  ACT_READ_USER_INT = 0x20050,     // R user value name -> int; fails for an unknown name
  ACT_EDIT_RIGHT = 0x30000,        // R action key -> int: non-zero when the user may change data
  ACT_ACTION_ID = 0x30002,         // R action name -> int: its id, non-zero = known
  ACT_END_ACTION = 0x30003,        // N action key (RUN key after a failed RUN) -> none; host RSTs
  ACT_ENABLE_ACTION = 0x30005,     // W action name, int 0/1 -> none
  ACT_ITEM_TEXT = 0x30010,         // R datum name -> text: caption of a calibrated item
  ACT_ACTION_TARGET = 0x31000,     // R action key -> text: name of the datum the action edits
  ACT_FUNCTION_ID = 0x31003,       // R function name -> int: its id, non-zero = known
  ACT_ENABLE_FUNCTION = 0x31005,   // W function name, int 0/1 -> none
  ACT_DATA_ID = 0x40000,           // R datum name -> int id (high 16 bits: class); unknown fails
  ACT_DATA_KIND = 0x40001,         // R datum name -> int: 0 plain variable, 1 table, 2 map
  ACT_DATA_NAME = 0x40002,         // Q "", int id -> text: name of the datum with that id
  ACT_DATA_FLAGS = 0x40005,        // R datum name -> int flag word (& 0xE8000000: access class)
  ACT_SET_DATA_ERROR = 0x40006,    // W datum name, int 1 error / 0 valid -> none
  ACT_DATA_LISTABLE = 0x40010,     // R datum name -> int: non-zero = may be offered in lists
  ACT_DATA_AVAILABLE = 0x40012,    // R datum name -> int: non-zero = available
  ACT_DATA_ENABLED = 0x40013,      // R datum name -> int: the enabled state
  ACT_ENABLE_DATA = 0x40014,       // W datum name, int 0/1 -> none
  ACT_CHANGE_COUNT = 0x40020,      // R datum name -> int: change count; notices act when non-zero
  ACT_DATA_WATCH_A = 0x40023,      // R datum name -> int: watch flag A
  ACT_DATA_WATCH_B = 0x40024,      // R datum name -> int: watch flag B
  ACT_DATA_RANGE = 0x40026,        // R datum name -> pair {min, max}
  ACT_DATA_ATTR_27 = 0x40027,      // R datum name -> int: attribute 27 (default replacement value)
  ACT_DATA_ATTR_28 = 0x40028,      // R datum name -> int: attribute 28
  ACT_READ_DATA = 0x40030,         // R datum or table name -> int, uint16/int32 table, text or raw
  ACT_CELL_TEXT = 0x40031,         // Q datum name, int a * 0x10000 + b -> text of cell (a, b)
  ACT_WRITE_DATA = 0x40032,        // W datum name; int, {2n, words} or {len+1, text} -> none
  ACT_ERROR_TEXT = 0x40034,        // R datum name -> text of the last transmission error
  ACT_ERROR_CODE = 0x40035,        // R datum name -> int: last transmission error, 0 = none
  ACT_SET_DATA_STATUS = 0x40036,   // W map name, int status -> none
  ACT_VALUE_TEXT = 0x40038,        // Q datum name, {8, pos, value} or {12, pos, value, 1} -> text
  ACT_REFRESH_DATA = 0x40039,      // N datum name -> none: redraws the datum
  ACT_REFRESH_DISPLAY = 0x4003a,   // N datum name -> none: redraws a plain variable's displays
  ACT_GET_DATA_STATUS = 0x4003b,   // R map name -> int: the status
  ACT_LABEL_TEXT = 0x40040,        // R datum name (or Q with int 0) -> text: the label
  ACT_COMMENT_TEXT = 0x40041,      // Q datum name, int 0 -> text: the comment
  ACT_SET_COMMENT_TEXT = 0x40042,  // W datum name, {len+1, text} -> none
  ACT_MAP_CELL_POSITION = 0x40047, // R map name -> int: selected cell (high signed, low 0xFFFF=-1)
  ACT_DATA_CATEGORY = 0x40048,     // R datum name -> int: category mask
  ACT_TRANSMIT = 0x40050,          // W datum name or "VSYS_RSTMAC", int mode -> none (-1 transmit,
                                   //   later FEM/ERR; 1 release; 3 request; 4 request level data)
  ACT_MAP_RESHAPE = 0x40060,       // Q map name, {8, vertical id, horizontal id} -> not read
  ACT_GET_MAP_VINPUT = 0x40061,    // R map name -> int: vertical scale input id, -1 none
  ACT_SET_MAP_VINPUT = 0x40062,    // W map name, int id or -1 -> none
  ACT_GET_MAP_HINPUT = 0x40063,    // R map name -> int: horizontal scale input id, -1 none
  ACT_SET_MAP_HINPUT = 0x40064,    // W map name, int id or -1 -> none
  ACT_MAP_EDIT_STATE = 0x40065,    // R map name -> int: non-zero while the host edits the map
  ACT_READ_EDIT_DATA = 0x40066,    // R map name -> uint16 table: the map under edit
  ACT_GET_EDIT_VINPUT = 0x40067,   // R map name -> int: vertical input of the edit buffer
  ACT_GET_EDIT_HINPUT = 0x40068,   // R map name -> int: horizontal input of the edit buffer
  ACT_GET_TITLE_TEXTS = 0x40070,   // Q datum name, int -1 or 0 -> name list: one title per entry
  ACT_GET_HELP_TEXTS = 0x40071,    // Q datum name, int 0 -> name list (non-empty): help texts
  ACT_SET_TITLE_TEXTS = 0x40072,   // W datum name, {sum of len+1, texts} (empty: kind 0) -> none
  ACT_SET_HELP_TEXTS = 0x40073,    // W datum name, as ACT_SET_TITLE_TEXTS -> none
  ACT_SET_TITLE_PREFIX = 0x40076,  // W datum name, {total size, texts end to end} -> none
  ACT_SET_TEXT_LIST = 0x40079,     // W datum name, {total size, texts} -> none
  ACT_CLEAR_TEXT_LIST = 0x4007a,   // W datum name, int -1 -> none
};

// The lowest host version a plug-in accepts.
inline constexpr int32_t kMinHostVersion = 0x50000;
// Handles 0..1023 name sessions; 0..7 never have a live machine.
inline constexpr int32_t kSessionCount = 1024;
inline constexpr int32_t kFirstLiveHandle = 8;

}  // namespace fw
