// The channel assignment table and the channel variables: each input's variable holds the input's
// word of the table. RUN and the table's change notice bring them together; a table of the wrong
// size is rebuilt from the variables.
#include "fw/host_api.h"
#include "sen_flags.h"
#include "sen_session.h"

namespace tqzsen {

void CSenSession::SyncChannelAssign() {
  if (GetDataAccess(channelAssignName, true) == 0) return;
  const bool sameShape = !channelAssign.empty() && channelAssign.size() == channelSnapshot.size() &&
                         channelAssign.size() == channelAssign[0] / 2u;
  if (sameShape) {
    // Sizes are read again at each step: a box of a failed write may let the host close the
    // setting, which empties both tables.
    for (std::size_t i = 0; i < inputs.size() && i + 1 < channelAssign.size() && i + 1 < channelSnapshot.size(); ++i) {
      const uint16_t word = channelAssign[i + 1];
      if (word == channelSnapshot[i + 1]) continue;
      const std::string variable = inputs[i].channelVariableName;
      WriteDataInt(variable, word);
      if (i + 1 < channelSnapshot.size()) channelSnapshot[i + 1] = word;
    }
    return;
  }
  const std::string name = channelAssignName;
  const std::vector<uint16_t> rebuilt = channelSnapshot;
  if (rebuilt.empty() || !WriteWordTableEchoed(name, rebuilt, SEN_CHANNEL_ECHO)) return;
  channelAssign = rebuilt;  // what the document now holds
  if (index < fw::kFirstLiveHandle) {
    SetDataError(name, 1, true);
  } else {
    TransmitData(name);
  }
}

void CSenSession::DisconnectionNotice(const std::string& /*key*/) {
  if (!(flags & fw::SES_LOADED) || index < fw::kFirstLiveHandle) return;
  const std::string name = channelAssignName;
  ReleaseIfWatched(name);
}

}  // namespace tqzsen
