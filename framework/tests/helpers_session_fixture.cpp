#include "helpers_session_fixture.h"

#include <algorithm>

#include "fw/module_def.h"

namespace helpers_test {

void SessionTest::SetUp() {
  HostTest::SetUp();
  state = fw::MakeModuleState(app, "HelperTests", &app);
  scope = std::make_unique<plat::ModuleScope>(state);
  session = std::make_unique<fw::CSettingSession>(kHandle, app);
}

void SessionTest::TearDown() {
  session.reset();
  scope.reset();
  HostTest::TearDown();
}

devhost::Datum& SessionTest::AddDatum(const std::string& name, int32_t id) {
  devhost::Datum d;
  d.name = name;
  d.id = id;
  return Doc().Add(std::move(d));
}

void SessionTest::FailWith(int32_t code, const std::string& name, int32_t result, bool once) {
  host.Inject({code, name, kHandle, result, std::nullopt, once});
}

void SessionTest::AnswerRaw(int32_t code, const std::string& name, const devhost::RawAnswer& answer, bool once) {
  host.Inject({code, name, kHandle, 0, answer, once});
}

std::vector<devhost::CallLogEntry> SessionTest::CallsOf(std::initializer_list<int32_t> codes) const {
  std::vector<devhost::CallLogEntry> out;
  for (const auto& c : host.Calls())
    if (std::find(codes.begin(), codes.end(), c.code) != codes.end()) out.push_back(c);
  return out;
}

}  // namespace helpers_test
