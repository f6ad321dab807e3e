// What the window model's tests share: a module of their own holding the test dialogs, the
// scripted user's checks at the end of every test, and a dialog that writes down what it is told.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/dialog.h"
#include "plat/ui/notify.h"
#include "plat/ui/test.h"
#include "ui_ids.h"

extern "C" const plat::res::ResourceModule* tqz_resources();

namespace uitest {

namespace ui = plat::ui;
namespace t = plat::ui::test;

inline std::string Utf8(const std::u16string& s) { return plat::text::ToUtf8(s); }
inline std::u16string U(const std::string& s) { return plat::text::FromUtf8(s); }

inline std::string CodeName(int32_t code) {
  switch (code) {
    case ui::BN_CLICKED: return "BN_CLICKED";
    case ui::CBN_SELCHANGE: return "CBN_SELCHANGE";
    case ui::CBN_CLOSEUP: return "CBN_CLOSEUP";
    case ui::CBN_SELENDOK: return "CBN_SELENDOK";
    case ui::CBN_SELENDCANCEL: return "CBN_SELENDCANCEL";
    case ui::NM_CLICK: return "NM_CLICK";
    case ui::NM_RCLICK: return "NM_RCLICK";
    case ui::NM_SETFOCUS: return "NM_SETFOCUS";
    case ui::NM_CUSTOMDRAW: return "NM_CUSTOMDRAW";
    case ui::LVN_ITEMCHANGED: return "LVN_ITEMCHANGED";
    case ui::LVN_ENDSCROLL: return "LVN_ENDSCROLL";
    case ui::TCN_SELCHANGE: return "TCN_SELCHANGE";
    case ui::TCN_SELCHANGING: return "TCN_SELCHANGING";
    case ui::UDN_DELTAPOS: return "UDN_DELTAPOS";
  }
  return std::to_string(code);
}

// Every test runs inside a module of its own whose resources are the test dialogs, as a plug-in's
// export would; at the end nothing may have failed, be left unmet or be left open.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t::Script::Instance().Reset();
    t::Journal::Instance().Clear();
    state_ = plat::ModuleState{&state_, tqz_resources(), tqz_resources(), nullptr, "UiTests"};
    scope_ = std::make_unique<plat::ModuleScope>(state_);
  }

  void TearDown() override {
    auto& script = t::Script::Instance();
    for (const auto& f : script.Failures()) ADD_FAILURE() << "user: " << f;
    for (const auto& u : script.Unmet()) ADD_FAILURE() << "user: " << u;
    EXPECT_EQ(t::Desktop::LiveWindows(), 0u) << "windows left open";
    scope_.reset();
    script.Reset();
  }

  // Failures a test provokes on purpose, taken so that the end of the test does not report them.
  static std::vector<std::string> TakeFailures() { return t::Script::Instance().TakeFailures(); }
  static t::Script& Script() { return t::Script::Instance(); }
  static t::Journal& Journal() { return t::Journal::Instance(); }

  static std::vector<std::string> KindsInJournal() {
    std::vector<std::string> kinds;
    for (const auto& e : Journal().Events()) kinds.push_back(e.kind);
    return kinds;
  }

  plat::ModuleState state_{};
  std::unique_ptr<plat::ModuleScope> scope_;
};

// A dialog that writes down each notification it handles as "<id> <CODE>", with what the
// handler saw; a handler may give a result and run something of its own.
class RecordingDialog : public ui::Dialog {
 public:
  explicit RecordingDialog(int32_t templateId, const void* owner = nullptr) : Dialog(templateId, owner) {}

  void Record(int32_t id, int32_t code, int32_t result = 0, std::function<void(ui::Notify&)> also = {}) {
    On(id, code, [this, id, code, result, also](ui::Notify& n) {
      log.push_back(std::to_string(id) + " " + CodeName(code));
      seen.push_back(n);
      if (also) also(n);
      return result;
    });
  }

  std::vector<std::string> log;
  std::vector<ui::Notify> seen;
};

}  // namespace uitest
