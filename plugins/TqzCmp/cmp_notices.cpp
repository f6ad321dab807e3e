// The notices of the commands' data: VAL of a configuration table and KNK of the knock
// detection datum. The pilot maps and the state texts are not watched.
#include "cmp_session.h"

namespace tqzcmp {

bool CCmpSession::WatchesDatum(const std::string& name) const { return fw::FindNameIndex(configNames, name) >= 0; }

bool CCmpSession::ReloadDatum(const std::string& name) {
  const int32_t k = fw::FindNameIndex(configNames, name);
  return fw::ReloadTableAt(*this, configNames, commandTables, k);
}

bool CCmpSession::CheckWaitsForEdit(const std::string& name) const {
  return editCommand >= 0 && fw::FindNameIndex(configNames, name) == editCommand;
}

void CCmpSession::CheckAfterChange(const std::string& name) {
  const int32_t k = fw::FindNameIndex(configNames, name);
  if (k >= 0) CheckCommand(std::size_t(k));
}

void CCmpSession::OnKnockChanged(const std::string& datum) {
  if (!(flags & fw::SES_LOADED) || knockDetectionName.empty() || datum != knockDetectionName) return;
  int32_t count = 0;
  if (!ReadChangeCount(datum, count) || count == 0 || !(flags & fw::SES_LOADED)) return;
  if (!ReadDataInt(knockDetectionName, knockDetection) || !(flags & fw::SES_LOADED)) return;
  // An open editor may still change its command: every check waits for the end of its action.
  if (editCommand == -1) {
    CheckAll();
  } else {
    flags |= fw::SES_RECHECK_PENDING;
  }
}

}  // namespace tqzcmp
