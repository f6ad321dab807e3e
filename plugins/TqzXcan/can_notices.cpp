// The notices with which the host tells a loaded setting that its frame table (VAL) or its
// init-values table (VER) changed; the echo of the plug-in's own write of either is skipped once.
#include "can_session.h"

namespace auxcan {

void CCanSession::OnFrameTableChanged(const std::string& datum) {
  if (!frameTableName.empty() && datum == frameTableName) ChangeNotice(datum);
}

void CCanSession::OnInitValuesChanged(const std::string& datum) {
  if (!initValuesName.empty() && datum == initValuesName) ChangeNotice(datum);
}

bool CCanSession::WatchesDatum(const std::string& name) const {
  return !name.empty() && (name == frameTableName || name == initValuesName);
}

bool CCanSession::ReloadDatum(const std::string& name) {
  if (name == frameTableName) return ReadWordTable(name, frameTable);
  return ReadWordTable(name, initValuesTable);
}

uint32_t CCanSession::EchoBit(const std::string& name) const {
  if (name == frameTableName) return SES_SKIP_FRAME_ECHO;
  return name == initValuesName ? SES_SKIP_INIT_ECHO : 0;
}

// A configuration that is not good is read again at every notice of its frame table.
bool CCanSession::ReloadsUnchanged(const std::string& name) const {
  return name == frameTableName && checkState != fw::CHECK_OK;
}

void CCanSession::CheckAfterChange(const std::string& name) {
  if (name == frameTableName) {
    CheckOrDefer();
  } else {
    SyncInitValues();
  }
}

}  // namespace auxcan
