// The inputs configuration dialog: every input on one row of the measurement or the speed
// channels list, its channel and channel parameters edited in place in the rows, and the error
// strategy of the selected input below. It works on a copy of the inputs configuration table,
// judged after every change; OK hands the copy to the session only when no input is in error.
//
// One class, its work split by files: inputs_dialog.cpp (construction, lists, cells, drawing,
// help, OK and Cancel), inputs_validation.cpp (the verdict of each input), inputs_inplace.cpp
// (the in-place choice list) and inputs_strategy.cpp (the error strategy section).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fw/action_dialog.h"
#include "fw/color_static.h"
#include "plat/ui/dialog.h"
#include "sen_input.h"

namespace tqzsen {

class CSenSession;

inline constexpr int32_t IDD_INPUTS = 1013;

// Controls of the inputs dialog.
enum InputsControl : int32_t {
  IDC_MEASUREMENT_GROUP = 1086,
  IDC_SPEED_GROUP = 1088,
  IDC_MEASUREMENT_LIST = 1089,
  IDC_SPEED_LIST = 1090,
  IDC_CHOICE_LIST = 1091,
  IDC_STRATEGY_LINE = 1094,
  IDC_STRATEGY_TITLE = 1115,
  IDC_REPLACEMENT_LIST = 1097,
  IDC_TRIGGER_LIST = 1099,
  IDC_BLACKOUT_SLIDER = 1101,
  IDC_BLACKOUT_SPIN = 1102,
  IDC_BLACKOUT_VALUE = 1104,
  IDC_BLACKOUT_TEXT = 1105,
  IDC_SHORT_SLIDER = 1107,
  IDC_SHORT_SPIN = 1108,
  IDC_SHORT_VALUE = 1109,
  IDC_SHORT_TEXT = 1110,
  IDC_BLACKOUT_TITLE = 1111,
  IDC_SHORT_TITLE = 1113,
  IDC_FIXED_SLIDER = 1118,
  IDC_FIXED_SPIN = 1119,
  IDC_FIXED_VALUE = 1120,
};

// What the open in-place list edits.
enum InplaceEditKind : int32_t {
  EDIT_CHANNEL = 0,
  EDIT_VARIABLE = 1,
  EDIT_SIGNAL = 2,
  EDIT_FORCING = 3,
  EDIT_SENSOR = 4,
  EDIT_TEETH = 5,
  EDIT_LINES_SCALE = 6,
};

// The variables one list of the dialog may offer, in the host's order.
struct CandidateSet {
  std::vector<std::string> names;
  std::vector<int32_t> ids;
  std::set<int32_t> idSet;

  void Add(const std::string& name, int32_t id) {
    names.push_back(name);
    ids.push_back(id);
    idSet.insert(id);
  }
  bool Contains(int32_t id) const { return idSet.count(id) != 0; }
  // The position of `id` in the list; -1 when it is not there.
  int32_t PositionOf(int32_t id) const {
    for (std::size_t p = 0; p < ids.size(); ++p) {
      if (ids[p] == id) return int32_t(p);
    }
    return -1;
  }
  std::size_t Size() const { return ids.size(); }
};

// The verdict on one input of the dialog's table; only the first two are valid.
enum InputState : uint16_t {
  STATE_NOT_CONNECTED = 0,
  STATE_CONNECTED = 1,
  STATE_UNKNOWN_CHANNEL = 2,         // channel code not in the channel list
  STATE_KIND_NOT_ALLOWED = 3,
  STATE_MAIN_MISSING = 4,            // its main measurement is not connected before it
  STATE_FOLLOWER_MANUAL = 5,         // connected while the main measure is not automatic
  STATE_FOLLOWER_MISSING = 6,        // not connected while the main measure is automatic
  STATE_PWM_SENT_FIRST = 7,          // 7 to 10: PWMk and SENTk used together, k = state - 6
  STATE_PWM_SENT_LAST = 10,
  STATE_PWM_OPTIONS = 11,
  STATE_NOT_FORCIBLE = 12,           // forced analogic on a channel that cannot be forced
  STATE_CALCULATION_VARIABLE = 13,
  STATE_COMMUNICATION_VARIABLE = 14,
  STATE_COMMUNICATION_USED = 15,
  STATE_SPEED_USED = 16,
  STATE_SENSOR_TYPE = 17,
  STATE_TEETH = 18,
  STATE_CHANNEL_USED = 19,
  STATE_REPLACEMENT_VARIABLE = 20,
  STATE_REPLACEMENT_USED = 21,
  STATE_ACTIVATION_VARIABLE = 22,
  STATE_LINES_SCALE = 23,
  STATE_REPLACEMENT_REFUSED = 24,    // a replacement on an input that allows no error strategy
};
inline bool IsValidState(uint16_t state) { return state == STATE_NOT_CONNECTED || state == STATE_CONNECTED; }

class CZelCalSenDialog : public plat::ui::Dialog, public fw::ActionDialog {
 public:
  CZelCalSenDialog(CSenSession& session, std::u16string title, std::vector<uint16_t> table);
  ~CZelCalSenDialog() override;

  int DoModal() override { return plat::ui::Dialog::DoModal(); }
  // Cancel, and an RST that ends the dialog, give every measurement datum back the enabled
  // state it had at opening.
  void EndDialog(int result) override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void PostNcDestroy() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;

 private:
  // ---- Record access, shared by every file of the dialog (inputs_records.cpp). ----
  // Word k of input i's record in the table copy.
  uint16_t& Word(int32_t i, std::size_t k);
  uint16_t Word(int32_t i, std::size_t k) const;
  // The id kept in words k, k + 1 of input i's record, low word first.
  int32_t IdAt(int32_t i, std::size_t k) const;
  void SetId(int32_t i, std::size_t k, int32_t id);
  // Stores the pair (0, 0xFFFF): no variable.
  void ClearId(int32_t i, std::size_t k);
  const SenInput& Input(int32_t i) const;
  // The position of `code` in the channel list; -1 when it is not there.
  int32_t ChannelOfCode(int32_t code) const;
  // The kind bits of channel c; 0 outside the list.
  uint32_t ChannelKindAt(int32_t c) const;
  // Input i's channel in the channel list; -1 when its code is not there.
  int32_t ChannelOf(int32_t i) const;
  // The kind bits of input i's channel; 0 when its code is not in the channel list.
  uint32_t KindOf(int32_t i) const;
  // The label of channel c's datum, widened; empty when it cannot be read.
  std::u16string ChannelLabel(int32_t c);
  // The label of a variable named by its id, widened; empty when it cannot be read.
  std::u16string VariableLabel(int32_t id);
  bool IsSpeedInput(int32_t i) const;
  // The list (1089 or 1090) and row that show input i.
  int32_t ListOf(int32_t i) const;
  int32_t RowOf(int32_t i) const;
  // The input shown on `row` of list `listId`; -1 for no row.
  int32_t InputOfRow(int32_t listId, int32_t row) const;

  // ---- Construction, lists, cells, OK and Cancel (inputs_dialog.cpp). ----
  // Rewrites every cell but the names, of list 1089 then list 1090.
  void RefreshCells();
  void SplitRows();
  void CollectCandidates();
  void FillColumns();
  void FillNameCells();
  void FillCells(int32_t listId);
  std::u16string ChannelUseText(int32_t i, bool speedList);
  std::u16string CommentText(int32_t i, bool speedList);
  int32_t OnCustomDraw(int32_t listId, plat::ui::Notify& n);
  void OnRowSelected(int32_t listId, int32_t row);
  void NormaliseRecords();
  void RestoreEnabledStates();

  // ---- Validation (inputs_validation.cpp). ----
  // Fills inputStates; true when every input is valid (state 0 or 1).
  bool ValidateInputs();
  bool IsMainMeasureAutomatic() const;
  // The state of a PWM and SENT pin conflict for `code` (7 to 10), or 0.
  int32_t FindPwmSentConflict(int32_t code) const;

  // ---- In-place editing (inputs_inplace.cpp). ----
  // Registers the handlers of list 1091 and the clicks of lists 1089 and 1090.
  void RegisterInplaceHandlers();
  void OnListClick(int32_t listId, const plat::ui::Notify& n);
  // Each filler empties list 1091 and choiceValues, fills them for input i, sets editKind and
  // editInput and returns the entry to select.
  int32_t FillChannelChoices(int32_t i);
  int32_t FillCalculationChoices(int32_t i);
  int32_t FillCommunicationChoices(int32_t i);
  int32_t FillSignalChoices(int32_t i);
  int32_t FillForcingChoices(int32_t i);
  int32_t FillSensorChoices(int32_t i);
  int32_t FillTeethChoices(int32_t i);
  int32_t FillLinesScaleChoices(int32_t i);
  void OpenChoiceList(int32_t listId, int32_t row, int32_t column, int32_t selection);
  void OnChoiceSelected();
  void OnChoiceCloseUp();
  // A user without full rights may not move a calculation input off a variable that exists and
  // whose category cannot be read or meets the locked categories.
  bool VariableLocked(int32_t id);

  // ---- Error strategy (inputs_strategy.cpp). ----
  // Registers the handlers of lists 1097 and 1099, the sliders and the spins.
  void RegisterStrategyHandlers();
  void ShowErrorStrategy(int32_t i);
  void ShowErrorTrigger();

  // ---- State ----
  std::u16string title;
  CSenSession* session;
  int32_t selectedInput = -1;
  int32_t configRecordBase = 0;
  int32_t inputCount = 0;
  int32_t editInput = -1;
  int32_t editKind = -1;
  int32_t replacementChoice = -1;
  int32_t triggerChoice = -1;
  int32_t blackOutRange[2] = {0, 0xFFFF};
  int32_t shortCircuitRange[2] = {0, 0xFFFF};
  int32_t fixedRange[2] = {0, 0xFFFF};
  int32_t fixedActive = 0;
  int32_t limitsActive = 0;
  std::vector<uint16_t> table;
  // The session's inputs and channels as the dialog opened on them: a RUN the host sends while
  // the dialog is open (after a CLS) reloads or frees the session's own.
  std::vector<SenInput> inputList;
  std::vector<SenChannel> channelList;
  std::vector<uint16_t> inputStates;
  std::vector<int32_t> measurementRows;
  std::vector<int32_t> speedRows;
  std::vector<int32_t> choiceValues;
  // 0 or 1; -1 when it could not be read, and then never sent back.
  std::vector<int32_t> initialEnabled;
  // OK has handed the table to the session, or the enabled states were given back: nothing more
  // to undo.
  bool settled = false;
  CandidateSet calculationCandidates;
  CandidateSet replacementCandidates;
  CandidateSet triggerCandidates;
  CandidateSet linesScaleCandidates;
  CandidateSet communicationCandidates;
  fw::CColorStatic blackOutDisplay;
  fw::CColorStatic shortCircuitDisplay;
  fw::CColorStatic fixedDisplay;

  // ---- Members of the in-place editing and the error strategy (kept by their own files). ----
  // inputs_inplace.cpp: starts a filling of list 1091 for input i, and adds one entry.
  void BeginChoices(int32_t i, int32_t kind);
  void AddChoice(const std::u16string& text, int32_t value);
  // The same for input i's variable `current`; true when the user may not change it (see
  // VariableLocked): its label is then the only entry.
  bool BeginVariableChoices(int32_t i, int32_t kind, int32_t current);
  // One entry per candidate, in the candidates' order.
  void AddCandidateChoices(const CandidateSet& candidates);
  // The label of a datum named by its host name, widened; empty when it cannot be read.
  std::u16string LabelOfName(const std::string& name);

  // inputs_strategy.cpp.
  // One value of the error strategy: its slider, spin, display, record word, range and the flag
  // that lets the slider write.
  struct StrategyValue {
    int32_t slider = 0;
    int32_t spin = 0;
    int32_t display = 0;
    std::size_t word = 0;
    int32_t* range = nullptr;
    const int32_t* active = nullptr;
  };
  StrategyValue StrategyValueOf(int32_t controlId);
  // The kind bits the error strategy judges input i by: those of a channel that is known and,
  // for a calculation, whose variable is a candidate; else not connected.
  uint32_t StrategyKind(int32_t i) const;
  void OnReplacementChosen();
  void OnTriggerChosen();
  void OnStrategySliderDrawn(int32_t sliderId);
  void OnStrategySpin(int32_t spinId, int32_t delta);
  // Puts the value into its slider and display, with the given enabled state.
  void ShowStrategyValue(const StrategyValue& v, bool enabled);
  // A value that does not apply: the whole word as range, the slider at 0, all disabled and the
  // display empty.
  void HideStrategyValue(const StrategyValue& v);
  std::u16string StrategyValueText(int32_t displayId, int32_t value);
  // The variable the error limits belong to; empty while they are the input's own.
  std::string limitSourceName;
};

}  // namespace tqzsen
