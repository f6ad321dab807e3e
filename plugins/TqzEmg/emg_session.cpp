// The session's own parts of the framework's verb flows: what RUN resets, which data the change
// notices follow, and the notices of the check's own writes.
#include "emg_session.h"

namespace tqzemg {

CEmgSession::CEmgSession(int32_t index_, fw::CPluginApp& app_)
    : CSettingSession(index_, app_), tableNames(kTableCount), tables(kTableCount) {}

CEmgSession::~CEmgSession() = default;

void CEmgSession::ResetRunState() {
  cylinderCaps.clear();
  phaseCaps.clear();
  phaseCapsHigh.clear();
  conditions.clear();
  tableNames.assign(kTableCount, "");
  tables.assign(kTableCount, {});
}

bool CEmgSession::WatchesDatum(const std::string& name) const { return AnyTableNamed(name); }

bool CEmgSession::ReloadTable(const std::string& name) {
  const int32_t i = fw::FindNameIndex(tableNames, name);
  return i >= 0 && fw::ReloadTableAt(*this, tableNames, tables, i);
}

void CEmgSession::CheckSetting() {
  // A host box inside the check's own writes may let an RST run a deferred check: the running
  // check already judges the tables as they now are.
  if (flags & SES_TABLES_UPDATING) return;
  if (Check()) ApplyConditions();
}

void CEmgSession::OnDataChanged(const std::string& key) {
  if ((flags & fw::SES_LOADED) && (flags & SES_IGNORE_VLM_ECHO) && key == NameAt(kFlywheel)) {
    flags &= ~SES_IGNORE_VLM_ECHO;
    ReloadTable(key);
    return;
  }
  ChangeNotice(key);
}

void CEmgSession::CheckAfterChange(const std::string& /*name*/) {
  // The notices of the check's own rewrite: the table is read again, the running check judges.
  if (flags & SES_TABLES_UPDATING) return;
  CheckOrDefer();
}

}  // namespace tqzemg
