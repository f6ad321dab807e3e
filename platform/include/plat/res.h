// Resource modules: the string tables, dialog templates, images and version information of a
// plug-in or a satellite library, generated from its resource script by tqzrc.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plat/export.h"

namespace plat::res {

enum class ControlKind {
  Static,
  GroupBox,
  PushButton,
  DefPushButton,
  CheckBox,
  AutoCheckBox,
  Radio,
  AutoRadio,
  Edit,
  DropDownList,
  ListView,
  TabControl,
  UpDown,
  TrackBar,
  Progress,
  Custom
};

struct ControlTemplate {
  int32_t id = 0;
  ControlKind kind = ControlKind::Static;
  std::string className;  // "Static", "Button", "Edit", "ComboBox", "SysListView32", ...
  std::u16string text;
  int32_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  uint32_t style = 0;
  uint32_t exStyle = 0;
};

struct DialogTemplate {
  int32_t id = 0;
  std::u16string caption;
  int32_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::u16string fontName;
  int32_t fontSize = 0;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  std::vector<ControlTemplate> controls;
};

struct Translation {
  uint16_t lang = 0;
  uint16_t codepage = 0;
};

struct VersionInfo {
  std::array<uint16_t, 4> fileVersion{};
  std::array<uint16_t, 4> productVersion{};
  std::vector<Translation> translations;
  std::vector<std::pair<std::string, std::u16string>> strings;  // StringFileInfo values

  // The high 32 bits of the product version: major << 16 | minor.
  uint32_t ProductVersionMS() const {
    return (uint32_t(productVersion[0]) << 16) | productVersion[1];
  }
};

struct Image {
  int32_t id = 0;
  std::vector<uint8_t> bytes;
};

struct StringEntry {
  int32_t id = 0;
  std::u16string text;
};

struct ResourceModule {
  std::string name;                    // the script's base name, e.g. "TqzCmd" or "TqzCmdFRA"
  std::vector<StringEntry> strings;    // sorted by id
  std::vector<DialogTemplate> dialogs; // sorted by id
  std::vector<Image> images;           // sorted by id
  std::optional<VersionInfo> version;  // absent when the script has no VERSIONINFO
};

// Lookups in one module. A missing string gives no value; callers show "" and the journal notes
// the id (see plat::NoteMissingString).
PLAT_API std::optional<std::u16string> LoadString(const ResourceModule* mod, int32_t id);
PLAT_API const DialogTemplate* FindDialog(const ResourceModule* mod, int32_t id);
PLAT_API const Image* FindImage(const ResourceModule* mod, int32_t id);

// The name of the function every plug-in and satellite exports to hand out its module.
inline constexpr const char* kResourceFunction = "tqz_resources";
using ResourceFunction = const ResourceModule* (*)();

}  // namespace plat::res
