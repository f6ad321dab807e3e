// Windows values of the styles the fixture uses, written out independently of the generator's
// table so that the tests check it.
#pragma once

#include <cstdint>

namespace tqzrc_test {

constexpr uint32_t kWsPopup = 0x80000000, kWsChild = 0x40000000, kWsVisible = 0x10000000;
constexpr uint32_t kWsDisabled = 0x08000000, kWsCaption = 0x00C00000, kWsBorder = 0x00800000;
constexpr uint32_t kWsVScroll = 0x00200000, kWsSysMenu = 0x00080000, kWsGroup = 0x00020000;
constexpr uint32_t kWsTabStop = 0x00010000;
constexpr uint32_t kWsExTransparent = 0x20, kWsExClientEdge = 0x200, kWsExControlParent = 0x10000;
constexpr uint32_t kWsExStaticEdge = 0x20000;
constexpr uint32_t kDsSetFont = 0x40, kDsModalFrame = 0x80;
constexpr uint32_t kSsLeft = 0x0, kSsCenter = 0x1, kSsRight = 0x2, kSsBlackFrame = 0x7, kSsBitmap = 0xE;
constexpr uint32_t kSsNoPrefix = 0x80, kSsCenterImage = 0x200;
constexpr uint32_t kBsPushButton = 0x0, kBsDefPushButton = 0x1, kBsCheckBox = 0x2, kBsAutoCheckBox = 0x3;
constexpr uint32_t kBsRadioButton = 0x4, kBsGroupBox = 0x7, kBsAutoRadioButton = 0x9;
constexpr uint32_t kEsLeft = 0x0, kEsAutoHScroll = 0x80, kEsNumber = 0x2000;
constexpr uint32_t kCbsSimple = 0x1, kCbsDropDownList = 0x3;
constexpr uint32_t kLvsReport = 0x1, kLvsSingleSel = 0x4;
constexpr uint32_t kUdsSetBuddyInt = 0x2, kUdsArrowKeys = 0x20;
constexpr uint32_t kTbsNoTicks = 0x10;
constexpr uint32_t kPbsSmooth = 0x1;

// What every control row gets, and what a dialog without STYLE gets.
constexpr uint32_t kControl = kWsChild | kWsVisible;
constexpr uint32_t kDialogDefault = kWsPopup | kWsBorder | kWsSysMenu;

}  // namespace tqzrc_test
