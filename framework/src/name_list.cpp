#include "fw/name_list.h"

#include <algorithm>


namespace fw {

std::string GetNameAt(const SessionNameList& names, int64_t i) {
  if (i < 0 || uint64_t(i) >= names.size()) return {};
  return names[std::size_t(i)];
}

int32_t FindNameIndex(const SessionNameList& names, const std::string& name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : int32_t(it - names.begin());
}

uint32_t NameBit(const SessionNameList& names, const std::string& name) {
  int32_t i = FindNameIndex(names, name);
  return i >= 0 && i < 32 ? uint32_t(1) << i : 0;
}

ItemMask NameBits(const SessionNameList& names, const std::string& name) {
  ItemMask mask(names.size());
  int32_t i = FindNameIndex(names, name);
  if (i >= 0) mask.Set(std::size_t(i));
  return mask;
}

}  // namespace fw
