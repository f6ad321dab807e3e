#include "controls.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tqzrc {
namespace {

// Windows values of the styles the rows add.
constexpr uint32_t kChild = 0x40000000, kVisible = 0x10000000, kBorder = 0x00800000;
constexpr uint32_t kGroup = 0x00020000, kTabStop = 0x00010000;
constexpr uint32_t kControl = kChild | kVisible;

constexpr std::array<RowStatement, 12> kRows = {{
    {"LTEXT", "Static", kControl | kGroup | 0x0000 /* SS_LEFT */, true},
    {"CTEXT", "Static", kControl | kGroup | 0x0001 /* SS_CENTER */, true},
    {"RTEXT", "Static", kControl | kGroup | 0x0002 /* SS_RIGHT */, true},
    {"GROUPBOX", "Button", kControl | 0x0007 /* BS_GROUPBOX */, true},
    {"PUSHBUTTON", "Button", kControl | kTabStop | 0x0000 /* BS_PUSHBUTTON */, true},
    {"DEFPUSHBUTTON", "Button", kControl | kTabStop | 0x0001 /* BS_DEFPUSHBUTTON */, true},
    {"CHECKBOX", "Button", kControl | kTabStop | 0x0002 /* BS_CHECKBOX */, true},
    {"AUTOCHECKBOX", "Button", kControl | kTabStop | 0x0003 /* BS_AUTOCHECKBOX */, true},
    {"RADIOBUTTON", "Button", kControl | kTabStop | 0x0004 /* BS_RADIOBUTTON */, true},
    {"AUTORADIOBUTTON", "Button", kControl | kTabStop | 0x0009 /* BS_AUTORADIOBUTTON */, true},
    {"EDITTEXT", "Edit", kControl | kBorder | kTabStop | 0x0000 /* ES_LEFT */, false},
    {"COMBOBOX", "ComboBox", kControl | kTabStop | 0x0001 /* CBS_SIMPLE */, false},
}};

struct ClassKind {
  std::string_view className;
  ControlKind kind;
};

// The kind given for Button is replaced by the one its button type gives.
constexpr std::array<ClassKind, 9> kClasses = {{
    {"Button", ControlKind::PushButton},
    {"Static", ControlKind::Static},
    {"Edit", ControlKind::Edit},
    {"ComboBox", ControlKind::DropDownList},
    {"SysListView32", ControlKind::ListView},
    {"SysTabControl32", ControlKind::TabControl},
    {"msctls_updown32", ControlKind::UpDown},
    {"msctls_trackbar32", ControlKind::TrackBar},
    {"msctls_progress32", ControlKind::Progress},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const ClassKind* FindClass(std::string_view className) {
  for (const ClassKind& c : kClasses) {
    if (SameIgnoringCase(c.className, className)) return &c;
  }
  return nullptr;
}

ControlKind ButtonKind(uint32_t style) {
  switch (style & 0x000F) {  // BS_TYPEMASK
    case 0x1: return ControlKind::DefPushButton;
    case 0x2: return ControlKind::CheckBox;
    case 0x3: return ControlKind::AutoCheckBox;
    case 0x4: return ControlKind::Radio;
    case 0x5: return ControlKind::CheckBox;      // BS_3STATE
    case 0x6: return ControlKind::AutoCheckBox;  // BS_AUTO3STATE
    case 0x7: return ControlKind::GroupBox;
    case 0x9: return ControlKind::AutoRadio;
    case 0xD: return ControlKind::DefPushButton;  // BS_DEFSPLITBUTTON
    case 0xF: return ControlKind::DefPushButton;  // BS_DEFCOMMANDLINK
    default: return ControlKind::PushButton;      // push box, owner-drawn, split, command link
  }
}

}  // namespace

std::optional<RowStatement> FindRowStatement(std::string_view keyword) {
  for (const RowStatement& row : kRows) {
    if (row.keyword == keyword) return row;
  }
  return std::nullopt;
}

uint32_t ControlStatementDefaultStyle() { return kControl; }

ControlKind KindOf(std::string_view className, uint32_t style) {
  const ClassKind* known = FindClass(className);
  if (known == nullptr) return ControlKind::Custom;
  if (known->className == "Button") return ButtonKind(style);
  return known->kind;
}

std::string CanonicalClassName(std::string_view className) {
  const ClassKind* known = FindClass(className);
  return std::string(known != nullptr ? known->className : className);
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Static: return "Static";
    case ControlKind::GroupBox: return "GroupBox";
    case ControlKind::PushButton: return "PushButton";
    case ControlKind::DefPushButton: return "DefPushButton";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::AutoCheckBox: return "AutoCheckBox";
    case ControlKind::Radio: return "Radio";
    case ControlKind::AutoRadio: return "AutoRadio";
    case ControlKind::Edit: return "Edit";
    case ControlKind::DropDownList: return "DropDownList";
    case ControlKind::ListView: return "ListView";
    case ControlKind::TabControl: return "TabControl";
    case ControlKind::UpDown: return "UpDown";
    case ControlKind::TrackBar: return "TrackBar";
    case ControlKind::Progress: return "Progress";
    case ControlKind::Custom: return "Custom";
  }
  return "Custom";
}

}  // namespace tqzrc
