// The check of one input's sensor conversion map: its format, its number of lines against what the
// input allows, and the cells of a hysteresis map, which must be ON (1) or OFF (0).
#include <algorithm>

#include "conversion_lines.h"
#include "fw/map_table.h"
#include "fw/messages.h"
#include "inputs_layout.h"
#include "sen_messages.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

// A map whose layout passed the table test: any cell above 1.
bool HasCellAboveOne(const std::vector<uint16_t>& map) {
  const std::size_t lines = map[1];
  const std::size_t columns = map[2];
  const auto cells = std::span<const uint16_t>(map).subspan(fw::kMapHeaderWords + lines + columns);
  return std::any_of(cells.begin(), cells.end(), [](uint16_t cell) { return cell > 1; });
}

}  // namespace

int32_t CSenSession::LinesScaleVariable(std::size_t i) {
  const auto record = ConfigRecord(i);
  if (!record || (*record)[kConfigScaleLow] == 0) return -1;
  const int32_t id = IdOfWords((*record)[kConfigScaleLow], (*record)[kConfigScaleHigh]);
  std::string name;
  int32_t category = 0;
  if (!Resolve(id, name) || !ReadDataCategory(name, category) || !(category & userMasks[LSTSEL])) return -1;
  return id;
}

bool CSenSession::CheckConversionMap(std::size_t i) {
  if (i >= inputs.size() || !inputs[i].HasConversionMap()) return false;
  // A copy: a box of a failed host call may let the host close the setting during the check.
  const SenInput input = inputs[i];
  const std::string& map = input.conversionMapName;
  std::vector<std::u16string> findings;
  int32_t state = input.convState;
  int32_t scaleVariable = -1;
  bool valid = false;

  const int32_t access = GetDataAccess(map, false);
  if (access != 0) {
    // The cells are read only from a table whose header agrees with its size; the axes are the
    // host's to judge.
    if (access == -1 || !fw::MapSizesFit(input.conversionMap)) {
      findings.push_back(fw::LoadResString(IDS_MAP_FORMAT_UNKNOWN));
      state = fw::CHECK_UNKNOWN_FORMAT;
    } else {
      ConversionLineContext context{input.conversionMap[1], input.allowedKinds, input.inputFlags,
                                    checkState == fw::CHECK_OK};
      if (NeedsScaleContext(input.allowedKinds, input.inputFlags, context.inputsValid)) {
        context.channelKind = ChosenChannelKind(i);
        if (!(context.channelKind & KIND_NOT_PHYSICAL)) context.scaleVariable = LinesScaleVariable(i);
      }
      const ConversionLineVerdict verdict = JudgeConversionLines(context);
      if (verdict.usesScaleVariable) scaleVariable = context.scaleVariable;
      if (verdict.message != 0) {
        findings.push_back(fw::LoadResString(verdict.message));
        state = fw::CHECK_ERRORS;
      } else if ((input.conversionMap[3] & kHysteresisMap) && HasCellAboveOne(input.conversionMap)) {
        findings.push_back(fw::LoadResString(IDS_MAP_NOT_ON_OFF));
        state = fw::CHECK_ERRORS;
      } else {
        state = fw::CHECK_OK;
        valid = true;
      }
    }
    if (i < inputs.size()) inputs[i].convState = state;
    if (valid) SetDataError(map, 0, true);
  }
  ConversionMapTail(i, input, findings, state, scaleVariable);
  return valid;
}

void CSenSession::ConversionMapTail(std::size_t i, const SenInput& input, const std::vector<std::u16string>& findings,
                                    int32_t state, int32_t scaleVariable) {
  const std::string& map = input.conversionMapName;
  if (state == fw::CHECK_ERRORS || state == fw::CHECK_UNKNOWN_FORMAT) SetDataError(map, 1, true);
  if (reportCnv) reportCnv->SetText(int32_t(i), JoinFindings(findings));
  // An input whose map holds the error strategy in its lines keeps its own vertical input.
  if (!(uint32_t(input.inputFlags) & INPUT_SEVERAL_LINES)) SetMapVerticalInput(map, scaleVariable);
  RefreshData(input.measurementName);
  RefreshDisplay(input.measurementName);
}

bool CSenSession::CheckAllConversionMaps() {
  bool all = true;
  for (std::size_t i = 0; i < inputs.size(); ++i) all = CheckConversionMap(i) && all;
  return all;
}

}  // namespace tqzsen
