// The scene of the editor tests: a loaded document whose edit action opens the full frame editor
// or the restricted bus-type dialog, with the scripted user's steps in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/ui/test.h"
#include "xcan_fixture.h"

namespace xcantest {

namespace step = plat::ui::test;
using Steps = std::vector<plat::ui::test::Step>;

inline constexpr const char* kEditKey = "ACT_XCAN";

// The controls the tests use.
inline constexpr int32_t kBusList = 1075;
inline constexpr int32_t kFrameCountLabel = 1078;
inline constexpr int32_t kFrameTabs = 1079;
inline constexpr int32_t kSlotCount = 1081;
inline constexpr int32_t kEmissionButton = 1082;
inline constexpr int32_t kReceptionButton = 1083;
inline constexpr int32_t kSlotTabs = 1085;
inline constexpr int32_t kVariableList = 1086;
inline constexpr int32_t kValue = 1088;
inline constexpr int32_t kFrameCount = 1092;
inline constexpr int32_t kLsbList = 1094;
inline constexpr int32_t kIdentifier = 1096;
inline constexpr int32_t kPeriod = 1100;
inline constexpr int32_t kMsbList = 1105;
inline constexpr int32_t kExtendedBox = 1107;
inline constexpr int32_t kRestrictedList = 1097;
inline constexpr int32_t kRestrictedNote = 1103;

// An emission frame of one slot sending the machine's engine speed at bytes 0 and 1.
inline FrameDraft EmissionFrame(uint16_t idLow = 0x123, uint16_t idHigh = kEmission) {
  return {100, idLow, idHigh, {SlotOf(kSentVariableId)}};
}
// A reception frame of one slot filling the first bus variable.
inline FrameDraft ReceptionFrame(uint16_t idLow = 0x200, uint16_t idHigh = 0) {
  return {0, idLow, idHigh, {SlotOf(0x00021310)}};
}

class EditorTest : public XcanTest {
 protected:
  using XcanTest::XcanTest;

  // A document of these frames, the bus type and mask type given.
  XcanDocument WithFrames(const std::vector<FrameDraft>& frames, uint16_t bus = 0x2000, uint16_t maskType = 0) const;
  // DEB with the user's steps in the full editor, or in the restricted dialog.
  void Edit(Steps steps, uint32_t h = kLive);
  void EditRestricted(Steps steps, uint32_t h = kLive);
  // The last table written to the frame table; empty when none was.
  devhost::Words LastWritten();
  // A plain box of the editor, without the machine name.
  void ExpectPlainBox(const std::string& text) { plat::ui::test::Script::Instance().Box(text); }
};

}  // namespace xcantest
