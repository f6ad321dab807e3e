// Message boxes: modal, run inside the export call; the scripted user answers them.
#pragma once

#include <string>

#include "plat/export.h"

namespace plat::ui {

enum class Icon { None, Error, Warning, Information, Question };
enum class Buttons { Ok, YesNo };

// Dialog and box results, with the class library's values.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// `owner` is the window the box belongs to (null: the main window). Returns the answer.
PLAT_API int MessageBox(const void* owner, const std::u16string& text, Icon icon, Buttons buttons);

PLAT_API const char* IconName(Icon icon);
PLAT_API const char* ButtonsName(Buttons buttons);

}  // namespace plat::ui
