// The shared fuzzing harness: turns the fuzzer's bytes into the tables of a document and plays a
// plug-in's verbs on it in the development host. Any leak, misuse of a block or broken host
// rule aborts, so libFuzzer keeps the input that caused it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace fuzz {

// Reads the input front to back; past its end every read gives zeros.
class Input {
 public:
  Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  uint8_t Byte();
  uint16_t Word();
  int32_t Int();
  bool Bool() { return Byte() & 1; }
  // A count from 0 to max.
  std::size_t Count(std::size_t max);
  std::vector<uint16_t> Words(std::size_t n);
  std::string Text(std::size_t maxLength);
  bool Empty() const { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// A table whose word 0 is usually its byte size but now and then lies about it.
std::vector<uint16_t> SizedTable(Input& in, std::vector<uint16_t> body);

// The datum's last transmission error, as an ERR of it reports: no error now and then, else a
// small code, and a text.
void SetTransmissionError(devhost::Document& doc, const std::string& datum, Input& in);

// The plug-in under test, loaded once per process.
struct Target {
  std::string library;    // "TqzCmd"
  std::string handshake;  // "TQZCMD100"
  std::string object;     // "SETCMD": the verbs are RUN + object, CLS + object, ...
  std::string runKey;     // the name of the configuration descriptor the builder makes
};

// The host of the runs: after Play its log holds the calls of the run just played.
devhost::Host& RunsHost();

// The loaded plug-in of `target`, for host code that re-enters it while one of its dialogs is up.
devhost::Plugin& PluginUnderTest(const Target& target);

// A change notice: the verb export and the name of the changed datum.
struct Notice {
  std::string verb;
  std::string datum;
};

// One run: a fresh document on a fresh host, built by `build`, then RUN, the notices (each after
// the input has had its say on the datum's new value, through `change`), SAV, CLS, SAV and RUN
// again, with every box answered. Aborts on any problem the host found.
void Play(const Target& target, Input& in,
          const std::function<void(devhost::Host&, devhost::Document&, Input&)>& build,
          const std::vector<Notice>& notices = {},
          const std::function<void(devhost::Document&, const Notice&, Input&)>& change = {});

// One run for a plug-in whose sessions its begin-action verbs create: a fresh document on a fresh
// host, built by `build`, then `actions` plays the verbs on the loaded plug-in and the input's
// handle; there is no RUN, SAV or CLS to play. Aborts on any problem the host found. Such a
// plug-in keeps a handle's session until it is unloaded, so a run's actions must leave it idle.
void PlayActions(const Target& target, Input& in,
                 const std::function<void(devhost::Host&, devhost::Document&, Input&)>& build,
                 const std::function<void(devhost::Plugin&, uint32_t handle, Input&)>& actions);

// While Play or PlayActions runs, the handle of the input's document (0 outside Play), for the host's verbs that
// a target plays inside the plug-in's dialogs.
uint32_t PlayedHandle();

// The folder the built plug-ins are in (beside the fuzz executable, or TQZ_PLUGIN_DIR).
std::string PluginDir();

}  // namespace fuzz
