// The begin verbs of the three kinds of edit action: which item each edits, and what refuses it.
// The common flow (loaded, busy, dialog, transmission) is the framework's.
#include "fw/messages.h"
#include "inputs_dialog.h"
#include "plat/text.h"
#include "scale_dialog.h"
#include "sen_flags.h"
#include "sen_messages.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

// Speed conversion with a lines scale variable needs one of these channel kinds.
constexpr uint32_t kLinesScaleChannels = 0xC8;
constexpr int32_t kLinesScaleFlag = 0x0100;

}  // namespace

void CSenSession::BeginInputsAction(const std::string& key) { BeginActionOf(kInputsAction, key); }
void CSenSession::BeginConversionScaleAction(const std::string& key) { BeginActionOf(kScaleAction, key); }
void CSenSession::BeginAverageScaleAction(const std::string& key) { BeginActionOf(kAverageAction, key); }

bool CSenSession::ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) {
  if (kind.action == SEN_INPUTS_ACTION) return true;
  std::string item;
  if (!FindActionDatum(key, item)) return false;
  if (kind.action == SEN_SCALE_ACTION) {
    scaleInput = InputOfConversionMap(item);
    return scaleInput >= 0 && (InputFlags(scaleInput) & kLinesScaleFlag);
  }
  averageInput = InputOfAverageMap(item);
  if (averageInput < 0) return false;
  averageEditInput = averageInput;
  return true;
}

int32_t CSenSession::EditRefusal(const fw::ActionKind& kind) const {
  const int32_t common = CSettingSession::EditRefusal(kind);
  if (kind.action == SEN_INPUTS_ACTION) {
    // The table may have been read again since its last full check: the dialog edits every
    // record, so a table that does not hold them all is of a format it cannot edit.
    if (common == 0 && inputCount > 0 && !ConfigRecord(std::size_t(inputCount - 1))) return IDS_FORMAT_UNKNOWN;
    return common;
  }
  if (common || kind.action != SEN_SCALE_ACTION) return common;
  if (checkState == fw::CHECK_ERRORS) return IDS_CONFIG_HAS_ERRORS;
  if (!(ChosenChannelKind(std::size_t(scaleInput)) & kLinesScaleChannels)) return IDS_NO_LINES_SCALE;
  return 0;
}

bool CSenSession::RefuseEdit(const fw::ActionKind& kind) {
  if (kind.action != SEN_AVERAGE_ACTION) return CSettingSession::RefuseEdit(kind);
  // Only the edited input's average configuration counts, whatever the inputs check found.
  const SenInput& input = inputs[std::size_t(averageInput)];
  if (input.averageState != fw::CHECK_NOT_RECEIVED) return false;
  // An input without average configuration has no label to show.
  ShowLabelledMessage(input.averageConfigName, IDS_NOT_RECEIVED, plat::ui::Icon::Error);
  return true;
}

std::unique_ptr<fw::ActionDialog> CSenSession::MakeEditDialog(const fw::ActionKind& kind) {
  if (kind.action == SEN_INPUTS_ACTION) {
    // The dialog reads every enabled state as it is built; an RST during the box of a failed
    // read ends the action before the dialog is shown.
    return std::make_unique<CZelCalSenDialog>(*this, TitleWithMachine(IDS_TITLE_INPUTS_DIALOG), inputsConfig);
  }
  std::string label;
  if (kind.action == SEN_AVERAGE_ACTION) {
    ReadLabelText(inputs[std::size_t(averageInput)].averageConfigName, label);
    return std::make_unique<CZelCalModDialog>(*this, plat::text::Widen1252(label) + u' ' + machineName, averageInput);
  }
  ReadLabelText(inputs[std::size_t(scaleInput)].conversionMapName, label);
  return std::make_unique<CZelCalInvDialog>(*this, plat::text::Widen1252(label) + u' ' + machineName, inputsConfig,
                                            scaleInput);
}

bool CSenSession::WriteEditedInputsConfig(const fw::ActionKind& kind, const std::vector<uint16_t>& edited) {
  const bool changed = edited != inputsConfig;
  if (!WriteEdited(kind, inputsConfigName, edited, inputsConfig)) return false;
  if (changed) lastWrittenConfig = edited;
  editOpen = 0;
  return true;
}

bool CSenSession::ApplyInputsConfiguration(const std::vector<uint16_t>& edited) {
  return WriteEditedInputsConfig(kInputsAction, edited);
}

void CSenSession::ApplyConversionScale(const std::vector<uint16_t>& edited) {
  WriteEditedInputsConfig(kScaleAction, edited);
}

void CSenSession::ApplyAverageScale(int32_t i, const std::vector<uint16_t>& edited) {
  if (i < 0 || std::size_t(i) >= inputs.size()) return;
  const SenInput input = inputs[std::size_t(i)];
  if (WriteEdited(kAverageAction, input.averageConfigName, edited, input.averageConfig)) averageEditInput = -1;
}

}  // namespace tqzsen
