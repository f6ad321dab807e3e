#include "devhost/files/json_fields.h"

#include <fstream>
#include <sstream>

#include "plat/text.h"

namespace devhost::files {
namespace {

std::string TypeName(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::number_float: return "a fraction";
    default: return "a number";
  }
}

}  // namespace

FileError::FileError(const std::string& file_, const std::string& place_, const std::string& fault_)
    : std::runtime_error(file_ + ": " + (place_.empty() ? "" : "at " + place_ + ": ") + fault_),
      file(file_),
      place(place_),
      fault(fault_) {}

Json ReadJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(path, "", "cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // Turn the byte offset into a line and column a person can find.
    std::size_t offset = std::min<std::size_t>(e.byte, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < offset; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw FileError(path, "line " + std::to_string(line) + " column " + std::to_string(column),
                    "not valid JSON");
  }
}

int32_t IntValue(const Json& v, const std::string& place, const std::string& file) {
  if (v.is_number_integer()) {
    if (v.is_number_unsigned()) {
      auto u = v.get<uint64_t>();
      if (u > 0xFFFFFFFFull) throw FileError(file, place, "the number does not fit 32 bits");
      return int32_t(uint32_t(u));
    }
    auto s = v.get<int64_t>();
    if (s < INT32_MIN || s > int64_t(0xFFFFFFFFll)) throw FileError(file, place, "the number does not fit 32 bits");
    return int32_t(uint32_t(s));
  }
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    int32_t out = 0;
    // Only a whole hexadecimal or decimal text counts, so that "12abc" is refused.
    bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    bool whole = !s.empty() && s.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "-0123456789", hex ? 2 : 0) ==
                                   std::string::npos;
    if (whole && (!hex || s.size() <= 10) && plat::text::ParseIntEx(s, out)) return out;
    throw FileError(file, place, "expected an integer, found the text \"" + s + "\"");
  }
  throw FileError(file, place, "expected an integer, found " + TypeName(v));
}

Fields::Fields(const Json& object, std::string place, std::string file)
    : object_(object), place_(std::move(place)), file_(std::move(file)) {
  if (!object_.is_object()) Fail(place_.empty() ? "/" : place_, "expected an object, found " + TypeName(object_));
}

void Fields::Fail(const std::string& place, const std::string& fault) const { throw FileError(file_, place, fault); }

bool Fields::Has(const char* key) const { return object_.contains(key); }

const Json* Fields::Take(const char* key) {
  taken_.insert(key);
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

std::optional<int32_t> Fields::Int(const char* key) {
  const Json* v = Take(key);
  if (!v) return std::nullopt;
  return IntValue(*v, PlaceOf(key), file_);
}

int32_t Fields::RequiredInt(const char* key) {
  auto v = Int(key);
  if (!v) Fail(place_.empty() ? "/" : place_, std::string("the field \"") + key + "\" is missing");
  return *v;
}

std::optional<std::string> Fields::Text(const char* key) {
  const Json* v = Take(key);
  if (!v) return std::nullopt;
  if (!v->is_string()) Fail(PlaceOf(key), "expected a text, found " + TypeName(*v));
  return v->get<std::string>();
}

std::string Fields::RequiredText(const char* key) {
  auto v = Text(key);
  if (!v) Fail(place_.empty() ? "/" : place_, std::string("the field \"") + key + "\" is missing");
  return *v;
}

std::optional<bool> Fields::Bool(const char* key) {
  const Json* v = Take(key);
  if (!v) return std::nullopt;
  if (!v->is_boolean()) Fail(PlaceOf(key), "expected true or false, found " + TypeName(*v));
  return v->get<bool>();
}

std::optional<std::vector<int32_t>> Fields::IntArray(const char* key) {
  const Json* v = Take(key);
  if (!v) return std::nullopt;
  if (!v->is_array()) Fail(PlaceOf(key), "expected an array of integers, found " + TypeName(*v));
  std::vector<int32_t> out;
  for (std::size_t i = 0; i < v->size(); ++i) out.push_back(IntValue((*v)[i], PlaceOf(key) + "/" + std::to_string(i), file_));
  return out;
}

std::optional<std::vector<std::string>> Fields::TextArray(const char* key) {
  const Json* v = Take(key);
  if (!v) return std::nullopt;
  if (!v->is_array()) Fail(PlaceOf(key), "expected an array of texts, found " + TypeName(*v));
  std::vector<std::string> out;
  for (std::size_t i = 0; i < v->size(); ++i) {
    if (!(*v)[i].is_string()) Fail(PlaceOf(key) + "/" + std::to_string(i), "expected a text, found " + TypeName((*v)[i]));
    out.push_back((*v)[i].get<std::string>());
  }
  return out;
}

const Json* Fields::Object(const char* key) {
  const Json* v = Take(key);
  if (v && !v->is_object()) Fail(PlaceOf(key), "expected an object, found " + TypeName(*v));
  return v;
}

const Json* Fields::Array(const char* key) {
  const Json* v = Take(key);
  if (v && !v->is_array()) Fail(PlaceOf(key), "expected an array, found " + TypeName(*v));
  return v;
}

const Json* Fields::Any(const char* key) { return Take(key); }

void Fields::Done() const {
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    if (!taken_.count(it.key())) Fail(PlaceOf(it.key().c_str()), "unknown field \"" + it.key() + "\"");
  }
}

}  // namespace devhost::files
