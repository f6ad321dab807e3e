// Tokens of resource scripts and id headers. A '#' that starts a line opens a directive, which
// the lexer closes with an EndOfDirective token at the end of that line.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "diagnostic.h"

namespace tqzrc {

enum class TokenKind {
  Identifier,
  Number,
  String,
  HeaderName,  // <name> inside a directive
  Punct,
  Hash,
  EndOfDirective,
  EndOfFile
};

struct Token {
  TokenKind kind = TokenKind::EndOfFile;
  std::string text;    // the identifier, punctuation, header name or string value (UTF-8)
  int64_t number = 0;  // Number: 0 ... 0xFFFFFFFF
  int line = 0;
};

class Lexer {
 public:
  // `text` must be valid UTF-8; `file` is the name errors are reported under.
  Lexer(std::string file, std::string text);

  const Token& Peek(std::size_t ahead = 0);
  Token Next();
  const std::string& File() const { return file_; }
  SourcePos PosOf(const Token& token) const { return {file_, token.line}; }

 private:
  Token Scan();
  void SkipBlanksAndComments();
  Token ScanString();
  Token ScanNumber();
  [[noreturn]] void Fail(int line, const std::string& message) const;

  std::string file_;
  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool atLineStart_ = true;
  bool inDirective_ = false;
  int directiveLine_ = 0;
  std::deque<Token> lookahead_;
};

// True for the ASCII letters, digits and '_' that make up names.
bool IsNameChar(char c);

}  // namespace tqzrc
