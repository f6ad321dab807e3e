// Whole files of bytes through the class library's file objects, each failure reported to the
// person with the class library's file error box; and the key of the pack files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pack_cipher.h"

namespace tqzcni {

enum class FileRead {
  Read,      // `bytes` holds the whole file
  Reported,  // it could not be opened or read, or it is empty: the person has been told
  Damaged,   // longer than `maxLength`, or it gave fewer bytes than its length
};

// The whole file at `path` in one buffer of its length; nothing is allocated for a file longer
// than `maxLength`.
FileRead ReadWholeFile(const std::u16string& path, uint64_t maxLength, std::vector<uint8_t>& bytes);

// Writes `bytes` as the file `path`. The bytes go to a new file beside it first, which replaces
// the old file only once all of them are written: a failure leaves the old file as it was.
bool WriteWholeFile(const std::vector<uint8_t>& bytes, const std::u16string& path);

// The key of the pack files, from the resources every time: string 19000.
CipherKey PackKey();

}  // namespace tqzcni
