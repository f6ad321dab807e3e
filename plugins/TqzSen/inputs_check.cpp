// The inputs configuration check: the inputs configuration table against the inputs and the
// channel list, input by input. It writes each input's findings into the inputs report, each
// input's description text, the sensor configuration table for the other plug-ins, the error
// state texts of the measurements, and applies the two condition texts.
//
// A box of a failed host call lets the host re-enter and even close the setting: the check works
// on copies of the inputs, the channels and the table it judges.
#include <algorithm>
#include <cstdio>

#include "fw/messages.h"
#include "inputs_layout.h"
#include "sen_flags.h"
#include "sen_messages.h"
#include "sensor_config.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

constexpr int32_t IDS_UNKNOWN_CONFIG = 18010;
constexpr int32_t IDS_UNKNOWN_CHANNEL = 18020;
constexpr int32_t IDS_SPEED_TYPE = 18021;
constexpr int32_t IDS_COMM_MISSING = 18022;
constexpr int32_t IDS_COMM_UNFIT = 18023;
constexpr int32_t IDS_CALC_MISSING = 18024;
constexpr int32_t IDS_CALC_UNFIT = 18025;
constexpr int32_t IDS_KIND_NOT_ALLOWED = 18026;
constexpr int32_t IDS_COMM_USED = 18027;
constexpr int32_t IDS_CHANNEL_USED = 18028;
constexpr int32_t IDS_SPEED_USED = 18029;
constexpr int32_t IDS_TEETH = 18030;
constexpr int32_t IDS_LINES_SCALE = 18031;
constexpr int32_t IDS_REPLACEMENT = 18032;
constexpr int32_t IDS_ACTIVATION = 18033;
constexpr int32_t IDS_REPLACEMENT_REFUSED = 18034;
constexpr int32_t IDS_REPLACEMENT_USED = 18035;
constexpr int32_t IDS_NOT_WHEN_MANUAL = 18036;
constexpr int32_t IDS_ONLY_WHEN_AUTOMATIC = 18037;
constexpr int32_t IDS_BANK_ONE_MISSING = 18038;
constexpr int32_t IDS_PWM_CONFIG = 18040;
constexpr int32_t IDS_NOT_ANALOGIC = 18045;
constexpr int32_t IDS_CONFIG_ERROR = 18400;
constexpr int32_t IDS_TOOTH = 17302;
constexpr int32_t IDS_TEETH_UNIT = 17303;
constexpr int32_t IDS_FORCED_RESISTIVE = 17500;
constexpr int32_t IDS_FORCED_ANALOGIC = 17501;

// The message of pin pair k is this one plus k.
constexpr int32_t IDS_FIRST_PIN_SHARE = 18041;

bool Contains(const std::vector<int32_t>& set, int32_t value) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

std::string Text(int32_t id) { return fw::LoadResStringA(id); }

}  // namespace

// The working sets of one run of the check, filled in input order.
struct CSenSession::InputsCheckRun {
  std::vector<int32_t> connectedMeasurements;
  std::vector<int32_t> speedChannels;
  std::vector<int32_t> measurementChannels;
  std::vector<int32_t> commVariables;
  std::vector<int32_t> replacementVariables;
  std::vector<uint16_t> sensorTable = StartSensorTable();
};

bool CSenSession::MainMeasureAutomatic() const {
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (!(uint32_t(inputs[i].inputFlags) & INPUT_MAIN_MEASURE)) continue;
    return (ChosenChannelKind(i) & CHAN_AUTOMATIC) != 0;
  }
  return false;
}

bool CSenSession::VariableInLists(int32_t id, int32_t lists, std::string* name) {
  std::string resolved;
  int32_t category = 0;
  if (!Resolve(id, resolved)) return false;
  if (!ReadDataCategory(resolved, category) || !(category & lists)) return false;
  if (name) *name = resolved;
  return true;
}

bool CSenSession::InputsConfigStructureValid() const {
  const std::size_t n = std::size_t(inputCount);
  if (!InputsConfigShapeValid(inputsConfig, n) || inputs.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const auto record = ConfigRecord(i);
    if (!record || IdOfWords((*record)[0], (*record)[1]) != inputs[i].measurementId) return false;
  }
  return true;
}

bool CSenSession::CheckInputs() {
  commSourceMap.clear();
  const std::string configName = inputsConfigName;
  if (GetDataAccess(configName, true) == 0) {
    if (reportCnf) reportCnf->SetText(std::u16string());
    return false;
  }
  if (lastWrittenConfig.empty() || index >= fw::kFirstLiveHandle) {
    if (!InputsConfigStructureValid()) {
      if (reportCnf) reportCnf->SetText(fw::LoadResString(IDS_UNKNOWN_CONFIG));
      checkState = fw::CHECK_UNKNOWN_FORMAT;
      SetDataError(configName, 1, true);
      return false;
    }
    lastWrittenConfig = inputsConfig;
  } else {
    RepairOfflineConfig();
  }

  if (reportCnf) reportCnf->SetText(std::u16string());
  checkState = fw::CHECK_OK;
  InputsCheckRun run;
  const std::vector<SenInput> checked = inputs;
  const std::vector<uint16_t> table = inputsConfig;
  const std::size_t base = std::size_t(recordBase);
  for (std::size_t i = 0; i < checked.size(); ++i) {
    const auto record = ConfigRecordAt(table, base, i);
    if (!record) break;  // the structure test or the repair keeps every record in the table
    std::vector<std::u16string> findings;
    const bool inError = CheckInput(i, checked[i], *record, run, findings);
    if (inError) checkState = fw::CHECK_ERRORS;
    if (reportCnf) reportCnf->SetText(int32_t(i), JoinFindings(findings));
  }

  FinishSensorTable(run.sensorTable);
  WriteWordTable(sensorConfigName, run.sensorTable);
  CheckAllConversionMaps();
  if (checkState == fw::CHECK_OK) {
    SetDataError(configName, 0);
    SetErrorTextLists();
  } else if (checkState == fw::CHECK_ERRORS) {
    SetDataError(configName, 1, true);
  }
  if (checkState == fw::CHECK_OK && connectionPending) ConnectionStep();
  for (const SenInput& input : checked) {
    if (input.valueDatumName.empty()) continue;
    RefreshData(input.valueDatumName);
    RefreshDisplay(input.valueDatumName);
  }
  ApplyConnectionScript();
  ApplyMapInputScript();
  return true;
}

bool CSenSession::CheckInput(std::size_t i, const SenInput& input, std::span<const uint16_t> record,
                             InputsCheckRun& run, std::vector<std::u16string>& findings) {
  auto fail = [&](int32_t message) {
    findings.push_back(fw::LoadResString(message));
    AppendNotConnectedRecord(run.sensorTable, record, input.valueDatumId, input.conversionMapId);
    return true;
  };
  const uint16_t code = record[kConfigChannelCode];
  const uint16_t options = record[kConfigOptions];
  const uint32_t flagsOfInput = uint32_t(input.inputFlags);
  const int32_t j = ChannelOfCode(code);
  if (j < 0) {
    WriteCommentText(input.descriptionName, Text(IDS_CONFIG_ERROR));
    WriteText(input.descriptionName, std::string());
    return fail(IDS_UNKNOWN_CHANNEL);
  }
  const SenChannel channel = channels[std::size_t(j)];
  const uint32_t kind = channel.kind;
  if (!(kind & uint32_t(input.allowedKinds))) return fail(IDS_KIND_NOT_ALLOWED);
  if ((kind & KIND_CONNECTABLE) && input.mainMeasureId != -1 &&
      !Contains(run.connectedMeasurements, input.mainMeasureId)) {
    const int32_t main = InputOfMeasurementId(input.mainMeasureId);
    const bool gear = main >= 0 && (uint32_t(InputFlags(main)) & INPUT_GEAR_POSITION);
    return fail(gear ? IDS_GEAR_MISSING : IDS_BANK_ONE_MISSING);
  }
  if ((kind & KIND_CONNECTABLE) && (flagsOfInput & INPUT_FOLLOWS_MAIN) && !MainMeasureAutomatic())
    return fail(IDS_NOT_WHEN_MANUAL);
  if ((kind & CHAN_NOT_CONNECTED) && (flagsOfInput & INPUT_FOLLOWS_MAIN) && MainMeasureAutomatic())
    return fail(IDS_ONLY_WHEN_AUTOMATIC);

  bool inError = false;
  auto error = [&](int32_t message) {
    findings.push_back(fw::LoadResString(message));
    inError = true;
  };
  std::string comment;
  std::string text;
  const int32_t scaleId = IdOfWords(record[kConfigScaleLow], record[kConfigScaleHigh]);
  if (kind & (CHAN_CALCULATION | CHAN_COMMUNICATION)) {
    const bool calculation = (kind & CHAN_CALCULATION) != 0;
    std::string variable;
    int32_t category = 0;
    if (record[kConfigScaleLow] == 0 || !Resolve(scaleId, variable)) {
      error(calculation ? IDS_CALC_MISSING : IDS_COMM_MISSING);
    } else if (!ReadDataCategory(variable, category) ||
               !(category & userMasks[calculation ? LSTSEL : LSTSIC])) {
      error(calculation ? IDS_CALC_UNFIT : IDS_COMM_UNFIT);
    } else if (!calculation && Contains(run.commVariables, scaleId)) {
      error(IDS_COMM_USED);
    } else {
      if (!calculation) run.commVariables.push_back(scaleId);
      comment = Text(calculation ? IDS_FROM_CALCULATION : IDS_FROM_EXTERNAL_SENSOR);
      ReadLabelText(variable, text);
      commSourceMap[variable].push_back(int32_t(i));
    }
  } else if (kind & KIND_SPEED) {
    if (Contains(run.speedChannels, j)) {
      error(IDS_SPEED_USED);
    } else {
      run.speedChannels.push_back(j);
    }
    const uint16_t type = options & OPT_SENSOR_TYPE;
    if ((type != OPT_HALL && type != OPT_INDUCTIVE) || !(kind & type)) error(IDS_SPEED_TYPE);
    const uint32_t teeth = options >> 8;
    if (teeth == 0 || int64_t(teeth) > maxTeeth) error(IDS_TEETH);
    if (!inError) {
      ReadLabelText(channel.name, comment);
      ReadCommentText(channel.name, text);
      char count[16];
      std::snprintf(count, sizeof count, " - %u ", unsigned(teeth));
      text += " (" + Text(type == OPT_HALL ? IDS_HALL : IDS_INDUCTIVE) + count +
              Text(teeth <= 1 ? IDS_TOOTH : IDS_TEETH_UNIT) + ")";
    }
  } else if (kind & CHAN_AUTOMATIC) {
    ReadLabelText(channel.name, comment);
    ReadCommentText(channel.name, text);
  } else if (kind & CHAN_NOT_CONNECTED) {
    ReadLabelText(channel.name, comment);
  } else {
    const bool forcible = MayBeForced(kind, input.inputFlags);
    if (Contains(run.measurementChannels, j)) {
      error(IDS_CHANNEL_USED);
    } else if (const int32_t shared = PinShareConflict(code, run.measurementChannels); shared != 0) {
      error(shared);
    } else if (kind & KIND_PWM) {
      const uint16_t measure = options & OPT_SENSOR_TYPE;
      const uint16_t edges = options & OPT_EDGES;
      if ((measure != 0x40 && measure != 0x80) || (edges != 0x10 && edges != 0x20)) error(IDS_PWM_CONFIG);
    } else if ((options & OPT_INDUCTIVE) && !forcible) {
      error(IDS_NOT_ANALOGIC);
    }
    if (!inError) {
      run.measurementChannels.push_back(j);
      ReadLabelText(channel.name, comment);
      ReadCommentText(channel.name, text);
      if (!(kind & KIND_PWM) && forcible)
        text += Text((options & OPT_INDUCTIVE) ? IDS_FORCED_ANALOGIC : IDS_FORCED_RESISTIVE);
    }
  }
  if (inError) {
    comment = Text(IDS_CONFIG_ERROR);
    text.clear();
  }
  WriteCommentText(input.descriptionName, comment);
  WriteText(input.descriptionName, text);

  if (inError || (kind & CHAN_NOT_CONNECTED)) {
    AppendNotConnectedRecord(run.sensorTable, record, input.valueDatumId, input.conversionMapId);
    return inError;
  }
  run.connectedMeasurements.push_back(input.measurementId);
  SensorRecordDraft draft;
  draft.valueDatumId = input.valueDatumId;
  draft.conversionMapId = input.conversionMapId;
  if (kind & KIND_PHYSICAL) {
    if ((flagsOfInput & INPUT_LINES_SCALE) && record[kConfigScaleLow] != 0) {
      draft.scalePair = VariableInLists(scaleId, userMasks[LSTSEL]);
      if (!draft.scalePair) error(IDS_LINES_SCALE);
    }
  } else {
    draft.scalePair = true;  // the automatic, calculation and communication channels carry theirs as it stands
  }
  const bool strategyAllowed = (flagsOfInput & (INPUT_STRATEGY | INPUT_SEVERAL_LINES)) != 0;
  if (strategyAllowed && (options & OPT_REPLACEMENT)) {
    draft.strategy = true;
    if (record[kConfigReplacementLow] == 0) {
      draft.replacementPair = true;  // a fixed value
    } else {
      const int32_t replacement = IdOfWords(record[kConfigReplacementLow], record[kConfigReplacementHigh]);
      if (!VariableInLists(replacement, userMasks[LSTPIL])) {
        error(IDS_REPLACEMENT);
      } else if (Contains(run.replacementVariables, replacement)) {
        error(IDS_REPLACEMENT_USED);
      } else {
        run.replacementVariables.push_back(replacement);
        draft.replacementPair = true;
      }
    }
    if ((options & OPT_ACTIVATION) && record[kConfigActivationLow] != 0) {
      const int32_t activation = IdOfWords(record[kConfigActivationLow], record[kConfigActivationHigh]);
      draft.activationPair = VariableInLists(activation, TriggerCategories());
      if (!draft.activationPair) error(IDS_ACTIVATION);
    }
  } else if (!strategyAllowed && (options & OPT_REPLACEMENT)) {
    error(IDS_REPLACEMENT_REFUSED);
  }
  AppendSensorRecord(run.sensorTable, record, draft);
  return inError;
}

int32_t CSenSession::PinShareConflict(uint16_t code, const std::vector<int32_t>& usedChannels) const {
  const int32_t pair = PinPairOf(code);
  if (pair < 0) return 0;
  for (const SenChannel& partner : channels) {
    if (SharePins(code, partner.code) && Contains(usedChannels, ChannelOfCode(partner.code)))
      return IDS_FIRST_PIN_SHARE + pair;
  }
  return 0;
}

}  // namespace tqzsen
