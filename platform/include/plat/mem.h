// The allocator that the host and every plug-in share, with a registry that accounts for every
// block: who allocated it, which form, how large, and whether it was freed correctly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plat/export.h"

namespace plat::mem {

// Scalar stands in for the single-object form (one int32), Array for every other block.
enum class Form { Scalar, Array };

// Allocates `size` bytes (at least 1). The block is tagged with the current owner: the name of the
// module whose state is current, or "host" outside any module scope.
PLAT_API void* SharedAlloc(std::size_t size, Form form);
// Frees a block. A double free, a form mismatch, an unknown pointer or a write past the end is
// recorded as an error instead of corrupting the heap; the block is then left alone.
PLAT_API void SharedFree(void* p, Form form);

// Convenience forms used across the boundary.
PLAT_API int32_t* AllocInt(int32_t value);            // Scalar form
PLAT_API char* AllocText(const std::string& text);    // Array form, with its NUL

struct BlockInfo {
  const void* ptr = nullptr;
  std::size_t size = 0;
  Form form = Form::Array;
  std::string owner;
  uint64_t serial = 0;  // allocation order, for stable reports
};

// Blocks still allocated, in allocation order.
PLAT_API std::vector<BlockInfo> LiveBlocks();
// Blocks still allocated whose owner is `owner`.
PLAT_API std::vector<BlockInfo> LiveBlocksOf(const std::string& owner);
// The owner and form of a live block; false for an unknown pointer.
PLAT_API bool Lookup(const void* p, BlockInfo& out);
// A block handed to someone else (the host keeps a written value) changes owner.
PLAT_API void Retag(const void* p, const std::string& newOwner);
// Registry errors recorded since the last ClearErrors, one readable line each.
PLAT_API std::vector<std::string> Errors();
PLAT_API void ClearErrors();
// Frees every live block (end of a test after its checks), without recording errors.
PLAT_API void ReleaseAll();

// One-line description of the live blocks, for failure messages.
PLAT_API std::string DescribeLive();

}  // namespace plat::mem
