// What the host answers about itself and a handle's document: version, language, level, access
// level, machine name, link and clock, folder and header, user values, module registration, save
// vetoes and the end of an action.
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
    c.AnswerInt(c.Doc().hostLevel);
    return 0;
  };
  h[fw::ACT_ACCESS_LEVEL] = [](CallContext& c) {
    if (!c.sent.HoldsInt()) return kBadRecord;
    c.AnswerInt(c.Doc().accessLevel.value_or(c.host.settings.accessLevel));
    return 0;
  };
  h[fw::ACT_DATA_FOLDER] = [](CallContext& c) {
    c.AnswerText(c.Doc().dataFolder);
    return 0;
  };
  h[fw::ACT_HEADER_TEXT] = [](CallContext& c) {
    c.AnswerText(c.Doc().headerText);
    return 0;
  };
  h[fw::ACT_MACHINE_NAME] = [](CallContext& c) {
    c.AnswerText(c.Doc().machineName);
    return 0;
  };
  h[fw::ACT_MACHINE_LINK] = [](CallContext& c) {
    c.AnswerInt(c.handle < fw::kFirstLiveHandle ? -1 : c.Doc().link);
    return 0;
  };
  h[fw::ACT_MACHINE_TIME] = [](CallContext& c) {
    c.AnswerInt(c.Doc().clockMs);
    return 0;
  };
  h[fw::ACT_READ_USER_INT] = [](CallContext& c) {
    const auto& values = c.host.settings.userValues;
    auto it = values.find(c.name);
    if (it == values.end()) return kUnknownTarget;
    c.AnswerInt(it->second);
    return 0;
  };
  h[fw::ACT_VETO_SAVE] = [](CallContext& c) {
    c.Doc().vetoes.push_back(c.sent.Int(0));
    return 0;
  };
  // The end itself (record and RST) is the dispatcher's: it also follows injected answers.
  h[fw::ACT_END_ACTION] = [](CallContext&) { return 0; };
}

}  // namespace devhost
