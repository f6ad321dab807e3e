// Record access of the inputs dialog: the words of each input's record in the dialog's copy of
// the inputs configuration table, its channel, and the labels the cells and lists show.
#include <cstdlib>

#include "fw/scale_candidates.h"
#include "inputs_dialog.h"
#include "inputs_layout.h"
#include "plat/text.h"
#include "sen_session.h"

namespace tqzsen {

uint16_t& CZelCalSenDialog::Word(int32_t i, std::size_t k) {
  const std::size_t at = std::size_t(configRecordBase) + kConfigRecordWords * std::size_t(i) + k;
  // The session opens the dialog only on a table that holds every input's record: any other
  // index is a fault of the dialog's own code, which must not go unnoticed.
  if (i < 0 || i >= inputCount || k >= kConfigRecordWords || at >= table.size()) std::abort();
  return table[at];
}

uint16_t CZelCalSenDialog::Word(int32_t i, std::size_t k) const {
  const std::size_t at = std::size_t(configRecordBase) + kConfigRecordWords * std::size_t(i) + k;
  return i < 0 || at >= table.size() ? 0 : table[at];
}

int32_t CZelCalSenDialog::IdAt(int32_t i, std::size_t k) const { return IdOfWords(Word(i, k), Word(i, k + 1)); }

void CZelCalSenDialog::SetId(int32_t i, std::size_t k, int32_t id) {
  Word(i, k) = uint16_t(uint32_t(id) & 0xFFFF);
  Word(i, k + 1) = uint16_t(uint32_t(id) >> 16);
}

void CZelCalSenDialog::ClearId(int32_t i, std::size_t k) { SetId(i, k, int32_t(fw::kNoVariableId)); }

const SenInput& CZelCalSenDialog::Input(int32_t i) const {
  static const SenInput none;
  return i < 0 || std::size_t(i) >= inputList.size() ? none : inputList[std::size_t(i)];
}

int32_t CZelCalSenDialog::ChannelOfCode(int32_t code) const { return FindChannel(channelList, code); }

uint32_t CZelCalSenDialog::ChannelKindAt(int32_t c) const { return KindOfChannel(channelList, c); }

int32_t CZelCalSenDialog::ChannelOf(int32_t i) const { return ChannelOfCode(Word(i, kConfigChannelCode)); }

uint32_t CZelCalSenDialog::KindOf(int32_t i) const { return ChannelKindAt(ChannelOf(i)); }

std::u16string CZelCalSenDialog::ChannelLabel(int32_t c) {
  if (c < 0 || std::size_t(c) >= channelList.size()) return {};
  std::string label;
  if (!session->ReadLabelText(channelList[std::size_t(c)].name, label)) return {};
  return plat::text::Widen1252(label);
}

std::u16string CZelCalSenDialog::VariableLabel(int32_t id) {
  // Neither -1 nor an id without its low half names a datum: the host is not asked for them.
  if (id == -1 || IsAbsentId(id)) return {};
  std::string name, label;
  if (!session->GetDataNameById(id, name) || !session->ReadLabelText(name, label)) return {};
  return plat::text::Widen1252(label);
}

bool CZelCalSenDialog::IsSpeedInput(int32_t i) const {
  for (int32_t row : speedRows) {
    if (row == i) return true;
  }
  return false;
}

int32_t CZelCalSenDialog::ListOf(int32_t i) const { return IsSpeedInput(i) ? IDC_SPEED_LIST : IDC_MEASUREMENT_LIST; }

int32_t CZelCalSenDialog::RowOf(int32_t i) const {
  const std::vector<int32_t>& rows = IsSpeedInput(i) ? speedRows : measurementRows;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r] == i) return int32_t(r);
  }
  return -1;
}

int32_t CZelCalSenDialog::InputOfRow(int32_t listId, int32_t row) const {
  const std::vector<int32_t>& rows = listId == IDC_SPEED_LIST ? speedRows : measurementRows;
  return row < 0 || std::size_t(row) >= rows.size() ? -1 : rows[std::size_t(row)];
}

}  // namespace tqzsen
