#include "fw/strategy_session.h"

#include "fw/messages.h"
#include "fw/report.h"
#include "fw/table_shape.h"
#include "fw/variable_id.h"

namespace fw {

PluginTraits StrategyTraits(const StrategyVariant& variant) {
  PluginTraits t;
  t.registrationName = variant.registrationName;
  t.messages.notReceived = variant.notReceived;
  t.report = variant.report;
  t.action.rstClears = variant.rstClears;
  t.action.labelInErrorBox = variant.labelInErrorBox;
  t.busyRequest = BusyRequest::TakeOver;
  t.labelAsQuery = variant.labelAsQuery;
  return t;
}

void CheckFindings::Add(int32_t messageId, int32_t state) {
  text_ += u'\n';
  text_ += LoadResString(messageId);
  state_ = state;
}

std::u16string CheckFindings::Lines() const { return text_.empty() ? text_ : text_.substr(1); }

bool CStrategySession::WriteIfChanged(const std::string& name, const std::vector<uint16_t>& edited,
                                      const std::vector<uint16_t>& current) {
  const ActionKind& kind = app->traits.action;
  if (!WriteEdited(kind, name, edited, current)) return false;
  SetEditMark(kind, false);
  return true;
}

bool CStrategySession::WriteIfChanged(const std::string& name, int32_t edited, int32_t current) {
  const ActionKind& kind = app->traits.action;
  if (!WriteEdited(kind, name, edited, current)) return false;
  SetEditMark(kind, false);
  return true;
}

bool CStrategySession::ReadDescriptor(const std::string& runKey, std::size_t words,
                                      std::vector<int32_t>& descriptor) {
  if (!ReadIntTable(runKey, descriptor)) return false;
  return descriptor.size() == words && descriptor[0] / 4 == int32_t(words);
}

void CStrategySession::CheckScaleIdTable(CheckFindings& findings, const ScaleIdTableLayout& layout) {
  if (!TableOfWords(table, layout.words)) {
    findings.Add(layout.sizeFinding, CHECK_UNKNOWN_FORMAT);
    return;
  }
  // The name look-ups may show boxes that let the host hand over a new table: the one checked is
  // this copy.
  const std::vector<uint16_t> t = table;
  if (!SignatureAt(t, 1, layout.signature)) {
    findings.Add(layout.signatureFinding, CHECK_UNKNOWN_FORMAT);
    return;
  }
  std::string name;
  for (const ScaleIdEntry& id : layout.ids) {
    if (id.lowWord + 1 >= t.size() || t[id.lowWord] == 0) continue;
    if (!GetDataNameById(IdOfWords(t[id.lowWord], t[id.lowWord + 1]), name)) findings.Add(id.unknownFinding, CHECK_ERRORS);
  }
}

bool CStrategySession::DatumUsable(const std::string& datum) { return GetDataAccess(datum, false) != 0; }

bool CStrategySession::RunCheck(std::string datum, const std::function<void(CheckFindings&)>& tests,
                                const std::function<void()>& afterMarks) {
  return RunCheck(std::move(datum), checkState, -1, tests, afterMarks);
}

bool CStrategySession::RunCheck(std::string datum, int32_t& state, int32_t reportItem,
                                const std::function<void(CheckFindings&)>& tests,
                                const std::function<void()>& afterMarks) {
  auto show = [&](const std::u16string& text) {
    if (!report) return;
    if (reportItem < 0)
      report->SetText(text);
    else
      report->SetText(reportItem, text);
  };
  if (!DatumUsable(datum)) {
    show(u"");
    if (afterMarks) afterMarks();
    return false;
  }
  CheckFindings findings;
  tests(findings);
  if (!findings.Any()) {
    state = CHECK_OK;
    SetDataError(datum, 0);
  } else {
    state = findings.State();
    if (state == CHECK_ERRORS || state == CHECK_UNKNOWN_FORMAT) SetDataError(datum, 1, true);
  }
  if (afterMarks) afterMarks();
  show(findings.Lines());
  return !findings.Any();
}

}  // namespace fw
