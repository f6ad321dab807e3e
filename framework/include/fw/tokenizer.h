// The tokenizer of condition scripts: random access to the tokens of a text by their number, with
// the scan position of the last hit kept so that reading token after token costs one pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fw/host_api.h"

namespace fw {

// Tokens are: a double-quoted text (without its quotes; an unterminated one runs to the end of
// the text); each of ( ) , = [ ] { } alone; a run of ASCII letters, digits, '&', '_' and '|'.
// Every other byte only separates. The text ends at its size or at its first NUL.
class CTokenizer {
 public:
  // A tokenizer over a text it does not own; the text must outlive it.
  explicit CTokenizer(std::string_view text = {});
  // Takes a host block (array form) of `size` bytes; it is freed with the tokenizer.
  static CTokenizer TakeBlock(void* block, int32_t size);
  ~CTokenizer();
  CTokenizer(CTokenizer&& other) noexcept;
  CTokenizer& operator=(CTokenizer&&) = delete;
  CTokenizer(const CTokenizer&) = delete;
  CTokenizer& operator=(const CTokenizer&) = delete;

  // Token number n (from 0) into `out`, which is emptied first; false past the last token. A
  // number below the next one restarts the scan at the start of the text.
  bool GetToken(int32_t n, std::string& out);
  // The same, with the absence of the token as an empty optional.
  std::optional<std::string> GetToken(int32_t n);

  bool OwnsText() const { return ownsText_ != 0; }
  int32_t Size() const { return size_; }
  const char* Text() const { return text_; }
  // Where the last token returned starts (inside its quotes for a quoted one) and its number.
  int32_t TokenStart() const { return tokenStart_; }
  int32_t TokenIndex() const { return tokenIndex_; }
  // Where the scan goes on, and the number its next token will have.
  int32_t NextPos() const { return nextPos_; }
  int32_t NextIndex() const { return nextIndex_; }

 private:
  struct Hit {
    int32_t start;
    int32_t length;
    int32_t end;  // scan position after the token (after a closing quote)
  };
  // The token that starts at or after `pos`, if any.
  std::optional<Hit> Scan(int32_t pos) const;
  bool AtEnd(int32_t pos) const;

  int32_t ownsText_ = 0;
  int32_t size_ = 0;
  const char* text_ = nullptr;
  int32_t tokenStart_ = 0;
  int32_t tokenIndex_ = -1;
  int32_t nextPos_ = 0;
  int32_t nextIndex_ = 0;
};

// False exactly for the token "=".
bool IsNotAssignToken(const std::string& token);

}  // namespace fw
