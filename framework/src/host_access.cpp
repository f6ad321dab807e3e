// The host access methods of a session: one per code and record form, each made of the shapes in
// setting_session.cpp so that the answer checks and freeing rules live in one place.
#include <algorithm>

#include "fw/plugin_app.h"
#include "fw/setting_session.h"
#include "plat/text.h"

namespace fw {
namespace {

// What the transmit code's int asks for.
constexpr int32_t kTransmitSend = -1;
constexpr int32_t kTransmitRelease = 1;
constexpr int32_t kTransmitRequest = 3;
constexpr int32_t kTransmitRequestLevel = 4;

// Word 0 holds the byte size in 16 bits.
constexpr std::size_t kMaxTableWords = 0x7FFF;

// Position word of a value text: column clamped to 0xFFFF in the low half, row in the high half
// (0xFFFF from row 0x10000 on).
int32_t ValuePosition(uint32_t row, uint32_t column) {
  uint32_t high = row < 0x10000 ? row << 16 : 0xFFFF0000u;
  return int32_t(high + std::min<uint32_t>(column, 0xFFFF));
}

}  // namespace

bool CSettingSession::QueryAccessLevel(int32_t& level) {
  HostAnswer a;
  if (!BoxedQuery(ACT_ACCESS_LEVEL, "", MakeIntRec(level), AnswerForm::Int, a)) return false;
  level = a.value;
  return true;
}

bool CSettingSession::ReadMachineLink(int32_t& link) { return BoxedReadInt(ACT_MACHINE_LINK, "", link); }
bool CSettingSession::MachineLive() {
  int32_t link = -1;
  return index >= kFirstLiveHandle && ReadMachineLink(link) && link != -1;
}
bool CSettingSession::ReadMachineTime(int32_t& ms) { return BoxedReadInt(ACT_MACHINE_TIME, "", ms); }

bool CSettingSession::ReadDataFolder(std::u16string& folder) {
  HostAnswer a;
  if (!BoxedRead(ACT_DATA_FOLDER, "", AnswerForm::Text, a)) return false;
  folder = plat::text::Widen1252(a.text);
  return true;
}

bool CSettingSession::ReadHeaderText(std::string& text) { return BoxedReadText(ACT_HEADER_TEXT, "", text); }

bool CSettingSession::ReadEditRight(const std::string& key, int32_t& right) {
  return BoxedReadInt(ACT_EDIT_RIGHT, key, right);
}

bool CSettingSession::ReadUserInt(const std::string& name, int32_t& value) {
  return SilentReadInt(ACT_READ_USER_INT, name, value);
}

bool CSettingSession::GetActionId(const std::string& name, int32_t& id) {
  return SilentReadInt(ACT_ACTION_ID, name, id);
}

int32_t CSettingSession::GetActionId(const std::string& name) {
  int32_t id = 0;
  return GetActionId(name, id) ? id : 0;
}

bool CSettingSession::GetFunctionId(const std::string& name, int32_t& id) {
  return SilentReadInt(ACT_FUNCTION_ID, name, id);
}

int32_t CSettingSession::GetFunctionId(const std::string& name) {
  int32_t id = 0;
  return GetFunctionId(name, id) ? id : 0;
}

bool CSettingSession::ReadActionTarget(const std::string& key, std::string& target) {
  return BoxedReadText(ACT_ACTION_TARGET, key, target);
}

bool CSettingSession::ReadItemText(const std::string& name, std::string& text) {
  return BoxedReadText(ACT_ITEM_TEXT, name, text);
}

bool CSettingSession::VetoSave() { return BoxedWrite(ACT_VETO_SAVE, "", MakeIntRec(-3)); }

bool CSettingSession::DataExists(const std::string& name) {
  int32_t id = 0;
  return SilentReadInt(ACT_DATA_ID, name, id);
}

bool CSettingSession::GetDataId(const std::string& name, int32_t& id) { return BoxedReadInt(ACT_DATA_ID, name, id); }

bool CSettingSession::GetDataNameById(int32_t id, std::string& name) {
  HostAnswer a;
  if (Host().Query(ACT_DATA_NAME, "", MakeIntRec(id), AnswerForm::Text, a) == HOST_OK) {
    name = a.text;
    return true;
  }
  std::vector<std::string> names;
  if (!ListDataNames(names)) return false;
  for (const auto& candidate : names) {
    // A probe that fails never matches, whatever id is wanted.
    int32_t probe = 0;
    if (SilentReadInt(ACT_DATA_ID, candidate, probe) && probe == id) {
      name = candidate;
      return true;
    }
  }
  return false;
}

bool CSettingSession::ListDataNames(std::vector<std::string>& names) {
  HostAnswer a;
  if (Host().Read(ACT_LIST_DATA_NAMES, "", AnswerForm::NameList, a) != HOST_OK) return false;
  names = std::move(a.names);
  return true;
}

bool CSettingSession::ReadDataKind(const std::string& name, int32_t& kind) {
  return BoxedReadInt(ACT_DATA_KIND, name, kind);
}

bool CSettingSession::ReadDataFlags(const std::string& name, int32_t& flags) {
  return BoxedReadInt(ACT_DATA_FLAGS, name, flags);
}

int32_t CSettingSession::GetDataAccess(const std::string& name, bool strict) {
  if (!DataExists(name)) return 0;
  int32_t flags = 0x20000000;
  ReadDataFlags(name, flags);
  switch (uint32_t(flags) & 0xE8000000u) {
    case 0x80000000u: return 1;
    case 0x40000000u: return -1;
    case 0x88000000u: return strict ? -1 : 1;
    default: return 0;
  }
}

bool CSettingSession::SetDataError(const std::string& name, int32_t inError, bool onlyIfUsable) {
  if (onlyIfUsable && GetDataAccess(name, false) != 1) return false;
  return BoxedWrite(ACT_SET_DATA_ERROR, name, MakeIntRec(inError));
}

bool CSettingSession::ReadDataListable(const std::string& name, int32_t& v) {
  return BoxedReadInt(ACT_DATA_LISTABLE, name, v);
}
bool CSettingSession::ReadDataAvailable(const std::string& name, int32_t& v) {
  return BoxedReadInt(ACT_DATA_AVAILABLE, name, v);
}

bool CSettingSession::IsDataEnabled(const std::string& name, int32_t& enabled) {
  int32_t v = 0;
  if (!BoxedReadInt(ACT_DATA_ENABLED, name, v)) return false;
  enabled = v != 0 ? 1 : 0;
  return true;
}

bool CSettingSession::EnableData(const std::string& name, int32_t on) {
  return BoxedWrite(ACT_ENABLE_DATA, name, MakeIntRec(on));
}
bool CSettingSession::EnableAction(const std::string& name, int32_t on) {
  return BoxedWrite(ACT_ENABLE_ACTION, name, MakeIntRec(on));
}
bool CSettingSession::EnableFunction(const std::string& name, int32_t on) {
  return BoxedWrite(ACT_ENABLE_FUNCTION, name, MakeIntRec(on));
}

bool CSettingSession::ReadChangeCount(const std::string& name, int32_t& count) {
  return BoxedReadInt(ACT_CHANGE_COUNT, name, count);
}
bool CSettingSession::ReadDataWatchA(const std::string& name, int32_t& v) {
  return BoxedReadInt(ACT_DATA_WATCH_A, name, v);
}
bool CSettingSession::ReadDataWatchB(const std::string& name, int32_t& v) {
  return BoxedReadInt(ACT_DATA_WATCH_B, name, v);
}

bool CSettingSession::ReadDataRange(const std::string& name, int32_t& min, int32_t& max) {
  HostAnswer a;
  if (!BoxedRead(ACT_DATA_RANGE, name, AnswerForm::Pair, a)) return false;
  min = a.ints[0];
  max = a.ints[1];
  return true;
}

bool CSettingSession::ReadDataAttr27(const std::string& name, int32_t& v) {
  return BoxedReadInt(ACT_DATA_ATTR_27, name, v);
}
bool CSettingSession::ReadDataAttr28(const std::string& name, int32_t& v) {
  return BoxedReadInt(ACT_DATA_ATTR_28, name, v);
}
bool CSettingSession::ReadDataCategory(const std::string& name, int32_t& mask) {
  return BoxedReadInt(ACT_DATA_CATEGORY, name, mask);
}

bool CSettingSession::ReadLabelText(const std::string& name, std::string& label) {
  HostAnswer a;
  bool ok = app->traits.labelAsQuery ? BoxedQuery(ACT_LABEL_TEXT, name, MakeIntRec(0), AnswerForm::Text, a)
                                     : BoxedRead(ACT_LABEL_TEXT, name, AnswerForm::Text, a);
  if (!ok) return false;
  label = a.text;
  return true;
}

bool CSettingSession::ReadCommentText(const std::string& name, std::string& comment) {
  HostAnswer a;
  bool ok = app->traits.commentAsQuery ? BoxedQuery(ACT_COMMENT_TEXT, name, MakeIntRec(0), AnswerForm::Text, a)
                                       : BoxedRead(ACT_COMMENT_TEXT, name, AnswerForm::Text, a);
  if (!ok) return false;
  comment = a.text;
  return true;
}

bool CSettingSession::WriteCommentText(const std::string& name, const std::string& comment) {
  return BoxedWrite(ACT_SET_COMMENT_TEXT, name, MakeTextRec(comment));
}

bool CSettingSession::GetTitleTexts(const std::string& name, std::vector<std::string>& titles) {
  HostAnswer a;
  if (!BoxedQuery(ACT_GET_TITLE_TEXTS, name, MakeIntRec(app->traits.titleTextsValue), AnswerForm::NameList, a))
    return false;
  titles = std::move(a.names);
  return true;
}

bool CSettingSession::GetHelpTexts(const std::string& name, std::vector<std::string>& texts) {
  HostAnswer a;
  if (!BoxedQuery(ACT_GET_HELP_TEXTS, name, MakeIntRec(0), AnswerForm::NameList, a)) return false;
  texts = std::move(a.names);
  return true;
}

bool CSettingSession::SetTitleTexts(const std::string& name, const std::vector<std::string>& titles) {
  return BoxedWrite(ACT_SET_TITLE_TEXTS, name, MakeNameListRec(titles));
}
bool CSettingSession::SetHelpTexts(const std::string& name, const std::vector<std::string>& texts) {
  return BoxedWrite(ACT_SET_HELP_TEXTS, name, MakeNameListRec(texts));
}
bool CSettingSession::SetTitlePrefix(const std::string& name, const std::vector<std::string>& prefixes) {
  return BoxedWrite(ACT_SET_TITLE_PREFIX, name, MakeNameListRec(prefixes));
}
bool CSettingSession::SetTextList(const std::string& name, const std::vector<std::string>& texts) {
  return BoxedWrite(ACT_SET_TEXT_LIST, name, MakeNameListRec(texts));
}
bool CSettingSession::ClearTextList(const std::string& name) {
  return BoxedWrite(ACT_CLEAR_TEXT_LIST, name, MakeIntRec(-1));
}

bool CSettingSession::ReadDataInt(const std::string& name, int32_t& value) {
  return BoxedReadInt(ACT_READ_DATA, name, value);
}

bool CSettingSession::ReadEngineRpm(int32_t& rpm) { return BoxedReadInt(ACT_READ_DATA, "ENGINE_RPMMES_0", rpm); }

bool CSettingSession::ReadWordTable(const std::string& name, std::vector<uint16_t>& words, TableSizeRule rule) {
  HostAnswer a;
  const AnswerForm form = rule == TableSizeRule::Exact ? AnswerForm::WordTable : AnswerForm::WordTableByCount;
  if (!BoxedRead(ACT_READ_DATA, name, form, a)) return false;
  words = std::move(a.words);
  return true;
}

bool CSettingSession::ReadIntTable(const std::string& name, std::vector<int32_t>& words) {
  HostAnswer a;
  if (!BoxedRead(ACT_READ_DATA, name, AnswerForm::IntTable, a)) return false;
  words = std::move(a.ints);
  return true;
}

bool CSettingSession::ReadRawData(const std::string& name, ValueRec& rec) {
  ValueRec answer{KIND_NONE, nullptr};
  int32_t result = Host().Call(ACT_READ_DATA, name.c_str(), &answer);
  // A block whose kind announces no size cannot be handed on.
  if (result == HOST_OK && (!answer.data || (answer.kind != KIND_INT && answer.kind <= 0)))
    result = HOST_INTERNAL_ERROR;
  if (result != HOST_OK) {
    FreeRecord(answer);
    ShowHostError(result);
    return false;
  }
  rec = answer;
  return true;
}

bool CSettingSession::WriteDataInt(const std::string& name, int32_t value) {
  return BoxedWrite(ACT_WRITE_DATA, name, MakeIntRec(value));
}

bool CSettingSession::WriteWordTable(const std::string& name, const std::vector<uint16_t>& words) {
  // The document must never hold a table whose size word disagrees with its size; a table
  // that word 0 cannot describe is not sent at all.
  if (words.empty() || words.size() > kMaxTableWords) {
    ShowHostError(HOST_INTERNAL_ERROR);
    return false;
  }
  std::vector<uint16_t> sent = words;
  sent[0] = uint16_t(sent.size() * 2);
  return BoxedWrite(ACT_WRITE_DATA, name, MakeWordTableRec(sent, uint32_t(sent.size() * 2)));
}

bool CSettingSession::WriteDataIntEchoed(const std::string& name, int32_t value, uint32_t echoBit) {
  flags |= echoBit;
  if (WriteDataInt(name, value)) return true;
  flags &= ~echoBit;  // no notice comes for a write that failed
  return false;
}

bool CSettingSession::WriteWordTableEchoed(const std::string& name, const std::vector<uint16_t>& words,
                                           uint32_t echoBit) {
  flags |= echoBit;
  if (WriteWordTable(name, words)) return true;
  flags &= ~echoBit;
  return false;
}

bool CSettingSession::WriteText(const std::string& name, const std::string& text) {
  return BoxedWrite(ACT_WRITE_DATA, name, MakeTextRec(text));
}

bool CSettingSession::ReadValueText(const std::string& name, int32_t row, int32_t column, int32_t value,
                                    std::u16string& text) {
  HostAnswer a;
  ValueRec input = MakeIntsRec({ValuePosition(uint32_t(row), uint32_t(column)), value});
  if (!BoxedQuery(ACT_VALUE_TEXT, name, input, AnswerForm::Text, a)) return false;
  text = plat::text::Widen1252(a.text);
  return true;
}

bool CSettingSession::ReadValueTextA(const std::string& name, int32_t row, int32_t column, int32_t value,
                                     std::string& text, bool modeOne) {
  HostAnswer a;
  std::vector<int32_t> words{ValuePosition(uint32_t(row), uint32_t(column)), value};
  if (modeOne) words.push_back(1);
  if (!BoxedQuery(ACT_VALUE_TEXT, name, MakeIntsRec(words), AnswerForm::Text, a)) return false;
  text = a.text;
  return true;
}

bool CSettingSession::ReadCellText(const std::string& name, int32_t a, int32_t b, std::u16string& text) {
  HostAnswer answer;
  if (!BoxedQuery(ACT_CELL_TEXT, name, MakeIntRec(int32_t(uint32_t(a) * 0x10000u + uint32_t(b))), AnswerForm::Text,
                  answer))
    return false;
  text = plat::text::Widen1252(answer.text);
  return true;
}

bool CSettingSession::RefreshData(const std::string& name) { return BoxedNotice(ACT_REFRESH_DATA, name); }
bool CSettingSession::RefreshDisplay(const std::string& name) { return BoxedNotice(ACT_REFRESH_DISPLAY, name); }

bool CSettingSession::GetDataStatus(const std::string& name, int32_t& status) {
  int32_t raw = 0;
  if (!BoxedReadInt(ACT_GET_DATA_STATUS, name, raw)) return false;
  status = app->traits.dataStatusAsBool ? (raw != 0 ? 1 : 0) : raw;
  return true;
}

bool CSettingSession::SetDataStatus(const std::string& name, int32_t status) {
  return BoxedWrite(ACT_SET_DATA_STATUS, name, MakeIntRec(status));
}

bool CSettingSession::ReadMapCellPosition(const std::string& name, int32_t& row, int32_t& column) {
  int32_t v = 0;
  if (!BoxedReadInt(ACT_MAP_CELL_POSITION, name, v)) return false;
  row = int16_t(uint32_t(v) >> 16);
  uint16_t low = uint16_t(uint32_t(v) & 0xFFFF);
  column = low == 0xFFFF ? -1 : low;
  return true;
}

bool CSettingSession::GetMapVerticalInput(const std::string& name, int32_t& id) {
  return BoxedReadInt(ACT_GET_MAP_VINPUT, name, id);
}
bool CSettingSession::SetMapVerticalInput(const std::string& name, int32_t id) {
  return BoxedWrite(ACT_SET_MAP_VINPUT, name, MakeIntRec(id));
}
bool CSettingSession::GetMapHorizontalInput(const std::string& name, int32_t& id) {
  return BoxedReadInt(ACT_GET_MAP_HINPUT, name, id);
}
bool CSettingSession::SetMapHorizontalInput(const std::string& name, int32_t id) {
  return BoxedWrite(ACT_SET_MAP_HINPUT, name, MakeIntRec(id));
}

bool CSettingSession::ReshapeMap(const std::string& name, int32_t verticalId, int32_t horizontalId) {
  ValueRec input = MakeIntsRec({verticalId, horizontalId});
  ValueRec rec = input;
  int32_t result = Host().Call(ACT_MAP_RESHAPE, name.c_str(), &rec);
  FreeRecord(rec);  // the answer is not read
  return !Failed(result);
}

bool CSettingSession::ReadMapEditState(const std::string& name, int32_t& state) {
  return BoxedReadInt(ACT_MAP_EDIT_STATE, name, state);
}

bool CSettingSession::ReadEditData(const std::string& name, std::vector<uint16_t>& words) {
  HostAnswer a;
  if (!BoxedRead(ACT_READ_EDIT_DATA, name, AnswerForm::WordTable, a)) return false;
  words = std::move(a.words);
  return true;
}

bool CSettingSession::GetEditVerticalInput(const std::string& name, int32_t& id) {
  return BoxedReadInt(ACT_GET_EDIT_VINPUT, name, id);
}
bool CSettingSession::GetEditHorizontalInput(const std::string& name, int32_t& id) {
  return BoxedReadInt(ACT_GET_EDIT_HINPUT, name, id);
}

bool CSettingSession::TransmitData(const std::string& name) {
  return BoxedWrite(ACT_TRANSMIT, name, MakeIntRec(kTransmitSend));
}
bool CSettingSession::ResetMachine() { return BoxedWrite(ACT_TRANSMIT, "VSYS_RSTMAC", MakeIntRec(kTransmitSend)); }
bool CSettingSession::ReleaseData(const std::string& name) {
  return BoxedWrite(ACT_TRANSMIT, name, MakeIntRec(kTransmitRelease));
}
bool CSettingSession::RequestData(const std::string& name) {
  return BoxedWrite(ACT_TRANSMIT, name, MakeIntRec(kTransmitRequest));
}
bool CSettingSession::RequestLevelData(const std::string& name) {
  return BoxedWrite(ACT_TRANSMIT, name, MakeIntRec(kTransmitRequestLevel));
}

bool CSettingSession::Unwatched(const std::string& name) {
  int32_t a = 1, b = 1;
  ReadDataWatchA(name, a);
  ReadDataWatchB(name, b);
  return a == 0 && b == 0;
}

void CSettingSession::RequestIfUnwatched(const std::string& name) {
  if (Unwatched(name)) RequestData(name);
}

void CSettingSession::RequestLevelsIfUnwatched(const std::string& name) {
  if (Unwatched(name)) RequestLevelData(name);
}

void CSettingSession::ReleaseIfWatched(const std::string& name) {
  int32_t a = 1, b = 1;
  ReadDataWatchA(name, a);
  ReadDataWatchB(name, b);
  if (a != 0 && b != 0) ReleaseData(name);
}

bool CSettingSession::ReadErrorCode(const std::string& name, int32_t& code) {
  return BoxedReadInt(ACT_ERROR_CODE, name, code);
}

bool CSettingSession::ReadErrorText(const std::string& name, std::u16string& text) {
  HostAnswer a;
  if (!BoxedRead(ACT_ERROR_TEXT, name, AnswerForm::Text, a)) return false;
  text = plat::text::Widen1252(a.text);
  return true;
}

}  // namespace fw
