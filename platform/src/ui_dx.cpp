// Dialog data exchange with the class library's integer rules and refusal boxes.
#include <limits>

#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/dialog.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/styles.h"
#include "ui_internal.h"

namespace plat::ui {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Optional blanks, an optional sign, decimal digits, optional blanks and nothing else.
bool ParseDecimal(const std::u16string& s, bool allowSign, int64_t min, int64_t max, int64_t& out) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    if (!allowSign) return false;
    negative = s[i] == u'-';
    ++i;
  }
  std::size_t digits = i;
  int64_t v = 0;
  while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
    v = v * 10 + (s[i] - u'0');
    if (v > max + 1) return false;  // far outside the range: stop before it could overflow
    ++i;
  }
  if (i == digits) return false;
  while (i < s.size() && IsBlank(s[i])) ++i;
  if (i != s.size()) return false;
  if (negative) v = -v;
  if (v < min || v > max) return false;
  out = v;
  return true;
}

// The class library's own texts, unless the current module has its own version.
std::u16string LibraryString(int32_t id, const char16_t* fallback) {
  if (auto s = res::LoadString(CurrentResources(), id)) return *s;
  return fallback;
}

bool StartsWithIgnoringCase(const std::u16string& s, const std::u16string& prefix) {
  if (prefix.size() > s.size()) return false;
  return text::ToUpper(s.substr(0, prefix.size())) == text::ToUpper(prefix);
}

}  // namespace

Wnd* DX::Control(int32_t id) {
  Wnd* c = dialog_.FindItem(id);
  if (!c) {
    // A fault of the dialog's code, not of the person: no box.
    failed_ = true;
    plat::ui::Fail("data exchange with control " + std::to_string(id) + ", which dialog " +
                   std::to_string(dialog_.TemplateId()) + " does not have");
  }
  return c;
}

void DX::Fail(int32_t id, const std::u16string& message) {
  failed_ = true;
  MessageBox(dialog_.GetWnd(), message, Icon::Warning, Buttons::Ok);
  if (Wnd* c = dialog_.FindItem(id)) c->SetFocus();
}

bool DX::Integer(int32_t id, int64_t& value, bool allowSign, int64_t min, int64_t max) {
  if (failed_) return false;
  Wnd* c = Control(id);
  if (!c) return false;
  if (!save_) {
    c->SetText(text::Widen1252(std::to_string(value)));
    return false;
  }
  lastId_ = id;
  lastWasInt_ = true;
  int64_t v = 0;
  if (!ParseDecimal(c->GetText(), allowSign, min, max, v)) {
    Fail(id, LibraryString(IDS_PARSE_INT, u"Enter an integer."));
    return false;
  }
  value = v;
  lastValue_ = v;
  return true;
}

void DX::Int(int32_t id, int32_t& value) {
  int64_t v = value;
  if (Integer(id, v, true, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
    value = int32_t(v);
}

void DX::UInt(int32_t id, uint32_t& value) {
  int64_t v = value;
  if (Integer(id, v, false, 0, std::numeric_limits<uint32_t>::max())) value = uint32_t(v);
}

void DX::Text(int32_t id, std::u16string& value) {
  if (failed_) return;
  Wnd* control = Control(id);
  if (!control) return;
  Wnd& c = *control;
  lastWasInt_ = false;
  if (save_) value = c.GetText();
  else c.SetText(value);
}

void DX::ComboText(int32_t id, std::u16string& value) {
  if (failed_) return;
  Wnd* control = Control(id);
  if (!control) return;
  Wnd& c = *control;
  lastWasInt_ = false;
  if (save_) {
    value = c.GetText();
    return;
  }
  const auto& items = c.State().items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (StartsWithIgnoringCase(items[i], value)) {
      c.State().curSel = int32_t(i);
      c.Invalidate(true);
      return;
    }
  }
  if ((c.Style() & CBS_TYPEMASK) != CBS_DROPDOWNLIST) c.SetText(value);
}

void DX::CheckRange(int64_t min, int64_t max) {
  if (!save_ || failed_ || !lastWasInt_) return;
  if (lastValue_ >= min && lastValue_ <= max) return;
  std::u16string text = LibraryString(IDS_PARSE_INT_RANGE, u"Enter an integer between %1 and %2.");
  text = text::ReplacePlaceholder(text, u"%1", text::Widen1252(std::to_string(min)));
  text = text::ReplacePlaceholder(text, u"%2", text::Widen1252(std::to_string(max)));
  Fail(lastId_, text);
}

void DX::RangeInt(int32_t min, int32_t max) { CheckRange(min, max); }

void DX::RangeUInt(uint32_t min, uint32_t max) { CheckRange(min, max); }

}  // namespace plat::ui
