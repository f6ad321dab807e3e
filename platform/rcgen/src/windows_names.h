// The names resource scripts take from the Windows headers: window, dialog and control styles
// with their Windows values, the standard dialog button ids, IDC_STATIC, and the constants of
// version resources and LANGUAGE statements. Scripts may include the system headers that define
// them (<windows.h>, "winres.h", ...); this table stands in for those headers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tqzrc {

struct WindowsName {
  std::string_view name;
  int64_t value;
};

std::span<const WindowsName> WindowsNames();

// The system headers whose names WindowsNames() stands in for.
bool IsSystemHeader(std::string_view name);

}  // namespace tqzrc
