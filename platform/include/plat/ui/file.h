// The class library's file objects: a file opened for reading or created for writing, read and
// written in bytes, its length, closing, and renaming a file over another. Every failure is given
// as the class library's file error cause, which ReportFileError words for the person.
//
// The share-deny modes of the class library (no other program may write a file being read, nor
// read a file being written) have no counterpart on this system: the files are opened without
// them. The scripted user can make the next reads or writes fail (Script::FailFileReads and
// FailFileWrites), for the failures a test cannot provoke here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "plat/export.h"
#include "plat/ui/file_dialog.h"

namespace plat::ui {

class PLAT_API File {
 public:
  File() = default;
  ~File();  // closes a file still open, ignoring a failure
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // An existing file, for reading.
  FileErrorCause OpenRead(const std::u16string& path);
  // A new file, or an existing one emptied, for writing.
  FileErrorCause Create(const std::u16string& path);
  // A new file of a name no other file has, in the folder of `beside` (a file there or a name to
  // be), for writing, with the rights of `beside` or of a new file; `path` receives its name.
  FileErrorCause CreateTemporary(const std::u16string& beside, std::u16string& path);
  bool IsOpen() const { return fd_ >= 0; }

  // Up to `size` bytes from the current position; `got` is the number read, fewer only at the end
  // of the file.
  FileErrorCause Read(void* buffer, std::size_t size, std::size_t& got);
  // All `size` bytes at the current position.
  FileErrorCause Write(const void* buffer, std::size_t size);
  FileErrorCause Length(uint64_t& length) const;
  // Closes the file; a write the system could not complete is reported here.
  FileErrorCause Close();

  // Gives file `from` the name `to`, replacing a file of that name in one step.
  static FileErrorCause Rename(const std::u16string& from, const std::u16string& to);
  static FileErrorCause Remove(const std::u16string& path);

 private:
  int fd_ = -1;
};

}  // namespace plat::ui
