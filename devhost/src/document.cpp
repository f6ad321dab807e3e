#include "devhost/document.h"

#include <stdexcept>

namespace devhost {

Datum& Document::Add(Datum d) {
  if (Datum* existing = Find(d.name)) return *existing = std::move(d);
  data.push_back(std::move(d));
  return data.back();
}

Datum* Document::Find(const std::string& name) {
  for (auto& d : data)
    if (d.name == name) return &d;
  return nullptr;
}

Datum* Document::FindById(int32_t id) {
  for (auto& d : data)
    if (d.id == id) return &d;
  return nullptr;
}

Datum& Document::At(const std::string& name) {
  Datum* d = Find(name);
  if (!d) throw std::out_of_range("no datum " + name + " in the document");
  return *d;
}

Names Document::DataNames() const {
  Names names;
  for (const auto& d : data) names.push_back(d.name);
  return names;
}

}  // namespace devhost
