// The machine list's last group: one row per configured auxiliary command, its configuration's
// label and the kind of command its code names.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "eta_config_tables.h"
#include "eta_dialog.h"
#include "eta_machine_ids.h"
#include "eta_session.h"
#include "fw/command_list.h"
#include "fw/messages.h"
#include "plat/text.h"

namespace etak7q {

namespace {

// The codes whose kind has a text of its own; any other code is unused, or a twin command's
// negative output.
constexpr uint16_t kKnownCodes[] = {
    0x1000, 0x1001, 0x1002, 0x1003,  // on-off
    0x1800,                          // on-off twin
    0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x200B, 0x200C,
    0x2015, 0x2016, 0x2017, 0x2018, 0x2019,  // PWM
    0x2800, 0x2801, 0x2802, 0x2807,          // PWM twin, without a partner
    0x3000, 0x3001,                          // engine-angular
    0x3800,                                  // engine-angular twin
    0x4000, 0x4001, 0x4002,                  // engine-synchronous
    0x4800,                                  // engine-synchronous twin
};

// The PWM twin commands whose positive output is told synchronous or asynchronous by whether the
// partner negative output is configured as well.
struct TwinPair {
  uint16_t positive;
  uint16_t negative;
};
constexpr TwinPair kTwinPairs[] = {{0x2803, 0x2804}, {0x2805, 0x2806}, {0x2808, 0x280C}, {0x2809, 0x280D},
                                   {0x280A, 0x280E}, {0x280B, 0x280F}, {0x2810, 0x2813}, {0x2811, 0x2814},
                                   {0x2812, 0x2815}, {0x2816, 0x2817}};

// The kind texts stand per family (the code's high byte, in steps of 8) a hundred apart, each at
// its function's number (the low byte).
int32_t FamilyTextId(uint16_t code) { return IDS_COMMAND_UNUSED + 100 * ((code >> 11) - 1) + (code & 0xFF); }

// The text of a command's kind among the codes of the usable configurations.
int32_t CommandKindText(uint16_t code, const std::set<uint16_t>& configuredCodes) {
  if (std::find(std::begin(kKnownCodes), std::end(kKnownCodes), code) != std::end(kKnownCodes))
    return FamilyTextId(code);
  for (const TwinPair& pair : kTwinPairs)
    if (pair.positive == code)
      return FamilyTextId(code) + (configuredCodes.count(pair.negative) != 0 ? kWithPartnerOffset : 0);
  return IDS_COMMAND_UNUSED;
}

}  // namespace

void CZelCalEtaDialog::AddCommandRows() {
  const std::vector<uint16_t>& table = session_.commandTable;
  // An empty list (none was chosen) still closes the list with its blank row; a list of any
  // other shape shows nothing.
  if (!table.empty() && !fw::CommandListShaped(table)) return;

  struct Configured {
    std::string name;
    std::vector<uint16_t> config;
  };
  std::vector<Configured> commands;
  for (const CommandEntry& entry : CommandEntries(table)) {
    Configured c;
    // A configuration that cannot be read (its box shown) or of another size is neither shown
    // nor anyone's partner.
    if (ReadCommandConfig(session_, entry, c.name, c.config)) commands.push_back(std::move(c));
  }

  std::set<uint16_t> codes;
  for (const Configured& c : commands) codes.insert(c.config[kCommandConfigCode]);

  for (const Configured& c : commands) {
    // A label that cannot be read (its box shown) leaves the row without one.
    std::string label;
    session_.ReadLabelText(c.name, label);
    AddRow(plat::text::Widen1252(label), fw::LoadResString(CommandKindText(c.config[kCommandConfigCode], codes)));
  }
  AddBlankRow();
}

}  // namespace etak7q
