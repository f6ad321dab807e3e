// The shell's open verb, beeps, cursors and the position of the current mouse message: recorded
// in the journal, never executed.
#pragma once

#include <cstdint>
#include <string>

#include "plat/export.h"
#include "plat/ui/geometry.h"

namespace plat::ui {

// Stands in for the shell's "open" verb; above 32 means success. The result is set by the test
// (Script::SetShellResult).
PLAT_API int32_t ShellOpen(const std::u16string& target);
PLAT_API void MessageBeep();

struct Cursor {
  std::string name;  // "" for none
  explicit operator bool() const { return !name.empty(); }
};
PLAT_API Cursor HandCursor();
// The cursor resource 106 of the system help program: not available here.
PLAT_API Cursor HelpProgramCursor();
PLAT_API void SetCursor(const Cursor& cursor);

// The screen position of the current mouse message, as the scripted user's mouse steps leave it.
PLAT_API Point MessagePos();
PLAT_API void SetMessagePos(Point screenPt);

}  // namespace plat::ui
