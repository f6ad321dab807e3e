// The sensor kind dialog: the user chooses whether an inductive or a Hall effect sensor is fitted,
// among the kinds the machine allows, warned by a picture and two notes; OK writes the changed
// configuration into the document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/picture_ctrl.h"
#include "plat/ui/dialog.h"

namespace tqzsrn {

class CSrnSession;

class CZelCalSrnDialog : public plat::ui::Dialog {
 public:
  // Copies the sensor's record and configuration (empty copies for an index outside the sensors)
  // and presets the kind.
  CZelCalSrnDialog(const void* parent, CSrnSession& session, std::u16string title, int32_t sensor);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;
  void PostNcDestroy() override { picture.UnsubclassWindow(); }

  CSrnSession& session;
  std::u16string title;
  int32_t sensor;
  std::vector<uint16_t> record;
  std::vector<uint16_t> config;  // the configuration being edited
  fw::CPictureCtrl picture;
};

}  // namespace tqzsrn
