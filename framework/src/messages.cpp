#include "fw/messages.h"

#include "plat/module.h"
#include "plat/text.h"

namespace fw {

int32_t HostErrorMessageId(int32_t result, int32_t baseId) {
  // base: unknown error, base + 1: internal error, base + 2 to base + 6: results 1 to 5.
  if (result >= 1 && result <= 5) return baseId + 1 + result;
  if (result == -1) return baseId + 1;
  return baseId;
}

std::u16string LoadResString(int32_t id) { return plat::LoadResourceString(id); }

std::string LoadResStringA(int32_t id) { return plat::text::Narrow1252(LoadResString(id)); }

std::u16string FormatResString(int32_t id, const std::u16string& argument) {
  return plat::text::ReplacePlaceholder(LoadResString(id), u"%1", argument);
}

}  // namespace fw
