// Boxes about one datum of the module: the datum's label on the line after the machine name.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

class CSettingSession;

// Shows the error box: machine name, the label of `datum`, then the text of `messageId`, each on
// its own line. A label that cannot be read leaves its line out, after the host error box of the
// read.
void ShowDatumMessage(CSettingSession& session, const std::string& datum, int32_t messageId);

}  // namespace fw
