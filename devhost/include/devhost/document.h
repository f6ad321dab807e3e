// The development host's model of open documents and of what the host itself answers.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace devhost {

// A datum's value in the form the host answers it.
using Words = std::vector<uint16_t>;
using Ints = std::vector<int32_t>;
using Names = std::vector<std::string>;
using Value = std::variant<std::monostate, int32_t, Words, Ints, std::string, Names>;

struct Datum {
  std::string name;
  int32_t id = 0;
  int32_t kind = 0;  // 0 plain variable, 1 table, 2 map
  Value value;
};

// One open document: what the host answers for its handle.
struct Document {
  int32_t hostLevel = 3;
  std::string machineName = "ECU-1";
  int32_t link = -1;
  std::map<std::string, Datum> data;

  Datum& Add(Datum d);
  Datum* Find(const std::string& name);
};

// What the host answers whatever the handle.
struct HostSettings {
  int32_t version = 0x50000;
  int32_t language = 1033;
};

}  // namespace devhost
