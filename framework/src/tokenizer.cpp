#include "fw/tokenizer.h"

#include <utility>

#include "plat/mem.h"

namespace fw {
namespace {

bool IsSingleCharToken(unsigned char c) {
  switch (c) {
    case '(': case ')': case ',': case '=': case '[': case ']': case '{': case '}': return true;
    default: return false;
  }
}

bool IsWordChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '&' || c == '_' ||
         c == '|';
}

}  // namespace

CTokenizer::CTokenizer(std::string_view text) : size_(int32_t(text.size())), text_(text.data()) {}

CTokenizer CTokenizer::TakeBlock(void* block, int32_t size) {
  CTokenizer t;
  t.ownsText_ = block ? 1 : 0;
  t.size_ = block ? size : 0;
  t.text_ = static_cast<const char*>(block);
  return t;
}

CTokenizer::~CTokenizer() {
  if (ownsText_ && text_) plat::mem::SharedFree(const_cast<char*>(text_), plat::mem::Form::Array);
  text_ = nullptr;
  size_ = 0;
}

CTokenizer::CTokenizer(CTokenizer&& other) noexcept
    : ownsText_(std::exchange(other.ownsText_, 0)),
      size_(std::exchange(other.size_, 0)),
      text_(std::exchange(other.text_, nullptr)),
      tokenStart_(other.tokenStart_),
      tokenIndex_(other.tokenIndex_),
      nextPos_(other.nextPos_),
      nextIndex_(other.nextIndex_) {}

bool CTokenizer::AtEnd(int32_t pos) const { return !text_ || pos >= size_ || text_[pos] == '\0'; }

std::optional<CTokenizer::Hit> CTokenizer::Scan(int32_t pos) const {
  while (!AtEnd(pos)) {
    const auto c = static_cast<unsigned char>(text_[pos]);
    if (c == '"') {
      int32_t start = pos + 1;
      int32_t end = start;
      while (!AtEnd(end) && text_[end] != '"') ++end;
      // The scan goes on after the closing quote, or stays at the end of an unterminated text.
      return Hit{start, end - start, AtEnd(end) ? end : end + 1};
    }
    if (IsSingleCharToken(c)) return Hit{pos, 1, pos + 1};
    if (IsWordChar(c)) {
      int32_t end = pos;
      while (!AtEnd(end) && IsWordChar(static_cast<unsigned char>(text_[end]))) ++end;
      return Hit{pos, end - pos, end};
    }
    ++pos;
  }
  return std::nullopt;
}

bool CTokenizer::GetToken(int32_t n, std::string& out) {
  out.clear();
  if (n < 0) return false;
  int32_t pos = nextPos_;
  int32_t index = nextIndex_;
  if (n < nextIndex_) {
    pos = 0;
    index = 0;
  }
  for (;;) {
    std::optional<Hit> hit = Scan(pos);
    if (!hit) return false;
    if (index == n) {
      out.assign(text_ + hit->start, std::size_t(hit->length));
      tokenStart_ = hit->start;
      tokenIndex_ = index;
      nextPos_ = hit->end;
      nextIndex_ = index + 1;
      return true;
    }
    pos = hit->end;
    ++index;
  }
}

std::optional<std::string> CTokenizer::GetToken(int32_t n) {
  std::string token;
  if (!GetToken(n, token)) return std::nullopt;
  return token;
}

bool IsNotAssignToken(const std::string& token) { return token != "="; }

}  // namespace fw
