// Lookups in a resource module. The generator emits every table sorted by id.
#include "plat/res.h"

#include <algorithm>

namespace plat::res {
namespace {

template <class Entry>
const Entry* FindById(const std::vector<Entry>& entries, int32_t id) {
  const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                   [](const Entry& e, int32_t wanted) { return e.id < wanted; });
  return it != entries.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

std::optional<std::u16string> LoadString(const ResourceModule* mod, int32_t id) {
  if (mod == nullptr) return std::nullopt;
  const StringEntry* entry = FindById(mod->strings, id);
  if (entry == nullptr) return std::nullopt;
  return entry->text;
}

const DialogTemplate* FindDialog(const ResourceModule* mod, int32_t id) {
  return mod == nullptr ? nullptr : FindById(mod->dialogs, id);
}

const Image* FindImage(const ResourceModule* mod, int32_t id) {
  return mod == nullptr ? nullptr : FindById(mod->images, id);
}

}  // namespace plat::res
