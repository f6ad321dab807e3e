// The map scale dialogs of DEB: which output and which words a target edits, the candidate and
// locked lists, the PID map dialog's fixed deviation row, and the transmission after OK.
#include <gtest/gtest.h>

#include "cmd_fixture.h"
#include "fw/host_api.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace cmdtest {
namespace {

using plat::ui::test::DialogMatch;
using plat::ui::test::Script;
namespace step = plat::ui::test;

constexpr int32_t kScaleDialog = 1012;
constexpr int32_t kVertical = 1022;
constexpr int32_t kHorizontal = 1023;
constexpr int32_t kVarA = 0x00020501, kVarB = 0x00020502, kVarLocked = 0x00020503;

class ScaleTest : public CmdTest {
 protected:
  // Output 1 with its maps; two selectable variables and one of the PID category.
  CommandDocument Document() {
    CommandDocument d = ThreeOutputs();
    WithMaps(d.outputs[1], 1);
    return d;
  }
  void Start(const CommandDocument& d, uint32_t h = kLive) {
    Install(d, h);
    Doc(h).link = 1;
    Doc(h).Add({.name = "VAR_A", .id = kVarA, .kind = 0, .value = int32_t(0), .category = 0x1, .label = "Speed A"});
    Doc(h).Add({.name = "VAR_B", .id = kVarB, .kind = 0, .value = int32_t(0), .category = 0x1, .label = "Speed B"});
    Doc(h).Add({.name = "VAR_L", .id = kVarLocked, .kind = 0, .value = int32_t(0), .category = 0x20,
                .label = "Locked L"});
    Doc(h).Add({.name = "MAP_MOT", .id = 0x00030900, .kind = 2, .value = MapTable(2, 2, 0)});
    int32_t bit = 1;
    for (const char* name : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTSZC",
                             "VALUSER_LSTPIL", "VALUSER_LSTPID"}) {
      host.settings.userValues[name] = bit;
      bit <<= 1;
    }
    Loaded(h);
  }
  std::size_t CountOf(int32_t code, const std::string& name) {
    std::size_t n = 0;
    for (const auto& c : host.CallsOf(code)) n += c.name == name;
    return n;
  }
};

TEST_F(ScaleTest, TheSecondMapsChoiceIsStoredWrittenAndTransmitted) {
  host.settings.actions["DEB_MAP"].target = "MAP_SECOND_1";
  Start(Document());
  Script::Instance().OnDialog(DialogMatch::Title("^Auxiliary output 2 ECU-1$"),
                              {step::Pick(kHorizontal, 2), step::PressOK()});
  Verb("DEB", "DEB_MAP", kLive);
  const devhost::Words w = Words("CFG_AUX_1");
  ASSERT_EQ(w.size(), 20u);
  EXPECT_EQ((devhost::Words{w[14], w[15]}), (devhost::Words{kVarB & 0xFFFF, uint16_t(kVarB >> 16)}));
  EXPECT_EQ((devhost::Words{w[12], w[13]}), (devhost::Words{0, 0xFFFF}));  // no variable before
  EXPECT_EQ(host.CallsOf(fw::ACT_WRITE_DATA).size(), 1u);
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_EQ(host.Transmissions()[0].name, "CFG_AUX_1");
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"DEB_MAP"});
}

TEST_F(ScaleTest, ThePilotMapEditsWordsEightToEleven) {
  host.settings.actions["DEB_MAP"].target = "MAP_PILOT_1";
  Start(Document());
  Script::Instance().OnDialog(DialogMatch::Template(kScaleDialog), {step::Pick(kVertical, 1), step::PressOK()});
  Verb("DEB", "DEB_MAP", kLive);
  const devhost::Words w = Words("CFG_AUX_1");
  ASSERT_EQ(w.size(), 20u);
  EXPECT_EQ((devhost::Words{w[8], w[9], w[10], w[11]}),
            (devhost::Words{kVarA & 0xFFFF, uint16_t(kVarA >> 16), 0, 0xFFFF}));
  EXPECT_EQ((devhost::Words{w[12], w[13], w[14], w[15]}), (devhost::Words{0, 0, 0, 0}));
}

struct LockCase {
  const char* name;
  int32_t accessLevel;
  std::size_t verticalRows;
};

class LockTest : public ScaleTest, public testing::WithParamInterface<LockCase> {};

TEST_P(LockTest, ALockedCurrentVariableLeavesOneRowWithoutFullAccess) {
  host.settings.accessLevel = GetParam().accessLevel;
  host.settings.actions["DEB_MAP"].target = "MAP_PILOT_1";
  CommandDocument d = Document();
  d.outputs[1].config[8] = kVarLocked & 0xFFFF, d.outputs[1].config[9] = uint16_t(kVarLocked >> 16);
  d.outputs[1].config[11] = 0xFFFF;  // no horizontal variable, stored as such
  Start(d);
  ComboSeen vertical, horizontal;
  Script::Instance().OnDialog(DialogMatch::Template(kScaleDialog),
                              {step::Inspect([&](plat::ui::Wnd& w) {
                                 vertical = SeeCombo(w, kVertical);
                                 horizontal = SeeCombo(w, kHorizontal);
                               }),
                               step::PressOK()});
  Verb("DEB", "DEB_MAP", kLive);
  EXPECT_EQ(vertical.items.size(), GetParam().verticalRows);
  EXPECT_EQ(horizontal.items, (std::vector<std::u16string>{u"NO DATA", u"Speed A", u"Speed B"}));
  if (GetParam().verticalRows == 1) {
    EXPECT_EQ(vertical.items[0], u"Locked L");
    // Choosing nothing else keeps the variable: the configuration needs no write.
    EXPECT_EQ(CountOf(fw::ACT_WRITE_DATA, "CFG_AUX_1"), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Access, LockTest,
                         testing::Values(LockCase{"restricted", 5, 1}, LockCase{"full", 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScaleTest, ThePidMapDialogShowsTheLoopDeviationAndStoresInTheFirstMatchingOutput) {
  host.settings.actions["DEB_PID"].target = "MAP_ELMOT_DERI_1";
  CommandDocument d = Document();
  for (std::size_t i : {1u, 2u}) {
    d.outputs[i].familyMasks = {};
    d.outputs[i].familyMasks[3] = 1u << 11;
    d.outputs[i].config = Config(10251, 0, 250);
  }
  // A twin family needs a twin: the two outputs are each other's.
  d.outputs[1].twin = 2;
  d.outputs[2].twin = 1;
  Doc(kLive).Add({.name = "ECART_ELMOT_1", .id = 0x00020600, .kind = 0, .value = int32_t(0), .label = "Deviation 1"});
  Start(d);
  ComboSeen vertical;
  Script::Instance().OnDialog(DialogMatch::Title("^Differential PID electric motor ECU-1$"),
                              {step::Inspect([&](plat::ui::Wnd& w) { vertical = SeeCombo(w, kVertical); }),
                               step::Pick(kHorizontal, 1), step::PressOK()});
  Verb("DEB", "DEB_PID", kLive);
  EXPECT_EQ(vertical.items, std::vector<std::u16string>{u"Deviation 1"});
  EXPECT_FALSE(vertical.enabled);
  const devhost::Words w = Words("CFG_AUX_1");
  ASSERT_EQ(w.size(), 20u);
  EXPECT_EQ((devhost::Words{w[12], w[13]}), (devhost::Words{kVarA & 0xFFFF, uint16_t(kVarA >> 16)}));
  EXPECT_EQ(CountOf(fw::ACT_WRITE_DATA, "CFG_AUX_2"), 0u);
}

TEST_F(ScaleTest, ThePhaseMapOfTheMainPumpEditsItsOutputsSecondMapScales) {
  host.settings.actions["DEB_MPC"].target = "MAP_PHASE_MPC";
  CommandDocument d = Document();
  d.outputs[2].familyMasks[6] = 0x3;
  d.outputs[2].config = Config(16385, 0, 4);  // the main pump, in step with the engine
  WithMaps(d.outputs[2], 2);
  Doc(kLive).Add({.name = "MAP_PHASE_MPC", .id = 0x00030090, .kind = 2, .value = MapTable(2, 2, 0)});
  Start(d);
  Script::Instance().OnDialog(DialogMatch::Title("^Auxiliary output 3 ECU-1$"),
                              {step::Pick(kHorizontal, 1), step::PressOK()});
  Verb("DEB", "DEB_MPC", kLive);
  const devhost::Words w = Words("CFG_AUX_2");
  ASSERT_EQ(w.size(), 20u);
  EXPECT_EQ((devhost::Words{w[14], w[15]}), (devhost::Words{kVarA & 0xFFFF, uint16_t(kVarA >> 16)}));
}

TEST_F(ScaleTest, ALoopMapWithoutItsOutputJustEnds) {
  host.settings.actions["DEB_PID"].target = "MAP_ELTHR_INTC_0";
  Start(Document());
  Verb("DEB", "DEB_PID", kLive);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"DEB_PID"});
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
}

}  // namespace
}  // namespace cmdtest
