// The test fixture of every end-to-end test: a fresh host, a fresh scripted user and journal, and
// at the end of each test the checks a person could not make: no leaked or double-freed block, no
// broken ownership rule, no unexpected box, no expectation left unmet.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "devhost/host.h"

namespace devhost {

// Absolute path of a built plug-in: PluginPath("TqzFix") -> ".../plugins/TqzFix.so".
std::string PluginPath(const std::string& name);

// Reports every problem the host, the allocator and the scripted user recorded as a test failure,
// then clears them.
void ExpectClean(Host& host);

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a plug-in or fails the test.
  Plugin& LoadPlugin(const std::string& name);

  Host host;
};

}  // namespace devhost
