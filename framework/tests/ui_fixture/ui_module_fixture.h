// An in-process plug-in for the report and colour static tests: its module (with the test
// resources) is current, its ACTIONDLL is the development host's, and one session is ready.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "devhost/host.h"
#include "fw/module_def.h"
#include "fw/plugin_app.h"
#include "fw/setting_session.h"
#include "host_fixture.h"
#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/test.h"
#include "ui_test_ids.h"

namespace uitests {

class ModuleTest : public devhost::HostTest {
 protected:
  static constexpr int32_t kHandle = 3;

  void SetUp() override {
    HostTest::SetUp();
    host.Doc(kHandle).machineName = "ECU-1";
    state = fw::MakeModuleState(app, "UiTests", &app);
    scope = std::make_unique<plat::ModuleScope>(state);
    session = std::make_unique<fw::CSettingSession>(kHandle, app);
    session->ReadMachineName();
    session->hostLevel = 3;
  }

  void TearDown() override {
    session.reset();
    scope.reset();
    EXPECT_EQ(plat::ui::test::Desktop::LiveWindows(), 0u) << "windows left open";
    HostTest::TearDown();
  }

  // A plain variable of the document with its label and category.
  devhost::Datum& Variable(const std::string& name, int32_t id, const std::string& label, uint32_t category) {
    devhost::Datum d;
    d.name = name;
    d.id = id;
    d.value = 0;
    d.label = label;
    d.category = int32_t(category);
    return host.Doc(kHandle).Add(std::move(d));
  }

  // The label the host answers for a datum, every time it is asked.
  void Label(const std::string& name, const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    host.Inject({fw::ACT_LABEL_TEXT, name, kHandle, 0, devhost::RawAnswer::Bytes(int32_t(bytes.size()), bytes), false});
  }
  void LabelFails(const std::string& name, int32_t result) {
    host.Inject({fw::ACT_LABEL_TEXT, name, kHandle, result, std::nullopt, false});
  }

  static std::string Utf8(const std::u16string& s) { return plat::text::ToUtf8(s); }

  fw::CSessionApp<fw::CSettingSession> app;
  plat::ModuleState state{};
  std::unique_ptr<plat::ModuleScope> scope;
  std::unique_ptr<fw::CSettingSession> session;
};

}  // namespace uitests
