// The names of the host codes, for traces, problems and the codes a scenario names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace devhost {

// "ACT_READ_DATA"; "code 0x1234" for a code the host does not know.
std::string CodeName(int32_t code);
// The code of a name ("ACT_READ_DATA"); none for a name the host does not know.
std::optional<int32_t> CodeByName(const std::string& name);

}  // namespace devhost
