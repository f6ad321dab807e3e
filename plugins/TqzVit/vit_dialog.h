// The dialog that chooses the vertical and horizontal scale inputs of one entry's minimum or
// maximum speed limit map, on a working copy of the entry's configuration table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/map_scale_dialog.h"
#include "vit_entry.h"

namespace tqzvit {

class CVitSession;

class CZelCalMapDialog : public fw::MapScaleDialog {
 public:
  CZelCalMapDialog(const void* owner, CVitSession& session, std::u16string title, int32_t entry, LimitMap map);

 protected:
  void OnTableEdited(const std::vector<uint16_t>& edited) override;

 private:
  CVitSession& session_;
};

}  // namespace tqzvit
