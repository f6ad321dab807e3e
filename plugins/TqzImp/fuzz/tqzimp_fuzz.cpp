// The importation watch on whatever monitoring table, command configurations, companion tables,
// command list and PID data the input makes: RUN, importations begun and ended around the change
// notices of the watched data (their writes at the end noticed again, or not), notices outside an
// importation, SAV and CLS must never crash, read past a table, leak or break an ownership rule.
//
// Past the input's end every read gives 0, and a 0 picks the plain case (good tables, a real
// change, notices at once), so that short inputs load the setting and reach its checks.
#include <algorithm>
#include <string>

#include "../tests/imp_document.h"
#include "harness.h"

namespace {

using namespace imptest;

const fuzz::Target kTarget{"TqzImp", "TQZIMP100", "SETIMP", kRunKey};
constexpr int32_t kClasses[] = {devhost::kFlagsMarked, devhost::kFlagsMarked, devhost::kFlagsMarkedStrict,
                                devhost::kFlagsPresent, devhost::kFlagsPlain};
constexpr uint16_t kNumbers[] = {kFisa,          kThrottlePositive, kMotor,        kThrottleNegative,
                                 kFuelPressure1, kFuelPressure2,    kOtherCommand, 0x0001};

uint16_t FuzzNumber(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return in.Word();
  return kNumbers[in.Count(std::size(kNumbers) - 1)];
}

int32_t FuzzSlot(fuzz::Input& in) {
  const std::size_t s = in.Count(kCommands + 2);
  return s >= kCommands ? -1 : int32_t(s);
}

// Mostly a configuration of the known structure, now and then any table.
devhost::Words FuzzConfiguration(fuzz::Input& in) {
  if ((in.Byte() & 7) == 7) return fuzz::SizedTable(in, in.Words(in.Count(24)));
  return Configuration(FuzzNumber(in));
}

devhost::Words FuzzCommandList(fuzz::Input& in) {
  devhost::Words w{0};
  for (std::size_t n = in.Count(8); n > 0; --n) {
    const int32_t id = in.Bool() ? CommandId(in.Count(kCommands - 1)) : in.Int();
    w.push_back(FuzzNumber(in));
    w.push_back(testdoc::Low(id));
    w.push_back(testdoc::High(id));
  }
  if (in.Bool()) w.push_back(in.Word());
  return fuzz::SizedTable(in, {w.begin() + 1, w.end()});
}

// The ids a monitoring table word may hold: the document's, or any word.
int32_t FuzzId(fuzz::Input& in) {
  switch (in.Count(4)) {
    case 0: return CommandId(in.Count(kCommands - 1));
    case 1: return CompanionId(in.Count(kCommands - 1));
    case 2: return kMotorPid[in.Count(6)].id;
    case 3: return 0;
    default: return in.Int();
  }
}

void Build(devhost::Host& host, devhost::Document& doc, fuzz::Input& in) {
  ImpDocument draft;
  for (uint16_t& n : draft.numbers) n = FuzzNumber(in);
  draft.withThrottlePid = in.Count(3) != 3;
  draft.throttleSlot1 = draft.withThrottlePid ? FuzzSlot(in) : -1;
  draft.throttleSlot2 = draft.withThrottlePid ? FuzzSlot(in) : -1;
  draft.fuelPressureSlot1 = FuzzSlot(in);
  draft.fuelPressureSlot2 = FuzzSlot(in);
  draft.fisaSlot = FuzzSlot(in);
  if ((in.Byte() & 7) == 7) {
    std::vector<std::pair<std::size_t, int32_t>> words;
    for (std::size_t n = 1 + in.Count(4); n > 0; --n) words.push_back({1 + in.Count(kMonitoringWords - 2), FuzzId(in)});
    const std::size_t size = in.Count(7) == 7 ? in.Count(kMonitoringWords + 1) : kMonitoringWords;
    draft.spoil = [words, size](devhost::Ints& w) {
      for (const auto& [k, v] : words) w[k] = v;
      w.resize(std::max<std::size_t>(size, 1), 0);
      w[0] = int32_t(w.size() * 4);
    };
  }
  draft.Fill(host.settings, doc);
  host.settings.changeNotices = in.Bool() ? devhost::Delivery::Never : devhost::Delivery::AtOnce;
  doc.At(kCommandList).flags = kClasses[in.Count(std::size(kClasses) - 1)];
  if ((in.Byte() & 3) == 3) doc.At(kCommandList).value = FuzzCommandList(in);
  for (std::size_t i = 0; i < kCommands; ++i) {
    if ((in.Byte() & 7) != 7) continue;
    doc.At(CommandName(i)).value = FuzzConfiguration(in);
    doc.At(CommandName(i)).flags = kClasses[in.Count(std::size(kClasses) - 1)];
  }
}

void Change(devhost::Document& doc, const fuzz::Notice& notice, fuzz::Input& in) {
  devhost::Datum* d = doc.Find(notice.datum);
  if (!d) return;
  d->changeCount = in.Count(3) != 3 ? 1 : 0;
  if (notice.verb == "CNFSETIMP") {
    d->value = FuzzConfiguration(in);
    d->flags = kClasses[in.Count(std::size(kClasses) - 1)];
  } else if (notice.verb == "CMDSETIMP") {
    d->value = FuzzCommandList(in);
  } else if (d->kind == 0) {
    d->value = in.Int();
  } else {
    d->value = fuzz::SizedTable(in, in.Words(in.Count(12)));
  }
}

std::vector<fuzz::Notice> Notices() {
  std::vector<fuzz::Notice> n;
  auto importation = [&](std::initializer_list<std::size_t> slots, bool withPid) {
    n.push_back({"IMASETIMP", ""});
    for (std::size_t i : slots) {
      n.push_back({"CNFSETIMP", CommandName(i)});
      n.push_back({"MABSETIMP", CompanionName(i)});
    }
    if (withPid) {
      for (const PidDatumDraft& d : kMotorPid) n.push_back({d.notice, d.name});
      n.push_back({kThrottlePid[4].notice, kThrottlePid[4].name});
    }
    n.push_back({"CMDSETIMP", kCommandList});
    n.push_back({"EMASETIMP", ""});
  };
  importation({0, 2, 3, 4, 5, 6, 7, 8, 25}, true);
  // Outside an importation: the snapshots follow.
  n.push_back({"CNFSETIMP", CommandName(4)});
  n.push_back({"MABSETIMP", CompanionName(5)});
  n.push_back({"MAPER0IMP", kMotorPid[0].name});
  n.push_back({"VARTZ0IMP", kThrottlePid[3].name});
  n.push_back({"CMDSETIMP", kCommandList});
  n.push_back({"EMASETIMP", ""});
  importation({7, 10, 11, 12}, true);
  importation({1, 9}, false);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<fuzz::Notice> notices = Notices();
  fuzz::Input in(data, size);
  fuzz::Play(kTarget, in, Build, notices, Change);
  return 0;
}
