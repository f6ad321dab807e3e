#include "lexer.h"

#include <cctype>
#include <string_view>

namespace tqzrc {
namespace {

bool IsNameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Quoted(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7F) return std::string("'") + c + "'";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  return std::string("(byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF] + ")";
}

constexpr std::string_view kPunctuation = ",|(){}-+~";

}  // namespace

bool IsNameChar(char c) {
  return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0;
}

Lexer::Lexer(std::string file, std::string text) : file_(std::move(file)), text_(std::move(text)) {
  // A byte order mark is allowed but carries no meaning.
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

const Token& Lexer::Peek(std::size_t ahead) {
  while (lookahead_.size() <= ahead) lookahead_.push_back(Scan());
  return lookahead_[ahead];
}

Token Lexer::Next() {
  Peek();
  Token token = std::move(lookahead_.front());
  lookahead_.pop_front();
  return token;
}

void Lexer::Fail(int line, const std::string& message) const {
  throw ScriptError({file_, line}, message);
}

void Lexer::SkipBlanksAndComments() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '\n') {
      if (inDirective_) return;  // the directive's end is a token of its own
      ++line_;
      ++pos_;
      atLineStart_ = true;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++pos_;
    } else if (text_.compare(pos_, 2, "//") == 0) {
      while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    } else if (text_.compare(pos_, 2, "/*") == 0) {
      const int startLine = line_;
      const std::size_t end = text_.find("*/", pos_ + 2);
      if (end == std::string::npos) Fail(startLine, "unterminated comment");
      for (std::size_t i = pos_; i < end; ++i) line_ += text_[i] == '\n' ? 1 : 0;
      pos_ = end + 2;
    } else {
      return;
    }
  }
}

Token Lexer::Scan() {
  SkipBlanksAndComments();
  if (inDirective_ && (pos_ >= text_.size() || text_[pos_] == '\n')) {
    inDirective_ = false;
    return {TokenKind::EndOfDirective, "", 0, directiveLine_};
  }
  if (pos_ >= text_.size()) return {TokenKind::EndOfFile, "", 0, line_};

  const char c = text_[pos_];
  const bool firstOnLine = atLineStart_;
  atLineStart_ = false;
  if (c == '#') {
    if (!firstOnLine || inDirective_) Fail(line_, "'#' must be the first character of a line");
    ++pos_;
    inDirective_ = true;
    directiveLine_ = line_;
    return {TokenKind::Hash, "#", 0, line_};
  }
  if (c == '"') return ScanString();
  if (c == '<' && inDirective_) {
    const std::size_t end = text_.find_first_of(">\n", pos_);
    if (end == std::string::npos || text_[end] != '>') Fail(line_, "unterminated header name");
    Token token{TokenKind::HeaderName, text_.substr(pos_ + 1, end - pos_ - 1), 0, line_};
    pos_ = end + 1;
    return token;
  }
  if (std::isdigit(static_cast<unsigned char>(c)) != 0) return ScanNumber();
  if (IsNameStart(c)) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    return {TokenKind::Identifier, text_.substr(start, pos_ - start), 0, line_};
  }
  if (kPunctuation.find(c) != std::string_view::npos) {
    ++pos_;
    return {TokenKind::Punct, std::string(1, c), 0, line_};
  }
  Fail(line_, "unexpected character " + Quoted(c));
}

Token Lexer::ScanString() {
  const int startLine = line_;
  ++pos_;  // opening quote
  std::string value;
  while (true) {
    if (pos_ >= text_.size() || text_[pos_] == '\n') Fail(startLine, "unterminated string");
    const char c = text_[pos_++];
    if (c == '"') {
      if (pos_ < text_.size() && text_[pos_] == '"') {  // "" stands for one quote
        value += '"';
        ++pos_;
        continue;
      }
      break;
    }
    if (c != '\\') {
      value += c;
      continue;
    }
    if (pos_ >= text_.size() || text_[pos_] == '\n') Fail(startLine, "unterminated string");
    const char e = text_[pos_++];
    switch (e) {
      case 'n': value += '\n'; break;
      case 't': value += '\t'; break;
      case 'a': value += '\a'; break;
      case '\\': value += '\\'; break;
      case '"': value += '"'; break;
      default:
        Fail(line_, "unsupported escape sequence: backslash followed by " + Quoted(e));
    }
  }
  return {TokenKind::String, std::move(value), 0, startLine};
}

Token Lexer::ScanNumber() {
  const std::size_t start = pos_;
  int64_t value = 0;
  bool digits = false;
  const auto accumulate = [&](int base, int digit) {
    value = value * base + digit;
    digits = true;
    if (value > 0xFFFFFFFF) Fail(line_, "number out of range: " + text_.substr(start, pos_ + 1 - start));
  };
  if (text_.compare(pos_, 2, "0x") == 0 || text_.compare(pos_, 2, "0X") == 0) {
    pos_ += 2;
    for (int d; pos_ < text_.size() && (d = HexDigit(text_[pos_])) >= 0; ++pos_) accumulate(16, d);
  } else {
    for (; pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])) != 0; ++pos_) {
      accumulate(10, text_[pos_] - '0');
    }
  }
  // The C suffixes of "0x3fL" and "1U" are accepted and mean nothing here.
  while (pos_ < text_.size() && std::string_view("lLuU").find(text_[pos_]) != std::string_view::npos) ++pos_;
  if (!digits || (pos_ < text_.size() && IsNameChar(text_[pos_]))) {
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    Fail(line_, "malformed number '" + text_.substr(start, pos_ - start) + "'");
  }
  return {TokenKind::Number, text_.substr(start, pos_ - start), value, line_};
}

}  // namespace tqzrc
