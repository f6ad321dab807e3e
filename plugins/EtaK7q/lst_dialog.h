// The tuning configuration list: every map and then every variable that the user may tune, with
// the host's label and comment of each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/ui/dialog.h"

namespace etak7q {

class CEtaSession;

class CZelCalLstDialog : public plat::ui::Dialog {
 public:
  CZelCalLstDialog(const void* owner, CEtaSession& session, std::u16string title);

  bool OnInitDialog() override;
  // The tunable data of the document, in the host's order of names.
  void CollectNames();
  // The maps first, then the variables.
  void FillList();

 private:
  // One row for each listed name of `kind`, headed by string `kindId`.
  void AddRowsOfKind(int32_t kind, int32_t kindId, int32_t& row);
  bool Tunable(const std::string& name);

  CEtaSession& session_;
  std::u16string title_;
  std::vector<std::string> names_;
};

}  // namespace etak7q
