// Values: reading a datum in its form, writing it (the change count rises and, when the test
// asks, the module hears of it), the value and cell texts, and redraws.
#include "devhost/answers.h"
#include "devhost/host.h"
#include "plat/text.h"

namespace devhost {
namespace {

// The written record in the form the datum already has (a record of words when it has none).
Value WrittenValue(const Value& current, const RecordCopy& sent) {
  if (sent.kind == -1) return sent.Int();
  if (std::holds_alternative<std::string>(current)) return sent.Text();
  if (std::holds_alternative<Ints>(current)) return sent.Ints();
  if (std::holds_alternative<Names>(current)) return sent.Names();
  Words words = sent.Words();
  if (sent.bytes.size() % 2) words.push_back(sent.bytes.back());  // an odd byte is kept, low half
  return words;
}

int32_t AnswerValue(CallContext& c, const Value& v) {
  if (const auto* i = std::get_if<int32_t>(&v)) {
    c.AnswerInt(*i);
  } else if (const auto* w = std::get_if<Words>(&v)) {
    c.AnswerWords(*w);
  } else if (const auto* n = std::get_if<Ints>(&v)) {
    c.AnswerInts(*n);
  } else if (const auto* t = std::get_if<std::string>(&v)) {
    c.AnswerText(*t);
  } else if (const auto* l = std::get_if<Names>(&v)) {
    c.AnswerNames(*l);
  } else {
    return kUnknownTarget;  // a datum without a value cannot be read
  }
  return 0;
}

}  // namespace

void AddValueAnswers(CodeHandlers& h) {
  h[fw::ACT_READ_DATA] = [](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    return AnswerValue(c, d->value);
  };
  h[fw::ACT_WRITE_DATA] = [](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    if (!c.sent.hasData || (c.sent.kind != -1 && c.sent.kind <= 0)) return kBadRecord;
    d->value = WrittenValue(d->value, c.sent);
    if (d->countsChanges) ++d->changeCount;
    c.host.Written(c.handle, c.name);
    return 0;
  };
  h[fw::ACT_VALUE_TEXT] = [](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    Ints words = c.sent.Ints();
    if ((c.sent.kind != 8 && c.sent.kind != 12) || words.size() < 2) return kBadRecord;
    auto at = d->valueTexts.find(words[0]);
    auto of = d->textsOfValues.find(words[1]);
    c.AnswerText(at != d->valueTexts.end()   ? at->second
                 : of != d->textsOfValues.end() ? of->second
                                                : plat::text::FormatA(d->valueFormat.c_str(), words[1]));
    return 0;
  };
  h[fw::ACT_CELL_TEXT] = [](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    if (!c.sent.HoldsInt()) return kBadRecord;
    auto it = d->cellTexts.find(c.sent.Int());
    c.AnswerText(it != d->cellTexts.end() ? it->second : "");
    return 0;
  };
  CodeHandler redraw = [](CallContext& c) { return c.NamedDatum() ? 0 : kUnknownTarget; };
  h[fw::ACT_REFRESH_DATA] = redraw;
  h[fw::ACT_REFRESH_DISPLAY] = redraw;
}

}  // namespace devhost
