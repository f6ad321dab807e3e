// The two gearbox editors: the full one (gears with their count and names, shift thresholds,
// switch type and levels) for users with full rights, the restricted one (the limits of the
// existing gears and the switch levels) for the others. Each is its sheet of pages on the shared
// editor dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gea_editor.h"
#include "gea_gear_page.h"
#include "gea_shift_page.h"
#include "gea_switch_page.h"
#include "plat/ui/property_sheet.h"

namespace tqzgea {

class CZelCalGeaDialog;
class CZelCliGeaDialog;

// The full editor's sheet: gears, shift and switch pages; the gears page alone when the inputs
// have no gear-shift switch.
class CZelCalGeaPSheet final : public plat::ui::PropertySheet {
 public:
  explicit CZelCalGeaPSheet(CZelCalGeaDialog& editor);
  bool OnInitDialog() override;

  CZelCalGeaPGear gearPage;
  CZelCalGeaPShift shiftPage;
  CZelCalGeaPSwitch switchPage;

 private:
  CGeaEditor& editor_;
};

class CZelCalGeaDialog final : public CGeaEditor {
 public:
  CZelCalGeaDialog(const void* owner, CGeaSession& session, std::u16string title, const std::vector<uint16_t>& table);

  CZelCalGeaPSheet sheet;

 protected:
  std::unique_ptr<CGeaRecording> MakeRecording() override;
};

// The restricted editor's sheet: gears and switch pages; the gears page alone without a switch.
class CZelCliGeaPSheet final : public plat::ui::PropertySheet {
 public:
  explicit CZelCliGeaPSheet(CZelCliGeaDialog& editor);
  bool OnInitDialog() override;

  CZelCliGeaPGear gearPage;
  CZelCliGeaPSwitch switchPage;

 private:
  CGeaEditor& editor_;
};

class CZelCliGeaDialog final : public CGeaEditor {
 public:
  CZelCliGeaDialog(const void* owner, CGeaSession& session, std::u16string title, const std::vector<uint16_t>& table);

  CZelCliGeaPSheet sheet;

 protected:
  std::unique_ptr<CGeaRecording> MakeRecording() override;
};

}  // namespace tqzgea
