// The engine's groups of the machine configuration list: cylinders; flywheel, camshaft phase, top
// dead centre advance and synchronisation; RPM sensors.
#include <gtest/gtest.h>

#include "eta_fixture.h"

namespace etatest {
namespace {

const std::vector<std::string> kBlank{"", ""};

class EngineRowsTest : public EtaTest {};

TEST_F(EngineRowsTest, CylindersShowTheirCountAndTheAngleOfTheSecond) {
  AddTable(Doc(), "TAB_CNFCYL", {6, 4, 16384});
  EXPECT_EQ(EtaRows(), (Cells{{"Cylinders #", "4"}, {"Angle between 1st and 2nd cylinder", "180.00"}, kBlank}));
  EXPECT_EQ(EndKeys(), Keys{kEtaKey});
}

}  // namespace
}  // namespace etatest
