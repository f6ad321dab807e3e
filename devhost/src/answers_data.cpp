// A datum's identity and attributes: id, kind, name by id, the list of names, flag word and error
// mark, enabled, available, listable, category, range, change count, watch flags, attributes.
#include "devhost/answers.h"
#include "devhost/host.h"

namespace devhost {

void AddDataAnswers(CodeHandlers& h) {
  h[fw::ACT_DATA_ID] = DatumIntAnswer(&Datum::id);
  h[fw::ACT_DATA_KIND] = DatumIntAnswer(&Datum::kind);
  h[fw::ACT_DATA_FLAGS] = DatumIntAnswer(&Datum::flags);
  h[fw::ACT_DATA_LISTABLE] = DatumIntAnswer(&Datum::listable);
  h[fw::ACT_DATA_AVAILABLE] = DatumIntAnswer(&Datum::available);
  h[fw::ACT_DATA_ENABLED] = DatumIntAnswer(&Datum::enabled);
  h[fw::ACT_ENABLE_DATA] = DatumIntStore(&Datum::enabled);
  h[fw::ACT_CHANGE_COUNT] = DatumIntAnswer(&Datum::changeCount);
  h[fw::ACT_DATA_WATCH_A] = DatumIntAnswer(&Datum::watchA);
  h[fw::ACT_DATA_WATCH_B] = DatumIntAnswer(&Datum::watchB);
  h[fw::ACT_DATA_ATTR_27] = DatumIntAnswer(&Datum::attr27);
  h[fw::ACT_DATA_ATTR_28] = DatumIntAnswer(&Datum::attr28);
  h[fw::ACT_DATA_CATEGORY] = DatumIntAnswer(&Datum::category);
  h[fw::ACT_DATA_NAME] = [](CallContext& c) {
    if (!c.sent.HoldsInt()) return kBadRecord;
    Datum* d = c.Doc().FindById(c.sent.Int());
    if (!d) return kUnknownTarget;
    c.AnswerText(d->name);
    return 0;
  };
  h[fw::ACT_LIST_DATA_NAMES] = [](CallContext& c) {
    c.AnswerNames(c.Doc().DataNames());
    return 0;
  };
  h[fw::ACT_SET_DATA_ERROR] = [](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    if (!c.sent.HoldsInt()) return kBadRecord;
    d->errorMark = c.sent.Int() != 0;
    return 0;
  };
  h[fw::ACT_DATA_RANGE] = [](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    c.AnswerInts({d->rangeMin, d->rangeMax});
    return 0;
  };
  h[fw::ACT_ITEM_TEXT] = DatumTextAnswer(&Datum::itemText);
}

}  // namespace devhost
