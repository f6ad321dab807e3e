// The class library's file open and save dialogs and its standard report of a file error. The
// scripted user answers the dialogs; nothing is shown.
#pragma once

#include <cstdint>
#include <string>

#include "plat/export.h"

namespace plat::ui {

struct FileDialogResult {
  bool ok = false;
  std::u16string path;       // the full path chosen
  std::u16string fileName;   // its name with the extension
  std::u16string fileTitle;  // its name without folder and extension
};

struct FileDialog {
  bool open = true;  // false: save
  std::u16string title;
  std::u16string filter;      // "Name|*.ext|...|"
  std::u16string initialDir;
  std::u16string defExt;      // added to a chosen name without extension
  bool hideReadOnly = false;
  bool overwritePrompt = false;

  PLAT_API FileDialogResult Run() const;
};

// The class library's file error causes.
enum class FileErrorCause : int32_t {
  None = 0,
  Generic,
  FileNotFound,
  BadPath,
  TooManyOpenFiles,
  AccessDenied,
  InvalidFile,
  RemoveCurrentDir,
  DirectoryFull,
  BadSeek,
  HardIO,
  SharingViolation,
  LockViolation,
  DiskFull,
  EndOfFile,
};

// The standard error box for a failed file operation on `path` (warning icon, OK).
PLAT_API void ReportFileError(FileErrorCause cause, const std::u16string& path);
PLAT_API std::u16string FileErrorText(FileErrorCause cause, const std::u16string& path);

}  // namespace plat::ui
