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

// A delivery written as "never", "queued" or "atOnce"; `fallback` when the field is absent.
Delivery ReadDelivery(Fields& f, const char* key, Delivery fallback);

// A datum's value from its value fields (int, table, words, intTable, ints, text, names); false
// when none is given. More than one is a fault.
bool ReadDatumValue(Fields& f, Datum& d);

// Reads a document file; every fault is a FileError naming the file and the place.
DocumentFile ReadDocumentFile(const std::string& path);
// The same from parsed JSON (`file` names it in errors).
DocumentFile ParseDocument(const Json& json, const std::string& file);

}  // namespace devhost::files
