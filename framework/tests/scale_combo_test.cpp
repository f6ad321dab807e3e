// The combo of a map scale dialog: which form it takes for the current variable, which row it
// selects, what a choice makes of the chosen variable, and the kept row after an abandoned choice.
#include <gtest/gtest.h>

#include <optional>

#include "fw/scale_combo.h"
#include "plat/ui/controls.h"
#include "plat/ui/dialog.h"
#include "ui_module_fixture.h"

namespace uitests {
namespace {

namespace ui = plat::ui;
namespace t = plat::ui::test;
using Rows = std::vector<std::string>;

constexpr uint32_t SEL = 0x1, PID = 0x20;
constexpr int32_t kAlphaId = 0x20001, kBetaId = 0x20002, kPilotId = 0x20003;
constexpr int32_t kUnnamedId = int32_t(0xFFFF0000u);  // the stored "no variable"

// The rules of a dialog whose protected category is PID.
fw::ScaleComboRules Rules(bool right = false) {
  fw::ScaleComboRules r;
  r.restricted = PID;
  r.mayChangeRestricted = right;
  r.texts = {"NO DATA", "NO DATA"};
  return r;
}

// The person's dialog: one combo filled at opening for the stored id.
class ScalesDialog : public ui::Dialog {
 public:
  ScalesDialog(fw::CSettingSession& session, Rows candidates, fw::ScaleComboRules rules, int32_t stored,
               bool knownName)
      : Dialog(IDD_SCALES),
        candidates_(std::move(candidates)),
        combo(*this, session, candidates_, IDC_SCALE_VERTICAL, std::move(rules)),
        knownName_(knownName) {
    combo.SetStored(stored);
  }
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    filledRow = knownName_ ? combo.FillKnownName() : combo.Fill();
    combo.Listen();
    return true;
  }

  Rows candidates_;
  fw::ScaleCombo combo;
  int32_t filledRow = -2;

 private:
  bool knownName_;
};

class ScaleComboTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    Variable("V_ALPHA", kAlphaId, "Alpha", SEL);
    Variable("V_BETA", kBetaId, "Beta", SEL);
    Variable("V_PILOT", kPilotId, "Pilot", SEL | PID);
  }
  // Opens the dialog, lets the person do `steps`, then OK; the rows as the dialog opened.
  Rows Run(ScalesDialog& dialog, std::vector<t::Step> steps = {}) {
    Rows rows;
    steps.insert(steps.begin(), t::Inspect([&](ui::Wnd&) {
      for (const auto& item : ui::Combo(dialog.Item(IDC_SCALE_VERTICAL)).Items()) rows.push_back(Utf8(item));
    }));
    steps.push_back(t::PressOK());
    t::Script::Instance().OnDialog(t::DialogMatch::Template(IDD_SCALES), steps);
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    return rows;
  }
  std::size_t IdProbes(const std::string& name) {
    std::size_t n = 0;
    for (const auto& c : host.CallsOf(fw::ACT_DATA_ID)) n += c.name == name;
    return n;
  }
};

struct FillCase {
  const char* what;
  int32_t stored;
  Rows candidates;
  fw::ScaleComboRules rules;
  Rows rows;
  int32_t row;
  bool single;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }

fw::ScaleComboRules LastEqual() {
  fw::ScaleComboRules r = Rules();
  r.selectLastEqual = true;
  return r;
}

class ScaleComboFillTest : public ScaleComboTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ScaleComboFillTest, ShowsTheListOrTheProtectedVariableAlone) {
  const FillCase& c = GetParam();
  ScalesDialog dialog(*session, c.candidates, c.rules, c.stored, false);
  EXPECT_EQ(Run(dialog), c.rows);
  EXPECT_EQ(dialog.filledRow, c.row);
  EXPECT_EQ(dialog.combo.Row(), c.row);
  EXPECT_EQ(dialog.combo.SingleEntry(), c.single);
}

const Rows kAll{"V_ALPHA", "V_BETA", "V_ALPHA"};

INSTANTIATE_TEST_SUITE_P(
    Forms, ScaleComboFillTest,
    ::testing::Values(
        FillCase{"CurrentCandidate", kBetaId, kAll, Rules(), {"NO DATA", "Alpha", "Beta", "Alpha"}, 2, false},
        FillCase{"FirstEqualCandidate", kAlphaId, kAll, Rules(), {"NO DATA", "Alpha", "Beta", "Alpha"}, 1,
                 false},
        FillCase{"LastEqualCandidate", kAlphaId, kAll, LastEqual(), {"NO DATA", "Alpha", "Beta", "Alpha"}, 3, false},
        FillCase{"NoVariable", kUnnamedId, kAll, Rules(), {"NO DATA", "Alpha", "Beta", "Alpha"}, 0, false},
        FillCase{"NotACandidate", kPilotId, {"V_BETA"}, Rules(true), {"NO DATA", "Beta"}, 0, false},
        FillCase{"ProtectedWithoutTheRight", kPilotId, {"V_BETA"}, Rules(), {"Pilot"}, 0, true},
        FillCase{"NoCandidates", kBetaId, {}, Rules(), {"NO DATA"}, 0, false}));

TEST_F(ScaleComboTest, AnUnavailableProtectedVariableIsNotKept) {
  host.Doc(kHandle).At("V_PILOT").available = 0;
  ScalesDialog dialog(*session, {"V_BETA"}, Rules(), kPilotId, false);
  EXPECT_EQ(Run(dialog), (Rows{"NO DATA", "Beta"}));
  EXPECT_FALSE(dialog.combo.SingleEntry());
}

// A category that cannot be read may be a protected one: the variable is kept alone, and its
// label is shown as "NO DATA" when that cannot be read either.
TEST_F(ScaleComboTest, WhatCannotBeReadKeepsTheVariableAlone) {
  host.Inject({fw::ACT_DATA_CATEGORY, std::string("V_BETA"), kHandle, 1, std::nullopt, false});
  host.Inject({fw::ACT_LABEL_TEXT, std::string("V_BETA"), kHandle, 1, std::nullopt, false});
  t::Script::Instance().Box("ECU-1\nAction canceled\nDll data error");
  t::Script::Instance().Box("ECU-1\nAction canceled\nDll data error");
  ScalesDialog dialog(*session, {"V_ALPHA"}, Rules(), kBetaId, false);
  EXPECT_EQ(Run(dialog), (Rows{"NO DATA"}));
  EXPECT_TRUE(dialog.combo.SingleEntry());
}

// The first row and a label that cannot be read may have texts of their own.
TEST_F(ScaleComboTest, AnUnreadableLabelShowsItsOwnText) {
  fw::ScaleComboRules rules = Rules();
  rules.texts = {"NO DATA", "NO LABEL"};
  host.Inject({fw::ACT_LABEL_TEXT, std::string("V_BETA"), kHandle, 1, std::nullopt, false});
  t::Script::Instance().Box("ECU-1\nAction canceled\nDll data error");
  ScalesDialog dialog(*session, {"V_ALPHA", "V_BETA"}, rules, kAlphaId, false);
  EXPECT_EQ(Run(dialog), (Rows{"NO DATA", "Alpha", "NO LABEL"}));
}

TEST_F(ScaleComboTest, AStoredIdWithoutNameIsNoData) {
  ScalesDialog dialog(*session, {"V_ALPHA"}, Rules(), 0x29999, false);
  EXPECT_EQ(dialog.combo.name, "NO DATA");
  EXPECT_EQ(dialog.combo.id, -1);
}

// With the stored name taken as it stands no name is looked up, and no variable means the list.
TEST_F(ScaleComboTest, TheKnownNameIsUsedWithoutALookUp) {
  ScalesDialog dialog(*session, {"V_ALPHA", "V_BETA"}, Rules(), kBetaId, true);
  host.ClearLog();
  EXPECT_EQ(Run(dialog), (Rows{"NO DATA", "Alpha", "Beta"}));
  EXPECT_EQ(dialog.filledRow, 2);
  EXPECT_TRUE(host.CallsOf(fw::ACT_DATA_NAME).empty());
}

struct ChoiceCase {
  const char* what;
  int32_t stored;
  bool probeNoData;
  int32_t pick;
  std::string name;
  int32_t id;
  std::size_t noDataProbes;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }

class ScaleComboChoiceTest : public ScaleComboTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ScaleComboChoiceTest, AChoiceNamesTheVariableOfItsRow) {
  const ChoiceCase& c = GetParam();
  fw::ScaleComboRules rules = Rules();
  rules.probeNoData = c.probeNoData;
  ScalesDialog dialog(*session, {"V_ALPHA", "V_BETA"}, rules, c.stored, false);
  host.ClearLog();
  Run(dialog, {t::Pick(IDC_SCALE_VERTICAL, c.pick)});
  EXPECT_EQ(dialog.combo.Row(), c.pick);
  EXPECT_EQ(dialog.combo.name, c.name);
  EXPECT_EQ(dialog.combo.id, c.id);
  EXPECT_EQ(IdProbes("NO DATA"), c.noDataProbes);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaleComboChoiceTest,
                         ::testing::Values(ChoiceCase{"Candidate", kUnnamedId, true, 2, "V_BETA", kBetaId, 0},
                                           ChoiceCase{"NoDataProbed", kAlphaId, true, 0, "NO DATA", -1, 1},
                                           ChoiceCase{"NoDataAtOnce", kAlphaId, false, 0, "NO DATA", -1, 0},
                                           // The single entry stands for the protected variable.
                                           ChoiceCase{"SingleEntry", kPilotId, true, 0, "V_PILOT", kPilotId, 0}));

// A candidate removed from the document since the list was made is no variable any more.
TEST_F(ScaleComboTest, AChosenCandidateThatNoLongerExistsIsNone) {
  ScalesDialog dialog(*session, {"V_ALPHA", "V_GONE"}, Rules(), kAlphaId, false);
  t::Script::Instance().Box("ECU-1\nAction canceled\nDll target error");  // its label
  EXPECT_EQ(Run(dialog, {t::Pick(IDC_SCALE_VERTICAL, 2)}), (Rows{"NO DATA", "Alpha", "NO DATA"}));
  EXPECT_EQ(dialog.combo.name, "V_GONE");
  EXPECT_EQ(dialog.combo.id, -1);
}

class ScaleComboAbandonTest : public ScaleComboTest, public ::testing::WithParamInterface<int32_t> {};

// The selection moved without a choice (scrolling the open list) and the list closed: the kept
// row is shown again and the chosen variable stays.
TEST_P(ScaleComboAbandonTest, TheKeptRowComesBack) {
  fw::ScaleComboRules rules = Rules();
  rules.abandonCode = GetParam();
  ScalesDialog dialog(*session, {"V_ALPHA", "V_BETA"}, rules, kBetaId, false);
  int32_t shown = -1;
  Run(dialog, {t::Inspect([&](ui::Wnd&) { ui::Combo(dialog.Item(IDC_SCALE_VERTICAL)).SetCurSel(0); }),
               t::Dismiss(IDC_SCALE_VERTICAL),
               t::Inspect([&](ui::Wnd&) { shown = ui::Combo(dialog.Item(IDC_SCALE_VERTICAL)).GetCurSel(); })});
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(dialog.combo.id, kBetaId);
}

INSTANTIATE_TEST_SUITE_P(Codes, ScaleComboAbandonTest, ::testing::Values(ui::CBN_CLOSEUP, ui::CBN_SELENDCANCEL));

}  // namespace
}  // namespace uitests
