// Copies of what crossed the boundary, for the call log and for checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/host_api.h"

namespace devhost {

struct RecordCopy {
  int32_t kind = 0;
  bool hasData = false;
  std::vector<uint8_t> bytes;  // 4 bytes for kind -1, `kind` bytes for kind > 0

  static RecordCopy Of(const ValueRec* rec);
  // A scalar int with its block, the form of every int the host is sent.
  bool HoldsInt() const { return kind == -1 && hasData; }
  // Readers of a copied record; a form that does not fit gives the fallback.
  int32_t Int(int32_t fallback = 0) const;
  std::string Text() const;
  std::vector<uint16_t> Words() const;
  std::vector<int32_t> Ints() const;
  // Texts end to end, each with its NUL (a record of kind 0 is the empty list).
  std::vector<std::string> Names() const;
  // The whole record in one line: an int, a table's words, a text (names joined by \0), or its
  // bytes; nothing is cut, and tabs, line breaks and other control bytes are escaped.
  std::string Describe() const;
  // A text with \t, \n, \r, \\, \" and other control bytes escaped.
  static std::string Escaped(const std::string& text);
};

// An answer the host hands out as it stands, well-formed or not (fault injection).
struct RawAnswer {
  int32_t kind = 0;
  bool nullData = false;
  std::vector<uint8_t> bytes;

  static RawAnswer IntOfKind4(int32_t v);
  static RawAnswer IntWithNullData();
  static RawAnswer TextWithoutNul(const std::string& s);
  static RawAnswer WordTableOddKind();
  static RawAnswer WordTableWord0Mismatch();    // kind 10, word 0 = 12
  static RawAnswer IntTableNotMultipleOf4();
  static RawAnswer NameListWithoutNul(const std::string& s);
  static RawAnswer PairOfSize(int32_t kind);
  static RawAnswer Int(int32_t v);
  static RawAnswer Bytes(int32_t kind, std::vector<uint8_t> bytes);
};

}  // namespace devhost
