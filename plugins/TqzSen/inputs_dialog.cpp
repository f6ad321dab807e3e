// The inputs configuration dialog: construction, the two lists and their cells, the red drawing
// of the inputs in error, help, OK and Cancel. The in-place editing and the error strategy
// section have their own files.
#include "inputs_dialog.h"

#include <string>
#include <utility>

#include "fw/list_repaint.h"
#include "fw/messages.h"
#include "inputs_layout.h"
#include "plat/module.h"
#include "plat/sys.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/gdi.h"
#include "plat/ui/help.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/notify.h"
#include "plat/ui/styles.h"
#include "sen_messages.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

namespace ui = plat::ui;

// Texts of the cells.
constexpr int32_t IDS_COLUMN_NAME = 18500;
constexpr int32_t IDS_COLUMN_CHANNEL = 18501;
constexpr int32_t IDS_COLUMN_USE = 18502;
constexpr int32_t IDS_COLUMN_TEETH = 18503;
constexpr int32_t IDS_COLUMN_LINES_SCALE = 18504;
constexpr int32_t IDS_COLUMN_COMMENT = 18505;
constexpr int32_t IDS_HELP_LISTS = 20000;
constexpr int32_t IDS_HELP_STRATEGY = 20001;

// The message of each error state in the measurement list and in the speed list; 0: the
// comment of the input's channel.
struct StateMessage {
  int32_t measurementList;
  int32_t speedList;
};
constexpr StateMessage kStateMessages[] = {
    {0, 0},          {0, 0},          {18020, 18020}, {18026, 18026}, {18038, 18038}, {18036, 18036},
    {18037, 18037},  {18041, 18041},  {18042, 18042}, {18043, 18043}, {18044, 18044}, {18040, 18040},
    {18045, 0},      {18024, 18024},  {18022, 18022}, {18027, 18027}, {0, 18029},     {0, 18021},
    {0, 18030},      {18028, 18028},  {18032, 18032}, {18035, 18035}, {18033, 18033}, {0, 18031},
    {18034, 18034},
};
// Main measurement missing in the measurement list, when the main measurement is a gear position.

// Channel kinds the cells group.
constexpr uint32_t KIND_MEASURED_MAIN = 0x53C;   // measured directly, in the measurement list
constexpr uint32_t KIND_MEASURED_SPEED = 0x538;  // measured directly, in the speed list
constexpr uint32_t KIND_VARIABLE = CHAN_CALCULATION | CHAN_COMMUNICATION;
constexpr uint32_t KIND_SPEED_LOW = 0x40;  // kinds whose low byte is below this have no teeth


// Columns: widths in pixels; the commentary is the last one of each list.
struct Column {
  int32_t textId;
  int32_t width;
};
constexpr Column kMeasurementColumns[] = {
    {IDS_COLUMN_NAME, 220}, {IDS_COLUMN_CHANNEL, 210}, {IDS_COLUMN_USE, 150}, {IDS_COLUMN_COMMENT, 1000}};
constexpr Column kSpeedColumns[] = {{IDS_COLUMN_NAME, 220},        {IDS_COLUMN_CHANNEL, 200},
                                    {IDS_COLUMN_USE, 150},         {IDS_COLUMN_TEETH, 80},
                                    {IDS_COLUMN_LINES_SCALE, 150}, {IDS_COLUMN_COMMENT, 1000}};
constexpr int32_t kMeasurementComment = 3;
constexpr int32_t kSpeedComment = 5;
constexpr uint32_t kErrorTextColor = ui::Rgb(255, 0, 0);

// The controls whose help is the lists' and the error strategy's.
bool ShowsListsHelp(int32_t id) {
  return id == IDC_MEASUREMENT_GROUP || id == IDC_SPEED_GROUP || id == IDC_MEASUREMENT_LIST || id == IDC_SPEED_LIST;
}
bool ShowsStrategyHelp(int32_t id) {
  return (id >= 1097 && id <= 1102) || id == 1104 || id == 1105 || (id >= 1107 && id <= 1111) || id == 1113 ||
         (id >= 1115 && id <= 1121) || id == 1123;
}

std::u16string Res(int32_t id) { return fw::LoadResString(id); }

// The text of a PWM channel's signal; empty for options that name none.
std::u16string SignalText(uint16_t options) {
  switch (options & 0xF0) {
    case 0x50: return Res(IDS_FREQUENCY_FALLING);
    case 0x60: return Res(IDS_FREQUENCY_RISING);
    case 0x90: return Res(IDS_RCO_FALLING);
    case 0xA0: return Res(IDS_RCO_RISING);
    default: return {};
  }
}

// The channel use of an input in these states is not known ("???"); the speed list also does not
// know it for a speed channel used twice or without a sensor type.
bool ChannelUseUnknown(uint16_t state, bool speedList) {
  const uint16_t lastUnknown = speedList ? STATE_SENSOR_TYPE : STATE_COMMUNICATION_USED;
  return state == STATE_PWM_OPTIONS || state == STATE_CHANNEL_USED ||
         (state >= STATE_CALCULATION_VARIABLE && state <= lastUnknown);
}
// The channel itself is in question: no use is shown.
bool HidesChannelUse(uint16_t state) { return state >= STATE_UNKNOWN_CHANNEL && state <= STATE_PWM_SENT_LAST; }

}  // namespace

CZelCalSenDialog::CZelCalSenDialog(CSenSession& owner, std::u16string title_, std::vector<uint16_t> table_)
    : plat::ui::Dialog(IDD_INPUTS, plat::App::MainWindow()), title(std::move(title_)), session(&owner),
      configRecordBase(owner.recordBase), inputCount(owner.inputCount), table(std::move(table_)),
      inputList(owner.inputs), channelList(owner.channels) {
  if (inputCount < 0 || std::size_t(inputCount) > inputList.size()) inputCount = int32_t(inputList.size());
  inputStates.assign(std::size_t(inputCount), STATE_NOT_CONNECTED);
  for (int32_t i = 0; i < inputCount; ++i) {
    int32_t enabled = 0;
    initialEnabled.push_back(session->IsDataEnabled(Input(i).measurementName, enabled) ? enabled : -1);
  }
  SplitRows();
}

CZelCalSenDialog::~CZelCalSenDialog() = default;

void CZelCalSenDialog::SplitRows() {
  measurementRows.clear();
  speedRows.clear();
  for (int32_t i = 0; i < inputCount; ++i) {
    if ((uint32_t(Input(i).allowedKinds) & 0xFF) < KIND_SPEED_LOW) {
      measurementRows.push_back(i);
    } else {
      speedRows.push_back(i);
    }
  }
}

bool CZelCalSenDialog::OnInitDialog() {
  plat::ui::Dialog::OnInitDialog();
  SetWindowText(title);
  blackOutDisplay.SubclassDlgItem(IDC_BLACKOUT_VALUE, *this);
  shortCircuitDisplay.SubclassDlgItem(IDC_SHORT_VALUE, *this);
  fixedDisplay.SubclassDlgItem(IDC_FIXED_VALUE, *this);
  for (const int32_t listId : {IDC_MEASUREMENT_LIST, IDC_SPEED_LIST}) {
    On(listId, ui::NM_SETFOCUS, [this, listId](ui::Notify&) {
      const int32_t row = ui::ListView(Item(listId)).Selected();
      if (row >= 0) OnRowSelected(listId, row);
      return 0;
    });
    On(listId, ui::LVN_ITEMCHANGED, [this, listId](ui::Notify& n) {
      if ((n.changed & ui::LVIF_STATE) && (n.newState & ui::LVIS_SELECTED) && !(n.oldState & ui::LVIS_SELECTED))
        OnRowSelected(listId, n.item);
      return 0;
    });
    On(listId, ui::NM_CUSTOMDRAW, [this, listId](ui::Notify& n) { return OnCustomDraw(listId, n); });
    fw::RepaintListAfterScroll(*this, listId, *session);
  }
  RegisterInplaceHandlers();
  RegisterStrategyHandlers();
  CollectCandidates();
  ValidateInputs();
  FillColumns();
  FillNameCells();
  FillCells(IDC_MEASUREMENT_LIST);
  FillCells(IDC_SPEED_LIST);
  return true;
}

void CZelCalSenDialog::CollectCandidates() {
  const auto& masks = session->userMasks;
  const int32_t trigger = session->TriggerCategories();
  std::vector<std::string> names;
  session->ListDataNames(names);
  for (const std::string& name : names) {
    int32_t kind = 0, available = 0, listable = 0, id = 0, category = 0;
    if (!session->ReadDataKind(name, kind) || kind != 0) continue;
    if (!session->ReadDataAvailable(name, available) || available == 0) continue;
    if (!session->ReadDataListable(name, listable) || listable == 0) continue;
    if (!session->GetDataId(name, id) || !session->ReadDataCategory(name, category)) continue;
    if (category & masks[LSTSEL]) calculationCandidates.Add(name, id);
    if (category & masks[LSTPIL]) replacementCandidates.Add(name, id);
    if (category & trigger) triggerCandidates.Add(name, id);
    if (category & masks[LSTSEL]) linesScaleCandidates.Add(name, id);
    if (category & masks[LSTSIC]) communicationCandidates.Add(name, id);
  }
}

void CZelCalSenDialog::FillColumns() {
  auto fill = [this](int32_t listId, const auto& columns) {
    ui::ListView list(Item(listId));
    list.SetExStyle(ui::LVS_EX_GRIDLINES | ui::LVS_EX_FULLROWSELECT);
    int32_t at = 0;
    for (const Column& c : columns) list.InsertColumn(at++, Res(c.textId), ui::LVCFMT_LEFT, c.width);
  };
  fill(IDC_MEASUREMENT_LIST, kMeasurementColumns);
  fill(IDC_SPEED_LIST, kSpeedColumns);
}

void CZelCalSenDialog::FillNameCells() {
  for (const int32_t listId : {IDC_MEASUREMENT_LIST, IDC_SPEED_LIST}) {
    ui::ListView list(Item(listId));
    const std::vector<int32_t>& rows = listId == IDC_SPEED_LIST ? speedRows : measurementRows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      std::string label;
      session->ReadLabelText(Input(rows[r]).measurementName, label);
      list.InsertItem(int32_t(r), plat::text::Widen1252(label));
    }
  }
}

void CZelCalSenDialog::RefreshCells() {
  FillCells(IDC_MEASUREMENT_LIST);
  FillCells(IDC_SPEED_LIST);
}

void CZelCalSenDialog::FillCells(int32_t listId) {
  const bool speedList = listId == IDC_SPEED_LIST;
  ui::ListView list(Item(listId));
  const std::vector<int32_t>& rows = speedList ? speedRows : measurementRows;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int32_t i = rows[r], row = int32_t(r);
    const uint16_t state = inputStates[std::size_t(i)];
    list.SetItemText(row, 1, state == STATE_UNKNOWN_CHANNEL ? u"???" : ChannelLabel(ChannelOf(i)));
    list.SetItemText(row, 2, ChannelUseText(i, speedList));
    if (speedList) {
      const uint32_t kind = KindOf(i);
      const uint16_t options = Word(i, kConfigOptions);
      list.SetItemText(row, 3, (kind & 0xFF) < KIND_SPEED_LOW ? u"" : plat::text::FromUtf8(std::to_string(options >> 8)));
      std::u16string scale;
      if ((uint32_t(Input(i).inputFlags) & INPUT_LINES_SCALE) && (kind & KIND_PHYSICAL)) {
        if (state == STATE_CONNECTED) {
          scale = Word(i, kConfigScaleLow) == 0 ? Res(IDS_LINES_NO_DATA) : VariableLabel(IdAt(i, kConfigScaleLow));
        } else if (state == STATE_LINES_SCALE) {
          scale = u"???";
        }
      }
      list.SetItemText(row, 4, scale);
      list.SetItemText(row, kSpeedComment, CommentText(i, true));
    } else {
      list.SetItemText(row, kMeasurementComment, CommentText(i, false));
    }
  }
}

std::u16string CZelCalSenDialog::ChannelUseText(int32_t i, bool speedList) {
  const uint16_t state = inputStates[std::size_t(i)];
  if (ChannelUseUnknown(state, speedList)) return u"???";
  if (HidesChannelUse(state)) return {};
  const uint32_t kind = KindOf(i);
  const uint16_t options = Word(i, kConfigOptions);
  if (!speedList && (kind & KIND_MEASURED_MAIN)) {
    if (MayBeForced(kind, Input(i).inputFlags))
      return Res((options & OPT_INDUCTIVE) ? IDS_ANALOGIC : IDS_RESISTIVE);
    return Res(IDS_DIRECT);
  }
  if (speedList && (kind & KIND_MEASURED_SPEED)) return Res(IDS_DIRECT);
  if (kind & KIND_PWM) return SignalText(options);
  if (speedList && (kind & KIND_HALL) && (options & OPT_HALL)) return Res(IDS_HALL);
  if (speedList && (kind & KIND_INDUCTIVE) && (options & OPT_INDUCTIVE)) return Res(IDS_INDUCTIVE);
  if (kind & KIND_VARIABLE) return VariableLabel(IdAt(i, kConfigScaleLow));
  return {};
}

std::u16string CZelCalSenDialog::CommentText(int32_t i, bool speedList) {
  const uint16_t state = inputStates[std::size_t(i)];
  int32_t message = 0;
  if (state < std::size(kStateMessages)) {
    message = speedList ? kStateMessages[state].speedList : kStateMessages[state].measurementList;
  }
  if (state == STATE_MAIN_MISSING && !speedList) {
    // The inputs the dialog opened on: a RUN while it is open may have reloaded the session's.
    const int32_t main = FindInputOfMeasurement(inputList, Input(i).mainMeasureId);
    if (uint32_t(Input(main).inputFlags) & INPUT_GEAR_POSITION) message = IDS_GEAR_MISSING;
  }
  if (message) return Res(message);
  const int32_t channel = ChannelOf(i);
  if (channel < 0) return {};
  std::string comment;
  session->ReadCommentText(channelList[std::size_t(channel)].name, comment);
  return plat::text::Widen1252(comment);
}

int32_t CZelCalSenDialog::OnCustomDraw(int32_t listId, plat::ui::Notify& n) {
  if (n.drawStage == ui::CDDS_PREPAINT) return ui::CDRF_NOTIFYITEMDRAW;
  const int32_t i = InputOfRow(listId, n.item);
  const bool inError = i >= 0 && !IsValidState(inputStates[std::size_t(i)]);
  if (n.drawStage == ui::CDDS_ITEMPREPAINT) {
    return n.itemState != ui::CDIS_SELECTED && inError ? ui::CDRF_NOTIFYSUBITEMDRAW : ui::CDRF_DODEFAULT;
  }
  if (n.drawStage == (ui::CDDS_ITEMPREPAINT | ui::CDDS_SUBITEM)) {
    // The colour set for one cell stays for the next ones: every other cell is set back.
    const int32_t comment = listId == IDC_SPEED_LIST ? kSpeedComment : kMeasurementComment;
    n.textColor = n.subItem == comment ? kErrorTextColor : plat::sys::SysColor(plat::sys::SysColorId::WindowText);
    return ui::CDRF_NEWFONT;
  }
  return ui::CDRF_DODEFAULT;
}

void CZelCalSenDialog::OnRowSelected(int32_t listId, int32_t row) {
  const int32_t i = InputOfRow(listId, row);
  if (i >= 0) ShowErrorStrategy(i);
}

bool CZelCalSenDialog::OnHelp(const plat::ui::HelpInfo& info) {
  int32_t text = 0;
  if (ShowsListsHelp(info.ctrlId)) {
    text = IDS_HELP_LISTS;
  } else if (ShowsStrategyHelp(info.ctrlId)) {
    text = IDS_HELP_STRATEGY;
  }
  if (text) ui::HelpPopup(GetWnd(), Res(text), info.mousePos);
  return true;
}

void CZelCalSenDialog::NormaliseRecords() {
  for (int32_t i = 0; i < inputCount; ++i) {
    const uint32_t kind = KindOf(i);
    const uint32_t flags = uint32_t(Input(i).inputFlags);
    uint16_t& options = Word(i, kConfigOptions);
    if (kind & CHAN_NOT_CONNECTED) {
      options = 0;
      ClearId(i, kConfigScaleLow);
      ClearId(i, kConfigReplacementLow);
      ClearId(i, kConfigActivationLow);
      ClearId(i, kConfigBlackOutLimit);
    }
    if (!(kind & KIND_SPEED)) options &= 0x00FF;
    if (!(kind & KIND_PWM)) options &= uint16_t(~OPT_EDGES);
    if (!(kind & (KIND_PWM | KIND_SPEED))) {
      options &= uint16_t(~(MayBeForced(kind, int32_t(flags)) ? OPT_HALL : OPT_HALL | OPT_INDUCTIVE));
    }
    if (!(flags & INPUT_LINES_SCALE) && !(kind & KIND_VARIABLE)) ClearId(i, kConfigScaleLow);
    if (!(options & OPT_REPLACEMENT)) {
      options &= uint16_t(~OPT_ACTIVATION);
      ClearId(i, kConfigBlackOutLimit);
      ClearId(i, kConfigReplacementLow);
    }
    if (!(options & OPT_ACTIVATION)) ClearId(i, kConfigActivationLow);
  }
}

void CZelCalSenDialog::OnOK() {
  if (!ValidateInputs()) {
    session->ShowMessage(IDS_CONFIG_HAS_ERRORS, ui::Icon::Error);
    return;
  }
  NormaliseRecords();
  settled = true;
  // Handed over before the end: an RST during a box of the write must not undo what was written.
  if (!session->ApplyInputsConfiguration(table)) {
    // Nothing reached the document: the measurements the dialog switched go back as they were.
    settled = false;
    RestoreEnabledStates();
  }
  if (!Ended()) plat::ui::Dialog::EndDialog(ui::IDOK);
}

void CZelCalSenDialog::OnCancel() { EndDialog(ui::IDCANCEL); }

void CZelCalSenDialog::EndDialog(int result) {
  if (result == ui::IDCANCEL && !Ended()) RestoreEnabledStates();
  plat::ui::Dialog::EndDialog(result);
}

void CZelCalSenDialog::RestoreEnabledStates() {
  if (std::exchange(settled, true)) return;
  for (int32_t i = 0; i < inputCount; ++i) {
    // A state that could not be read at opening is not known: the datum is left alone.
    const int32_t enabled = initialEnabled[std::size_t(i)];
    if (enabled >= 0) session->EnableData(Input(i).measurementName, enabled);
  }
}

void CZelCalSenDialog::PostNcDestroy() {
  blackOutDisplay.UnsubclassWindow();
  shortCircuitDisplay.UnsubclassWindow();
  fixedDisplay.UnsubclassWindow();
  plat::ui::Dialog::PostNcDestroy();
}

}  // namespace tqzsen
