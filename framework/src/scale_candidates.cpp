#include "fw/scale_candidates.h"

#include "fw/setting_session.h"

namespace fw {
namespace {

// Level sent with the access query; the host answers the user's own.
constexpr int32_t kAccessQueryLevel = 5;

uint32_t ReadMask(CSettingSession& session, const char* name) {
  int32_t value = 0;
  session.ReadUserInt(name, value);
  return uint32_t(value);
}

// Every test a candidate must pass, in the order the host is asked.
bool IsCandidate(CSettingSession& session, const std::string& name, const CandidateMasks& masks, bool fullAccess) {
  int32_t kind = -1;
  if (!session.ReadDataKind(name, kind) || kind != 0) return false;
  int32_t available = 0;
  if (!session.ReadDataAvailable(name, available) || available == 0) return false;
  int32_t listable = 0;
  if (!session.ReadDataListable(name, listable) || listable == 0) return false;
  int32_t category = 0;
  if (!session.ReadDataCategory(name, category)) return false;
  const uint32_t c = uint32_t(category);
  if ((c & masks.allowed) == 0) return false;
  return fullAccess || (c & masks.restricted) == 0;
}

}  // namespace

ScaleListMasks ReadScaleListMasks(CSettingSession& session, std::span<const ListMaskName> names) {
  ScaleListMasks m;
  for (const ListMaskName& n : names) m.*n.mask = ReadMask(session, n.name);
  return m;
}

bool FirstListMasksSet(const ScaleListMasks& masks, std::span<const ListMaskName> names) {
  constexpr std::size_t kRequired = 6;
  if (names.size() < kRequired) return false;
  for (std::size_t i = 0; i < kRequired; ++i)
    if (masks.*names[i].mask == 0) return false;
  return true;
}

bool ReadListMasks(CSettingSession& session, ScaleListMasks& masks, bool& fullAccess,
                   std::span<const ListMaskName> names) {
  fullAccess = ReadFullAccess(session);
  masks = ReadScaleListMasks(session, names);
  return FirstListMasksSet(masks, names);
}

bool ReadFullAccess(CSettingSession& session, uint32_t maxLevel) {
  int32_t level = kAccessQueryLevel;
  if (!session.QueryAccessLevel(level)) return false;
  // A negative answer is no level at all, never the highest right.
  return uint32_t(level) <= maxLevel;
}

CandidateMasks PilotMapScaleMasks(const ScaleListMasks& m) {
  return {m.sel | m.rme | m.rxc | m.ryc | m.rzc, m.sxc | m.syc | m.szc | m.pil | m.pid | m.rxc | m.ryc | m.rzc};
}

CandidateMasks PidMapScaleMasks(const ScaleListMasks& m) { return {m.sel, m.sxc | m.syc | m.szc | m.pil | m.pid}; }

void CollectScaleCandidates(CSettingSession& session, const CandidateMasks& masks, bool fullAccess,
                            std::vector<std::string>& candidates) {
  std::vector<std::string> names;
  // An unreadable name list leaves no candidate.
  if (!session.ListDataNames(names)) names.clear();
  CollectScaleCandidates(session, masks, fullAccess, names, candidates);
}

void CollectScaleCandidates(CSettingSession& session, const CandidateMasks& masks, bool fullAccess,
                            const std::vector<std::string>& names, std::vector<std::string>& candidates) {
  candidates.clear();
  for (const auto& name : names)
    if (IsCandidate(session, name, masks, fullAccess)) candidates.push_back(name);
}

int32_t GetVariableId(CSettingSession& session, const std::string& name) {
  if (!session.DataExists(name)) return -1;
  int32_t id = -1;
  return session.GetDataId(name, id) ? id : -1;
}

std::vector<std::string> ScaleRowLabels(CSettingSession& session, const std::vector<std::string>& candidates,
                                        const std::string& noDataText) {
  std::vector<std::string> rows{noDataText};
  for (const auto& name : candidates) {
    std::string label;
    rows.push_back(session.ReadLabelText(name, label) ? label : noDataText);
  }
  return rows;
}

int32_t ScaleRowVariableId(CSettingSession& session, const std::vector<std::string>& candidates, int32_t row,
                           const std::string& noDataText) {
  if (row < 0 || std::size_t(row) > candidates.size()) return -1;
  return GetVariableId(session, row == kNoDataRow ? noDataText : candidates[std::size_t(row) - 1]);
}

}  // namespace fw
