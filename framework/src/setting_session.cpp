#include "fw/setting_session.h"

#include <utility>

#include "fw/messages.h"
#include "fw/plugin_app.h"
#include "fw/report.h"
#include "plat/text.h"
#include "plat/ui/msgbox.h"

namespace fw {

CSettingSession::CSettingSession(int32_t index_, CPluginApp& app_)
    : app(&app_), index(index_), machineName(app_.traits.defaultMachineName) {}

CSettingSession::~CSettingSession() = default;

HostLink CSettingSession::Host() const { return HostLink(app->actionDll, index); }

const MessageIds& CSettingSession::Messages() const { return app->traits.messages; }

bool CSettingSession::Failed(int32_t result) {
  if (result == HOST_OK) return false;
  ShowHostError(result);
  return true;
}

bool CSettingSession::BoxedRead(int32_t code, const std::string& name, AnswerForm form, HostAnswer& out) {
  return !Failed(Host().Read(code, name, form, out));
}

bool CSettingSession::BoxedReadInt(int32_t code, const std::string& name, int32_t& out) {
  HostAnswer a;
  if (!BoxedRead(code, name, AnswerForm::Int, a)) return false;
  out = a.value;
  return true;
}

bool CSettingSession::BoxedReadText(int32_t code, const std::string& name, std::string& out) {
  HostAnswer a;
  if (!BoxedRead(code, name, AnswerForm::Text, a)) return false;
  out = std::move(a.text);
  return true;
}

bool CSettingSession::SilentReadInt(int32_t code, const std::string& name, int32_t& out) {
  HostAnswer a;
  if (Host().Read(code, name, AnswerForm::Int, a) != HOST_OK) return false;
  out = a.value;
  return true;
}

bool CSettingSession::BoxedQuery(int32_t code, const std::string& name, ValueRec input, AnswerForm form,
                                 HostAnswer& out) {
  return !Failed(Host().Query(code, name, input, form, out));
}

bool CSettingSession::BoxedWrite(int32_t code, const std::string& name, ValueRec value) {
  return !Failed(Host().Write(code, name, value));
}

bool CSettingSession::BoxedNotice(int32_t code, const std::string& name) {
  return !Failed(Host().Notice(code, name));
}

bool CSettingSession::ReadHostLevel() { return BoxedReadInt(ACT_HOST_LEVEL, "", hostLevel); }

bool CSettingSession::ReadMachineName() {
  HostAnswer a;
  if (!BoxedRead(ACT_MACHINE_NAME, "", AnswerForm::Text, a)) return false;
  machineName = plat::text::Widen1252(a.text);
  return true;
}

std::u16string CSettingSession::GetMachineName() {
  HostAnswer a;
  if (Host().Read(ACT_MACHINE_NAME, "", AnswerForm::Text, a) == HOST_OK)
    machineName = plat::text::Widen1252(a.text);
  return machineName;
}

void CSettingSession::EndAction() {
  actionEnded_ = true;
  EndAction(actionKey);
}

void CSettingSession::EndAction(const std::string& key) { Host().Notice(ACT_END_ACTION, key); }

std::u16string CSettingSession::BoxText(const std::u16string& message, BoxHead head) {
  if (head == BoxHead::None) return message;
  return GetMachineName() + u"\n" + message;
}

int CSettingSession::ShowBox(const std::u16string& message, plat::ui::Icon icon, plat::ui::Buttons buttons,
                             BoxHead head) {
  return plat::ui::MessageBox(plat::App::MainWindow(), BoxText(message, head), icon, buttons);
}

int CSettingSession::ShowMessage(int32_t id, plat::ui::Icon icon, plat::ui::Buttons buttons, BoxHead head) {
  return ShowBox(LoadResString(id), icon, buttons, head);
}

std::u16string CSettingSession::LabelLine(const std::string& datum) {
  std::string label;
  if (datum.empty() || !ReadLabelText(datum, label)) return {};
  return plat::text::Widen1252(label) + u"\n";
}

int CSettingSession::ShowLabelledMessage(const std::string& datum, int32_t id, plat::ui::Icon icon) {
  // The label is read first: a failed read shows its own box before this one.
  const std::u16string head = LabelLine(datum);
  return ShowBox(head + LoadResString(id), icon);
}

std::u16string CSettingSession::TitleWithMachine(int32_t titleId, const std::u16string& separator) const {
  return LoadResString(titleId) + separator + machineName;
}

std::u16string CSettingSession::LabelTitle(const std::string& datum, int32_t fallbackId,
                                          const std::u16string& separator) {
  std::string label;
  std::u16string head;
  if (ReadLabelText(datum, label)) {
    head = plat::text::Widen1252(label);
  } else if (fallbackId != 0) {
    head = LoadResString(fallbackId);
  }
  return head + separator + machineName;
}

void CSettingSession::ShowHostError(int32_t result) {
  if (quietDepth_ > 0) return;
  ShowMessage(HostErrorMessageId(result, Messages().hostErrorBase), plat::ui::Icon::Error);
}

}  // namespace fw
