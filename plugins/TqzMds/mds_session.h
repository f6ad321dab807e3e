// The modification groups session of one host handle: the descriptor and the two data it names,
// the homogeneity control of the activation table with its sectioned report, the description
// text kept in line with the table and with the titles of its variables, and the edit of the
// table in the activation editor.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fw/scale_candidates.h"
#include "fw/setting_session.h"

namespace tqzmds {

class CMdsSession : public fw::CSettingSession {
 public:
  CMdsSession(int32_t index, fw::CPluginApp& app);
  ~CMdsSession() override;

  // TIT: the title of a datum changed; the description follows the labels of its variables.
  void OnTitleChanged(const std::string& datum);

  // The homogeneity control: the report, the check state, the error mark and the description.
  // True when nothing was found.
  bool CheckActivation();
  // One line per group of `t`; with `updateGroups` the variables found are kept in
  // variableGroups.
  std::u16string BuildDescription(const std::vector<uint16_t>& t, bool updateGroups);

  // ---- State ----
  int32_t highAccess = 0;        // the access level answer is 4 or lower: every variable may be chosen
  fw::ScaleListMasks listMasks;  // VALUSER_LSTSEL, LSTSXC, LSTSYC, LSTSZC, LSTPIL, LSTPID
  std::string descriptionName;
  // The activation variables found by the last check, each with a group it activates.
  std::map<std::string, int32_t> variableGroups;

 protected:
  // RUN (mds_load.cpp).
  void ResetRunState() override;
  bool LoadSetting(const std::string& runKey) override;
  void CheckSetting() override { CheckActivation(); }
  void ReleaseSetting() override { table.clear(); }
  std::vector<std::string> ReportItemNames() const override;
  // The edit (mds_edit.cpp).
  int32_t EditRefusal(const fw::ActionKind& kind) const override;
  std::unique_ptr<fw::ActionDialog> MakeEditDialog(const fw::ActionKind& kind) override;

 private:
  bool ReadSetting(const std::string& runKey);
  // The findings of group g, or an empty text.
  std::u16string CheckGroup(const std::vector<uint16_t>& t, std::size_t g);
  void SetReportText(int32_t item, const std::u16string& text);
  void WriteDescription(const std::u16string& text);
};

}  // namespace tqzmds
