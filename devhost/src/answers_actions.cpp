// Host actions and functions: their ids, targets, edit rights and switching.
#include "devhost/answers.h"
#include "devhost/host.h"

namespace devhost {
namespace {

template <class Entry>
Entry* Known(std::map<std::string, Entry>& entries, const std::string& name) {
  auto it = entries.find(name);
  return it == entries.end() ? nullptr : &it->second;
}

// The id of a known entry, 0 for a name the host does not know.
template <class Entry>
CodeHandler IdAnswer(std::map<std::string, Entry> HostSettings::*entries) {
  return [entries](CallContext& c) {
    Entry* e = Known(c.host.settings.*entries, c.name);
    c.AnswerInt(e ? e->id : 0);
    return 0;
  };
}

template <class Entry>
CodeHandler EnableStore(std::map<std::string, Entry> HostSettings::*entries) {
  return [entries](CallContext& c) {
    Entry* e = Known(c.host.settings.*entries, c.name);
    if (!e) return kUnknownTarget;
    if (!c.sent.HoldsInt()) return kBadRecord;
    e->enabled = c.sent.Int();
    return 0;
  };
}

}  // namespace

void AddActionAnswers(CodeHandlers& h) {
  h[fw::ACT_ACTION_ID] = IdAnswer(&HostSettings::actions);
  h[fw::ACT_FUNCTION_ID] = IdAnswer(&HostSettings::functions);
  h[fw::ACT_ENABLE_ACTION] = EnableStore(&HostSettings::actions);
  h[fw::ACT_ENABLE_FUNCTION] = EnableStore(&HostSettings::functions);
  h[fw::ACT_ACTION_TARGET] = [](CallContext& c) {
    HostAction* a = Known(c.host.settings.actions, c.name);
    if (!a) return kUnknownTarget;
    c.AnswerText(a->target);
    return 0;
  };
  h[fw::ACT_EDIT_RIGHT] = [](CallContext& c) {
    HostAction* a = Known(c.host.settings.actions, c.name);
    if (!a) return kUnknownTarget;
    c.AnswerInt(a->editRight);
    return 0;
  };
}

}  // namespace devhost
