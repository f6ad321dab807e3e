// The scene of the state display tests: the plug-in loaded and greeted, a document holding the
// engine state flag word and the two engine state texts, and short ways to play the engine state
// action and see what it wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace k7qtest {

using devhost::Boxed;
using Texts = std::vector<std::string>;
using Keys = std::vector<std::string>;

inline constexpr uint32_t kHandle = 8;
inline constexpr const char* kFlags = "FLAG_RPMMES_0";
inline constexpr const char* kRegime = "ETAT_REGIME";
inline constexpr const char* kMotor = "ETAT_MOTEUR";
inline constexpr const char* kKey = "DEB_ENGSTA";

inline constexpr const char* kAnotherAction =
    "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kDataError = "Action canceled\nDll data error";

// A written text: the datum and the text.
struct Write {
  std::string name;
  std::string text;
  bool operator==(const Write&) const = default;
};
void PrintTo(const Write& w, std::ostream* os);
using Writes = std::vector<Write>;

class K7qTest : public devhost::HostTest {
 protected:
  void SetUp() override;

  // The document of handle h: the flag word and the two texts, empty.
  devhost::Document& Write(int32_t flags, uint32_t h = kHandle);

  void Begin(const std::string& key = kKey, uint32_t h = kHandle);
  void Reset(const std::string& key = kKey, uint32_t h = kHandle);
  void Notice(const std::string& datum, uint32_t h = kHandle);
  // The flag word gets a new value and the host tells the plug-in.
  void ChangeFlags(int32_t flags, uint32_t h = kHandle);

  // The next box and its text.
  void ExpectBox(const std::string& text);
  // The texts written, in order; then the log is emptied.
  Writes TakeWrites();

  devhost::Plugin* plugin = nullptr;
};

}  // namespace k7qtest
