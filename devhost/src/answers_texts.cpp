// A datum's texts: label, comment, title and help texts, title prefixes and text lists.
#include "devhost/answers.h"
#include "devhost/host.h"

namespace devhost {
namespace {

CodeHandler NamesAnswer(Names Datum::*field) {
  return [field](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    c.AnswerNames(d->*field);
    return 0;
  };
}

// Stores the list; a write whose notices the datum names (`notices`) is followed by them.
CodeHandler NamesStore(Names Datum::*field, std::optional<Names> Datum::*notices = nullptr) {
  return [field, notices](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    if (c.sent.kind < 0 || (c.sent.kind > 0 && c.sent.bytes.back() != 0)) return kBadRecord;
    d->*field = c.sent.Names();
    if (notices) c.host.AttributeWritten(c.handle, c.name, notices);
    return 0;
  };
}

}  // namespace

void AddTextAnswers(CodeHandlers& h) {
  h[fw::ACT_LABEL_TEXT] = DatumTextAnswer(&Datum::label);
  h[fw::ACT_COMMENT_TEXT] = DatumTextAnswer(&Datum::comment);
  h[fw::ACT_SET_COMMENT_TEXT] = [](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    if (c.sent.kind <= 0 || c.sent.bytes.back() != 0) return kBadRecord;
    d->comment = c.sent.Text();
    return 0;
  };
  h[fw::ACT_GET_TITLE_TEXTS] = NamesAnswer(&Datum::titles);
  h[fw::ACT_GET_HELP_TEXTS] = NamesAnswer(&Datum::helpTexts);
  h[fw::ACT_SET_TITLE_TEXTS] = NamesStore(&Datum::titles, &Datum::titleTextNotices);
  h[fw::ACT_SET_HELP_TEXTS] = NamesStore(&Datum::helpTexts, &Datum::helpTextNotices);
  h[fw::ACT_SET_TITLE_PREFIX] = NamesStore(&Datum::titlePrefixes);
  h[fw::ACT_SET_TEXT_LIST] = [](CallContext& c) {
    int32_t result = NamesStore(&Datum::textList)(c);
    if (result == 0) c.NamedDatum()->textListCleared = false;
    return result;
  };
  h[fw::ACT_CLEAR_TEXT_LIST] = [](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    d->textList.clear();
    d->textListCleared = true;
    return 0;
  };
}

}  // namespace devhost
