// The flag bits of a measurement inputs session beyond the framework's first four: the echo bits
// of the plug-in's own writes, and one set of action, reset, written and re-check bits for each of
// its three kinds of edit action.
#pragma once

#include <cstdint>

#include "fw/check_state.h"

namespace tqzsen {

// The plug-in wrote the inputs configuration table itself: the next TAB notice only clears this.
inline constexpr uint32_t SEN_CONFIG_ECHO = 0x10;
// The plug-in wrote the channel assignment table itself: the next VER notice only clears this.
inline constexpr uint32_t SEN_CHANNEL_ECHO = 0x20;

// MOD: the vertical scale variable of one input's average map.
inline constexpr uint32_t SEN_AVERAGE_ACTION = 0x40;
inline constexpr uint32_t SEN_AVERAGE_RESET = 0x80;  // never set: no action here resets the machine
inline constexpr uint32_t SEN_AVERAGE_WRITTEN = 0x100;
inline constexpr uint32_t SEN_AVERAGE_RECHECK = 0x200;  // the edited input's average map waits for RST
// SET: the whole inputs configuration.
inline constexpr uint32_t SEN_INPUTS_ACTION = 0x400;
inline constexpr uint32_t SEN_INPUTS_RESET = 0x800;  // never set
inline constexpr uint32_t SEN_INPUTS_WRITTEN = 0x1000;
// INV: the lines scale variable of one input's conversion map.
inline constexpr uint32_t SEN_SCALE_ACTION = 0x2000;
inline constexpr uint32_t SEN_SCALE_RESET = 0x4000;  // never set
inline constexpr uint32_t SEN_SCALE_WRITTEN = 0x8000;

// What each kind's RST removes: its own four bits; SET and INV share the inputs re-check bit.
// Declared in the plug-in's traits; any running one refuses every begin verb.
inline constexpr fw::ActionKind kInputsAction{SEN_INPUTS_ACTION, SEN_INPUTS_RESET, SEN_INPUTS_WRITTEN,
                                              fw::SES_RECHECK_PENDING, 0x1C08};
inline constexpr fw::ActionKind kScaleAction{SEN_SCALE_ACTION, SEN_SCALE_RESET, SEN_SCALE_WRITTEN,
                                             fw::SES_RECHECK_PENDING, 0xE008};
inline constexpr fw::ActionKind kAverageAction{SEN_AVERAGE_ACTION, SEN_AVERAGE_RESET, SEN_AVERAGE_WRITTEN,
                                               SEN_AVERAGE_RECHECK, 0x3C0};

constexpr uint32_t OwnBits(const fw::ActionKind& k) { return k.action | k.resetNeeded | k.tableWritten | k.recheckPending; }
static_assert((kInputsAction.action | kScaleAction.action | kAverageAction.action) == 0x2440);
static_assert(kInputsAction.rstClears == OwnBits(kInputsAction));
static_assert(kScaleAction.rstClears == OwnBits(kScaleAction));
static_assert(kAverageAction.rstClears == OwnBits(kAverageAction));

}  // namespace tqzsen
