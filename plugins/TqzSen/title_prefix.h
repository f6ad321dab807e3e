// The prefixes the plug-in puts in front of the titles of the ECU's channel variables: "(WS4) "
// for a variable whose name ends its first part in "_3", "(AN32) " for an analogue one ending in
// "_1F" ... The number is the hexadecimal text after an underscore, plus one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tqzsen {

enum class PrefixPart { AfterFirstUnderscore, AfterLastUnderscore };

// The number of a name's prefix; nothing when the name has no underscore or the text after it
// does not start with a hexadecimal digit. The text is read as the system's conversion reads
// "0x" followed by it: up to its first character that is no hexadecimal digit.
std::optional<uint32_t> PrefixNumber(const std::string& name, PrefixPart part);

// "(" + letters + number + ") ".
std::string PrefixText(const char* letters, uint32_t number);

}  // namespace tqzsen
