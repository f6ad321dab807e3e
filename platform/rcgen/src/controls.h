// What each control row statement means: its window class and the styles the Windows resource
// compiler adds to it, and the control kind that a class and its style give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "script.h"

namespace tqzrc {

struct RowStatement {
  std::string_view keyword;     // "LTEXT", "EDITTEXT", ...
  std::string_view className;   // "Static", "Edit", ...
  uint32_t defaultStyle;        // WS_CHILD | WS_VISIBLE included
  bool hasText;                 // rows with a text before the id
};

// The row statement of `keyword`, or none (CONTROL is not a row statement of this kind).
std::optional<RowStatement> FindRowStatement(std::string_view keyword);

// The styles every CONTROL row gets.
uint32_t ControlStatementDefaultStyle();

// The kind a window class (any letter case) and its style give.
ControlKind KindOf(std::string_view className, uint32_t style);

// The usual spelling of a predefined class written in any letter case; other names unchanged.
std::string CanonicalClassName(std::string_view className);

const char* KindName(ControlKind kind);

}  // namespace tqzrc
