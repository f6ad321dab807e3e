// Notification codes (with their Windows values) and what a notification carries to its handler.
// Handlers are registered per (control id, code) in place of message maps; a handler's int result
// is the notification's result.
#pragma once

#include <cstdint>

#include "plat/ui/geometry.h"

namespace plat::ui {

class Wnd;

// Command notifications.
inline constexpr int32_t BN_CLICKED = 0;
inline constexpr int32_t STN_CLICKED = 0;
inline constexpr int32_t CBN_SELCHANGE = 1;
inline constexpr int32_t CBN_CLOSEUP = 8;
inline constexpr int32_t CBN_SELENDOK = 9;
inline constexpr int32_t CBN_SELENDCANCEL = 10;

// Common-control notifications.
inline constexpr int32_t NM_CLICK = -2;
inline constexpr int32_t NM_RCLICK = -5;
inline constexpr int32_t NM_SETFOCUS = -7;
inline constexpr int32_t NM_CUSTOMDRAW = -12;
inline constexpr int32_t LVN_ITEMCHANGED = -101;
inline constexpr int32_t LVN_ENDSCROLL = -181;
inline constexpr int32_t TCN_SELCHANGE = -551;
inline constexpr int32_t TCN_SELCHANGING = -552;
inline constexpr int32_t UDN_DELTAPOS = -722;

// Custom draw stages, results and item states.
inline constexpr uint32_t CDDS_PREPAINT = 0x00001;
inline constexpr uint32_t CDDS_ITEM = 0x10000;
inline constexpr uint32_t CDDS_ITEMPREPAINT = 0x10001;
inline constexpr uint32_t CDDS_SUBITEM = 0x20000;
inline constexpr int32_t CDRF_DODEFAULT = 0x00;
inline constexpr int32_t CDRF_NEWFONT = 0x02;
inline constexpr int32_t CDRF_NOTIFYITEMDRAW = 0x20;
inline constexpr int32_t CDRF_NOTIFYSUBITEMDRAW = 0x20;
inline constexpr uint32_t CDIS_SELECTED = 0x01;
inline constexpr uint32_t CDIS_FOCUS = 0x10;

// List item states and the changed-field mask of LVN_ITEMCHANGED.
inline constexpr uint32_t LVIS_FOCUSED = 0x01;
inline constexpr uint32_t LVIS_SELECTED = 0x02;
inline constexpr uint32_t LVIF_STATE = 0x08;

// Vertical scroll codes.
inline constexpr uint32_t SB_LINEUP = 0;
inline constexpr uint32_t SB_LINEDOWN = 1;
inline constexpr uint32_t SB_PAGEUP = 2;
inline constexpr uint32_t SB_PAGEDOWN = 3;
inline constexpr uint32_t SB_THUMBPOSITION = 4;
inline constexpr uint32_t SB_THUMBTRACK = 5;
inline constexpr uint32_t SB_ENDSCROLL = 8;

// Edges of a window being sized.
inline constexpr uint32_t WMSZ_LEFT = 1;
inline constexpr uint32_t WMSZ_RIGHT = 2;
inline constexpr uint32_t WMSZ_TOP = 3;
inline constexpr uint32_t WMSZ_TOPLEFT = 4;
inline constexpr uint32_t WMSZ_TOPRIGHT = 5;
inline constexpr uint32_t WMSZ_BOTTOM = 6;
inline constexpr uint32_t WMSZ_BOTTOMLEFT = 7;
inline constexpr uint32_t WMSZ_BOTTOMRIGHT = 8;

inline constexpr uint32_t SIZE_RESTORED = 0;

// One notification from a control to the window that handles it.
struct Notify {
  int32_t id = 0;       // the control's id
  int32_t code = 0;     // BN_, CBN_, NM_, LVN_, TCN_, UDN_
  Wnd* from = nullptr;  // the control
  // List views: item and sub-item (clicks, item changes, custom draw), state change, click point
  // (in the list's client coordinates), scroll distance.
  int32_t item = -1;
  int32_t subItem = 0;
  uint32_t newState = 0;
  uint32_t oldState = 0;
  uint32_t changed = 0;
  Point point;
  int32_t dy = 0;
  // Up-down: current position and proposed change.
  int32_t pos = 0;
  int32_t delta = 0;
  // Custom draw: the stage and the item's state; the handler may change the text colour.
  uint32_t drawStage = 0;
  uint32_t itemState = 0;
  uint32_t textColor = 0;
  uint32_t textBackColor = 0;
};

// A help request (F1 or the caption's help button) naming a control and the mouse position.
struct HelpInfo {
  int32_t ctrlId = 0;
  Wnd* window = nullptr;
  Point mousePos;  // screen coordinates
};

// The sizes the system proposes for a top-level window; a handler may change them.
struct MinMaxInfo {
  Point maxSize;
  Point maxPosition;
  Point minTrackSize;
  Point maxTrackSize;
};

}  // namespace plat::ui
