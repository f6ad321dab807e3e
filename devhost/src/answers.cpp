#include "devhost/answers.h"

#include <cstring>

#include "devhost/host.h"
#include "plat/mem.h"

namespace devhost {
namespace {

void ArrayAnswer(ValueRec& rec, const void* bytes, std::size_t size) {
  rec.kind = int32_t(size);
  rec.data = plat::mem::SharedAlloc(size, plat::mem::Form::Array);
  if (size) std::memcpy(rec.data, bytes, size);
}

const CodeHandlers& AllHandlers() {
  static const CodeHandlers handlers = [] {
    CodeHandlers h;
    AddSessionAnswers(h);
    AddActionAnswers(h);
    AddDataAnswers(h);
    AddValueAnswers(h);
    AddTextAnswers(h);
    AddMapAnswers(h);
    AddMachineAnswers(h);
    return h;
  }();
  return handlers;
}

}  // namespace

Document& CallContext::Doc() { return host.Doc(handle); }

Datum* CallContext::NamedDatum() { return Doc().Find(name); }

void CallContext::AnswerInt(int32_t v) {
  answer.kind = -1;
  answer.data = plat::mem::AllocInt(v);
}

void CallContext::AnswerText(const std::string& s) { ArrayAnswer(answer, s.c_str(), s.size() + 1); }

void CallContext::AnswerWords(const std::vector<uint16_t>& words) {
  ArrayAnswer(answer, words.data(), words.size() * 2);
}

void CallContext::AnswerInts(const std::vector<int32_t>& words) {
  ArrayAnswer(answer, words.data(), words.size() * 4);
}

void CallContext::AnswerNames(const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::string joined;
  for (const auto& n : names) {
    joined += n;
    joined.push_back('\0');
  }
  ArrayAnswer(answer, joined.data(), joined.size());
}

CodeHandler DatumIntAnswer(int32_t Datum::*field) {
  return [field](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    c.AnswerInt(d->*field);
    return 0;
  };
}

CodeHandler DatumIntStore(int32_t Datum::*field) {
  return [field](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    if (!c.sent.HoldsInt()) return kBadRecord;
    d->*field = c.sent.Int();
    return 0;
  };
}

CodeHandler DatumTextAnswer(std::string Datum::*field) {
  return [field](CallContext& c) {
    Datum* d = c.NamedDatum();
    if (!d) return kUnknownTarget;
    c.AnswerText(d->*field);
    return 0;
  };
}

const CodeHandler* FindCodeHandler(int32_t code) {
  const auto& all = AllHandlers();
  auto it = all.find(code);
  return it == all.end() ? nullptr : &it->second;
}

}  // namespace devhost
