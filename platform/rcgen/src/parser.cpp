#include "parser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "controls.h"
#include "lexer.h"
#include "symbols.h"
#include "utf.h"
#include "windows_names.h"

namespace tqzrc {
namespace {

namespace fs = std::filesystem;

// Windows values the dialog statement adds.
constexpr uint32_t kDialogDefaultStyle = 0x80000000 | 0x00800000 | 0x00080000;  // WS_POPUP|WS_BORDER|WS_SYSMENU
constexpr uint32_t kCaptionStyle = 0x00C00000;                                   // WS_CAPTION
constexpr uint32_t kSetFontStyle = 0x00000040;                                   // DS_SETFONT

constexpr int kMaxIncludeDepth = 32;

std::optional<std::string> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buffer.str();
}

bool IsKeyword(const Token& t, std::string_view word) {
  return t.kind == TokenKind::Identifier && t.text == word;
}

bool IsPunct(const Token& t, char c) {
  return t.kind == TokenKind::Punct && t.text.size() == 1 && t.text[0] == c;
}

std::string Show(const Token& t) {
  switch (t.kind) {
    case TokenKind::Identifier:
    case TokenKind::Number: return "'" + t.text + "'";
    case TokenKind::String: return "string \"" + t.text + "\"";
    case TokenKind::HeaderName: return "<" + t.text + ">";
    case TokenKind::Punct: return "'" + t.text + "'";
    case TokenKind::Hash: return "'#'";
    case TokenKind::EndOfDirective: return "end of line";
    case TokenKind::EndOfFile: return "end of file";
  }
  return "token";
}

class Parser {
 public:
  Parser(const std::string& path, const ParseOptions& options)
      : options_(options), scriptDir_(fs::path(path).parent_path()) {
    script_.path = path;
  }

  Script Run() {
    const std::string text = ReadSource(script_.path, std::nullopt);
    Lexer lex(script_.path, text);
    lex_ = &lex;
    openFiles_.push_back(script_.path);
    ExpectCodePage();
    while (Peek().kind != TokenKind::EndOfFile) Statement();
    lex_ = nullptr;
    return std::move(script_);
  }

 private:
  // ---- tokens -------------------------------------------------------------------------------

  const Token& Peek(std::size_t ahead = 0) { return lex_->Peek(ahead); }
  Token Next() { return lex_->Next(); }
  SourcePos PosOf(const Token& t) const { return lex_->PosOf(t); }

  [[noreturn]] void Fail(const Token& at, const std::string& message) const {
    throw ScriptError(PosOf(at), message);
  }

  void ExpectPunct(char c, const char* context) {
    const Token t = Next();
    if (!IsPunct(t, c)) Fail(t, std::string("expected '") + c + "' " + context + ", found " + Show(t));
  }

  void ExpectComma(const char* context) { ExpectPunct(',', context); }

  bool TakePunct(char c) {
    if (!IsPunct(Peek(), c)) return false;
    Next();
    return true;
  }

  bool TakeComma() { return TakePunct(','); }

  Token ExpectIdentifier(const char* context) {
    Token t = Next();
    if (t.kind != TokenKind::Identifier) Fail(t, std::string("expected ") + context + ", found " + Show(t));
    return t;
  }

  // One string literal, or several adjacent ones joined; UTF-8.
  std::string StringLiteral(const char* context) {
    Token t = Next();
    if (t.kind != TokenKind::String) Fail(t, std::string("expected a string ") + context + ", found " + Show(t));
    std::string value = std::move(t.text);
    while (Peek().kind == TokenKind::String) value += Next().text;
    return value;
  }

  std::u16string Text(const char* context) { return Utf8ToUtf16(StringLiteral(context)); }

  // BEGIN ... END and { ... } are the same.
  Token ExpectBegin(const char* context) {
    const Token t = Next();
    if (!IsKeyword(t, "BEGIN") && !IsPunct(t, '{')) {
      Fail(t, std::string("expected BEGIN ") + context + ", found " + Show(t));
    }
    return t;
  }

  // True (and the END taken) at the end of the block opened by `begin`.
  bool TakeEnd(const Token& begin) {
    const Token& t = Peek();
    if (t.kind == TokenKind::EndOfFile) Fail(begin, "BEGIN without END");
    if (!IsKeyword(t, "END") && !IsPunct(t, '}')) return false;
    Next();
    return true;
  }

  // ---- expressions --------------------------------------------------------------------------

  int64_t Primary() {
    const Token t = Next();
    if (t.kind == TokenKind::Number) return t.number;
    if (IsPunct(t, '(')) {
      const int64_t value = Expression();
      ExpectPunct(')', "to close the parenthesis");
      return value;
    }
    if (IsKeyword(t, "NOT")) Fail(t, "NOT is only allowed in a style");
    if (t.kind == TokenKind::Identifier) {
      const std::optional<int64_t> value = symbols_.Find(t.text);
      if (!value) Fail(t, "unknown name '" + t.text + "'");
      return *value;
    }
    Fail(t, "expected a number or a name, found " + Show(t));
  }

  int64_t Unary() {
    if (IsPunct(Peek(), '-')) {
      Next();
      return -Unary();
    }
    if (IsPunct(Peek(), '~')) {
      Next();
      return ~Unary() & 0xFFFFFFFF;
    }
    return Primary();
  }

  int64_t Additive() {
    int64_t value = Unary();
    while (IsPunct(Peek(), '+') || IsPunct(Peek(), '-')) {
      const bool plus = IsPunct(Next(), '+');
      const int64_t rhs = Unary();
      value = plus ? value + rhs : value - rhs;
    }
    return value;
  }

  int64_t Expression() {
    int64_t value = Additive();
    while (TakePunct('|')) value |= Additive();
    return value;
  }

  // A style: names and numbers or-ed onto `defaults`, and NOT items clearing bits, in order.
  uint32_t Style(uint32_t defaults) {
    uint32_t value = defaults;
    do {
      if (IsKeyword(Peek(), "NOT")) {
        Next();
        value &= ~static_cast<uint32_t>(Unary());
      } else {
        value |= static_cast<uint32_t>(Additive());
      }
    } while (TakePunct('|'));
    return value;
  }

  int64_t Ranged(int64_t min, int64_t max, const char* what) {
    const Token at = Peek();
    const int64_t value = Expression();
    if (value < min || value > max) {
      Fail(at, std::string(what) + " " + std::to_string(value) + " is out of range " + std::to_string(min) +
                   " to " + std::to_string(max));
    }
    return value;
  }

  int32_t ControlId() {
    return static_cast<int32_t>(
        Ranged(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "control id"));
  }

  int32_t Coordinate() { return static_cast<int32_t>(Ranged(-32768, 32767, "coordinate")); }

  uint16_t Word(const char* what) { return static_cast<uint16_t>(Ranged(0, 0xFFFF, what)); }

  // x, y, cx, cy
  std::array<int32_t, 4> Rectangle() {
    std::array<int32_t, 4> r{};
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (i > 0) ExpectComma("between the coordinates");
      r[i] = Coordinate();
    }
    return r;
  }

  // ---- files and directives -----------------------------------------------------------------

  // The file's text, checked to be UTF-8. `from` is the #include line, if any.
  std::string ReadSource(const std::string& path, const std::optional<SourcePos>& from) {
    std::optional<std::string> read = ReadBytes(path);
    if (!read) {
      if (from) throw ScriptError(*from, "cannot read '" + path + "'");
      throw ScriptError({path, 1}, "cannot read the script");
    }
    std::string text = std::move(*read);
    if (const std::optional<std::size_t> bad = FindInvalidUtf8(text)) {
      const auto end = text.begin() + static_cast<std::ptrdiff_t>(*bad);
      const int line = 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
      throw ScriptError({path, line}, "invalid UTF-8: the file must be UTF-8 encoded");
    }
    script_.inputs.push_back(path);
    return text;
  }

  void ExpectCodePage() {
    const Token& first = Peek();
    const bool isPragma = first.kind == TokenKind::Hash && IsKeyword(Peek(1), "pragma") &&
                          IsKeyword(Peek(2), "code_page");
    if (!isPragma) {
      const int line = first.kind == TokenKind::EndOfFile ? 1 : first.line;
      throw ScriptError({lex_->File(), line}, "the script must start with #pragma code_page(65001)");
    }
    Directive();
  }

  void Directive() {
    const Token hash = Next();
    const Token name = Next();
    if (IsKeyword(name, "pragma")) {
      Pragma();
    } else if (IsKeyword(name, "include")) {
      Include(hash);
    } else if (IsKeyword(name, "define")) {
      Define();
    } else {
      Fail(name, "unsupported directive " + Show(name) + " (only #pragma, #include and #define are accepted)");
    }
    const Token end = Next();
    if (end.kind != TokenKind::EndOfDirective) Fail(end, "unexpected " + Show(end) + " at the end of the directive");
  }

  void Pragma() {
    const Token what = ExpectIdentifier("a pragma name");
    if (what.text == "once") return;
    if (what.text != "code_page") Fail(what, "unsupported #pragma " + what.text);
    ExpectPunct('(', "after code_page");
    const Token page = Next();
    if (page.kind != TokenKind::Number || page.number != 65001) {
      Fail(page, "only code page 65001 (UTF-8) is supported, found " + Show(page));
    }
    ExpectPunct(')', "after the code page");
  }

  void Define() {
    const Token name = ExpectIdentifier("a name after #define");
    if (Peek().kind == TokenKind::EndOfDirective) Fail(name, "#define " + name.text + " needs a value");
    symbols_.Define(name.text, Expression(), PosOf(name));
  }

  void Include(const Token& hash) {
    const Token file = Next();
    if (file.kind != TokenKind::String && file.kind != TokenKind::HeaderName) {
      Fail(file, "expected a file name after #include, found " + Show(file));
    }
    // The Windows names are built in; their headers need not exist here.
    if (IsSystemHeader(fs::path(file.text).filename().string())) return;
    if (file.kind == TokenKind::HeaderName) Fail(file, "unknown system header <" + file.text + ">");

    const SourcePos from = PosOf(hash);
    const std::string path = FindInclude(file.text);
    if (path.empty()) Fail(file, "cannot find include file \"" + file.text + "\"");
    if (static_cast<int>(openFiles_.size()) >= kMaxIncludeDepth ||
        std::find(openFiles_.begin(), openFiles_.end(), path) != openFiles_.end()) {
      Fail(file, "recursive #include of \"" + file.text + "\"");
    }
    ReadHeader(path, from);
  }

  std::string FindInclude(const std::string& name) const {
    std::vector<fs::path> dirs = {fs::path(lex_->File()).parent_path(), scriptDir_};
    for (const std::string& dir : options_.includeDirs) dirs.emplace_back(dir);
    for (const fs::path& dir : dirs) {
      const fs::path candidate = (dir / name).lexically_normal();
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
  }

  // An id header: #define lines (and #include of further headers) only.
  void ReadHeader(const std::string& path, const SourcePos& from) {
    const std::string text = ReadSource(path, from);
    Lexer header(path, text);
    Lexer* const outer = lex_;
    lex_ = &header;
    openFiles_.push_back(path);
    while (Peek().kind != TokenKind::EndOfFile) {
      if (Peek().kind != TokenKind::Hash) Fail(Peek(), "an id header holds only #define lines, found " + Show(Peek()));
      Directive();
    }
    openFiles_.pop_back();
    lex_ = outer;
  }

  // ---- statements ---------------------------------------------------------------------------

  void Statement() {
    const Token& t = Peek();
    if (t.kind == TokenKind::Hash) return Directive();
    if (IsKeyword(t, "STRINGTABLE")) return StringTable();
    if (IsKeyword(t, "LANGUAGE")) return Language();
    if (t.kind != TokenKind::Identifier && t.kind != TokenKind::Number) Fail(t, "unexpected " + Show(t));

    const Token& type = Peek(1);
    if (type.kind != TokenKind::Identifier) Fail(t, "unsupported statement " + Show(t));
    if (type.text == "DIALOGEX") return Dialog();
    if (type.text == "IMAGE") return ImageStatement();
    if (type.text == "VERSIONINFO") return Version();
    if (type.text == "DIALOG") Fail(type, "DIALOG is not supported; use DIALOGEX");
    Fail(type, "unsupported statement " + Show(type));
  }

  // LANGUAGE a, b: read and ignored, the language is the module's.
  void Language() {
    Next();
    Expression();
    ExpectComma("in LANGUAGE");
    Expression();
  }

  int32_t ResourceId() {
    return static_cast<int32_t>(Ranged(1, 0xFFFF, "resource id"));
  }

  void CheckUnique(std::map<int32_t, SourcePos>& seen, int32_t id, const SourcePos& pos, const char* what) {
    const auto [it, inserted] = seen.try_emplace(id, pos);
    if (!inserted) {
      throw ScriptError(pos, std::string("duplicate ") + what + " id " + std::to_string(id) + " (first defined at " +
                                 Describe(it->second) + ")");
    }
  }

  void StringTable() {
    Next();
    const Token begin = ExpectBegin("after STRINGTABLE");
    while (!TakeEnd(begin)) {
      const Token at = Peek();
      StringDef def;
      def.id = static_cast<int32_t>(Ranged(0, 0xFFFF, "string id"));
      def.pos = PosOf(at);
      TakeComma();
      def.text = Text("after the string id");
      CheckUnique(stringIds_, def.id, def.pos, "string");
      script_.strings.push_back(std::move(def));
    }
  }

  void Dialog() {
    const Token idToken = Peek();
    DialogDef dialog;
    dialog.id = ResourceId();
    dialog.pos = PosOf(idToken);
    CheckUnique(dialogIds_, dialog.id, dialog.pos, "dialog");
    Next();  // DIALOGEX
    const auto r = Rectangle();
    dialog.x = r[0], dialog.y = r[1], dialog.cx = r[2], dialog.cy = r[3];
    if (IsPunct(Peek(), ',')) Fail(Peek(), "a help id after the dialog's size is not supported");

    std::optional<uint32_t> style;
    bool hasCaption = false;
    bool hasFont = false;
    while (!IsKeyword(Peek(), "BEGIN") && !IsPunct(Peek(), '{')) {
      const Token option = ExpectIdentifier("a dialog statement or BEGIN");
      if (option.text == "STYLE") {
        style = Style(0);
      } else if (option.text == "EXSTYLE") {
        dialog.exStyle = Style(0);
      } else if (option.text == "CAPTION") {
        dialog.caption = Text("after CAPTION");
        hasCaption = true;
      } else if (option.text == "FONT") {
        dialog.fontSize = static_cast<int32_t>(Ranged(1, 0xFFFF, "font size"));
        ExpectComma("after the font size");
        dialog.fontName = Text("for the font name");
        for (int extra = 0; extra < 3 && TakeComma(); ++extra) Expression();  // weight, italic, charset
        hasFont = true;
      } else if (option.text == "LANGUAGE") {
        Expression();
        ExpectComma("in LANGUAGE");
        Expression();
      } else {
        Fail(option, "unsupported dialog statement " + Show(option));
      }
    }
    dialog.style = style.value_or(kDialogDefaultStyle) | (hasCaption ? kCaptionStyle : 0) |
                   (hasFont ? kSetFontStyle : 0);

    const Token begin = ExpectBegin("before the controls");
    std::map<int32_t, SourcePos> controlIds;
    while (!TakeEnd(begin)) {
      ControlDef control = ControlRow();
      if (control.id != kUnaddressedControlId) CheckUnique(controlIds, control.id, control.pos, "control");
      dialog.controls.push_back(std::move(control));
    }
    script_.dialogs.push_back(std::move(dialog));
  }

  void ControlGeometry(ControlDef& c) {
    const auto r = Rectangle();
    c.x = r[0], c.y = r[1], c.cx = r[2], c.cy = r[3];
  }

  ControlDef ControlRow() {
    const Token keyword = ExpectIdentifier("a control statement or END");
    ControlDef c;
    c.pos = PosOf(keyword);
    if (keyword.text == "CONTROL") {
      c.text = Text("for the control text");
      ExpectComma("after the control text");
      c.id = ControlId();
      ExpectComma("after the control id");
      const Token classToken = Peek();
      c.className = CanonicalClassName(StringLiteral("for the window class"));
      if (c.className.empty()) Fail(classToken, "the window class must not be empty");
      ExpectComma("after the window class");
      c.style = Style(ControlStatementDefaultStyle());
      ExpectComma("after the style");
      ControlGeometry(c);
      if (TakeComma()) c.exStyle = Style(0);
    } else {
      const std::optional<RowStatement> row = FindRowStatement(keyword.text);
      if (!row) Fail(keyword, "unsupported control statement " + Show(keyword));
      c.className = std::string(row->className);
      if (row->hasText) {
        c.text = Text("for the control text");
        ExpectComma("after the control text");
      }
      c.id = ControlId();
      ExpectComma("after the control id");
      ControlGeometry(c);
      c.style = row->defaultStyle;
      if (TakeComma()) {
        c.style = Style(row->defaultStyle);
        if (TakeComma()) c.exStyle = Style(0);
      }
    }
    if (IsPunct(Peek(), ',')) Fail(Peek(), "too many values in the control row (a help id is not supported)");
    c.kind = KindOf(c.className, c.style);
    return c;
  }

  void ImageStatement() {
    const Token idToken = Peek();
    ImageDef image;
    image.id = ResourceId();
    image.pos = PosOf(idToken);
    CheckUnique(imageIds_, image.id, image.pos, "image");
    Next();  // IMAGE
    const Token fileToken = Peek();
    std::string name = StringLiteral("for the image file");
    std::replace(name.begin(), name.end(), '\\', '/');  // the script may be written for Windows
    const fs::path path = fs::path(name).is_absolute() ? fs::path(name) : (scriptDir_ / name).lexically_normal();
    const std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes) Fail(fileToken, "cannot read image file '" + path.string() + "'");
    image.bytes.assign(bytes->begin(), bytes->end());
    script_.inputs.push_back(path.string());
    script_.images.push_back(std::move(image));
  }

  std::array<uint16_t, 4> VersionNumber(const char* what) {
    std::array<uint16_t, 4> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) ExpectComma("between the version numbers (four are needed)");
      parts[i] = Word(what);
    }
    return parts;
  }

  void Version() {
    const Token idToken = Peek();
    if (script_.version) Fail(idToken, "a second VERSIONINFO (first at " + Describe(script_.version->pos) + ")");
    ResourceId();
    Next();  // VERSIONINFO
    VersionDef version;
    version.pos = PosOf(idToken);
    while (!IsKeyword(Peek(), "BEGIN") && !IsPunct(Peek(), '{')) {
      const Token line = ExpectIdentifier("a VERSIONINFO statement or BEGIN");
      if (line.text == "FILEVERSION") {
        version.fileVersion = VersionNumber("file version number");
      } else if (line.text == "PRODUCTVERSION") {
        version.productVersion = VersionNumber("product version number");
      } else if (line.text == "FILEFLAGSMASK" || line.text == "FILEFLAGS" || line.text == "FILEOS" ||
                 line.text == "FILETYPE" || line.text == "FILESUBTYPE") {
        Expression();  // read and ignored
      } else {
        Fail(line, "unsupported VERSIONINFO statement " + Show(line));
      }
    }
    const Token begin = ExpectBegin("for the version blocks");
    while (!TakeEnd(begin)) {
      const Token block = ExpectIdentifier("BLOCK or END");
      if (block.text != "BLOCK") Fail(block, "expected BLOCK, found " + Show(block));
      const Token nameToken = Peek();
      const std::string name = StringLiteral("for the block name");
      if (name == "StringFileInfo") {
        StringFileInfo(version);
      } else if (name == "VarFileInfo") {
        VarFileInfo(version);
      } else {
        Fail(nameToken, "unsupported version block \"" + name + "\"");
      }
    }
    script_.version = std::move(version);
  }

  void StringFileInfo(VersionDef& version) {
    const Token begin = ExpectBegin("for StringFileInfo");
    while (!TakeEnd(begin)) {
      const Token block = ExpectIdentifier("BLOCK or END");
      if (block.text != "BLOCK") Fail(block, "expected a language BLOCK, found " + Show(block));
      const Token nameToken = Peek();
      const std::string language = StringLiteral("for the language block");
      const bool hex8 = language.size() == 8 && std::all_of(language.begin(), language.end(), [](char c) {
                          return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                        });
      if (!hex8) Fail(nameToken, "a language block is named by 8 hex digits, found \"" + language + "\"");
      const Token inner = ExpectBegin("for the language block");
      while (!TakeEnd(inner)) {
        const Token value = ExpectIdentifier("VALUE or END");
        if (value.text != "VALUE") Fail(value, "expected VALUE, found " + Show(value));
        std::string key = StringLiteral("for the value name");
        ExpectComma("after the value name");
        version.strings.emplace_back(std::move(key), Text("for the value"));
      }
    }
  }

  void VarFileInfo(VersionDef& version) {
    const Token begin = ExpectBegin("for VarFileInfo");
    while (!TakeEnd(begin)) {
      const Token value = ExpectIdentifier("VALUE or END");
      if (value.text != "VALUE") Fail(value, "expected VALUE, found " + Show(value));
      const Token keyToken = Peek();
      if (StringLiteral("for the value name") != "Translation") Fail(keyToken, "VarFileInfo holds only \"Translation\"");
      do {
        ExpectComma("before the language");
        const uint16_t lang = Word("language");
        ExpectComma("between the language and its code page");
        version.translations.emplace_back(lang, Word("code page"));
      } while (IsPunct(Peek(), ','));
    }
  }

  const ParseOptions& options_;
  fs::path scriptDir_;
  Script script_;
  Symbols symbols_;
  Lexer* lex_ = nullptr;
  std::vector<std::string> openFiles_;
  std::map<int32_t, SourcePos> stringIds_, dialogIds_, imageIds_;
};

}  // namespace

Script ParseScript(const std::string& path, const ParseOptions& options) {
  return Parser(path, options).Run();
}

}  // namespace tqzrc
