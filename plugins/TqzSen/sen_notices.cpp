// The notices with which the host tells a loaded setting that one of its data changed. A box of a
// failed host call lets the host re-enter, even close the setting: each step looks the input up
// again after such a call.
#include "fw/messages.h"
#include "inputs_layout.h"
#include "sen_flags.h"
#include "sen_messages.h"
#include "sen_session.h"

namespace tqzsen {

// TAB and VER each name one table; the framework's change notice serves both.
void CSenSession::ConfigChanged(const std::string& datum) {
  if (datum == inputsConfigName) ChangeNotice(datum);
}

void CSenSession::ChannelAssignChanged(const std::string& datum) {
  if (datum == channelAssignName) ChangeNotice(datum);
}

bool CSenSession::WatchesDatum(const std::string& name) const {
  return !name.empty() && (name == inputsConfigName || name == channelAssignName);
}

bool CSenSession::ReloadDatum(const std::string& name) {
  if (name == inputsConfigName) return ReadWordTable(name, inputsConfig);
  if (name == channelAssignName) return ReadWordTable(name, channelAssign);
  return false;
}

uint32_t CSenSession::EchoBit(const std::string& name) const {
  // The plug-in writes both tables itself: the notice of such a write only clears its bit.
  if (name == inputsConfigName) return SEN_CONFIG_ECHO;
  if (name == channelAssignName) return SEN_CHANNEL_ECHO;
  return 0;
}

void CSenSession::CheckAfterChange(const std::string& name) {
  if (name == channelAssignName) {
    SyncChannelAssign();
  } else if (editOpen) {
    flags |= fw::SES_RECHECK_PENDING;
  } else {
    CheckInputs();
  }
}

void CSenSession::SourceTitleChanged(const std::string& variable) {
  if (!(flags & fw::SES_LOADED)) return;
  auto source = commSourceMap.find(variable);
  if (source == commSourceMap.end()) return;
  // A copy: a box of a failed write may let the host re-enter and check the inputs again.
  const std::vector<int32_t> sourced = source->second;
  for (const int32_t input : sourced) {
    if (input < 0 || std::size_t(input) >= inputs.size()) continue;
    const std::size_t i = std::size_t(input);
    const uint32_t kind = ChosenChannelKind(i) & uint32_t(inputs[i].allowedKinds);
    int32_t comment = 0;
    if (kind & CHAN_CALCULATION) {
      comment = IDS_FROM_CALCULATION;
    } else if (kind & CHAN_COMMUNICATION) {
      comment = IDS_FROM_EXTERNAL_SENSOR;
    } else {
      continue;
    }
    const std::string description = inputs[i].descriptionName;
    WriteCommentText(description, fw::LoadResStringA(comment));
    std::string label;
    if (ReadLabelText(variable, label)) WriteText(description, label);
  }
}

void CSenSession::StatusChanged(const std::string& measurement) {
  if (!(flags & fw::SES_LOADED)) return;
  const int32_t i = InputOfMeasurement(measurement);
  if (i < 0) return;
  const std::string variable = inputs[std::size_t(i)].channelVariableName;
  int32_t status = 0;
  if (GetDataStatus(measurement, status)) SetDataStatus(variable, status);
}

void CSenSession::AverageConfigChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || InputOfAverageConfig(datum) < 0) return;
  if (!ChangedInDocument(datum)) return;
  std::vector<uint16_t> table;
  if (!ReadWordTable(datum, table)) return;
  const int32_t i = (flags & fw::SES_LOADED) ? InputOfAverageConfig(datum) : -1;
  if (i < 0) return;
  inputs[std::size_t(i)].averageConfig = std::move(table);
  if (i == averageEditInput) {
    flags |= SEN_AVERAGE_RECHECK;  // the open average dialog's RST checks it
  } else {
    CheckAverageConfig(std::size_t(i));
  }
}

int32_t CSenSession::InputOfMapAgain(const std::string& map) const {
  return (flags & fw::SES_LOADED) ? InputOfConversionMap(map) : -1;
}

void CSenSession::ConversionMapChanged(const std::string& map) {
  if (!(flags & fw::SES_LOADED) || InputOfConversionMap(map) < 0) return;
  if (!ChangedInDocument(map)) return;
  int32_t i = InputOfMapAgain(map);
  // While the host edits the map its buffer is the map; the document's copy waits.
  if (i < 0 || inputs[std::size_t(i)].convEditing != 0) return;
  std::vector<uint16_t> table;
  if (!ReadWordTable(map, table)) return;
  i = InputOfMapAgain(map);
  if (i < 0) return;
  inputs[std::size_t(i)].conversionMap = std::move(table);
  CheckConversionMap(std::size_t(i));
}

void CSenSession::MapEditChanged(const std::string& map) {
  if (!(flags & fw::SES_LOADED) || InputOfConversionMap(map) < 0) return;
  int32_t editing = 0;
  std::vector<uint16_t> table;
  if (ReadMapEditState(map, editing) && editing != 0) {
    if (!ReadEditData(map, table)) return;
    const int32_t i = InputOfMapAgain(map);
    if (i < 0) return;
    inputs[std::size_t(i)].conversionMap = std::move(table);
    inputs[std::size_t(i)].convEditing = 1;
    return;
  }
  int32_t i = InputOfMapAgain(map);
  if (i < 0 || inputs[std::size_t(i)].convEditing == 0) return;
  inputs[std::size_t(i)].convEditing = 0;
  if (!ReadWordTable(map, table)) return;
  i = InputOfMapAgain(map);
  if (i < 0) return;
  inputs[std::size_t(i)].conversionMap = std::move(table);
  CheckConversionMap(std::size_t(i));
}

void CSenSession::AtmosphericPressureChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || !ChangedInDocument(datum)) return;
  int32_t value = 0;
  if (!ReadDataInt(datum, value) || !(flags & fw::SES_LOADED)) return;
  atmosphericPressure = value;
  WritePressureSum();
}

void CSenSession::ExhaustPressureChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || !ChangedInDocument(datum)) return;
  int32_t value = 0;
  if (!ReadDataInt(datum, value) || !(flags & fw::SES_LOADED)) return;
  exhaustPressure = value;
  WritePressureSum();
}

}  // namespace tqzsen
