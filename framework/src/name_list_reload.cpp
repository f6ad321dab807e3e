// The reload of a listed table, apart from the lookups so that they link without the host layer.
#include "fw/name_list.h"
#include "fw/setting_session.h"

namespace fw {

bool ReloadTableAt(CSettingSession& session, const SessionNameList& names, SessionTableList& tables, int64_t i,
                   TableSizeRule rule) {
  if (i < 0 || uint64_t(i) >= names.size()) return false;
  if (tables.size() < names.size()) tables.resize(names.size());
  return session.ReadWordTable(names[std::size_t(i)], tables[std::size_t(i)], rule);
}

}  // namespace fw
