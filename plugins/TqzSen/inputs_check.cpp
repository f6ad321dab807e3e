// The inputs configuration check. Its findings, the inputs' description texts, the sensor
// configuration table that other plug-ins read and the switching by the condition texts are
// built on this entry; until they are, the configuration stays not received: nothing is
// reported or marked for it and it refuses no save.
#include "sen_session.h"

namespace tqzsen {

bool CSenSession::CheckInputs() {
  commSourceMap.clear();
  return false;
}

}  // namespace tqzsen
