// An importation watch document to build tests on: the monitoring table named by the run key, the
// command list, 26 command configurations with a companion table each, and the two PID groups,
// every datum naming the watch's export as its change notice. A case changes what it is about
// before writing it. Header only: the fuzz target builds its documents the same way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "devhost/host.h"
#include "test_document.h"

namespace imptest {

inline constexpr std::size_t kCommands = 26;

inline constexpr const char* kRunKey = "TAB_SURVIMP";
inline constexpr int32_t kRunKeyId = 0x00016000;
inline constexpr const char* kCommandList = "TAB_LSTCMD";
inline constexpr int32_t kCommandListId = 0x00016001;

// Command i and its companion table.
inline std::string CommandName(std::size_t i) { return "TAB_CNFCMD_" + std::to_string(i); }
inline int32_t CommandId(std::size_t i) { return 0x00016100 + int32_t(i); }
inline std::string CompanionName(std::size_t i) { return "TAB_MABCMD_" + std::to_string(i); }
inline int32_t CompanionId(std::size_t i) { return 0x00016200 + int32_t(i); }

// The PID data, group T (motorized throttle) then group E (positioning motor): maps R, D, I, then
// variables Z, A, R, I, with the export of each one's change notice.
struct PidDatumDraft {
  const char* name;
  int32_t id;
  const char* notice;
  bool map;
};
inline constexpr std::array<PidDatumDraft, 7> kThrottlePid{{
    {"MAP_PIDTR_0", 0x00016301, "MAPTR0IMP", true},
    {"MAP_PIDTD_0", 0x00016302, "MAPTD0IMP", true},
    {"MAP_PIDTI_0", 0x00016303, "MAPTI0IMP", true},
    {"VAR_PIDTZ_0", 0x00016304, "VARTZ0IMP", false},
    {"VAR_PIDTA_0", 0x00016305, "VARTA0IMP", false},
    {"VAR_PIDTR_0", 0x00016306, "VARTR0IMP", false},
    {"VAR_PIDTI_0", 0x00016307, "VARTI0IMP", false},
}};
inline constexpr std::array<PidDatumDraft, 7> kMotorPid{{
    {"MAP_PIDER_0", 0x00016311, "MAPER0IMP", true},
    {"MAP_PIDED_0", 0x00016312, "MAPED0IMP", true},
    {"MAP_PIDEI_0", 0x00016313, "MAPEI0IMP", true},
    {"VAR_PIDEZ_0", 0x00016314, "VAREZ0IMP", false},
    {"VAR_PIDEA_0", 0x00016315, "VAREA0IMP", false},
    {"VAR_PIDER_0", 0x00016316, "VARER0IMP", false},
    {"VAR_PIDEI_0", 0x00016317, "VAREI0IMP", false},
}};

// The monitoring table's words.
inline constexpr std::size_t kMonitoringWords = 73;
inline constexpr std::size_t kFirstCommandWord = 2, kFirstCompanionWord = 28;
inline constexpr std::size_t kThrottleSlot1Word = 54, kThrottleSlot2Word = 55, kThrottlePidWord = 56;
inline constexpr std::size_t kMotorPidWord = 63;
inline constexpr std::size_t kFuelPressureSlot1Word = 70, kFuelPressureSlot2Word = 71, kFisaSlotWord = 72;

// The command numbers the watch knows.
inline constexpr uint16_t kFisa = 0x1002, kThrottlePositive = 0x2808, kMotor = 0x280A, kThrottleNegative = 0x280C,
                          kFuelPressure1 = 0x4001, kFuelPressure2 = 0x4002;
// A number none of its rules looks for.
inline constexpr uint16_t kOtherCommand = 0x2001;

// A command configuration of the known structure with that number.
inline devhost::Words Configuration(uint16_t number) {
  devhost::Words w(20, 0);
  w[0] = 40;
  w[1] = 4, w[2] = 7, w[3] = 9, w[4] = 11, w[5] = 13;
  w[6] = number;
  return w;
}

// A small table standing for companion table or PID map `seed`.
inline devhost::Words SmallTable(uint16_t seed) { return {8, seed, uint16_t(seed + 1), uint16_t(seed + 2)}; }

struct ImpDocument : testdoc::DocumentDraft<ImpDocument> {
  // The number of each watched command (word 6 of its configuration).
  std::array<uint16_t, kCommands> numbers{};
  // The slots the monitoring table names; -1: its word is 0.
  int32_t throttleSlot1 = 2, throttleSlot2 = 3, fuelPressureSlot1 = 5, fuelPressureSlot2 = 6, fisaSlot = 0;
  // Group T in the document and in the monitoring table.
  bool withThrottlePid = true;
  // The monitoring table's words once drafted, for a case to change.
  std::function<void(devhost::Ints&)> spoil;

  ImpDocument() {
    numbers.fill(kOtherCommand);
    numbers[0] = kFisa;
    numbers[2] = kThrottlePositive;
    numbers[3] = kThrottleNegative;
    numbers[4] = kMotor;
    numbers[5] = kFuelPressure1;
    numbers[6] = kFuelPressure2;
  }

  // No group T and no throttle slots.
  ImpDocument& WithoutThrottlePid() {
    withThrottlePid = false;
    throttleSlot1 = throttleSlot2 = -1;
    return *this;
  }

  devhost::Ints MonitoringWords() const {
    devhost::Ints w(kMonitoringWords, 0);
    w[0] = int32_t(kMonitoringWords * 4);
    w[1] = kCommandListId;
    for (std::size_t i = 0; i < kCommands; ++i) {
      w[kFirstCommandWord + i] = CommandId(i);
      w[kFirstCompanionWord + i] = CompanionId(i);
    }
    auto slot = [](int32_t s) { return s < 0 ? 0 : CommandId(std::size_t(s)); };
    w[kThrottleSlot1Word] = slot(throttleSlot1);
    w[kThrottleSlot2Word] = slot(throttleSlot2);
    w[kFuelPressureSlot1Word] = slot(fuelPressureSlot1);
    w[kFuelPressureSlot2Word] = slot(fuelPressureSlot2);
    w[kFisaSlotWord] = slot(fisaSlot);
    for (std::size_t k = 0; k < kThrottlePid.size(); ++k) {
      if (withThrottlePid) w[kThrottlePidWord + k] = kThrottlePid[k].id;
      w[kMotorPidWord + k] = kMotorPid[k].id;
    }
    if (spoil) spoil(w);
    return w;
  }

  // One record per watched command: its number and its id, low word first.
  devhost::Words CommandListWords() const {
    devhost::Words w{0};
    for (std::size_t i = 0; i < kCommands; ++i) {
      w.push_back(numbers[i]);
      w.push_back(testdoc::Low(CommandId(i)));
      w.push_back(testdoc::High(CommandId(i)));
    }
    w[0] = uint16_t(2 * w.size());
    return w;
  }

  static devhost::Datum Watched(devhost::Datum d, const char* notice) {
    d.notices = devhost::Names{notice};
    return d;
  }

  void Fill(devhost::HostSettings& /*settings*/, devhost::Document& doc) const {
    doc.Add(Datum(kRunKey, kRunKeyId, 1));
    doc.At(kRunKey).value = MonitoringWords();
    devhost::Datum list = Watched(Datum(kCommandList, kCommandListId, 1, "Command list"), "CMDSETIMP");
    list.value = CommandListWords();
    doc.Add(list);
    for (std::size_t i = 0; i < kCommands; ++i) {
      devhost::Datum command = Watched(Datum(CommandName(i), CommandId(i), 1), "CNFSETIMP");
      command.value = Configuration(numbers[i]);
      doc.Add(command);
      devhost::Datum companion = Watched(Datum(CompanionName(i), CompanionId(i), 1), "MABSETIMP");
      companion.value = SmallTable(uint16_t(0x100 * (i + 1)));
      doc.Add(companion);
    }
    auto addGroup = [&](const std::array<PidDatumDraft, 7>& group, int32_t base) {
      for (std::size_t k = 0; k < group.size(); ++k) {
        devhost::Datum d = Watched(Datum(group[k].name, group[k].id, group[k].map ? 2 : 0), group[k].notice);
        if (group[k].map) {
          d.value = SmallTable(uint16_t(base + 0x10 * k));
        } else {
          d.value = base + int32_t(k);
        }
        doc.Add(d);
      }
    };
    if (withThrottlePid) addGroup(kThrottlePid, 0x1000);
    addGroup(kMotorPid, 0x2000);
  }
};

}  // namespace imptest
