// The scene of the tick-over tuning tests: a loaded document, and the steps a scripted person
// and the host take while the tuning's dialog is up.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cal_fixture.h"
#include "fw/host_api.h"

namespace caltest {

namespace step = plat::ui::test;
using Step = step::Step;

class RacTest : public CalTest {
 protected:
  devhost::Document& LoadedOn(uint32_t h, int32_t link = 0) {
    devhost::Document& doc = Write(CalDocument(1), h);
    doc.link = link;
    Loaded(h);
    return doc;
  }
  // The machine sends a pedal position: the document holds it, then VALSETRAC names it.
  Step Position(int32_t value, uint32_t h = kLive) {
    return step::Host([this, value, h] {
      host.Doc(int32_t(h)).At(kPedalPosition).value = value;
      Rac("VAL", kPedalPosition, h);
    });
  }
  Step TickAt(uint32_t ms, const std::string& key = kRacKey, uint32_t h = kLive) {
    return step::Host([this, ms, key, h] { Tick(ms, key, h); });
  }
  Step ClockAt(uint32_t ms, uint32_t h = kLive) {
    return step::Host([this, ms, h] { host.Doc(int32_t(h)).clockMs = int32_t(ms); });
  }
  // The target edit and the progress bar as they stand.
  Step Shows(const std::string& target, int32_t progress) {
    return step::Inspect([target, progress](plat::ui::Wnd& d) {
      EXPECT_EQ(TextOf(d, kPedalEdit), target);
      EXPECT_EQ(ProgressOf(d), progress);
    });
  }
  std::vector<int32_t> Written(const std::string& name) { return SentInts(fw::ACT_WRITE_DATA, name); }
  // The names of the data written, in order.
  std::vector<std::string> WrittenNames() {
    std::vector<std::string> names;
    for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA)) names.push_back(c.name);
    return names;
  }
  std::vector<int> DialogResults() {
    std::vector<int> results;
    for (const auto& e : step::Journal::Instance().Of("dialog-close"))
      if (e.id == kRacDialog) results.push_back(e.answer);
    return results;
  }
};

}  // namespace caltest
