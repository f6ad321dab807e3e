#include "gea_switch_page.h"

#include "fw/limit_editor.h"
#include "fw/messages.h"
#include "gea_editor.h"
#include "gea_ids.h"
#include "gea_session.h"
#include "input_kinds.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace tqzgea {
namespace {

namespace ui = plat::ui;

// The word of the input kind named in the type label.
int32_t KindText(uint32_t kind) {
  if ((kind & 0x118) == 0x08) return IDS_KIND_ANALOG;
  if ((kind & 0x118) == 0x10 || (kind & 0x118) == 0x100) return IDS_KIND_LOGIC;
  if ((kind & 0x18) == 0x18) return IDS_KIND_MIXED;
  if (kind & 0x20) return IDS_KIND_DIFFERENTIAL;
  if (kind & 0x4000) return IDS_KIND_TRANSMISSION;
  return IDS_KIND_CALCULATED;
}

}  // namespace

CSwitchLevelsPage::CSwitchLevelsPage(CGeaEditor& editor_, const SwitchPageControls& controls)
    : PropertyPage(controls.page), editor(&editor_), ids(controls) {}

bool CSwitchLevelsPage::Logic() const { return (editor->workTable[kSwitchType] & kLogicSwitch) != 0; }

bool CSwitchLevelsPage::OnInitDialog() {
  PropertyPage::OnInitDialog();
  Item(ids.note).SetText(fw::LoadResString(ids.noteText));
  upText.SubclassDlgItem(ids.upText, *this);
  downText.SubclassDlgItem(ids.downText, *this);
  const ValueRange range = editor->session.LevelRange();
  rangeMin = range.min;
  rangeMax = range.max;
  for (const Level& level : {Up(), Down()}) {
    On(level.track, ui::NM_CUSTOMDRAW, [this, level](ui::Notify&) {
      OnTrack(level);
      return ui::CDRF_DODEFAULT;
    });
    On(level.spin, ui::UDN_DELTAPOS, [this, level](ui::Notify& n) {
      OnSpin(level, n.delta);
      return 0;
    });
  }
  SetUpType();
  SetUpLevels();
  return true;
}

void CSwitchLevelsPage::SetUpLevels() {
  std::vector<uint16_t>& t = editor->workTable;
  const bool logic = Logic();
  if (logic) {
    t[kDownshiftLevel] = 0;
    t[kUpshiftLevel] = 0xFFFF;
  }
  for (const Level& level : {Up(), Down()}) {
    ui::TrackBar track(Item(level.track));
    if (logic) {
      track.SetRange(0, 0xFFFF);
      track.SetPos(0);
      Item(level.text).SetText(u"");
    } else {
      uint16_t& word = t[level.word];
      if (word > rangeMax) word = uint16_t(rangeMax);
      if (word < rangeMin) word = uint16_t(rangeMin);
      track.SetRange(rangeMin, rangeMax);
      track.SetPos(word);
      ShowText(level);
    }
    for (int32_t id : {level.track, level.spin, level.text}) Item(id).Enable(!logic);
  }
}

void CSwitchLevelsPage::ShowText(const Level& level) {
  Item(level.text).SetText(editor->LevelText(editor->workTable[level.word]));
}

void CSwitchLevelsPage::OnTrack(const Level& level) {
  if (Logic()) return;
  editor->workTable[level.word] = uint16_t(ui::TrackBar(Item(level.track)).GetPos());
  ShowText(level);
}

void CSwitchLevelsPage::OnSpin(const Level& level, int32_t delta) {
  uint16_t& word = editor->workTable[level.word];
  int32_t value = word;
  if (!fw::StepLimit(value, delta, 1, rangeMin, rangeMax)) return;
  word = uint16_t(value);
  ui::TrackBar(Item(level.track)).SetPos(value);
  ShowText(level);
}

// ---- The full editor's page ----

CZelCalGeaPSwitch::CZelCalGeaPSwitch(CGeaEditor& editor)
    : CSwitchLevelsPage(editor, {IDD_SWITCH_PAGE, IDC_UP_TRACK, IDC_UP_SPIN, IDC_UP_TEXT, IDC_DOWN_TRACK,
                                 IDC_DOWN_SPIN, IDC_DOWN_TEXT, IDC_SWITCH_NOTE, IDS_SWITCH_NOTE}) {}

void CZelCalGeaPSwitch::SetUpType() {
  CGeaSession& session = editor->session;
  const uint32_t kind = session.switchInputKind;
  Item(IDC_SWITCH_TYPE_LABEL).SetText(fw::FormatResString(IDS_SWITCH_TYPE_LABEL, fw::LoadResString(KindText(kind))));
  uint16_t& type = editor->workTable[kSwitchType];
  ui::Combo combo(Item(IDC_SWITCH_TYPE));
  combo.Reset();
  typeValues.clear();
  typeIndex = -1;
  if (kind & kCalculatedKind) {
    // A calculated switch is read from its variable: it has no type of its own.
    type &= uint16_t(~(kLogicSwitch | kAnalogSwitch));
    std::string label;
    if (!session.ReadLabelText(session.switchVariableName, label)) label.clear();
    combo.Add(plat::text::Widen1252(label));
    typeValues.push_back(0);
    typeIndex = 0;
  } else {
    const auto offer = [&](uint16_t bit, uint32_t kinds, int32_t text) {
      if (!(session.allowedSwitchTypes & bit) || !(kind & kinds)) return;
      combo.Add(fw::LoadResString(text));
      typeValues.push_back(bit);
      if (type & bit) typeIndex = int32_t(typeValues.size()) - 1;
    };
    offer(kLogicSwitch, kLogicRepairKinds, IDS_ON_OFF_SWITCH);
    offer(kAnalogSwitch, kAnalogRepairKinds, IDS_ANALOG_SWITCH);
  }
  combo.SetCurSel(typeIndex);
  On(IDC_SWITCH_TYPE, ui::CBN_SELENDOK, [this](ui::Notify&) {
    OnTypeChosen();
    return 0;
  });
  On(IDC_SWITCH_TYPE, ui::CBN_SELENDCANCEL, [this](ui::Notify&) {
    ui::Combo(Item(IDC_SWITCH_TYPE)).SetCurSel(typeIndex);
    return 0;
  });
}

void CZelCalGeaPSwitch::OnTypeChosen() {
  const int32_t entry = ui::Combo(Item(IDC_SWITCH_TYPE)).GetCurSel();
  if (entry < 0 || entry >= int32_t(typeValues.size()) || entry == typeIndex) return;
  typeIndex = entry;
  uint16_t& type = editor->workTable[kSwitchType];
  type = uint16_t((type & ~(kLogicSwitch | kAnalogSwitch)) | typeValues[std::size_t(entry)]);
  SetUpLevels();
}

// ---- The restricted editor's page ----

CZelCliGeaPSwitch::CZelCliGeaPSwitch(CGeaEditor& editor)
    : CSwitchLevelsPage(editor, {IDD_CLI_SWITCH_PAGE, IDC_CLI_UP_TRACK, IDC_CLI_UP_SPIN, IDC_CLI_UP_TEXT,
                                 IDC_CLI_DOWN_TRACK, IDC_CLI_DOWN_SPIN, IDC_CLI_DOWN_TEXT, IDC_CLI_SWITCH_NOTE,
                                 IDS_CLI_SWITCH_NOTE}) {}

}  // namespace tqzgea
