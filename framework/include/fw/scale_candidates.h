// What the map scale dialogs share: the host variables a user may choose to drive a map's
// vertical or horizontal scale, the id of a chosen one, and the "NO DATA" row that stands for no
// variable.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fw/variable_id.h"

namespace fw {

class CSettingSession;

// The first row of every scale list: no variable.
inline constexpr int32_t kNoDataRow = 0;

// The category masks the host's user values give (0 when the host has no such value). Read once
// per RUN and kept by the session, with the full-access flag of ReadFullAccess.
struct ScaleListMasks {
  uint32_t sel = 0;
  uint32_t sxc = 0;
  uint32_t syc = 0;
  uint32_t szc = 0;
  uint32_t pil = 0;
  uint32_t pid = 0;
  uint32_t rme = 0;
  uint32_t rxc = 0;
  uint32_t ryc = 0;
  uint32_t rzc = 0;
  uint32_t aan = 0;
  uint32_t ars = 0;
};

// A user value and the mask it gives.
struct ListMaskName {
  const char* name;
  uint32_t ScaleListMasks::*mask;
};

// The masks a plug-in reads, in the order it asks the host. Every list begins with the six that
// the scale lists cannot do without (SEL, SXC, SYC, SZC, PIL, PID).
inline constexpr ListMaskName kScaleListMaskNames[] = {
    {"VALUSER_LSTSEL", &ScaleListMasks::sel}, {"VALUSER_LSTSXC", &ScaleListMasks::sxc},
    {"VALUSER_LSTSYC", &ScaleListMasks::syc}, {"VALUSER_LSTSZC", &ScaleListMasks::szc},
    {"VALUSER_LSTPIL", &ScaleListMasks::pil}, {"VALUSER_LSTPID", &ScaleListMasks::pid},
    {"VALUSER_LSTRME", &ScaleListMasks::rme}, {"VALUSER_LSTRXC", &ScaleListMasks::rxc},
    {"VALUSER_LSTRYC", &ScaleListMasks::ryc}, {"VALUSER_LSTRZC", &ScaleListMasks::rzc}};
// The fuel consumption settings: the six, then the analog input categories.
inline constexpr ListMaskName kFuelConsumptionListMaskNames[] = {
    {"VALUSER_LSTSEL", &ScaleListMasks::sel}, {"VALUSER_LSTSXC", &ScaleListMasks::sxc},
    {"VALUSER_LSTSYC", &ScaleListMasks::syc}, {"VALUSER_LSTSZC", &ScaleListMasks::szc},
    {"VALUSER_LSTPIL", &ScaleListMasks::pil}, {"VALUSER_LSTPID", &ScaleListMasks::pid},
    {"VALUSER_LSTAAN", &ScaleListMasks::aan}, {"VALUSER_LSTARS", &ScaleListMasks::ars}};
// The fuel flow and gearbox settings: the six alone.
inline constexpr ListMaskName kFuelFlowListMaskNames[] = {
    {"VALUSER_LSTSEL", &ScaleListMasks::sel}, {"VALUSER_LSTSXC", &ScaleListMasks::sxc},
    {"VALUSER_LSTSYC", &ScaleListMasks::syc}, {"VALUSER_LSTSZC", &ScaleListMasks::szc},
    {"VALUSER_LSTPIL", &ScaleListMasks::pil}, {"VALUSER_LSTPID", &ScaleListMasks::pid}};

// The masks of `names` with ReadUserInt, silently, in that order; the others stay 0.
ScaleListMasks ReadScaleListMasks(CSettingSession& session,
                                  std::span<const ListMaskName> names = kScaleListMaskNames);
// The first six masks of `names` (those every list begins with) are all non-zero.
bool FirstListMasksSet(const ScaleListMasks& masks, std::span<const ListMaskName> names = kScaleListMaskNames);
// The preparation of a RUN whose dialogs offer scale lists: `fullAccess` from ReadFullAccess (level
// 4 or less), then the masks of `names`. False, and the RUN fails, unless the first six are
// non-zero. The RUN flow has already destroyed the old report and read the machine name.
bool ReadListMasks(CSettingSession& session, ScaleListMasks& masks, bool& fullAccess,
                   std::span<const ListMaskName> names = kScaleListMaskNames);
// QueryAccessLevel sent with 5: true when it answered a level from 0 to `maxLevel` (4: full
// access; some plug-ins also keep a lower right, answered up to 5). A failed query has shown the
// host error box and gives false.
bool ReadFullAccess(CSettingSession& session, uint32_t maxLevel = 4);

// What one scale dialog offers: a candidate's category must share a bit with `allowed`, and,
// unless the user has full access, none with `restricted`.
struct CandidateMasks {
  uint32_t allowed = 0;
  uint32_t restricted = 0;
};

// The pilot map scale dialog: SEL, RME, RXC, RYC, RZC; restricted SXC, SYC, SZC, PIL, PID, RXC,
// RYC, RZC.
CandidateMasks PilotMapScaleMasks(const ScaleListMasks& m);
// The PID map scale dialog: SEL; restricted SXC, SYC, SZC, PIL, PID.
CandidateMasks PidMapScaleMasks(const ScaleListMasks& m);

// Rebuilds `candidates` from every datum of the document in the host's order. A name is kept when,
// tested in this order, its kind is 0 (a plain variable), it is available, it is listable, its
// category is read and meets `masks` as above. A failed attribute read shows the host error box
// and drops the name; an unreadable name list leaves the list empty.
void CollectScaleCandidates(CSettingSession& session, const CandidateMasks& masks, bool fullAccess,
                            std::vector<std::string>& candidates);
// The same test over `names`, in their order, instead of every datum of the document: a dialog
// whose candidates come from a list of its own.
void CollectScaleCandidates(CSettingSession& session, const CandidateMasks& masks, bool fullAccess,
                            const std::vector<std::string>& names, std::vector<std::string>& candidates);

// -1 when no datum bears the name (silent probe); otherwise its id, or -1 when the id read fails
// (host error box).
int32_t GetVariableId(CSettingSession& session, const std::string& name);

// The rows of a scale list: `noDataText` first, then each candidate's label, `noDataText` for a
// label that cannot be read.
std::vector<std::string> ScaleRowLabels(CSettingSession& session, const std::vector<std::string>& candidates,
                                        const std::string& noDataText);
// The id a chosen row stands for: row 0 is looked up under `noDataText` like any name, which no
// datum bears, so -1; row r under candidate r - 1; a row outside the list -1 as well.
int32_t ScaleRowVariableId(CSettingSession& session, const std::vector<std::string>& candidates, int32_t row,
                           const std::string& noDataText);

}  // namespace fw
