// What the host answers about itself and a handle's document: version, language, level, machine
// name, module registration and the end of an action.
#include "devhost/answers.h"
#include "devhost/host.h"

namespace devhost {

void AddSessionAnswers(CodeHandlers& h) {
  h[fw::ACT_HOST_VERSION] = [](CallContext& c) {
    c.AnswerInt(c.host.settings.version);
    return 0;
  };
  h[fw::ACT_HOST_LANGUAGE] = [](CallContext& c) {
    c.AnswerInt(c.host.settings.language);
    return 0;
  };
  h[fw::ACT_REGISTER_MODULE] = [](CallContext& c) {
    c.host.Register(c.name, c.sent.Int(0));
    return 0;
  };
  h[fw::ACT_HOST_LEVEL] = [](CallContext& c) {
    c.AnswerInt(c.host.Doc(c.handle).hostLevel);
    return 0;
  };
  h[fw::ACT_MACHINE_NAME] = [](CallContext& c) {
    c.AnswerText(c.host.Doc(c.handle).machineName);
    return 0;
  };
  // The end itself (record and RST) is the dispatcher's: it also follows injected answers.
  h[fw::ACT_END_ACTION] = [](CallContext&) { return 0; };
}

}  // namespace devhost
