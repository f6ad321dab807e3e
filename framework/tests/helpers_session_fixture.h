// A session of a small in-process plug-in whose ACTIONDLL is the development host's: the helpers
// that call the host are driven through it as a plug-in's check or dialog would drive them, and
// the host's own checks (blocks, boxes) run at the end of every test.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "devhost/document.h"
#include "devhost/host.h"
#include "fw/plugin_app.h"
#include "fw/setting_session.h"
#include "host_fixture.h"
#include "plat/module.h"

namespace helpers_test {

class SessionTest : public devhost::HostTest {
 protected:
  static constexpr int32_t kHandle = 9;

  void SetUp() override;
  void TearDown() override;

  devhost::Document& Doc() { return host.Doc(kHandle); }
  // A plain, available, listable variable of the session's document.
  devhost::Datum& AddDatum(const std::string& name, int32_t id);

  // A call that fails with `result`, every time or once; earlier faults take precedence.
  void FailWith(int32_t code, const std::string& name, int32_t result, bool once = false);
  // A call answered with a block as it stands, well-formed or not.
  void AnswerRaw(int32_t code, const std::string& name, const devhost::RawAnswer& answer, bool once = false);

  // The calls made with one of `codes`, in order.
  std::vector<devhost::CallLogEntry> CallsOf(std::initializer_list<int32_t> codes) const;

  fw::CSessionApp<fw::CSettingSession> app;
  plat::ModuleState state{};
  std::unique_ptr<plat::ModuleScope> scope;
  std::unique_ptr<fw::CSettingSession> session;
};

}  // namespace helpers_test
