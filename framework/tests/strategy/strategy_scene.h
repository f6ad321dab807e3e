// The scene of a strategy plug-in's end-to-end tests: the plug-in loaded and greeted, short ways
// to send its verbs, and what a person sees of its boxes, report and dialog. Each plug-in's
// fixture derives from StrategyTest with its own scene and builds its documents.
#pragma once

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"

namespace strategytest {

using devhost::Boxed;
using devhost::Failing;
using devhost::kMachine;

inline constexpr uint32_t kLive = 9;     // a handle with a machine when the document has a link
inline constexpr uint32_t kOffline = 3;  // a handle that never has one

// What tells one plug-in's scene from another's.
struct StrategyScene {
  const char* library;      // "TqzLim"
  const char* module;       // "LIM": the exports are TQZLIM100, RUNSETLIM, ...
  const char* runKey;
  const char* reportTitle;  // the report is titled with it, a blank and the machine name
  int32_t reportList;
  int32_t dialog;           // the edit dialog's template
};

// A test's name from its case's `what`.
inline constexpr auto CaseName = [](const auto& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
};

// A RUN that fails: the document drafted before it is written, the faults injected after, and the
// host error boxes the person sees before the major error.
template <class DocumentT>
struct FailedRunCase {
  const char* what;
  std::function<void(DocumentT&)> draft;
  std::function<void(devhost::Host&)> spoil;
  std::vector<std::string> hostBoxes;
};
inline constexpr auto NoDraft = [](auto&) {};
inline void NoFault(devhost::Host&) {}

// What a person sees of a map-scale dialog with a vertical and a horizontal combo: its title, the
// rows of each combo and the row selected in each, and whether it is open.
struct ScaleDialogSeen {
  std::string title;
  std::vector<std::string> vertical, horizontal;
  int32_t verticalSel = -1, horizontalSel = -1;
  bool open = false;
};
plat::ui::test::Step LookAtScaleDialog(ScaleDialogSeen& seen, int32_t verticalCombo = 1022,
                                       int32_t horizontalCombo = 1023);

class StrategyTest : public devhost::HostTest {
 protected:
  explicit StrategyTest(StrategyScene scene) : scene_(scene) {}
  void SetUp() override;

  // Writes a plug-in's document (anything with WriteTo(host, handle)) on handle h and empties the
  // log; Load runs it too, then empties the log and the journal.
  template <class DocumentT>
  devhost::Document& Write(const DocumentT& document, uint32_t h = kLive) {
    devhost::Document& doc = document.WriteTo(host, int32_t(h));
    host.ClearLog();
    return doc;
  }
  template <class DocumentT>
  devhost::Document& Load(const DocumentT& document, uint32_t h = kLive) {
    devhost::Document& doc = Write(document, h);
    Loaded(h);
    return doc;
  }

  // The handshake export (TQZLIM100 ...) registers the module under its code (TQZLIM ...).
  void ExpectHandshakeRegisters();

  // "RUN" -> RUNSETLIM ...: the verb of the SET object with the key.
  void Verb(const std::string& verb, uint32_t h, const std::string& key);
  void Run(uint32_t h = kLive) { Verb("RUN", h, scene_.runKey); }
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = kLive);
  bool Save(uint32_t h = kLive);
  void Begin(uint32_t h, const std::string& key) { Verb("DEB", h, key); }
  // Writes the case's document and runs it, the boxes of its failure expected.
  template <class DocumentT>
  void RunFailing(const FailedRunCase<DocumentT>& c, const std::string& majorError) {
    DocumentT d;
    c.draft(d);
    Write(d);
    c.spoil(host);
    for (const auto& b : c.hostBoxes) ExpectBox(Boxed(b));
    ExpectBox(Boxed(majorError));
    Run();
  }
  // After a RUN that failed with `majorError` (its box seen): the end of the run key's action,
  // then SAV refuses and shows the text's lines in the report, and a DEB meets the same box and
  // is ended.
  void ExpectFailedRunRefusals(const std::string& majorError, const std::string& actionKey);
  // After the edit dialog's OK: without a transmission the action has ended at once; with one,
  // `datum` alone was sent to the machine and the action ends with the end of its transmission.
  void ExpectEndAfterOk(const std::string& datum, bool transmitted, const std::string& actionKey);
  // What the person does in the edit dialog.
  void InDialog(std::vector<plat::ui::test::Step> steps);

  // What the person is to see and answer.
  void ExpectBox(const std::string& text, std::function<void()> whileUp = {});
  // After one help request at `at` in a dialog: the one popup shown begins with `opening` and
  // stands at `at`; with a null opening none was shown.
  void ExpectHelpPopup(const char* opening, plat::ui::Point at);
  std::size_t DialogsOpened();

  // After a check without a box: the report of template `reportTemplate` holds `rows`, and is
  // shown unless there are none.
  void ExpectCheckReport(const std::vector<std::string>& rows, int32_t reportTemplate);

  // The report window: whether it exists, shown, and its rows.
  bool ReportExists();
  bool ReportShown();
  std::vector<std::string> ReportRows();
  int32_t ReportTemplate();

  devhost::Plugin* plugin = nullptr;

 private:
  StrategyScene scene_;
};

}  // namespace strategytest
