// Maps: status, selected cell, scale inputs and reshaping, and the host's edit buffer.
#include "devhost/answers.h"
#include "devhost/host.h"

namespace devhost {

void AddMapAnswers(CodeHandlers& h) {
  h[fw::ACT_GET_DATA_STATUS] = DatumIntAnswer(&Datum::status);
  h[fw::ACT_SET_DATA_STATUS] = [](CallContext& c) {
    const int32_t result = DatumIntStore(&Datum::status)(c);
    if (result == 0) c.host.AttributeWritten(c.handle, c.name, &Datum::statusNotices);
    return result;
  };
  h[fw::ACT_MAP_CELL_POSITION] = DatumIntAnswer(&Datum::cellPosition);
  h[fw::ACT_GET_MAP_VINPUT] = DatumIntAnswer(&Datum::verticalInput);
  h[fw::ACT_SET_MAP_VINPUT] = DatumIntStore(&Datum::verticalInput);
  h[fw::ACT_GET_MAP_HINPUT] = DatumIntAnswer(&Datum::horizontalInput);
  h[fw::ACT_SET_MAP_HINPUT] = DatumIntStore(&Datum::horizontalInput);
  h[fw::ACT_MAP_EDIT_STATE] = DatumIntAnswer(&Datum::editState);
  h[fw::ACT_GET_EDIT_VINPUT] = DatumIntAnswer(&Datum::editVerticalInput);
  h[fw::ACT_GET_EDIT_HINPUT] = DatumIntAnswer(&Datum::editHorizontalInput);
  h[fw::ACT_READ_EDIT_DATA] = [](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    if (d->editData.empty()) return kUnknownTarget;
    c.AnswerWords(d->editData);
    return 0;
  };
  // The map takes both inputs and the next form the document gives it, a change of the datum;
  // the answer is not read, so none is given.
  h[fw::ACT_MAP_RESHAPE] = [](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    Ints inputs = c.sent.Ints();
    if (c.sent.kind != 8 || inputs.size() != 2) return kBadRecord;
    d->verticalInput = inputs[0];
    d->horizontalInput = inputs[1];
    if (!d->reshapes.empty()) {
      d->value = std::move(d->reshapes.front());
      d->reshapes.erase(d->reshapes.begin());
      if (d->countsChanges) ++d->changeCount;
    }
    return 0;
  };
}

}  // namespace devhost
