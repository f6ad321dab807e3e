// The two pages of the engine configuration dialog. Each page shows what the dialog's copies hold
// when it is shown and writes its values back into them when it is left: the engine page the
// cylinders, the flywheel word and the synchronisation speed (and the flywheel description the
// flywheel word gives), the phase page the phase words.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "emg_tables.h"
#include "plat/ui/dialog.h"

namespace tqzemg {

// What the dialog edits: copies of the session's six tables (in descriptor order) and of the
// machine's capability words. Nothing reaches the document before OK.
struct EditCopies {
  std::array<Table, kTableCount> tables;
  Table cylinderCaps;
  Table phaseCaps;
  Table phaseCapsHigh;  // handed over with the others; nothing here reads it

  Table& Flywheel() { return tables[kFlywheel]; }
  Table& Cylinders() { return tables[kCylinders]; }
};

// A page: a child dialog on which Enter and Escape close nothing.
class EditPage : public plat::ui::Dialog {
 public:
  EditPage(int32_t templateId, EditCopies& copies) : Dialog(templateId), copies(copies) {}
  void OnOK() override {}
  void OnCancel() override {}

 protected:
  // A drop-down list whose entries stand for `values`: the person's choice stores its value into
  // `stored`, then `chosen` runs; a list closed without a choice shows the stored one again.
  void BindCombo(int32_t id, const std::vector<int32_t>& values, int32_t& stored, std::function<void()> chosen);

  EditCopies& copies;
};

// The engine page: cylinder count, angle between cylinders, flywheel, synchronisation test speed.
class CZelCalMot : public EditPage {
 public:
  explicit CZelCalMot(EditCopies& copies);

  // Reads the copies and fills every control from them.
  void LoadFromTables();
  // Reads the typed speed and angle: false, after its box, for a speed outside 0 to 65535 or an
  // angle of a cycle or more; otherwise the page is stored into the copies.
  bool Validate();
  // The flywheel word, the speed and the flywheel description into the copies.
  void StoreToTables();

  void DoDataExchange(plat::ui::DX& dx) override;

  int32_t phaseType = 0;
  bool specificAllowed = false;
  std::vector<int32_t> cylinderList;  // the counts the machine manages, in list order
  int32_t cylinders = 0;              // 0 when it manages none
  bool specific = false;
  int32_t angle = 0;  // angle word between the 1st and the 2nd injected cylinder
  int32_t syncRpm = 0;
  int32_t teeth = 0;
  int32_t referencesMinus1 = 0;
  int32_t flywheelType = 0;  // the teeth excess per mark: 1, 0, -1 to -4
  std::vector<int32_t> teethList;
  std::vector<int32_t> referenceList;
  std::u16string angleText;
  std::u16string rpmText;

 private:
  int32_t References() const { return referencesMinus1 + 1; }
  void FillReferences();
  void FillAngleButtons();
  void FillCylinders();
  // What every change on the page is followed by: the flywheel buttons, the teeth, the specific
  // angle button and both edits.
  void Update();
  void UpdateFlywheelButtons();
  void UpdateTeeth();
  void UpdateAngle();
  void ChooseFlywheel(int32_t type);
};

// The phase page: phase type, camshaft marks (or rounds), crankshaft tooth of the measurement
// start.
class CZelCalPha : public EditPage {
 public:
  explicit CZelCalPha(EditCopies& copies);

  // Reads the copies and fills every control from them.
  void LoadFromTables();
  // The phase words into the copy of TAB_CNFVLM; always true.
  bool StoreToTables();

  std::vector<int32_t> typeList;  // the phase types offered, 0 first
  int32_t phaseType = 0;
  int32_t camTeeth = 0;
  int32_t startTooth = 0;
  std::vector<int32_t> camList;
  std::vector<int32_t> startList;

 private:
  struct Range {
    int32_t type = -1;
    int32_t lo = -1;
    int32_t hi = -1;
    friend bool operator==(const Range&, const Range&) = default;
  };
  void EnableControls();
  void FillTypes();
  void FillCamTeeth();
  void FillStartTooth();
  Range camRange_;      // of the last build; type -1 after loading
  int32_t startMax_ = -2;  // the highest start of the last build; -2 after loading
};

}  // namespace tqzemg
