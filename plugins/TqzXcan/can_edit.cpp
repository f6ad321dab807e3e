// What the edit action of the frame table does on top of the framework's: its one refusal, the
// choice of its editor, and what its editors read and write.
#include "can_ids.h"
#include "can_session.h"
#include "fw/name_list.h"
#include "fw/scale_candidates.h"

namespace auxcan {

// The frame editors open also on a table whose layout is unknown, to put it right.
int32_t CCanSession::EditRefusal(const fw::ActionKind& /*kind*/) const {
  return checkState == fw::CHECK_NOT_RECEIVED ? Messages().notReceived : 0;
}

std::unique_ptr<fw::ActionDialog> CCanSession::MakeEditDialog(const fw::ActionKind& /*kind*/) {
  const std::u16string title = TitleWithMachine(IDS_SETTING_TITLE);
  // A failed query has shown its box and leaves the restricted editor.
  return fw::ReadFullAccess(*this) ? MakeFrameEditor(title) : MakeBusTypeEditor(title);
}

void CCanSession::StoreFrameTable(const std::vector<uint16_t>& edited) {
  const fw::ActionKind& kind = app->traits.action;
  // A configuration that is not good is written again even unchanged, so that it is transmitted.
  const std::vector<uint16_t> none;
  if (WriteEdited(kind, frameTableName, edited, checkState == fw::CHECK_OK ? frameTable : none)) editOpen = 0;
}

std::string CCanSession::GetVariableName(std::size_t i) const { return fw::GetNameAt(variableNames, int64_t(i)); }

int32_t CCanSession::FindVariable(const std::string& name) const { return fw::FindNameIndex(variableNames, name); }

}  // namespace auxcan
