// In-place editing of the inputs lists: a click on a cell opens the choice list over it with only
// what fits the input, its channel and the other inputs; a choice writes the record, judges every
// input again and redraws the lists and the error strategy.
#include <algorithm>

#include "fw/messages.h"
#include "fw/scale_candidates.h"
#include "inputs_dialog.h"
#include "inputs_layout.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/shell.h"
#include "sen_messages.h"
#include "sen_session.h"

namespace tqzsen {
namespace {

using plat::ui::Combo;
using plat::ui::ListView;
using plat::ui::Notify;

constexpr int32_t kNoVariable = int32_t(fw::kNoVariableId);

// Channels whose option bits 0x40 and 0x80 mean something.
constexpr uint32_t kSensorOptionKinds = 0x2C0;
// The teeth count lives in the high byte of the options.
constexpr int32_t kTeethLimit = 255;

// States of an input whose channel parameters cannot be edited: not connected, unknown or
// forbidden channel, a main measure or a pin conflict in the way.
bool ParametersLocked(uint16_t state) { return state == 0 || (state >= 2 && state <= 10); }

struct SignalChoice {
  int32_t value;
  int32_t text;
};
constexpr SignalChoice kSignalChoices[] = {
    {0x50, IDS_FREQUENCY_FALLING}, {0x60, IDS_FREQUENCY_RISING}, {0x90, IDS_RCO_FALLING}, {0xA0, IDS_RCO_RISING}};

}  // namespace

void CZelCalSenDialog::RegisterInplaceHandlers() {
  for (int32_t list : {int32_t(IDC_MEASUREMENT_LIST), int32_t(IDC_SPEED_LIST)}) {
    On(list, plat::ui::NM_CLICK, [this, list](Notify& n) {
      OnListClick(list, n);
      return 0;
    });
  }
  On(IDC_CHOICE_LIST, plat::ui::CBN_SELENDOK, [this](Notify&) {
    OnChoiceSelected();
    return 0;
  });
  On(IDC_CHOICE_LIST, plat::ui::CBN_CLOSEUP, [this](Notify&) {
    OnChoiceCloseUp();
    return 0;
  });
}

void CZelCalSenDialog::OnListClick(int32_t listId, const Notify&) {
  plat::ui::Wnd& listWnd = Item(listId);
  ListView list(listWnd);
  const plat::ui::HitTestResult hit = list.SubItemHitTest(listWnd.ScreenToClient(plat::ui::MessagePos()));
  if (hit.item < 0) return;
  const int32_t i = InputOfRow(listId, hit.item);
  if (i < 0 || i >= inputCount) return;
  const uint32_t kind = KindOf(i);
  const int32_t inputFlags = Input(i).inputFlags;
  const bool editable = std::size_t(i) < inputStates.size() && !ParametersLocked(inputStates[std::size_t(i)]);
  const int32_t column = hit.subItem;

  auto open = [&](int32_t selection) { OpenChoiceList(listId, hit.item, column, selection); };

  if (column == 1) {
    open(FillChannelChoices(i));
    return;
  }
  if (column == 2 && editable) {
    if (kind & CHAN_CALCULATION) return open(FillCalculationChoices(i));
    if (kind & CHAN_COMMUNICATION) return open(FillCommunicationChoices(i));
    if (kind & KIND_PWM) return open(FillSignalChoices(i));
    if (listId == IDC_MEASUREMENT_LIST && MayBeForced(kind, inputFlags)) return open(FillForcingChoices(i));
    if (listId == IDC_SPEED_LIST && (kind & KIND_SPEED)) return open(FillSensorChoices(i));
  }
  if (listId == IDC_SPEED_LIST) {
    if (column == 3 && editable && (kind & KIND_SPEED)) return open(FillTeethChoices(i));
    if (column == 4 && editable && (uint32_t(inputFlags) & INPUT_LINES_SCALE) && (kind & KIND_PHYSICAL))
      return open(FillLinesScaleChoices(i));
    return;
  }
  // Sensor bits left over from an earlier channel mean nothing on this one: a click drops them.
  uint16_t& options = Word(i, kConfigOptions);
  if (!(kind & kSensorOptionKinds) && !MayBeForced(kind, inputFlags) && (options & 0xC0)) {
    options = uint16_t(options & ~0xC0u);
    ValidateInputs();
    RefreshCells();
  }
}

void CZelCalSenDialog::BeginChoices(int32_t i, int32_t kind) {
  Combo(Item(IDC_CHOICE_LIST)).Reset();
  choiceValues.clear();
  editKind = kind;
  editInput = i;
}

void CZelCalSenDialog::AddChoice(const std::u16string& text, int32_t value) {
  Combo(Item(IDC_CHOICE_LIST)).Add(text);
  choiceValues.push_back(value);
}

std::u16string CZelCalSenDialog::LabelOfName(const std::string& name) {
  std::string label;
  if (!session->ReadLabelText(name, label)) return {};
  return plat::text::Widen1252(label);
}

bool CZelCalSenDialog::VariableLocked(int32_t id) {
  if (session->accessFull != 0) return false;
  // No variable (low word 0) and -1 name nothing: not worth a look-up.
  if (id == -1 || IsAbsentId(id)) return false;
  std::string name;
  if (!session->GetDataNameById(id, name)) return false;
  int32_t category = 0;
  return !session->ReadDataCategory(name, category) || (uint32_t(category) & session->LockedCategories());
}

int32_t CZelCalSenDialog::FillChannelChoices(int32_t i) {
  BeginChoices(i, EDIT_CHANNEL);
  const uint32_t allowed = uint32_t(Input(i).allowedKinds);
  const uint32_t kind = KindOf(i);
  if ((kind & allowed) == CHAN_CALCULATION && VariableLocked(IdAt(i, kConfigScaleLow))) {
    AddChoice(ChannelLabel(ChannelOf(i)), kCalculationCode);
    return 0;
  }
  // The pins the other inputs that could take this one's kinds already hold.
  std::vector<int32_t> used;
  for (int32_t j = 0; j < inputCount; ++j) {
    if (j == i || ChannelOf(j) < 0) continue;
    const uint32_t other = KindOf(j);
    if ((other & allowed) && (other & KIND_PHYSICAL)) used.push_back(Word(j, kConfigChannelCode));
  }
  const uint16_t current = Word(i, kConfigChannelCode);
  int32_t selection = -1;
  for (std::size_t c = 0; c < channelList.size(); ++c) {
    const SenChannel& channel = channelList[c];
    if (!(channel.kind & allowed)) continue;
    if (std::find(used.begin(), used.end(), channel.code) != used.end()) continue;
    if (FindPwmSentConflict(channel.code) != 0) continue;
    if (channel.code == current) selection = int32_t(choiceValues.size());
    AddChoice(ChannelLabel(int32_t(c)), channel.code);
  }
  if (choiceValues.empty()) {
    // Nothing fits: only "not connected" is left. Without that channel in the list the entry
    // says that nothing is available.
    const int32_t notConnected = ChannelOfCode(kNotConnectedCode);
    AddChoice(notConnected >= 0 ? ChannelLabel(notConnected) : fw::LoadResString(IDS_NO_AVAILABLE_DATA),
              kNotConnectedCode);
    selection = 0;
  }
  return selection;
}

bool CZelCalSenDialog::BeginVariableChoices(int32_t i, int32_t kind, int32_t current) {
  BeginChoices(i, kind);
  if (!VariableLocked(current)) return false;
  AddChoice(VariableLabel(current), current);
  return true;
}

void CZelCalSenDialog::AddCandidateChoices(const CandidateSet& candidates) {
  for (std::size_t k = 0; k < candidates.Size(); ++k)
    AddChoice(LabelOfName(candidates.names[k]), candidates.ids[k]);
}

int32_t CZelCalSenDialog::FillCalculationChoices(int32_t i) {
  const int32_t current = IdAt(i, kConfigScaleLow);
  if (BeginVariableChoices(i, EDIT_VARIABLE, current)) return 0;
  AddCandidateChoices(calculationCandidates);
  if (choiceValues.empty()) {
    AddChoice(fw::LoadResString(IDS_NO_AVAILABLE_DATA), kNoVariable);
    return 0;
  }
  return calculationCandidates.PositionOf(current);
}

int32_t CZelCalSenDialog::FillCommunicationChoices(int32_t i) {
  BeginChoices(i, EDIT_VARIABLE);
  const int32_t current = IdAt(i, kConfigScaleLow);
  int32_t selection = -1;
  for (std::size_t k = 0; k < communicationCandidates.Size(); ++k) {
    const int32_t id = communicationCandidates.ids[k];
    bool taken = false;
    for (int32_t j = 0; j < inputCount && !taken; ++j)
      taken = j != i && Word(j, kConfigChannelCode) == kCommunicationCode && IdAt(j, kConfigScaleLow) == id;
    if (taken) continue;
    if (id == current) selection = int32_t(choiceValues.size());
    AddChoice(LabelOfName(communicationCandidates.names[k]), id);
  }
  if (choiceValues.empty()) {
    AddChoice(fw::LoadResString(IDS_NO_AVAILABLE_DATA), kNoVariable);
    selection = 0;
  }
  return selection;
}

int32_t CZelCalSenDialog::FillLinesScaleChoices(int32_t i) {
  const int32_t current = IdAt(i, kConfigScaleLow);
  if (BeginVariableChoices(i, EDIT_LINES_SCALE, current)) return 0;
  AddChoice(fw::LoadResString(IDS_LINES_NO_DATA), kNoVariable);
  AddCandidateChoices(linesScaleCandidates);
  return linesScaleCandidates.PositionOf(current) + 1;  // "NO DATA" when it is not there
}

int32_t CZelCalSenDialog::FillSignalChoices(int32_t i) {
  BeginChoices(i, EDIT_SIGNAL);
  const int32_t signal = Word(i, kConfigOptions) & 0xF0;
  int32_t selection = 0;
  for (const SignalChoice& c : kSignalChoices) {
    if (c.value == signal) selection = int32_t(choiceValues.size());
    AddChoice(fw::LoadResString(c.text), c.value);
  }
  return selection;
}

int32_t CZelCalSenDialog::FillForcingChoices(int32_t i) {
  BeginChoices(i, EDIT_FORCING);
  AddChoice(fw::LoadResString(IDS_RESISTIVE), 0);
  AddChoice(fw::LoadResString(IDS_ANALOGIC), 0x80);
  return (Word(i, kConfigOptions) & 0x80) ? 1 : 0;
}

int32_t CZelCalSenDialog::FillSensorChoices(int32_t i) {
  BeginChoices(i, EDIT_SENSOR);
  const uint32_t kind = KindOf(i);
  int32_t selection = 0;
  if (kind & 0x40) AddChoice(fw::LoadResString(IDS_HALL), 0x40);
  if (kind & 0x80) {
    if (Word(i, kConfigOptions) & 0x80) selection = int32_t(choiceValues.size());
    AddChoice(fw::LoadResString(IDS_INDUCTIVE), 0x80);
  }
  return selection;
}

int32_t CZelCalSenDialog::FillTeethChoices(int32_t i) {
  BeginChoices(i, EDIT_TEETH);
  const int32_t teeth = Word(i, kConfigOptions) >> 8;
  const int32_t most = std::min(session->maxTeeth, kTeethLimit);
  int32_t selection = 0;
  for (int32_t n = 1; n <= most; ++n) {
    if (n == teeth) selection = n - 1;
    AddChoice(plat::text::FormatW("%u", uint32_t(n)), n);
  }
  return choiceValues.empty() ? -1 : selection;
}

void CZelCalSenDialog::OpenChoiceList(int32_t listId, int32_t row, int32_t column, int32_t selection) {
  plat::ui::Wnd& listWnd = Item(listId);
  plat::ui::Wnd& choice = Item(IDC_CHOICE_LIST);
  const plat::ui::Rect cell = ListView(listWnd).SubItemRect(row, column);
  plat::ui::Wnd* dialog = choice.Parent();
  const plat::ui::Point at =
      dialog ? dialog->ScreenToClient(listWnd.ClientToScreen({cell.left, cell.top})) : plat::ui::Point{cell.left, cell.top};
  choice.Move({at.x + 3, at.y, at.x + 3 + cell.Width(), at.y + cell.Height()});
  Combo combo(choice);
  combo.ShowDropDown(true);
  combo.SetCurSel(selection);
  choice.SetFocus();
  choice.Show(true);
}

void CZelCalSenDialog::OnChoiceSelected() {
  const int32_t entry = Combo(Item(IDC_CHOICE_LIST)).GetCurSel();
  const int32_t i = editInput;
  if (entry < 0 || std::size_t(entry) >= choiceValues.size() || i < 0 || i >= inputCount) return;
  const int32_t v = choiceValues[std::size_t(entry)];
  uint16_t& options = Word(i, kConfigOptions);
  switch (editKind) {
    case EDIT_CHANNEL: {
      const uint16_t code = uint16_t(uint32_t(v) & 0xFFFF);
      // The channel parameters of another kind of channel mean nothing on the new one; the
      // error strategy stays.
      if (KindOf(i) != ChannelKindAt(ChannelOfCode(code))) options &= 0x03;
      Word(i, kConfigChannelCode) = code;
      session->EnableData(Input(i).measurementName, code == kNotConnectedCode ? 0 : 1);
      break;
    }
    case EDIT_VARIABLE:
    case EDIT_LINES_SCALE:
      SetId(i, kConfigScaleLow, v);
      break;
    case EDIT_SIGNAL:
      options = uint16_t((options & 0xFF0F) | v);
      break;
    case EDIT_FORCING:
      options = uint16_t((options & 0xFF7F) | v);
      break;
    case EDIT_SENSOR:
      options = uint16_t((options & 0xFF3F) | v);
      break;
    case EDIT_TEETH:
      options = uint16_t((uint32_t(v) << 8) | (options & 0xFF));
      break;
    default:
      return;
  }
  ValidateInputs();
  RefreshCells();
  ShowErrorStrategy(i);
}

void CZelCalSenDialog::OnChoiceCloseUp() {
  Item(IDC_CHOICE_LIST).Show(false);
  Item(IsSpeedInput(editInput) ? IDC_SPEED_LIST : IDC_MEASUREMENT_LIST).SetFocus();
}

}  // namespace tqzsen
