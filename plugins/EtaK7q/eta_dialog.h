// The machine configuration list: a read-only, two-column summary of what the other plug-ins'
// tables say of the engine and the vehicle, one group of rows after another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "eta_config_tables.h"
#include "plat/ui/dialog.h"

namespace etak7q {

class CEtaSession;

class CZelCalEtaDialog : public plat::ui::Dialog {
 public:
  CZelCalEtaDialog(const void* owner, CEtaSession& session, std::u16string title);

  bool OnInitDialog() override;
  // Empties the list and adds every group of rows in its order.
  void FillList();

 private:
  // The groups of rows, in the order of the list.
  void AddCylinderRows();
  void AddFlywheelRows();
  void AddRpmSensorRows();
  void AddLoadRows();
  void AddInjectorRows();
  void AddLimiterRows();
  void AddGearboxRows();
  void AddFuelAndCamshaftRows();
  void AddRegenerationRows();
  void AddRevCounterRows();
  void AddCommandRows();
  // The load group's rows of the turbos and of their bang-bang control.
  void AddTurboRows();
  void AddBangBangRow();

  // The row primitives: a label and its value; a label alone; an empty row between groups.
  void AddRow(const std::u16string& label, const std::u16string& value);
  void AddRow(int32_t labelId, const std::u16string& value);
  void AddLabelRow(const std::u16string& label);
  void AddBlankRow();

  // The words of table `name` when it exists, reads and holds exactly `count` words; a failed
  // read shows the host error box. `words` is left as it was otherwise.
  bool ReadTable(const std::string& name, std::size_t count, std::vector<uint16_t>& words);
  // The same for a table whose strict access must also be 1.
  bool ReadOwnedTable(const std::string& name, std::size_t count, std::vector<uint16_t>& words);
  bool ReadExactly(const std::string& name, std::size_t count, std::vector<uint16_t>& words);
  // A row of an RPM sensor table of two words: its label and its kind of sensor.
  void AddSensorKindRow(const std::string& name, const std::vector<uint16_t>& words);
  // The named inputs of the session's sensor table, named once per fill of the list.
  const std::vector<NamedInput>& Inputs();

  CEtaSession& session_;
  std::u16string title_;
  int32_t row_ = 0;
  std::optional<std::vector<NamedInput>> inputs_;
};

// An unsigned number as the list shows it.
std::u16string Decimal(uint32_t value);

}  // namespace etak7q
