// The session template of the engine strategy plug-ins (RPM limiter, race switch, DPF
// regeneration, deceleration cut-off, fuel consumption, fuel flow, turbo packs): the common verb
// protocol of CSettingSession with the rules these plug-ins share, set up per plug-in by its row
// of StrategyVariant.
//
// What a strategy plug-in adds on top: its descriptor reader (LoadSetting over ReadDescriptor),
// its check (CheckSetting over RunCheck), its dialog (MakeEditDialog, whose OK calls
// WriteIfChanged) and, where its rules say so, the refusals and the label of its boxes.
//
// A plug-in of another family whose module is one checked datum written by its dialog (the
// command tests) builds its session on CStrategySession too, for the check skeleton and the
// write-if-changed, with traits of its own instead of StrategyTraits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fw/plugin_app.h"
#include "fw/setting_session.h"

namespace fw {

// One strategy plug-in's row: what differs between the seven.
struct StrategyVariant {
  std::string registrationName;       // "TQZ" + the module code
  ReportLayout report;                // report dialog, list and title
  int32_t notReceived = 17016;        // the refusal of an edit whose data has not been received
  uint32_t rstClears = 0x78;          // RST's mask; 0x38 keeps the written bit until the next RUN
  bool labelAsQuery = false;          // labels are read with an int 0
  bool labelInErrorBox = false;       // the transmission error box names the datum's label
};

// The plug-in's traits: the common message ids with the variant's, its report, one edit action
// whose busy requests take it over while it has no dialog open. The plug-in's module is a
// PluginModule of its session over them.
PluginTraits StrategyTraits(const StrategyVariant& variant);

// The findings of one check: "\n" and the message of every failed test, and the state the last
// one gave.
class CheckFindings {
 public:
  // A failed test: its message (a string resource) and the check state it gives.
  void Add(int32_t messageId, int32_t state);
  bool Any() const { return !text_.empty(); }
  int32_t State() const { return state_; }
  // The lines to show, without the leading line break; "" when no test failed.
  std::u16string Lines() const;

 private:
  std::u16string text_;
  int32_t state_ = CHECK_OK;
};

// A table that names scale variables: its word count, its signature from word 1, the finding of
// each of those tests, and each id's low word (its high word follows) with the finding of an id
// that names no datum.
struct ScaleIdEntry {
  std::size_t lowWord;
  int32_t unknownFinding;
};
struct ScaleIdTableLayout {
  std::size_t words;
  std::span<const uint16_t> signature;
  int32_t sizeFinding;
  int32_t signatureFinding;
  std::span<const ScaleIdEntry> ids;
};

class CStrategySession : public CSettingSession {
 public:
  using CSettingSession::CSettingSession;

  // Write-if-changed of the running edit action's dialog, called by its OK: the edited copy (a
  // word table or an int) is written under `name` when it differs from the session's `current`;
  // then the edit is no longer open. False when no action runs (nothing done) or the write failed
  // (the action has ended and the edit stays open until RST). The session's own copy is not
  // replaced: the change notice of the write brings it back.
  bool WriteIfChanged(const std::string& name, const std::vector<uint16_t>& edited,
                      const std::vector<uint16_t>& current);
  bool WriteIfChanged(const std::string& name, int32_t edited, int32_t current);

 protected:
  // RUN's descriptor: the int32 table named by the run key, exactly `words` words of which word 0
  // divided by 4 is `words`. False when it is not (or cannot be read: its box shown).
  bool ReadDescriptor(const std::string& runKey, std::size_t words, std::vector<int32_t>& descriptor);

  // The check skeleton on the checked datum (a copy: boxes of the check may let the host change
  // the session's names). When the datum is not usable the report is emptied and the check ends
  // with false, checkState and the error mark as they were. Otherwise `tests` add their findings;
  // none: checkState = CHECK_OK and the mark cleared; a state in error: the mark set when the
  // datum is markable. Then `afterMarks` runs (also for a datum that is not usable), and the
  // report gets the lines. True when no test failed.
  bool RunCheck(std::string datum, const std::function<void(CheckFindings&)>& tests,
                const std::function<void()>& afterMarks = {});
  // The same skeleton for one of several checked data: its own `state` and report item
  // `reportItem` (-1: the report's one text) instead of checkState and the whole report.
  bool RunCheck(std::string datum, int32_t& state, int32_t reportItem,
                const std::function<void(CheckFindings&)>& tests, const std::function<void()>& afterMarks = {});
  // The tests of a table of `layout` (the session's `table`), for RunCheck: a wrong size or
  // signature is CHECK_UNKNOWN_FORMAT and ends the tests; then every id whose low word is not 0
  // must name a datum, else CHECK_ERRORS with its finding.
  void CheckScaleIdTable(CheckFindings& findings, const ScaleIdTableLayout& layout);
  // The datum exists and its flag class is one the document keeps (0x40000000, 0x80000000 or
  // 0x88000000).
  bool DatumUsable(const std::string& datum);
};

}  // namespace fw
