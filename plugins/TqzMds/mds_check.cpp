// The homogeneity control of the activation table, its report and error mark, and the
// description text of the activation that follows it.
#include "activation_table.h"
#include "fw/messages.h"
#include "fw/report.h"
#include "mds_ids.h"
#include "mds_session.h"
#include "plat/text.h"

namespace tqzmds {
namespace {

// Findings are lines: each one is put after a line break, and the first break is dropped when the
// text is handed over.
void AddFinding(std::u16string& text, int32_t id) {
  text += u'\n';
  text += fw::LoadResString(id);
}
std::u16string Findings(const std::u16string& text) { return text.empty() ? text : text.substr(1); }

}  // namespace

void CMdsSession::SetReportText(int32_t item, const std::u16string& text) {
  if (report) report->SetText(item, text);
}

void CMdsSession::WriteDescription(const std::u16string& text) {
  WriteText(descriptionName, plat::text::Narrow1252(text));
}

bool CMdsSession::CheckActivation() {
  variableGroups.clear();
  // A copy: a box of the host calls below may let the host close the setting.
  const std::vector<uint16_t> t = table;
  const std::string name = tableName;
  // 0: left alone; 1: controlled and marked with its error state; -1: controlled only.
  const int32_t access = GetDataAccess(name, false);
  if (access == 0) {
    SetReportText(-1, u"");
    WriteDescription(u"");
    return true;
  }

  std::u16string general;
  int32_t state = fw::CHECK_OK;
  if (!HasGroupWords(t)) {
    AddFinding(general, IDS_SIZE_UNKNOWN);
    state = fw::CHECK_UNKNOWN_FORMAT;
  } else if (!SignatureKnown(t)) {
    AddFinding(general, IDS_SIGNATURE_UNKNOWN);
    state = fw::CHECK_ERRORS;
  }
  SetReportText(-1, Findings(general));
  // The groups of a table whose structure is unknown keep the texts of the last check.
  if (general.empty()) {
    for (std::size_t g = 0; g < kGroupCount; ++g) {
      const std::u16string found = CheckGroup(t, g);
      if (!found.empty()) state = fw::CHECK_ERRORS;
      SetReportText(int32_t(g), Findings(found));
    }
  }
  checkState = state;
  if (state == fw::CHECK_OK) {
    SetDataError(name, 0);
  } else if (access == 1) {
    SetDataError(name, 1);
  }
  const bool described = state == fw::CHECK_OK || state == fw::CHECK_ERRORS;
  WriteDescription(described ? BuildDescription(t, true) : u"");
  return state == fw::CHECK_OK;
}

std::u16string CMdsSession::CheckGroup(const std::vector<uint16_t>& t, std::size_t g) {
  std::u16string found;
  if (!GroupEnabled(t, g)) return found;
  std::string variable;
  if (!GetDataNameById(GroupVariableId(t, g), variable)) {
    AddFinding(found, IDS_VARIABLE_UNKNOWN);
    return found;
  }
  int32_t rangeMin = 0, rangeMax = 0;
  // A range that cannot be read leaves the limits unchecked (its box has been shown).
  if (ReadDataRange(variable, rangeMin, rangeMax) && LimitsWrong(t[MinWord(g)], t[MaxWord(g)], rangeMin, rangeMax))
    AddFinding(found, IDS_LIMITS_WRONG);
  return found;
}

std::u16string CMdsSession::BuildDescription(const std::vector<uint16_t>& t, bool updateGroups) {
  std::u16string text;
  if (!HasGroupWords(t)) return text;
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    std::u16string status = fw::LoadResString(IDS_DESCRIPTION_NOT_ENABLED);
    std::string variable;
    if (GroupEnabled(t, g) && GetDataNameById(GroupVariableId(t, g), variable)) {
      if (updateGroups) variableGroups[variable] = int32_t(g);
      std::string label;
      // A label that cannot be read (its box shown) gives way to the datum's name.
      if (!ReadLabelText(variable, label)) label = variable;
      status = fw::FormatResString(IDS_DESCRIPTION_ACTIVATED, plat::text::Widen1252(label));
    }
    text += u'\n';
    text += fw::FormatResString(IDS_DESCRIPTION_GROUP, plat::text::FormatW("%u", unsigned(g + 1)));
    text += u'\t';
    text += status;
  }
  return text.substr(1);
}

void CMdsSession::OnTitleChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || variableGroups.find(datum) == variableGroups.end()) return;
  // Words 5 to 16 mean nothing in a table of another length (re-read since the last check).
  const std::vector<uint16_t> t = table;
  if (!HasGroupWords(t)) return;
  WriteDescription(BuildDescription(t, false));
}

}  // namespace tqzmds
