// The dialog that chooses the scale inputs of one of the six intervention maps. Maps 1 and 2 store
// only their vertical input; their horizontal combo shows the gear-position input, disabled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/map_scale_dialog.h"

namespace tqzgea {

class CGeaSession;

class CZelCalMapDialog : public fw::MapScaleDialog {
 public:
  // On a copy of the session's gearbox table, for its map `mapIndex` (0..5).
  CZelCalMapDialog(const void* owner, CGeaSession& session, std::u16string title, int32_t mapIndex);

 protected:
  void OnTableEdited(const std::vector<uint16_t>& edited) override;

 private:
  CGeaSession& session_;
};

}  // namespace tqzgea
