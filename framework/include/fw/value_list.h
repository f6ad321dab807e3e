// The values of a condition key: items separated by '|', each a number, a host user value or a
// datum (its id), ORed into one mask.
#pragma once

#include <cstdint>
#include <string>

#include "fw/tokenizer.h"

namespace fw {

class CSettingSession;

// True when the whole item is a number: decimal digits, or "0x"/"0X" and hexadecimal digits, with
// an optional sign; the value wraps at 32 bits as the system's conversion does.
bool ParseWholeNumber(const std::string& item, int32_t& value);

// One item, first rule that applies: a whole number; a host user value of that name (silent);
// the id of an existing datum of that name. Otherwise false and value 0.
bool ParseValueItem(CSettingSession& session, const std::string& item, int32_t& value);

// A value text: cut at each '|' from the left, every piece evaluated and ORed into `mask`. A
// trailing '|' ends the list; an empty piece elsewhere is looked up like a name. A bad item gives
// false with `mask` 0.
bool ParseValueList(CSettingSession& session, const std::string& list, int32_t& mask);

// The value list of the key just read from `tokenizer`: the next token must be "=", the one after
// it is the list. Then the token after the list is read into `token`; the result is whether
// there was one (false too for a missing "=" or a bad item, with `mask` 0 for the latter).
bool ParseValueList(CTokenizer& tokenizer, CSettingSession& session, int32_t& mask, std::string& token);

}  // namespace fw
