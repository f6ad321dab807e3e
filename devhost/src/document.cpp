#include "devhost/document.h"

#include <stdexcept>

namespace devhost {

void Document::Reindex() {
  byName_.clear();
  byId_.clear();
  byName_.reserve(data.size());
  byId_.reserve(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    byName_.emplace(data[i].name, i);
    byId_.emplace(data[i].id, i);
  }
  indexedCount_ = data.size();
}

Datum& Document::Add(Datum d) {
  if (Datum* existing = Find(d.name)) {
    const int32_t oldId = existing->id;
    *existing = std::move(d);
    if (existing->id != oldId) Reindex();
    return *existing;
  }
  data.push_back(std::move(d));
  if (indexedCount_ + 1 == data.size()) {
    byName_.emplace(data.back().name, data.size() - 1);
    byId_.emplace(data.back().id, data.size() - 1);
    indexedCount_ = data.size();
  }
  return data.back();
}

Datum* Document::Find(const std::string& name) {
  if (IndexStale()) Reindex();
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  if (data[it->second].name == name) return &data[it->second];
  Reindex();  // the vector was changed behind the index's back
  it = byName_.find(name);
  return it == byName_.end() ? nullptr : &data[it->second];
}

Datum* Document::FindById(int32_t id) {
  if (IndexStale()) Reindex();
  auto it = byId_.find(id);
  if (it != byId_.end() && data[it->second].id == id) return &data[it->second];
  // Ids are changed in place by tests (a datum made unknown, or given another's id): the index
  // may be behind, so a miss or a stale hit is confirmed against the data themselves.
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (data[i].id == id) {
      Reindex();
      return &data[i];
    }
  }
  if (it != byId_.end()) Reindex();
  return nullptr;
}

Datum& Document::At(const std::string& name) {
  Datum* d = Find(name);
  if (!d) throw std::out_of_range("no datum " + name + " in the document");
  return *d;
}

Names Document::DataNames() const {
  Names names;
  names.reserve(data.size());
  for (const auto& d : data) names.push_back(d.name);
  return names;
}

}  // namespace devhost
