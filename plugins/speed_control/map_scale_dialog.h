// The dialog that chooses the vertical and horizontal scale inputs of one map, on a copy of the
// configuration table whose signature it repairs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/map_scale_dialog.h"
#include "speed_design.h"

namespace speedctl {

class CSpeedSession;

class CZelCalMapDialog : public fw::MapScaleDialog {
 public:
  CZelCalMapDialog(const void* parent, CSpeedSession& session, std::u16string title, EditedMap map);

 protected:
  void OnTableEdited(const std::vector<uint16_t>& edited) override;

 private:
  CSpeedSession& session_;
};

}  // namespace speedctl
