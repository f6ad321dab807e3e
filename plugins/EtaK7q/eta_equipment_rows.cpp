// The machine list's equipment groups: injectors, RPM limiter, gearbox, fuel pressure and camshaft
// positioning, DPF regeneration and rev counter, each told by the table or datum of the plug-in
// that configures it, or by the configured commands and inputs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "eta_config_tables.h"
#include "eta_dialog.h"
#include "eta_machine_ids.h"
#include "eta_session.h"
#include "fw/map_table.h"
#include "fw/messages.h"
#include "plat/text.h"

namespace etak7q {

namespace {

constexpr std::size_t kLimiterWords = 9;
constexpr uint16_t kLaunchLimiter = 0x1;  // word 1

// The gearbox table: its fixed part, then three words per gear.
constexpr std::size_t kGearboxFixedWords = 39;
constexpr std::size_t kWordsPerGear = 3;
constexpr std::size_t kPostShiftGap = 12;  // 0 for a robotized gearbox
constexpr std::size_t kGearboxSwitch = 16;
constexpr uint16_t kAnalogSwitch = 0x2;
// An input of this kind is no input at all.
constexpr uint16_t kNoInputKind = 0xFFFF;

// The injector table keeps two maps without their size words, so that a map from word `first`
// has its nx and ny there and ends nine words short of a map table's count.
constexpr std::size_t kStoredMapHeaderWords = fw::kMapHeaderWords - 1;

// The word count of the map stored from word `first` of `table`, when the table holds all of it
// and, given its size word, it is a valid map table. Nothing is read past the table.
std::optional<std::size_t> StoredMapWords(const std::vector<uint16_t>& table, std::size_t first) {
  const uint64_t count = table.size();
  if (count < first + kStoredMapHeaderWords) return std::nullopt;
  const uint64_t words = fw::MapTableWordCount(table[first], table[first + 1]) - 1;
  if (count < first + words) return std::nullopt;
  // The table holds at most 0x7FFF words, so the map's byte size fits its size word.
  std::vector<uint16_t> map{uint16_t(2 * (words + 1))};
  map.insert(map.end(), table.begin() + std::ptrdiff_t(first), table.begin() + std::ptrdiff_t(first + words));
  if (!fw::IsValidMapTable(map)) return std::nullopt;
  return std::size_t(words);
}

// The injector configuration's name, kept after the two maps two characters a word, low byte
// first, a zero byte standing for none; "" when the table does not hold both maps as they should be.
std::u16string InjectorName(const std::vector<uint16_t>& table) {
  if (table.size() != table[0] / 2u) return u"";
  const auto first = StoredMapWords(table, 1);
  if (!first) return u"";
  const std::size_t second = 1 + *first;
  const auto secondWords = StoredMapWords(table, second);
  if (!secondWords) return u"";
  std::string name;
  for (std::size_t k = second + *secondWords; k < table.size(); ++k)
    for (const uint16_t byte : {uint16_t(table[k] & 0xFF), uint16_t(table[k] >> 8)})
      if (byte != 0) name += char(byte);
  return plat::text::Widen1252(name);
}

}  // namespace

void CZelCalEtaDialog::AddInjectorRows() {
  std::vector<uint16_t> injectors;
  if (!session_.DataExists("TAB_CALINJ_0") || !session_.ReadWordTable("TAB_CALINJ_0", injectors) ||
      injectors.empty())
    return;
  const std::u16string name = InjectorName(injectors);
  AddRow(IDS_INJECTORS, name.empty() ? fw::LoadResString(IDS_NO_INJECTOR_CONFIG) : name);
  AddBlankRow();
}

void CZelCalEtaDialog::AddLimiterRows() {
  std::vector<uint16_t> limiter;
  if (!ReadOwnedTable("TAB_CNFLIMRAC", kLimiterWords, limiter)) return;
  AddRow(IDS_LIMITER, fw::LoadResString((limiter[1] & kLaunchLimiter) ? IDS_LAUNCH_LIMITER : IDS_STANDARD_LIMITER));
  AddBlankRow();
}

void CZelCalEtaDialog::AddGearboxRows() {
  // A gearbox is shown only for a configuration that measures the gear position.
  const NamedInput* gearInput = nullptr;
  for (const NamedInput& in : Inputs())
    if (in.name == "GEAR_POS_0") {
      gearInput = &in;
      break;
    }
  if (!gearInput || gearInput->record.typeCode == kNoInputKind) return;

  std::vector<uint16_t> gearbox;
  if (!session_.DataExists("TAB_CNFGEDSEQ") || !session_.ReadWordTable("TAB_CNFGEDSEQ", gearbox)) return;
  if (gearbox.size() <= kGearboxFixedWords || (gearbox.size() - kGearboxFixedWords) % kWordsPerGear != 0) return;
  const auto gears = uint32_t((gearbox.size() - kGearboxFixedWords) / kWordsPerGear);
  AddRow(gearbox[kPostShiftGap] != 0 ? IDS_SEQUENTIAL_GEARBOX : IDS_ROBOTIZED_GEARBOX,
         Decimal(gears) + u" " + fw::LoadResString(IDS_GEARS) + u" ");
  AddRow(u"", fw::LoadResString((gearbox[kGearboxSwitch] & kAnalogSwitch) ? IDS_ANALOG_SWITCH : IDS_ON_OFF_SWITCH));
  AddBlankRow();
}

void CZelCalEtaDialog::AddFuelAndCamshaftRows() {
  const std::vector<uint16_t>& commands = session_.commandTable;
  const int32_t rowsBefore = row_;
  // A pressure that is driven is also followed: only the first is told.
  if (HasCommandCode(commands, {0x2006, 0x2802, 0x4001}))
    AddLabelRow(fw::LoadResString(IDS_FUEL_PRESSURE_MANAGED));
  else if (HasConfiguredInput(Inputs(), {"PRS_HFUEL_0", "PRS_LFUEL_0"}))
    AddLabelRow(fw::LoadResString(IDS_FUEL_PRESSURE_FOLLOWED));
  struct Camshaft {
    uint16_t code;
    int32_t text;
  };
  static constexpr Camshaft kCamshafts[] = {{0x2002, IDS_BANK1_INTAKE_CAMSHAFT},
                                            {0x2003, IDS_BANK2_INTAKE_CAMSHAFT},
                                            {0x2004, IDS_BANK1_EXHAUST_CAMSHAFT},
                                            {0x2005, IDS_BANK2_EXHAUST_CAMSHAFT}};
  for (const Camshaft& c : kCamshafts)
    if (HasCommandCode(commands, {c.code})) AddLabelRow(fw::LoadResString(c.text));
  if (row_ != rowsBefore) AddBlankRow();
}

void CZelCalEtaDialog::AddRegenerationRows() {
  int32_t allowed = 0;
  if (!session_.DataExists("PERM_REGEN_0") || session_.GetDataAccess("PERM_REGEN_0", true) != 1 ||
      !session_.ReadDataInt("PERM_REGEN_0", allowed) || allowed == 0)
    return;
  AddLabelRow(fw::LoadResString(IDS_REGENERATION));
  AddBlankRow();
}

void CZelCalEtaDialog::AddRevCounterRows() {
  constexpr uint16_t kRevCounterCode = 0x3001;
  // The first rev counter whose configuration can be used tells its pulses.
  for (const CommandEntry& command : CommandEntries(session_.commandTable)) {
    if (command.code != kRevCounterCode) continue;
    std::string name;
    std::vector<uint16_t> config;
    if (!ReadCommandConfig(session_, command, name, config)) continue;
    AddRow(IDS_REV_COUNTER_PULSES, Decimal(config[kRevCounterPulses]));
    AddBlankRow();
    return;
  }
}

}  // namespace etak7q
