// The command tests plug-in on whatever descriptor, test datum and user values the input makes:
// RUN, changed and received data (VAL, REC), the test action with its dialog played by a fuzzed
// person while the machine restarts, echoes and answers, the ends and failures of transmissions
// (FEM, ERR), RST, SAV and CLS must never crash, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (a test datum of the
// right size, three channels, a real change), so that short inputs load the setting and reach its dialog.
#include <string>

#include "../tests/tmo_document.h"
#include "dialog_steps.h"
#include "harness.h"
#include "plat/ui/test.h"

namespace {

namespace step = plat::ui::test;

const fuzz::Target kTarget{"TqzTmo", "TQZTMO100", "SETTMO", tmotest::kRunKey};
constexpr const char* kAction = "ACT_SETTMO";
constexpr int32_t kFlagClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                    devhost::kFlagsPresent, devhost::kFlagsPlain, 0};

// Mostly four words (the size word and three) with a command word the plug-in writes, now and
// then anything.
devhost::Words TestDatum(fuzz::Input& in) {
  static const uint16_t kCommands[] = {0, 0x8000, 0xA000, 0xA001, 0xA002, 0xA007, 0x0100, 0x4000};
  devhost::Words body = (in.Byte() & 3) != 3 ? in.Words(3) : in.Words(in.Count(7));
  if (body.size() > 1 && (in.Byte() & 1) == 0) body[1] = kCommands[in.Count(std::size(kCommands) - 1)];
  if (body.empty()) return body;
  return fuzz::SizedTable(in, body);
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  tmotest::TmoDocument d;
  if ((in.Byte() & 7) == 7) d.descriptor[1] = in.Int();
  if ((in.Byte() & 7) == 7) d.descriptor.push_back(in.Int());
  d.descriptor[0] = (in.Byte() & 15) != 15 ? int32_t(d.descriptor.size() * 4) : in.Int();
  d.datum = TestDatum(in);
  d.datumFlags = kFlagClasses[in.Count(std::size(kFlagClasses) - 1)];
  if ((in.Byte() & 7) == 7) d.listSelection = in.Bool() ? std::optional<int32_t>() : 0;
  d.channelCount = (in.Byte() & 7) != 7 ? int32_t((3 + in.Count(10)) % 11) : in.Int();
  // The document keeps the link the harness chose for it.
  d.link = doc.link;
  d.SetUserValues(host);
  d.Fill(doc);
}

std::vector<step::Step> DialogSteps(fuzz::Input& in) {
  std::vector<step::Step> steps;
  for (std::size_t n = in.Count(10); n > 0; --n) {
    switch (in.Byte() % 7) {
      case 0:
      case 1: {
        const int32_t id = 1021 + int32_t(in.Count(7));
        steps.push_back(fuzz::OnReachable(id, step::Click(id)));
        break;
      }
      case 2: steps.push_back(fuzz::OnReachable(1040, step::Click(1040))); break;
      case 3: steps.push_back(fuzz::HostVerb(kTarget, in.Bool() ? "CONSETTMO" : "DECSETTMO", "")); break;
      case 4: steps.push_back(fuzz::HostVerb(kTarget, "RECSETTMO", tmotest::kDatum)); break;
      case 5: {
        const bool failed = in.Bool();
        const int32_t code = int32_t(in.Count(3));
        const std::string text = in.Text(8);
        steps.push_back(step::Host([failed, code, text] {
          devhost::Host::Active()->AnswerLastTransmission(failed ? devhost::TransmitOutcome::Error(code, text)
                                                                 : devhost::TransmitOutcome::Done());
        }));
        break;
      }
      default: steps.push_back(in.Bool() ? step::Escape() : fuzz::HostVerb(kTarget, "RSTSETTMO", kAction)); break;
    }
  }
  fuzz::Close(steps, in);
  // Leaving may have been refused at the question: two disconnections always end the tests.
  steps.push_back(fuzz::HostVerb(kTarget, "DECSETTMO", ""));
  steps.push_back(fuzz::HostVerb(kTarget, "DECSETTMO", ""));
  return steps;
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  if (notice.verb == "DEBSETTMO") {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(1010), DialogSteps(in));
    return;
  }
  if (notice.verb == "ERRSETTMO") {
    fuzz::SetTransmissionError(doc, notice.datum, in);
    return;
  }
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Bool() ? 0 : 1;
  if (in.Bool()) d->value = TestDatum(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const std::vector<fuzz::Notice> notices{
      {"VALSETTMO", tmotest::kDatum}, {"RECSETTMO", tmotest::kDatum}, {"DEBSETTMO", kAction},
      {"RECSETTMO", tmotest::kDatum}, {"ERRSETTMO", tmotest::kDatum}, {"FEMSETTMO", tmotest::kDatum},
      {"DEBSETTMO", "ACT_SETTMO_2"},  {"RSTSETTMO", kAction},          {"FEMSETTMO", tmotest::kDatum},
      {"VALSETTMO", tmotest::kDatum}, {"DEBSETTMO", kAction},          {"RSTSETTMO", kAction}};
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
