// Flag bits of a setting session, the bits one kind of edit action uses, and the result of a
// module table's check.
#pragma once

#include <cstdint>

namespace fw {

inline constexpr uint32_t SES_RUN_FAILED = 0x01;
inline constexpr uint32_t SES_LOADED = 0x02;
inline constexpr uint32_t SES_BUSY = 0x04;
inline constexpr uint32_t SES_RECHECK_PENDING = 0x08;
inline constexpr uint32_t SES_ACTION = 0x10;
inline constexpr uint32_t SES_RESET_NEEDED = 0x20;
inline constexpr uint32_t SES_TABLE_WRITTEN = 0x40;

// One kind of edit action: its flag bits and how it runs. A plug-in declares each of its kinds
// once, in its PluginTraits (the main kind and the others); the busy test and the bits that a RUN
// keeps during an action come from that list. Kinds may share bits (several verbs of one action);
// `id` tells them apart in the hooks.
struct ActionKind {
  uint32_t action = SES_ACTION;               // set while the action runs; tested by RST
  uint32_t resetNeeded = SES_RESET_NEEDED;    // the written table needs a machine reset
  uint32_t tableWritten = SES_TABLE_WRITTEN;  // the dialog's OK wrote the table (0: what WriteEdited wrote)
  uint32_t recheckPending = SES_RECHECK_PENDING;
  uint32_t rstClears = 0x78;                  // what RST removes
  int32_t id = 0;                             // the plug-in's own number of the kind
  bool hasDialog = true;                      // false: the work is done at once (ActWithoutDialog)
  bool labelInErrorBox = false;               // the ERR box names the datum's label on its own line
  // The written bit outlives the action: once an edit wrote the table, every later OK on a live
  // machine transmits it again, changed or not, until the next RUN (RST must not clear it either).
  bool writtenKeptUntilRun = false;
  // ERR of the module table (tableName) aborts the action also when the action awaits no FEM of
  // it: a dialog that writes and transmits the table itself while it is open, outside the flow's
  // account of transmissions.
  bool errorOfAnyTransmission = false;
  // The ERR of any datum counts while the action runs, not only of those whose FEM it awaits: an
  // action that drives the machine through data it sends as it goes learns of their failures too.
  bool errorOfAnyDatum = false;
  // The begin is refused (major error box, end of the request) unless a RUN has loaded the
  // setting. A module without a setting, whose begin-action verbs create the session, clears it.
  bool needsSetting = true;

  // Every flag bit the kind uses.
  constexpr uint32_t StateBits() const { return action | resetNeeded | tableWritten | recheckPending | rstClears; }
};

enum CheckState : int32_t {
  CHECK_NOT_RECEIVED = -2,
  CHECK_UNKNOWN_FORMAT = -1,
  CHECK_ERRORS = 0,
  CHECK_OK = 1,
};

}  // namespace fw
