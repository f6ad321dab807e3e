// The RPM limiter plug-in on whatever descriptor and limiter table the input makes: RUN, changed
// tables (VAL), the edit action with its dialog played by a fuzzed person, the ends and failures
// of its transmission (FEM, ERR), RST, SAV and CLS must never crash, leak or break an ownership
// rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change), so that short inputs load the setting and reach its checks and its dialog.
#include <string>

#include "dialog_steps.h"
#include "harness.h"
#include "../tests/lim_document.h"
#include "plat/ui/test.h"

namespace {

namespace step = plat::ui::test;

constexpr int32_t kEdits[] = {1034, 1036, 1040, 1043, 1046, 1049, 1050};
constexpr int32_t kHelpControls[] = {1029, 1074, 1033, 1037, 1041, 1045, 1049, 1051, 1066, 1072, 1};
constexpr int32_t kFlagClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                    devhost::kFlagsPresent, devhost::kFlagsPlain, 0};

// Mostly a table of the right size and a known type with a few values changed, so that the
// dialog is reached; now and then any words.
devhost::Words LimiterTable(fuzz::Input& in) {
  if ((in.Byte() & 3) == 3) {
    devhost::Words body = in.Words(in.Count(12));
    if (body.empty()) return body;
    return fuzz::SizedTable(in, body);
  }
  devhost::Words t = limtest::ValidTable();
  for (std::size_t w = 1; w < t.size(); ++w)
    if ((in.Byte() & 3) == 3) t[w] = w == 1 ? uint16_t(in.Count(3)) : in.Word();
  return t;
}

void Build(devhost::Host&, devhost::Document& doc, fuzz::Input& in) {
  limtest::LimDocument d;
  if ((in.Byte() & 7) == 7) d.descriptor[1] = in.Int();
  if ((in.Byte() & 7) == 7) d.descriptor.push_back(in.Int());
  d.descriptor[0] = (in.Byte() & 15) != 15 ? int32_t(d.descriptor.size() * 4) : in.Int();
  d.table = LimiterTable(in);
  d.tableFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  // The document keeps the link the harness chose for it.
  d.link = doc.link;
  d.Fill(doc);
}

std::vector<step::Step> DialogSteps(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(6); n > 0; --n) {
    switch (in.Byte() % 3) {
      case 0: steps.push_back(fuzz::OnReachable(1074, step::Click(1074))); break;
      case 1: {
        const int32_t id = kEdits[in.Count(std::size(kEdits) - 1)];
        const std::string text = in.Bool() ? std::to_string(in.Count(70000)) : in.Text(6);
        steps.push_back(fuzz::OnReachable(id, step::SetText(id, text)));
        break;
      }
      default: {
        const int32_t id = kHelpControls[in.Count(std::size(kHelpControls) - 1)];
        steps.push_back(fuzz::OnReachable(id, step::Help(id)));
        break;
      }
    }
  }
  fuzz::Close(steps, in);
  return steps;
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETLIM") {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(1006), DialogSteps(in));
    return;
  }
  if (notice.verb == "ERRSETLIM") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Bool() ? 0 : 1;
  if (in.Bool()) d->value = LimiterTable(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"VALSETLIM", limtest::kTable}, {"DEBSETLIM", "ACT_SETLIM"}, {"VALSETLIM", limtest::kTable},
      {"ERRSETLIM", limtest::kTable}, {"FEMSETLIM", limtest::kTable}, {"DEBSETLIM", "ACT_SETLIM_2"},
      {"RSTSETLIM", "ACT_SETLIM"},    {"FEMSETLIM", limtest::kTable}, {"RSTSETLIM", "ACT_SETLIM_2"},
      {"DEBSETLIM", "ACT_SETLIM"},    {"RSTSETLIM", "ACT_SETLIM"}};
  fuzz::Play({"TqzLim", "TQZLIM100", "SETLIM", limtest::kRunKey}, in, Build, notices, Change);
  return 0;
}
