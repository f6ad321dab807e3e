// The names of the host codes, for traces.
#pragma once

#include <cstdint>
#include <string>

namespace devhost::files {

std::string CodeName(int32_t code);

}  // namespace devhost::files
