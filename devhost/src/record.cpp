#include "devhost/record.h"

#include <cstring>
#include <sstream>

namespace devhost {

RecordCopy RecordCopy::Of(const ValueRec* rec) {
  RecordCopy c;
  if (!rec) return c;
  c.kind = rec->kind;
  c.hasData = rec->data != nullptr;
  if (!rec->data) return c;
  const auto* p = static_cast<const uint8_t*>(rec->data);
  if (rec->kind == -1) c.bytes.assign(p, p + 4);
  else if (rec->kind > 0) c.bytes.assign(p, p + rec->kind);
  return c;
}

int32_t RecordCopy::Int(int32_t fallback) const {
  if (kind != -1 || bytes.size() != 4) return fallback;
  int32_t v;
  std::memcpy(&v, bytes.data(), 4);
  return v;
}

std::string RecordCopy::Text() const {
  if (kind <= 0 || bytes.empty()) return "";
  return std::string(reinterpret_cast<const char*>(bytes.data()), strnlen(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<uint16_t> RecordCopy::Words() const {
  std::vector<uint16_t> w(bytes.size() / 2);
  if (!w.empty()) std::memcpy(w.data(), bytes.data(), w.size() * 2);
  return w;
}

std::vector<int32_t> RecordCopy::Ints() const {
  std::vector<int32_t> w(bytes.size() / 4);
  if (!w.empty()) std::memcpy(w.data(), bytes.data(), w.size() * 4);
  return w;
}

std::vector<std::string> RecordCopy::Names() const {
  std::vector<std::string> names;
  if (kind <= 0 || bytes.empty()) return names;
  std::string current;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == 0) {
      names.push_back(current);
      current.clear();
    } else {
      current.push_back(char(bytes[i]));
    }
  }
  if (!current.empty()) names.push_back(current);  // a list without its final NUL
  return names;
}

std::string RecordCopy::Escaped(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    switch (b) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case 0: out += "\\0"; break;
      default:
        if (b < 0x20 || b == 0x7F) {
          out += "\\x";
          out += hex[b >> 4];
          out += hex[b & 15];
        } else {
          out += ch;
        }
    }
  }
  return out;
}

std::string RecordCopy::Describe() const {
  std::ostringstream os;
  os << "{" << kind;
  if (!hasData) {
    os << ", null}";
    return os.str();
  }
  if (kind == -1) {
    os << ", int " << Int() << "}";
    return os.str();
  }
  // A table whose word 0 is its size reads best as its words.
  std::vector<uint16_t> words = Words();
  if (kind >= 2 && kind % 2 == 0 && !words.empty() && words[0] == kind) {
    os << ", words";
    for (uint16_t w : words) os << " " << w;
    os << "}";
    return os.str();
  }
  // A NUL-terminated block of characters is a text, or names end to end.
  bool text = !bytes.empty() && bytes.back() == 0;
  for (std::size_t i = 0; text && i + 1 < bytes.size(); ++i)
    if (bytes[i] != 0 && bytes[i] < 0x20 && bytes[i] != '\t' && bytes[i] != '\n' && bytes[i] != '\r') text = false;
  if (text) {
    os << ", \"" << Escaped(std::string(bytes.begin(), bytes.end() - 1)) << "\"}";
    return os.str();
  }
  os << ", bytes";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    static const char* hex = "0123456789ABCDEF";
    os << (i % 2 == 0 ? " " : "") << hex[bytes[i] >> 4] << hex[bytes[i] & 15];
  }
  os << "}";
  return os.str();
}

namespace {
std::vector<uint8_t> WordsBytes(std::vector<uint16_t> w) {
  std::vector<uint8_t> b(w.size() * 2);
  std::memcpy(b.data(), w.data(), b.size());
  return b;
}
}  // namespace

RawAnswer RawAnswer::IntOfKind4(int32_t v) {
  std::vector<uint8_t> b(4);
  std::memcpy(b.data(), &v, 4);
  return {4, false, b};
}
RawAnswer RawAnswer::IntWithNullData() { return {-1, true, {}}; }
RawAnswer RawAnswer::TextWithoutNul(const std::string& s) {
  return {int32_t(s.size()), false, std::vector<uint8_t>(s.begin(), s.end())};
}
RawAnswer RawAnswer::WordTableOddKind() {
  auto b = WordsBytes({7, 1, 2, 3});
  b.resize(7);
  return {7, false, b};
}
RawAnswer RawAnswer::WordTableWord0Mismatch() { return {10, false, WordsBytes({12, 1, 2, 3, 4})}; }
RawAnswer RawAnswer::IntTableNotMultipleOf4() {
  auto b = WordsBytes({6, 0, 1});
  return {6, false, b};
}
RawAnswer RawAnswer::NameListWithoutNul(const std::string& s) { return TextWithoutNul(s); }
RawAnswer RawAnswer::PairOfSize(int32_t kind) {
  return {kind, false, std::vector<uint8_t>(std::size_t(kind > 0 ? kind : 0), 0)};
}
RawAnswer RawAnswer::Int(int32_t v) {
  std::vector<uint8_t> b(4);
  std::memcpy(b.data(), &v, 4);
  return {-1, false, b};
}
RawAnswer RawAnswer::Bytes(int32_t kind, std::vector<uint8_t> bytes) { return {kind, false, std::move(bytes)}; }

}  // namespace devhost
