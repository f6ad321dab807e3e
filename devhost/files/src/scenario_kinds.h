// The tables of what a scenario can say. Each kind of step, dialog step and check is one entry,
// found by the key its object holds (the earliest entry whose key is there); a new kind is one
// more entry in its table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devhost/files/scenario.h"
#include "plat/ui/test.h"

namespace devhost::files {

template <class Made>
struct Kind {
  const char* key;
  std::function<Made(Fields&)> read;  // reads the object's fields (its key among them)
};
template <class Made>
using KindTable = std::vector<Kind<Made>>;

// The entry of `table` that reads `f`, or null.
template <class Made>
const Kind<Made>* KindOf(const KindTable<Made>& table, const Fields& f) {
  for (const auto& k : table)
    if (f.Has(k.key)) return &k;
  return nullptr;
}

// Reads `json` with the entry of `table` it holds; `unknown` is the fault when it holds none.
template <class Made>
Made ReadKind(const KindTable<Made>& table, const Json& json, const std::string& place, const std::string& file,
              const char* unknown) {
  Fields f(json, place, file);
  const Kind<Made>* kind = KindOf(table, f);
  if (!kind) f.Fail(place, unknown);
  Made made = kind->read(f);
  f.Done();
  return made;
}

// One expectation: checks what it is about and reports through Player::Expect.
using Check = std::function<void(Player&)>;

// Steps the host takes on its own (a verb, a tick, a change, a transmission answered, held
// answers released): at the top level, among a dialog's steps and while a box is up.
const KindTable<ScenarioStep>& HostSteps();
// What the person does in a dialog; host steps too.
plat::ui::test::Step ReadDialogStep(const Json& json, const std::string& place, const std::string& file);
// The checks an `expect` step can hold; every one whose key it has applies.
const KindTable<Check>& Checks();

// A host step read from its JSON, or a fault naming the place.
ScenarioStep ReadHostStep(const Json& json, const std::string& place, const std::string& file);
// A list of host steps, run in order by the returned step.
std::function<void(Player&)> ReadHostSteps(const Json& list, const std::string& place, const std::string& file);

// The bytes a value of the document format crosses the boundary as.
RecordCopy RecordOfValue(const Value& v);

// "ok", "yes", "no", "cancel" (default "ok").
int BoxAnswer(Fields& f, const char* key);
// A host code by its name ("ACT_READ_DATA") or number.
int32_t ReadCode(Fields& f, const char* key);
// How a transmission ends: `end` "done" or "error" with `code` (default 1) and `text`.
TransmitOutcome ReadOutcome(Fields& f);

}  // namespace devhost::files
