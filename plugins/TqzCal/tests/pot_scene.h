// The scene of the potentiometer calibration tests: a loaded document of one item whose input is
// of a chosen kind, the actuator data the machine is driven through, and the steps a scripted
// person and the host take while a calibration's dialog is up.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "cal_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"

namespace caltest {

namespace step = plat::ui::test;
using Step = step::Step;

// The item's table is the key of its calibrations.
inline const std::string kItemKey = ItemTable(0);
inline constexpr const char* kItemText = "Pedal position map";
inline constexpr const char* kItemTitle = "PEDAL POSITION MAP ECU-1";
inline constexpr const char* kConversion = "CNV_CALPOT_0";
inline constexpr int32_t kConversionId = 0x00020300;

inline constexpr const char* kForceEgr = "FORCE_EGR_0";
inline constexpr const char* kForceThrottle = "FORCE_ELTHR_0";
inline constexpr const char* kForceMotor0 = "FORCE_ELMOT_0";
inline constexpr const char* kForceMotor1 = "FORCE_ELMOT_1";
inline constexpr const char* kForceVgt0 = "FORCE_TURVGT_0";
inline constexpr const char* kForceVgt1 = "FORCE_TURVGT_1";
inline constexpr const char* kForceVgt2 = "FORCE_TURVGT_2";

// The pedal dialog and its controls.
inline constexpr int32_t kPedDialog = 1002;
inline constexpr int32_t kRecordMini = 1005;
inline constexpr int32_t kRecordMaxi = 1006;
inline constexpr int32_t kPedLive = 1007;
inline constexpr int32_t kPedReleased = 1008;
inline constexpr int32_t kPedPushed = 1009;
// The motor dialog and its controls.
inline constexpr int32_t kMotorDialog = 1015;
inline constexpr int32_t kRunButton = 1118;
inline constexpr int32_t kMotorLive = 1109;
inline constexpr int32_t kMotorMin = 1111;
inline constexpr int32_t kMotorMax = 1113;

inline constexpr const char* kConnectionLost = "Machine connection switch off\nCalibration aborted";
inline constexpr const char* kTransferError = "Action canceled\nDll transfert error";
inline constexpr const char* kPedNotRecorded =
    "Mini and maxi tension values have not been provided :\nFull release the pedal and record mini,\nPush down the "
    "pedal and record maxi,\nThen Validate and exit";
inline constexpr const char* kPedSpanRefused =
    "Mini and maxi tension values have to be different :\nFull release the pedal and record mini,\nPush down the "
    "pedal and record maxi,\nThen Validate and exit";
inline constexpr const char* kSpanWarned =
    "Mini and maxi values are not enought different :\nthe precision of the calibrated value is small, the machine "
    "could not work properly";
inline constexpr const char* kEgrNotMeasured =
    "The ECU has not done any measurements on the EGR valve\nCancel this operation, switch off and on the ECU, and "
    "retry\nIf the problem comes again, please contact Velqor";
inline constexpr const char* kEgrSpanRefused =
    "The ECU could not operate correctly the EGR valve\nPlease check the connections and mecanical parts";
inline constexpr const char* kNotReceived =
    "The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";

// What the machine's input reads, from the last value forced and the clock.
using Machine = std::function<int32_t(int32_t forced, uint32_t ms)>;

// An actuator whose potentiometer reads `high` while driven to its maximum end and `low` at its
// minimum end, and half-way in between otherwise.
inline Machine Ends(int32_t high, int32_t low) {
  return [high, low](int32_t forced, uint32_t) {
    if (forced == 0x6000 || forced == 0x8000) return high;
    if (forced == 0x2000 || forced == 0) return low;
    return (high + low) / 2;
  };
}

// Input kinds by the sensor record of the item's input: its type code and word 7.
struct InputKind {
  uint16_t type;
  uint16_t flags7;
};
inline constexpr InputKind kPlainInput{0x150, 0};
inline constexpr InputKind kDutyCycleInput{0xA00, 0x80};
inline constexpr InputKind kFrequencyInput{0xA00, 0};
inline constexpr InputKind kFullScaleInput{0xB00, 0};
inline constexpr InputKind kCalculatedInput{0xFFFD, 0};

// A case table's names: its `what` with every other character than a letter or a digit as "_".
template <class Info>
std::string CaseName(const Info& info) {
  std::string name = info.param.what;
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

class PotTest : public CalTest {
 protected:
  // One item whose input is of `kind`, its item text, the conversion datum of a calculated input
  // (values shown as "<v> mV") and the four force data; loaded on handle h.
  devhost::Document& LoadedPot(InputKind kind = kPlainInput, uint32_t h = kLive, int32_t link = 0) {
    CalDocument document(1);
    document.sensorTable = Table({SensorRecord(ItemInputId(0), kind.type, kind.flags7, kConversionId)});
    devhost::Document& doc = Write(document, h);
    doc.link = link;
    doc.At(kItemKey).itemText = kItemText;
    doc.Add({.name = kConversion, .id = kConversionId, .value = int32_t(0), .valueFormat = "%d mV"});
    int32_t id = 0x00020400;
    // No notice follows the plug-in's own writes of them.
    for (const char* force : {kForceEgr, kForceThrottle, kForceMotor0, kForceMotor1, kForceVgt0, kForceVgt1, kForceVgt2})
      doc.Add({.name = force, .id = id++, .value = int32_t(0), .notices = devhost::Names{}});
    Loaded(h);
    return doc;
  }

  // A verb of a calibration's family: Cal("PED", "DEB") -> DEBSETPED with the item's key.
  void Cal(const std::string& code, const std::string& verb, const std::string& key = kItemKey, uint32_t h = kLive) {
    plugin->Verb(verb + "SET" + code, h, key);
  }
  // The machine sends a value of the item's input, notified by the calibration's VALSET.
  void Live(const std::string& code, int32_t value, uint32_t h = kLive) {
    host.Doc(int32_t(h)).At(ItemInput(0)).value = value;
    Cal(code, "VAL", ItemInput(0), h);
  }
  Step LiveStep(const std::string& code, int32_t value) {
    return step::Host([this, code, value] { Live(code, value); });
  }
  Step TickStep(uint32_t ms, const std::string& key = kItemKey) {
    return step::Host([this, ms, key] { Tick(ms, key); });
  }
  Step HostStep(std::function<void()> fn) { return step::Host(std::move(fn)); }
  // Ticks every 100 ms from `from` to `to`; before each, the machine sends the value its input
  // reads then.
  void Ticks(const std::string& code, const char* force, uint32_t from, uint32_t to, const Machine& machine) {
    for (uint32_t ms = from; ms <= to; ms += 100) {
      const std::vector<int32_t> forced = Forced(force);
      Live(code, machine(forced.empty() ? -1 : forced.back(), ms));
      Tick(ms, kItemKey);
    }
  }
  Step TicksStep(const std::string& code, const char* force, uint32_t from, uint32_t to, Machine machine) {
    return HostStep([this, code, force, from, to, machine] { Ticks(code, force, from, to, machine); });
  }
  // The text of a control as it stands.
  Step Shows(int32_t id, const std::string& text) {
    return step::Inspect([id, text](plat::ui::Wnd& d) { EXPECT_EQ(TextOf(d, id), text) << id; });
  }
  Step Focus(int32_t id) {
    return step::Inspect([id](plat::ui::Wnd& d) {
      plat::ui::Wnd* f = d.FocusedChild();
      EXPECT_EQ(f ? f->Id() : 0, id);
    });
  }
  void InDialog(int32_t templateId, std::vector<Step> steps) {
    step::Script::Instance().OnDialog(step::DialogMatch::Template(templateId), std::move(steps));
  }

  // The values written to a datum, and the tables written to the item.
  std::vector<int32_t> Forced(const std::string& name) { return SentInts(fw::ACT_WRITE_DATA, name); }
  std::vector<std::vector<uint16_t>> ItemWrites() {
    std::vector<std::vector<uint16_t>> tables;
    for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
      if (c.name == kItemKey) tables.push_back(c.sent.Words());
    return tables;
  }
  // Words 10 to 13 of the one table written.
  std::vector<uint16_t> StoredPoints() {
    const auto tables = ItemWrites();
    if (tables.size() != 1 || tables[0].size() != 14) return {};
    return {tables[0].begin() + 10, tables[0].end()};
  }
  std::size_t Releases(const std::string& force) {
    std::size_t n = 0;
    for (int32_t v : Forced(force))
      if (v == 0xFFFF) ++n;
    return n;
  }
  std::size_t Transmitted(const std::string& name) {
    std::size_t n = 0;
    for (const auto& t : TransmittedNames())
      if (t == name) ++n;
    return n;
  }
  std::vector<int> DialogResults(int32_t templateId) {
    std::vector<int> results;
    for (const auto& e : step::Journal::Instance().Of("dialog-close"))
      if (e.id == templateId) results.push_back(e.answer);
    return results;
  }
  std::size_t DialogsOpened(int32_t templateId) {
    std::size_t n = 0;
    for (const auto& e : step::Journal::Instance().Of("dialog-open"))
      if (e.id == templateId) ++n;
    return n;
  }
};

}  // namespace caltest
