// The texts with which the host names the sixteen error states of a measurement: one list for
// speed inputs, one for the other sensors. A measurement on no channel, or whose errors an
// activation variable decides, shows none.
#include "fw/messages.h"
#include "inputs_layout.h"
#include "plat/text.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

std::vector<std::string> Narrowed(const std::vector<std::u16string>& texts) {
  std::vector<std::string> out;
  out.reserve(texts.size());
  for (const auto& t : texts) out.push_back(plat::text::Narrow1252(t));
  return out;
}

}  // namespace

void CSenSession::SetErrorTextLists() {
  const std::vector<SenInput> listed = inputs;
  const std::vector<std::string> speed = Narrowed(errorStateTextsSpeed);
  const std::vector<std::string> sensor = Narrowed(errorStateTextsSensor);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const SenInput& input = listed[i];
    const std::vector<std::string>* texts = nullptr;
    if (uint32_t(input.allowedKinds) & KIND_SPEED) {
      texts = &speed;
    } else if (uint32_t(input.inputFlags) & INPUT_SEVERAL_LINES) {
      texts = &sensor;
    } else {
      continue;
    }
    const auto record = ConfigRecord(i);
    const bool activated =
        record && ((*record)[kConfigOptions] & OPT_ACTIVATION) && (*record)[kConfigActivationLow] != 0;
    if (!(ChosenChannelKind(i) & KIND_CONNECTABLE) || activated) {
      ClearTextList(input.measurementName);
    } else {
      SetTextList(input.measurementName, *texts);
    }
  }
}

}  // namespace tqzsen
