// What one resource script defines, with the place of each definition so that later checks
// (duplicates, satellite comparison) can point at it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "diagnostic.h"
#include "plat/res.h"

namespace tqzrc {

// The control kinds of the generated tables themselves.
using ControlKind = plat::res::ControlKind;

struct StringDef {
  int32_t id = 0;
  std::u16string text;
  SourcePos pos;
};

struct ControlDef {
  int32_t id = 0;
  ControlKind kind = ControlKind::Static;
  std::string className;
  std::u16string text;
  int32_t x = 0, y = 0, cx = 0, cy = 0;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  SourcePos pos;
};

struct DialogDef {
  int32_t id = 0;
  std::u16string caption;
  int32_t x = 0, y = 0, cx = 0, cy = 0;
  std::u16string fontName;
  int32_t fontSize = 0;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  std::vector<ControlDef> controls;  // in script order, which is the tab order
  SourcePos pos;
};

struct ImageDef {
  int32_t id = 0;
  std::vector<uint8_t> bytes;
  SourcePos pos;
};

struct VersionDef {
  std::array<uint16_t, 4> fileVersion{};
  std::array<uint16_t, 4> productVersion{};
  std::vector<std::pair<uint16_t, uint16_t>> translations;  // language, code page
  std::vector<std::pair<std::string, std::u16string>> strings;
  SourcePos pos;
};

struct Script {
  std::string path;
  std::vector<StringDef> strings;  // in script order
  std::vector<DialogDef> dialogs;
  std::vector<ImageDef> images;
  std::optional<VersionDef> version;
  // The script, the headers it includes and its image files: what its output depends on.
  std::vector<std::string> inputs;
};

// The id that marks controls nobody addresses; any number of them may share it.
inline constexpr int32_t kUnaddressedControlId = -1;

}  // namespace tqzrc
