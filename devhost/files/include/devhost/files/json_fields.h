// Checked reading of the development host's JSON files: every fault names the file, the place
// in it and what is wrong, and a field the format does not know is a fault too.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devhost::files {

using Json = nlohmann::json;

// "doc.json: at /data/2/words: expected an array of integers"
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& file, const std::string& place, const std::string& fault);
  const std::string file;
  const std::string place;
  const std::string fault;
};

// Parses a whole file; a missing file or bad JSON is a FileError (with the line and column).
Json ReadJsonFile(const std::string& path);

// One JSON object being read: each field is taken at most once, and Done() refuses the rest.
class Fields {
 public:
  Fields(const Json& object, std::string place, std::string file);

  bool Has(const char* key) const;
  // Integers may be written as numbers or as "0x..." texts; they must fit 32 bits (signed or
  // unsigned, kept as the same bits).
  std::optional<int32_t> Int(const char* key);
  int32_t Int(const char* key, int32_t fallback) { return Int(key).value_or(fallback); }
  int32_t RequiredInt(const char* key);
  std::optional<std::string> Text(const char* key);
  std::string Text(const char* key, const std::string& fallback) { return Text(key).value_or(fallback); }
  std::string RequiredText(const char* key);
  std::optional<bool> Bool(const char* key);
  bool Bool(const char* key, bool fallback) { return Bool(key).value_or(fallback); }
  std::optional<std::vector<int32_t>> IntArray(const char* key);
  std::optional<std::vector<std::string>> TextArray(const char* key);
  // An optional field read into where it goes; what is there stays when the field is absent.
  void Read(const char* key, int32_t& into) { into = Int(key, into); }
  void Read(const char* key, bool& into) { into = Bool(key, into); }
  void Read(const char* key, std::string& into) { into = Text(key, into); }
  void Read(const char* key, std::vector<std::string>& into) { into = TextArray(key).value_or(into); }
  // A nested object or array, for the caller to read with its own Fields.
  const Json* Object(const char* key);
  const Json* Array(const char* key);
  // The raw value, whatever its type.
  const Json* Any(const char* key);

  void Done() const;

  std::string PlaceOf(const char* key) const { return place_ + "/" + key; }
  const std::string& Place() const { return place_; }
  const std::string& File() const { return file_; }
  [[noreturn]] void Fail(const std::string& place, const std::string& fault) const;

 private:
  const Json* Take(const char* key);

  const Json& object_;
  std::string place_;
  std::string file_;
  std::set<std::string> taken_;
};

// An integer element of an array (number or "0x..." text).
int32_t IntValue(const Json& value, const std::string& place, const std::string& file);

}  // namespace devhost::files
