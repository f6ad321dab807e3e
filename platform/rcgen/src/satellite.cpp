#include "satellite.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace tqzrc {
namespace {

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Reports ids present on one side only, each at the place it is defined.
// `what` names an entry ("string", "control"), `within` where it sits (" of dialog 1010").
struct Labels {
  std::string what;
  std::string within;
  std::string satelliteName;
  std::string baseName;
};

template <class Def, class Key>
void CompareIds(const std::vector<Def>& satellite, const std::vector<Def>& base, Key key, const Labels& labels,
                std::vector<std::string>& out) {
  std::map<int32_t, const Def*> inSatellite, inBase;
  for (const Def& d : satellite) {
    if (key(d)) inSatellite.emplace(d.id, &d);
  }
  for (const Def& d : base) {
    if (key(d)) inBase.emplace(d.id, &d);
  }
  for (const auto& [id, def] : inBase) {
    if (!inSatellite.contains(id)) {
      out.push_back(Describe(def->pos) + ": " + labels.what + " " + std::to_string(id) + labels.within +
                    " is missing from " + labels.satelliteName);
    }
  }
  for (const auto& [id, def] : inSatellite) {
    if (!inBase.contains(id)) {
      out.push_back(Describe(def->pos) + ": " + labels.what + " " + std::to_string(id) + labels.within + " is not in " +
                    labels.baseName);
    }
  }
}

template <class Def>
const Def* FindId(const std::vector<Def>& defs, int32_t id) {
  const auto it = std::find_if(defs.begin(), defs.end(), [id](const Def& d) { return d.id == id; });
  return it == defs.end() ? nullptr : &*it;
}

}  // namespace

std::vector<std::string> CompareWithBase(const Script& satellite, const Script& base,
                                         const std::vector<int32_t>& sameStrings) {
  const std::string satelliteName = FileName(satellite.path);
  const std::string baseName = FileName(base.path);
  const auto all = [](const auto&) { return true; };
  std::vector<std::string> out;

  CompareIds(satellite.strings, base.strings, all, {"string", "", satelliteName, baseName}, out);
  CompareIds(satellite.dialogs, base.dialogs, all, {"dialog", "", satelliteName, baseName}, out);
  // Controls without an id of their own are free to differ: nothing addresses them.
  const auto addressed = [](const ControlDef& c) { return c.id != kUnaddressedControlId; };
  for (const DialogDef& dialog : base.dialogs) {
    const DialogDef* translated = FindId(satellite.dialogs, dialog.id);
    if (translated == nullptr) continue;
    const Labels labels{"control", " of dialog " + std::to_string(dialog.id), satelliteName, baseName};
    CompareIds(translated->controls, dialog.controls, addressed, labels, out);
  }

  for (const int32_t id : sameStrings) {
    const StringDef* original = FindId(base.strings, id);
    const StringDef* copy = FindId(satellite.strings, id);
    if (original == nullptr) {
      out.push_back(base.path + ":1: string " + std::to_string(id) + " that must stay untranslated is not defined");
    } else if (copy != nullptr && copy->text != original->text) {
      out.push_back(Describe(copy->pos) + ": string " + std::to_string(id) + " must be the same as in " +
                    Describe(original->pos));
    }
  }
  return out;
}

}  // namespace tqzrc
