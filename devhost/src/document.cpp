#include "devhost/document.h"

namespace devhost {

Datum& Document::Add(Datum d) {
  std::string name = d.name;
  return data[name] = std::move(d);
}

Datum* Document::Find(const std::string& name) {
  auto it = data.find(name);
  return it == data.end() ? nullptr : &it->second;
}

}  // namespace devhost
