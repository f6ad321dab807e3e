// File objects over the system's file calls, each failure turned into the class library's cause.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "plat/text.h"
#include "plat/ui/file.h"
#include "plat/ui/test.h"

namespace plat::ui {
namespace {

namespace fs = std::filesystem;

std::string Native(const std::u16string& path) { return text::ToUtf8(path); }

// Whether the folder a path names its file in exists; a missing one is a bad path, not a
// missing file.
bool FolderExists(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) return true;
  std::error_code ec;
  return fs::is_directory(folder, ec);
}

FileErrorCause CauseOf(int error, const std::string& path) {
  switch (error) {
    case 0: return FileErrorCause::None;
    case ENOENT: return FolderExists(path) ? FileErrorCause::FileNotFound : FileErrorCause::BadPath;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return FileErrorCause::BadPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return FileErrorCause::AccessDenied;
    case EMFILE:
    case ENFILE: return FileErrorCause::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileErrorCause::DiskFull;
    case EIO: return FileErrorCause::HardIO;
    case ETXTBSY:
    case EBUSY: return FileErrorCause::SharingViolation;
    case EAGAIN: return FileErrorCause::LockViolation;
    case ESPIPE: return FileErrorCause::BadSeek;
    default: return FileErrorCause::Generic;
  }
}

}  // namespace

File::~File() {
  if (fd_ >= 0) ::close(fd_);
}

FileErrorCause File::OpenRead(const std::u16string& path) {
  if (fd_ >= 0) return FileErrorCause::Generic;
  const std::string p = Native(path);
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return CauseOf(errno, p);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // A folder or a device is not a file to read; the class library refuses it on opening.
    const int error = errno;
    ::close(fd);
    return S_ISDIR(st.st_mode) ? FileErrorCause::AccessDenied : CauseOf(error ? error : EACCES, p);
  }
  fd_ = fd;
  return FileErrorCause::None;
}

FileErrorCause File::Create(const std::u16string& path) {
  if (fd_ >= 0) return FileErrorCause::Generic;
  const std::string p = Native(path);
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return CauseOf(errno, p);
  fd_ = fd;
  return FileErrorCause::None;
}

FileErrorCause File::CreateTemporary(const std::u16string& beside, std::u16string& path) {
  if (fd_ >= 0) return FileErrorCause::Generic;
  const fs::path target(Native(beside));
  fs::path pattern = target.parent_path() / ("." + target.filename().string() + ".XXXXXX");
  std::string name = pattern.string();
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  int fd = ::mkstemp(buffer.data());
  if (fd < 0) return CauseOf(errno, name);
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  // Made to replace `beside`: the rights of the file it replaces, or those of a new file.
  struct stat target_st {};
  mode_t mode = 0;
  if (::stat(target.c_str(), &target_st) == 0) {
    mode = target_st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  fd_ = fd;
  path = text::FromUtf8(buffer.data());
  return FileErrorCause::None;
}

FileErrorCause File::Read(void* buffer, std::size_t size, std::size_t& got) {
  got = 0;
  if (fd_ < 0) return FileErrorCause::Generic;
  if (FileErrorCause injected = test::Script::Instance().TakeFileFault(false); injected != FileErrorCause::None)
    return injected;
  auto* out = static_cast<char*>(buffer);
  while (got < size) {
    ssize_t n = ::read(fd_, out + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return CauseOf(errno, "");
    if (n == 0) break;
    got += std::size_t(n);
  }
  return FileErrorCause::None;
}

FileErrorCause File::Write(const void* buffer, std::size_t size) {
  if (fd_ < 0) return FileErrorCause::Generic;
  if (FileErrorCause injected = test::Script::Instance().TakeFileFault(true); injected != FileErrorCause::None)
    return injected;
  const auto* in = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd_, in + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return CauseOf(errno, "");
    if (n == 0) return FileErrorCause::DiskFull;
    done += std::size_t(n);
  }
  return FileErrorCause::None;
}

FileErrorCause File::Length(uint64_t& length) const {
  length = 0;
  if (fd_ < 0) return FileErrorCause::Generic;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return CauseOf(errno, "");
  length = uint64_t(st.st_size);
  return FileErrorCause::None;
}

FileErrorCause File::Close() {
  if (fd_ < 0) return FileErrorCause::None;
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0 ? FileErrorCause::None : CauseOf(errno, "");
}

FileErrorCause File::Rename(const std::u16string& from, const std::u16string& to) {
  const std::string source = Native(from);
  const std::string target = Native(to);
  if (::rename(source.c_str(), target.c_str()) == 0) return FileErrorCause::None;
  const int error = errno;
  // A missing source is a missing file; a missing target folder is a bad path.
  return error == ENOENT && !FolderExists(target) ? FileErrorCause::BadPath : CauseOf(error, source);
}

FileErrorCause File::Remove(const std::u16string& path) {
  const std::string p = Native(path);
  return ::unlink(p.c_str()) == 0 ? FileErrorCause::None : CauseOf(errno, p);
}

}  // namespace plat::ui
