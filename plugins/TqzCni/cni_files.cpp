#include "cni_files.h"

#include "cni_ids.h"
#include "fw/messages.h"
#include "plat/ui/file.h"

namespace tqzcni {

using plat::ui::FileErrorCause;

FileRead ReadWholeFile(const std::u16string& path, uint64_t maxLength, std::vector<uint8_t>& bytes) {
  bytes.clear();
  plat::ui::File file;
  uint64_t length = 0;
  FileErrorCause cause = file.OpenRead(path);
  if (cause == FileErrorCause::None) cause = file.Length(length);
  if (cause != FileErrorCause::None) {
    plat::ui::ReportFileError(cause, path);
    return FileRead::Reported;
  }
  if (length == 0) {
    // Nothing to read has no cause of its own: the class library's general file error.
    plat::ui::ReportFileError(FileErrorCause::None, path);
    return FileRead::Reported;
  }
  if (length > maxLength) return FileRead::Damaged;
  bytes.resize(std::size_t(length));
  std::size_t got = 0;
  cause = file.Read(bytes.data(), bytes.size(), got);
  file.Close();
  if (cause != FileErrorCause::None) {
    bytes.clear();
    plat::ui::ReportFileError(cause, path);
    return FileRead::Reported;
  }
  if (got != bytes.size()) {
    bytes.clear();
    return FileRead::Damaged;
  }
  return FileRead::Read;
}

bool WriteWholeFile(const std::vector<uint8_t>& bytes, const std::u16string& path) {
  plat::ui::File file;
  std::u16string temporary;
  FileErrorCause cause = file.CreateTemporary(path, temporary);
  if (cause == FileErrorCause::None) {
    cause = file.Write(bytes.data(), bytes.size());
    const FileErrorCause closed = file.Close();
    if (cause == FileErrorCause::None) cause = closed;
    if (cause == FileErrorCause::None) cause = plat::ui::File::Rename(temporary, path);
    if (cause != FileErrorCause::None) plat::ui::File::Remove(temporary);
  }
  if (cause == FileErrorCause::None) return true;
  plat::ui::ReportFileError(cause, path);
  return false;
}

CipherKey PackKey() { return KeyOfText(fw::LoadResStringA(IDS_PACK_KEY)); }

}  // namespace tqzcni
