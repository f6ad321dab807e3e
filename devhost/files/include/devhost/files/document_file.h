// Documents as JSON files: what the development host answers for one handle, and the host's own
// settings (version, language, access level, user values, functions and actions).
#pragma once

#include <string>

#include "devhost/document.h"
#include "devhost/files/json_fields.h"

namespace devhost::files {

struct DocumentFile {
  int32_t handle = 1;
  Document document;
  HostSettings settings;
};

// A delivery written as "never", "queued", "atOnce" or "held"; `fallback` when the field is absent.
Delivery ReadDelivery(Fields& f, const char* key, Delivery fallback);

// The value fields of a datum (int, table, words, intTable, ints, text, names), also those of a
// scenario's change and of what it expects written: the one given, none, or a fault for two.
std::optional<Value> ReadValue(Fields& f);

// Reads a document file; every fault is a FileError naming the file and the place.
DocumentFile ReadDocumentFile(const std::string& path);
// The same from parsed JSON (`file` names it in errors).
DocumentFile ParseDocument(const Json& json, const std::string& file);

}  // namespace devhost::files
