#include "fw/label_line.h"

#include "fw/messages.h"
#include "fw/setting_session.h"
#include "plat/text.h"

namespace fw {

void ShowDatumMessage(CSettingSession& session, const std::string& datum, int32_t messageId) {
  std::u16string text;
  std::string label;
  if (session.ReadLabelText(datum, label)) text = plat::text::Widen1252(label) + u"\n";
  text += LoadResString(messageId);
  session.ShowBox(text, plat::ui::Icon::Error);
}

}  // namespace fw
