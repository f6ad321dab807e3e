// The wheel mask's rules without a host: the order of the check's rules, and what each choice in
// the dialog leaves of a mask.
#include <gtest/gtest.h>

#include "whl_mask.h"

namespace tqzwhl {
namespace {

constexpr Measured kAll{true, true, true};
constexpr Measured kNone{false, false, false};
constexpr Measured kFrontOnly{true, false, false};
constexpr Measured kRearOnly{false, true, false};
constexpr Measured kSpeedOnly{false, false, true};

struct CheckCase {
  int32_t mask;
  Measured measured;
  MaskFault fault;
};

TEST(WheelMaskRulesTest, TheFirstRuleThatAppliesGivesTheFault) {
  const CheckCase cases[] = {
      {0x000, kNone, MaskFault::None},
      {0x010, kNone, MaskFault::None},  // engine speed and gear need no measurement
      {0x110, kNone, MaskFault::None},
      {0x041, kAll, MaskFault::None},
      {0x022, kAll, MaskFault::None},
      {0x048, kAll, MaskFault::None},
      // Both groups on the vehicle speed is no pair the machine refuses (the dialog never makes it).
      {0x088, kAll, MaskFault::None},
      {0x200, kAll, MaskFault::Unknown},
      {0x1FF + 1, kAll, MaskFault::Unknown},
      {-1, kAll, MaskFault::Unknown},
      {int32_t(0x80000001u), kAll, MaskFault::Unknown},
      // The group rules come before the measurement rule.
      {0x011, kNone, MaskFault::SeveralDriving},
      {0x003, kAll, MaskFault::SeveralDriving},
      {0x060, kNone, MaskFault::SeveralNonDriving},
      {0x180, kAll, MaskFault::SeveralNonDriving},
      // The measurement rule comes before the pairs.
      {0x021, kAll, MaskFault::Incompatible},
      {0x021, kFrontOnly, MaskFault::NotMeasured},
      {0x001, kFrontOnly, MaskFault::NotMeasured},
      {0x002, kRearOnly, MaskFault::NotMeasured},
      {0x004, kFrontOnly, MaskFault::NotMeasured},
      {0x004, kRearOnly, MaskFault::NotMeasured},
      {0x008, kFrontOnly, MaskFault::NotMeasured},
      {0x020, kFrontOnly, MaskFault::NotMeasured},
      {0x040, kRearOnly, MaskFault::NotMeasured},
      {0x080, kFrontOnly, MaskFault::NotMeasured},
      {0x001, kRearOnly, MaskFault::None},
      {0x002, kFrontOnly, MaskFault::None},
      {0x008, kSpeedOnly, MaskFault::None},
      {0x080, kSpeedOnly, MaskFault::None},
      {0x024, kAll, MaskFault::Incompatible},
      {0x042, kAll, MaskFault::Incompatible},
      {0x044, kAll, MaskFault::Incompatible},
      {0x100, kAll, MaskFault::Incompatible},  // a calculation without a driving source
      {0x108, kSpeedOnly, MaskFault::None},
  };
  for (const CheckCase& c : cases)
    EXPECT_EQ(CheckMask(c.mask, c.measured), c.fault)
        << std::hex << c.mask << " front " << c.measured.front << " rear " << c.measured.rear << " speed "
        << c.measured.vehicleSpeed;
}

// The dialog's choices as the machine's configuration tool words them: the bits each radio clears
// before it sets its own.
struct Choice {
  int32_t source;  // 0: the group's "do not exist"
  bool driving;
  int32_t cleared;
};

TEST(WheelMaskRulesTest, AChoiceClearsItsGroupAndTheSourcesReadingTheSameWheels) {
  const Choice choices[] = {
      {0, true, 0x01F},        {kDrivingFront, true, 0x05D},       {kDrivingRear, true, 0x03E},
      {kDrivingFrontRear, true, 0x07B}, {kDrivingVehicleSpeed, true, 0x097}, {kDrivingEngineGear, true, 0x00F},
      {0, false, 0x1E0},       {kNonDrivingFront, false, 0x1A6},   {kNonDrivingRear, false, 0x1C5},
      {kNonDrivingVehicleSpeed, false, 0x168}, {kNonDrivingCalculated, false, 0x0E0},
  };
  for (const Choice& c : choices) {
    for (int32_t mask = 0; mask <= kMaskBits; ++mask) {
      const int32_t expected = (mask & ~c.cleared) | c.source;
      const int32_t got = c.source ? ChooseSource(mask, c.source) : ChooseNone(mask, c.driving);
      ASSERT_EQ(got, expected) << std::hex << "source " << c.source << " driving " << c.driving << " mask " << mask;
    }
  }
}

TEST(WheelMaskRulesTest, NothingIsCalculatedFromDrivingWheelsThatDoNotExist) {
  EXPECT_EQ(WithoutOrphanCalculation(0x100), 0);
  EXPECT_EQ(WithoutOrphanCalculation(0x1E0), 0x0E0);
  EXPECT_EQ(WithoutOrphanCalculation(0x110), 0x110);
  EXPECT_EQ(WithoutOrphanCalculation(0x101), 0x101);
  EXPECT_EQ(WithoutOrphanCalculation(0x040), 0x040);
}

}  // namespace
}  // namespace tqzwhl
