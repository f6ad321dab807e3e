// The turbo packs session of one host handle: the table of each of its one or two packs, that
// names the variables on the scales of the pack's five maps, its check into the sectioned report
// with the maps' scale inputs set from it, the repair of pack tables in documents, and the
// pressure inputs of the twin maps and of the atmospheric maps from the configured sensors.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fw/name_list.h"
#include "fw/scale_candidates.h"
#include "fw/strategy_session.h"

namespace tqztur {

class CTurSession : public fw::CStrategySession {
 public:
  using CStrategySession::CStrategySession;

  // VAL: a pack table changed.
  void PackChanged(const std::string& key);
  // SEN: the sensor configuration table changed.
  void SensorsChanged(const std::string& key);
  // CMD: the command list changed.
  void CommandsChanged(const std::string& key);
  // VALDAT, STADAT, TITDAT, HLPDAT: the data, status, titles or help texts of a map changed; a
  // twin member's change is copied onto its twin.
  void TwinDataChanged(const std::string& key);
  void TwinStatusChanged(const std::string& key);
  void TwinTitlesChanged(const std::string& key);
  void TwinHelpChanged(const std::string& key);

  // RUN: every first member's data, titles and help texts onto its second member.
  void MirrorAllTwins();

  bool CheckAllPacks();
  bool CheckPackTable(std::size_t pack);
  void LinkPackScales(std::size_t pack);
  void LinkAtmoScales();
  void RelinkAllPacks();

  int32_t fullRights = 0;
  fw::ScaleListMasks listMasks;
  // The pack and map slot of the running scale edit; the pack whose dialog is open (its checks
  // wait for the end of the action).
  int32_t actionPack = -1;
  int32_t actionMap = -1;
  int32_t editedPack = -1;
  int32_t echoPack = -1;
  std::string sensorTableName;
  std::string commandListName;
  std::vector<int32_t> packStates;
  fw::SessionTableList packTables;
  fw::SessionTableList savedPackTables;
  fw::SessionNameList packTableNames;
  fw::SessionNameList twinFirstNames;
  fw::SessionNameList twinSecondNames;
  fw::SessionNameList mapNames;
  fw::SessionNameList atmoMapNames;
  // Per twin pair: set just before this session writes a twin, so that the notice of its own
  // write only clears it.
  std::vector<int32_t> dataGuards, titleGuards, helpGuards;
  std::vector<uint16_t> sensorTable;
  std::vector<uint16_t> commandList;
  std::set<int32_t> availableSensors;

 protected:
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override;
  bool SettingInError() override;
  void ReleaseSetting() override;
  std::vector<std::string> ReportItemNames() const override { return packTableNames; }

  // The scale edit of one pack map (tur_edit.cpp).
  bool ResolveActionTarget(const fw::ActionKind& kind, const std::string& key) override;
  void SetEditMark(const fw::ActionKind& kind, bool open) override;
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::string EditRefusalLabel(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;
  std::vector<std::string> DataToTransmit(const fw::ActionKind& kind) const override;
  void RecheckAfterAction(const fw::ActionKind& kind) override;

 private:
  bool ReadTurDescriptor(const std::string& runKey);
  // The twin pair table or the atmospheric map list: an int table whose every id names a datum.
  bool ReadIdList(int32_t id, std::vector<std::string>& names);
  bool LoadAvailableSensors();
  bool LoadCommandList();
  // The running edit's pack is one of the session's.
  bool ActionPackKnown() const;
  // The dialog's OK: the edited copy of the action's pack table, written when it changed.
  void StoreEditedPack(const std::vector<uint16_t>& edited);
  // In a document, a table of another shape gives way to the last good one (or is upgraded from
  // the previous layout) and is written back.
  void RepairPackTable(std::size_t pack);
  void WriteRepairedTable(std::size_t pack);
  void TestPackTable(std::size_t pack, fw::CheckFindings& findings);
  // The twin pair a member belongs to and whether it is the second member; false for no member.
  bool FindTwin(const std::string& name, std::size_t& pair, bool& second) const;
  // The data of `from` onto `to` when it is a map; true when written.
  bool CopyTwinData(std::size_t pair, const std::string& from, const std::string& to);
  using TextRead = bool (CSettingSession::*)(const std::string&, std::vector<std::string>&);
  using TextWrite = bool (CSettingSession::*)(const std::string&, const std::vector<std::string>&);
  void CopyTwinTexts(std::vector<int32_t>& guards, std::size_t pair, const std::string& from, const std::string& to,
                     TextRead read, TextWrite write);
  void TwinTextsChanged(const std::string& key, std::vector<int32_t> CTurSession::*guards, TextRead read,
                        TextWrite write);
  // The pressure inputs of the twin maps from the configured pressure sensors.
  void LinkTwinPressures();
  // The id of `sensor` when it is one of the available sensors.
  bool AvailableSensorId(const std::string& sensor, int32_t& id);
  // The id of the datum `name` when it exists and its id can be read.
  bool ExistingId(const std::string& name, int32_t& id);
};

}  // namespace tqztur
