// The notices with which the host tells a loaded setting that its gearbox table or the inputs
// configuration changed, and the gear potentiometer's new values during a gearbox setting.
#include "gea_session.h"

namespace tqzgea {

// VAL and SEN each name one table; the framework's change notice serves both.
void CGeaSession::GearboxChanged(const std::string& datum) {
  if (datum == gearboxTableName) ChangeNotice(datum);
}

void CGeaSession::InputsChanged(const std::string& datum) {
  if (datum == inputsTableName) ChangeNotice(datum);
}

bool CGeaSession::WatchesDatum(const std::string& name) const {
  return !name.empty() && (name == gearboxTableName || name == inputsTableName);
}

bool CGeaSession::ReloadDatum(const std::string& name) {
  if (name == gearboxTableName) return ReadWordTable(name, gearboxTable);
  return ReadWordTable(name, inputsTable);
}

void CGeaSession::CheckAfterChange(const std::string& name) {
  if (name == gearboxTableName) {
    CheckOrDefer();
    return;
  }
  // The inputs are read again at once; an open edit checks its own table at its end, so the
  // check is left out, not deferred.
  ReadInputs();
  if (!editOpen) CheckGearbox();
}

void CGeaSession::PotentiometerChanged(const std::string& datum) {
  if (!(flags & fw::SES_ACTION) || potName.empty() || datum != potName) return;
  ReadDataInt(potName, potValue);
}

}  // namespace tqzgea
