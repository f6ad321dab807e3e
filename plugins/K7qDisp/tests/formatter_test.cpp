// The 31 state formatters through their exports: no session, no host call, the texts of the
// plug-in's resources and the numbers of each formatter's rules.
#include <gtest/gtest.h>

#include "k7q_fixture.h"

namespace k7qtest {
namespace {

using FormatterTest = K7qTest;

struct Case {
  const char* exportName;
  int32_t value;
  int32_t relative;
  const char* text;
};

const Case kCases[] = {
    // Fixed-point gains: five decimals below 10, four from 10 (PISIG_2 always five); the
    // relative flag changes nothing.
    {"PISIG_6", 0x8000, 0, "+0.00000"},
    {"PISIG_6", 0x8400, 0, "+1.00000"},
    {"PISIG_6", 0xA800, 0, "+10.0000"},
    {"PISIG_6", 0x7C00, 0, "-1.00000"},
    {"PISIG_6", 0x8001, 0, "+0.00097"},
    {"PISIG_6", 0x7C00, 1, "-1.00000"},
    {"PISIG_6", 0, 0, "-32.0000"},
    {"PISIG_5", 0x8800, 0, "+1.00000"},
    {"PISIG_5", 0xD000, 0, "+10.0000"},
    {"PISIG_5", 0x7800, 1, "-1.00000"},
    {"PISIG_2", 0xC000, 0, "+1.00000"},
    {"PISIG_2", 0xFFFF, 0, "+1.99993"},
    {"PISIG_2", 0, 1, "-2.00000"},
    // Output stages.
    {"CMDPSHPLL", 0, 0, "OPEN_DRN"},
    {"CMDPSHPLL", 7, 0, "PSH_PULL"},
    {"CMDPSHPLL", 0x8000, 1, "->STABLE"},
    {"CMDPSHPLL", 0x8001, 1, "->PSH_PL"},
    {"CMDPSHPLL", 0x7FFF, 1, "->OP-DRN"},
    {"CMDPKHLD", 0, 0, "OPEN_DRN"},
    {"CMDPKHLD", -1, 0, "PEAK_HLD"},
    {"CMDPKHLD", 0x9000, 1, "->PK_HLD"},
    {"CMDPKHLD", 3, 1, "->OP-DRN"},
    // Gearbox.
    {"GEARPOS", 0x8003, 0, "       3"},
    {"GEARPOS", 5, 0, "DISABLED"},
    {"GEARPOS", -1, 0, "DISABLED"},
    {"GEARPOS", 0x7FFF, 0, " REVERSE"},
    {"GEARPOS", 0x8000, 0, " NEUTRAL"},
    {"GEARPOS", 0x8002, 1, "      +2"},
    {"GEARPOS", 0x8000, 1, "->STABLE"},
    {"GEARPOS", 0x7FFD, 1, "      -3"},
    {"GEARPSH", 0x7FFF, 0, "    DOWN"},
    {"GEARPSH", 0x8000, 0, "     OFF"},
    {"GEARPSH", 0x8001, 0, "      UP"},
    {"GEARPSH", 0x8002, 0, " UNKNOWN"},
    {"GEARPSH", 0x7FFF, 1, "  ->DOWN"},
    {"GEARPSH", 0x8000, 1, "->STABLE"},
    {"GEARPSH", 0x8001, 1, "    ->UP"},
    {"GEARPSH", 0x7FFE, 1, " UNKNOWN"},
    // Speed sensor kind.
    {"TYPCAPTVOL", 0, 0, "INDUCTIV"},
    {"TYPCAPTVOL", 1, 0, "    HALL"},
    {"TYPCAPTVOL", 2, 0, " UNKNOWN"},
    {"TYPCAPTVOL", 0x8000, 1, "->STABLE"},
    {"TYPCAPTVOL", 0x8001, 1, "  ->HALL"},
    {"TYPCAPTVOL", 0x7FFF, 1, "->INDUCT"},
    // Turbo speed and acceleration.
    {"TURBOSPEED", 12345, 0, " 123.450"},
    {"TURBOSPEED", 5, 0, "   0.050"},
    {"TURBOSPEED", 0x8000, 1, "+  0.000"},
    {"TURBOSPEED", 0x8000 + 1234, 1, "+ 12.340"},
    {"TURBOSPEED", 0x8000 - 1234, 1, "- 12.340"},
    {"TURBOACCEL", 0x8000 + 1234, 0, "+ 12.340"},
    {"TURBOACCEL", 0x7FFF, 1, "-  0.010"},
    // Engine, load and limiter states, with the standard relative display.
    {"LOADSTATE", 0, 0, "TICK OVR"},
    {"LOADSTATE", 1, 0, " CUT OFF"},
    {"LOADSTATE", 2, 0, "  NORMAL"},
    {"LOADSTATE", 3, 0, " UNKNOWN"},
    {"LOADSTATE", 0x8000, 1, "->STABLE"},
    {"LOADSTATE", 0x8005, 1, "      +5"},
    {"ENGSTATE", 0, 0, "    STOP"},
    {"ENGSTATE", 1, 0, "   START"},
    {"ENGSTATE", 2, 0, " RUNNING"},
    {"ENGSTATE", -1, 0, " UNKNOWN"},
    {"ENGSTATE", 0x7FF0, 1, "     -16"},
    {"LIMSTATE", 0, 0, "  OFFLIM"},
    {"LIMSTATE", 1, 0, "  RUNLIM"},
    {"LIMSTATE", 2, 0, "  MOVLIM"},
    {"LIMSTATE", 3, 0, " UNKNOWN"},
    {"LIMACTIV", 0, 0, "  RUNLIM"},
    {"LIMACTIV", 1, 0, "  MOVLIM"},
    {"LIMACTIV", 2, 0, " UNKNOWN"},
    {"LIMACTIV", 0x8000, 1, "->STABLE"},
    {"DRIVWHEEL", 0, 0, "   FRONT"},
    {"DRIVWHEEL", 2, 0, "    REAR"},
    {"DRIVWHEEL", 0x8001, 1, "      +1"},
    {"LMBSTATE", 0, 0, "    HEAT"},
    {"LMBSTATE", 1, 0, "    WAIT"},
    {"LMBSTATE", 2, 0, "    LOOP"},
    {"LMBSTATE", 3, 0, "DISABLED"},
    {"LMBSTATE", 4, 0, " UNKNOWN"},
    {"LMBSTATE", -1, 0, " UNKNOWN"},
    {"BANGSTATE", 0, 0, "    OVER"},
    {"BANGSTATE", 1, 0, "     OFF"},
    {"BANGSTATE", 2, 0, "      ON"},
    {"BANGSTATE", 3, 0, " UNKNOWN"},
    {"BANGSTATE", 0x8000, 1, "->STABLE"},
    {"ERRORSTATE", 0, 0, "   VALID"},
    {"ERRORSTATE", 1, 0, "   ERROR"},
    {"ERRORSTATE", 2, 0, " UNKNOWN"},
    {"ERVITSTATE", 0x7FFF, 0, " MOD_ACT"},
    {"ERVITSTATE", 0x8000, 0, "   VALID"},
    {"ERVITSTATE", 0x8001, 0, " ERR_HRD"},
    {"ERVITSTATE", 0x8002, 0, " ERR_ACC"},
    {"ERVITSTATE", 0x8003, 0, " ERR_SPD"},
    {"ERVITSTATE", 0x8004, 0, " ERR_A+S"},
    {"ERVITSTATE", 0x8005, 0, " UNKNOWN"},
    {"ERVITSTATE", 0x7FFE, 0, " UNKNOWN"},
    {"ERVITSTATE", 0x8002, 1, "      +2"},
    // Turbo mode.
    {"TURBOMODE", 0, 0, "PRESSURE"},
    {"TURBOMODE", 1, 0, "     RPM"},
    {"TURBOMODE", 2, 0, " UNKNOWN"},
    {"TURBOMODE", 0x7FFF, 1, " ->PRESS"},
    {"TURBOMODE", 0x8000, 1, "->STABLE"},
    {"TURBOMODE", 0x8001, 1, "   ->RPM"},
    {"TURBOMODE", 0x8002, 1, " UNKNOWN"},
    // Cut-off.
    {"COUPEDSTATE", 0, 0, "   NEVER"},
    {"COUPEDSTATE", 0x8000, 0, "  ALWAYS"},
    {"COUPEDSTATE", 0x8010, 0, "     +16"},
    {"COUPEDSTATE", 0x7FFE, 0, "      -2"},
    {"COUPEDSTATE", 0x8000, 1, "->STABLE"},
    // Injection states.
    {"QICSTATE", 0, 0, "    STOP"},
    {"QICSTATE", 1, 0, "   START"},
    {"QICSTATE", 2, 0, "   PILOT"},
    {"QICSTATE", 3, 0, "TICKOVER"},
    {"QICSTATE", 4, 0, "GEAR_SHF"},
    {"QICSTATE", 5, 0, " PROTECT"},
    {"QICSTATE", 6, 0, "  LIMRPM"},
    {"QICSTATE", 7, 0, " TRCCONT"},
    {"QICSTATE", 8, 0, "  SPDLIM"},
    {"QICSTATE", 9, 0, "  CRUISE"},
    {"QICSTATE", 10, 0, " UNKNOWN"},
    {"QICSTATE", -1, 0, " UNKNOWN"},
    {"QICSTATE", 0x8000, 1, "->STABLE"},
    // Regeneration, reset and heating.
    {"REGENSTATE", 0, 0, "     OFF"},
    {"REGENSTATE", 1, 0, "  ACTIVE"},
    {"REGENSTATE", 2, 0, " VIRTUAL"},
    {"REGENSTATE", 3, 0, " UNKNOWN"},
    {"RSTISTATE", 0, 0, "     LET"},
    {"RSTISTATE", 1, 0, "   RESET"},
    {"RSTISTATE", 2, 0, " UNKNOWN"},
    {"RSTISTATE", 0x8000, 1, "->STABLE"},
    {"RSTISTATE", 0x8100, 1, " ->RESET"},
    {"RSTISTATE", 0, 1, "   ->LET"},
    {"HEATSTATE", 0, 0, "   ENDED"},
    {"HEATSTATE", 1, 0, "   ERROR"},
    {"HEATSTATE", 2, 0, " PRE_ACT"},
    {"HEATSTATE", 3, 0, "PR_STDBY"},
    {"HEATSTATE", 4, 0, "PRE_COMP"},
    {"HEATSTATE", 5, 0, "PRN_STRT"},
    {"HEATSTATE", 6, 0, "POST_ACT"},
    {"HEATSTATE", 7, 0, "PS_STDBY"},
    {"HEATSTATE", 8, 0, " UNKNOWN"},
    {"HEATSTATE", -8, 0, " UNKNOWN"},
    // The longest recirculation time.
    {"EGRMAXTIM", 12345, 0, "  123.45"},
    {"EGRMAXTIM", 7, 0, "    0.07"},
    {"EGRMAXTIM", 0, 0, "   NEVER"},
    {"EGRMAXTIM", 0xFFFF, 0, "  ALWAYS"},
    {"EGRMAXTIM", 0x8005, 1, "   +0.05"},
    {"EGRMAXTIM", 0x8000 - 1234, 1, "  -12.34"},
    {"EGRMAXTIM", 0x8000, 1, "->STABLE"},
    // Lambda correction.
    {"SMKLMBCOR", 0, 0, "    NOPE"},
    {"SMKLMBCOR", 1, 0, "COR_RICH"},
    {"SMKLMBCOR", 2, 0, " COR_SMK"},
    {"SMKLMBCOR", 3, 0, " UNKNOWN"},
    {"RAZDIFELM", 0, 0, "STANDARD"},
    {"RAZDIFELM", 250, 0, "     250"},
    {"RAZDIFELM", 0x8003, 1, "      +3"},
    {"ATTMAXELM", 0, 0, "STANDARD"},
    {"ATTMAXELM", 40000, 0, "   40000"},
    {"ATTMAXELM", 0x8000, 1, "->STABLE"},
    {"RCOMAXELM", 0x4000, 0, "1.000000"},
    {"RCOMAXELM", 1, 0, "0.500030"},
    {"RCOMAXELM", 0, 0, "STANDARD"},
    {"RCOMAXELM", 0x4000, 1, "->STABLE"},
    {"RCOMAXELM", 0x4002, 1, "      +2"},
    {"RCOMAXELM", 0x8000, 1, "  +16384"},
};

TEST_F(FormatterTest, EachExportFormatsItsValues) {
  for (const Case& c : kCases)
    EXPECT_EQ(plugin->FormatState(c.exportName, c.value, c.relative), c.text)
        << c.exportName << " " << std::hex << c.value << " " << c.relative;
  // Nothing is asked of the host.
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(FormatterTest, AnyNonZeroRelativeFlagChoosesTheRelativeDisplay) {
  for (const int32_t relative : {1, -1, 0x100}) {
    EXPECT_EQ(plugin->FormatState("GEARPOS", 0x8002, relative), "      +2") << relative;
    EXPECT_EQ(plugin->FormatState("TURBOSPEED", 0x8000, relative), "+  0.000") << relative;
  }
}

TEST_F(FormatterTest, TheBoostAndRecirculationStatesShareTheirTexts) {
  for (const int32_t relative : {0, 1})
    for (int32_t v = -2; v < 5; ++v) {
      EXPECT_EQ(plugin->FormatState("EGRSTATE", v, relative), plugin->FormatState("BANGSTATE", v, relative)) << v;
      EXPECT_EQ(plugin->FormatState("EGRSTATE", 0x8000 + v, relative),
                plugin->FormatState("BANGSTATE", 0x8000 + v, relative))
          << v;
    }
}

TEST_F(FormatterTest, TheTextsDoNotDependOnASession) {
  Write(0x8002);
  Begin();
  host.ClearLog();
  EXPECT_EQ(plugin->FormatState("QICSTATE", 9, 0), "  CRUISE");
  EXPECT_EQ(plugin->FormatState("PISIG_6", 0xA800, 0), "+10.0000");
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace k7qtest
