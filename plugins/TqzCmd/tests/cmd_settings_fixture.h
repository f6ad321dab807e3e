// The scene of the settings dialog tests: a document on the live handle 8, DEB on an output's
// description text, and what the person saw in the dialog and what was written and sent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cmd_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/wnd.h"

namespace cmdtest {

inline constexpr int32_t kSettingsDialog = 1013;
inline constexpr int32_t kPeakHoldDialog = 1014;
inline constexpr const char* kDebKey = "DEB_TXT";

inline std::string TextOf(plat::ui::Wnd& dialog, int32_t id) {
  plat::ui::Wnd* w = dialog.Child(id);
  return w ? plat::text::ToUtf8(w->GetText()) : std::string("<missing>");
}

inline bool ShownIn(plat::ui::Wnd& dialog, int32_t id) {
  plat::ui::Wnd* w = dialog.Child(id);
  return w && w->IsVisible();
}

inline int32_t CheckOf(plat::ui::Wnd& dialog, int32_t id) {
  plat::ui::Wnd* w = dialog.Child(id);
  return w ? plat::ui::Button(*w).GetCheck() : -1;
}

class SettingsFixture : public CmdTest {
 protected:
  // The document on the live handle, with DEB's key aimed at output `edited`'s description;
  // `more` adds data before RUN.
  void Live(const CommandDocument& d, std::size_t edited, const std::function<void(devhost::Document&)>& more = {}) {
    host.settings.actions[kDebKey].target = "TXT_AUX_" + std::to_string(edited);
    CmdTest::Live(d, kLive, more);
  }
  void Deb() { Verb("DEB", kDebKey, kLive); }
  std::vector<std::string> Written() {
    std::vector<std::string> names;
    for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
      if (c.name.starts_with("CFG_")) names.push_back(c.name);
    return names;
  }
  void OnSettings(std::vector<plat::ui::test::Step> steps) {
    plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(kSettingsDialog),
                                                std::move(steps));
  }
  void OnPeakHold(std::vector<plat::ui::test::Step> steps) {
    plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(kPeakHoldDialog),
                                                std::move(steps));
  }
};

// A configuration with every scale input set to `id` and the Peak and Hold words given.
inline devhost::Words WithInputs(devhost::Words c, uint32_t id) {
  for (std::size_t w : {8u, 10u, 12u, 14u}) {
    c[w] = uint16_t(id & 0xFFFF);
    c[w + 1] = uint16_t(id >> 16);
  }
  return c;
}

inline devhost::Words WithPeakHold(devhost::Words c, uint16_t first, uint16_t second, uint16_t third) {
  c[17] = first, c[18] = second, c[19] = third;
  return c;
}

// Scale inputs all NO_VARIABLE_ID.
inline devhost::Words Unset(devhost::Words c) {
  for (std::size_t w : {8u, 10u, 12u, 14u}) c[w] = 0, c[w + 1] = 0xFFFF;
  return c;
}

inline constexpr int32_t kPwmCombo = 1024;
inline constexpr int32_t kNumberCombos[] = {1025, 1024, 1075, 1077};
inline constexpr const char16_t* kNotUsed = u"Command not used";
inline constexpr const char16_t* kMotor1Async =
    u"Position setting electric motor twin positive asynchronous output (motor 1)";
inline constexpr uint16_t kPushPullChosen = 0x8000;

// Outputs 1 and 2 are twins that may carry the electric motor pair 10250 / 10254 with Push-Pull;
// output 2 is the one edited.
inline CommandDocument PairDocument(devhost::Words edited, devhost::Words twin) {
  CommandDocument d = ThreeOutputs();
  for (std::size_t k : {1u, 2u}) {
    d.outputs[k].familyMasks = {};
    d.outputs[k].familyMasks[3] = (1u << 10) | (1u << 14);
    d.outputs[k].modeMask = kPushPullChosen;
  }
  d.outputs[1].twin = 2, d.outputs[2].twin = 1;
  d.outputs[1].config = std::move(twin);
  d.outputs[2].config = std::move(edited);
  return d;
}

// The maps and variables of electric motor 1, which the check keeps in line with its outputs.
inline void MotorData(devhost::Document& doc) {
  doc.Add({.name = "POS_ELMOT_0", .id = 0x000200A0, .kind = 0, .value = int32_t(0)});
  doc.Add({.name = "DIF_ELMOT_0", .id = 0x000200A1, .kind = 0, .value = int32_t(0)});
  int32_t id = 0x000300A0;
  for (const char* map : {"MAP_ELMOT_CONS_0", "MAP_ELMOT_DERI_0", "MAP_ELMOT_INTC_0"})
    doc.Add({.name = map, .id = id++, .kind = 2, .value = MapTable(2, 2, 0)});
}

}  // namespace cmdtest
