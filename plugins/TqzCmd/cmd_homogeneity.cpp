#include "cmd_homogeneity.h"

#include <algorithm>
#include <initializer_list>

#include "cmd_ids.h"

namespace tqzcmd {
namespace {

bool In(uint16_t number, std::initializer_list<uint16_t> set) {
  return std::find(set.begin(), set.end(), number) != set.end();
}

// What the rules ask of the outputs whose check passed ("configured" outputs).
class Configured {
 public:
  explicit Configured(const std::vector<OutputView>& outputs) {
    for (const auto& o : outputs)
      if (o.state == 1) numbers_.push_back(o.number);
  }
  bool Has(uint16_t number) const { return Count({number}) > 0; }
  std::size_t Count(std::initializer_list<uint16_t> set) const {
    return std::size_t(
        std::count_if(numbers_.begin(), numbers_.end(), [&](uint16_t n) { return In(n, set); }));
  }
  const std::vector<uint16_t>& Numbers() const { return numbers_; }

 private:
  std::vector<uint16_t> numbers_;
};

struct CamshaftRole {
  std::initializer_list<uint16_t> simple;  // simple, double first, double second
  std::initializer_list<uint16_t> pair;    // the two commands of a double management
  int32_t noSensor;
  int32_t incomplete;
};

// Bank 1 intake, bank 2 intake, bank 1 exhaust, bank 2 exhaust.
const CamshaftRole kCamshafts[4] = {
    {{8194, 8205, 8209}, {8205, 8209}, IDS_B1_INTAKE_NO_SENSOR, IDS_B1_INTAKE_DOUBLE_INCOMPLETE},
    {{8195, 8206, 8210}, {8206, 8210}, IDS_B2_INTAKE_NO_SENSOR, IDS_B2_INTAKE_DOUBLE_INCOMPLETE},
    {{8196, 8207, 8211}, {8207, 8211}, IDS_B1_EXHAUST_NO_SENSOR, IDS_B1_EXHAUST_DOUBLE_INCOMPLETE},
    {{8197, 8208, 8212}, {8208, 8212}, IDS_B2_EXHAUST_NO_SENSOR, IDS_B2_EXHAUST_DOUBLE_INCOMPLETE},
};

bool SensorOf(const PhaseSensors& s, std::size_t camshaft) {
  switch (camshaft) {
    case 0: return s.bank1Intake;
    case 1: return s.bank2Intake;
    case 2: return s.bank1Exhaust;
    default: return s.bank2Exhaust;
  }
}

void CheckThrottles(const Configured& c, std::vector<int32_t>& out) {
  if (!c.Has(10249)) return;
  if (!c.Has(10248)) {
    out.push_back(IDS_THROTTLE_B2_WITHOUT_B1);
  } else if (c.Has(10252) != c.Has(10253)) {
    out.push_back(IDS_THROTTLES_DIFFER);
  }
}

// Per-output sensor lines; the parity of each double management.
DoubleManagement CheckCamshaftSensors(const Configured& c, const PhaseSensors& sensors,
                                      std::vector<int32_t>& out) {
  DoubleManagement parity{};
  for (uint16_t n : c.Numbers()) {
    for (std::size_t k = 0; k < 4; ++k) {
      if (In(n, kCamshafts[k].simple) && !SensorOf(sensors, k)) out.push_back(kCamshafts[k].noSensor);
      if (In(n, kCamshafts[k].pair)) parity[k] = !parity[k];
    }
  }
  return parity;
}

void CheckCamshaftManagements(const Configured& c, const DoubleManagement& parity, bool report,
                              std::vector<int32_t>& out) {
  for (std::size_t k = 0; k < 4; ++k)
    if (parity[k] && report) out.push_back(kCamshafts[k].incomplete);
  if ((!parity[0] && c.Has(8205) && c.Has(8195)) || (!parity[1] && c.Has(8206) && c.Has(8194)))
    out.push_back(IDS_INTAKE_MANAGEMENTS_INCOMPATIBLE);
  if ((!parity[2] && c.Has(8207) && c.Has(8197)) || (!parity[3] && c.Has(8208) && c.Has(8196)))
    out.push_back(IDS_EXHAUST_MANAGEMENTS_INCOMPATIBLE);
  if ((c.Has(8195) || c.Has(8206)) && !(c.Has(8194) || c.Has(8205))) out.push_back(IDS_INTAKE_B2_WITHOUT_B1);
  if ((c.Has(8197) || c.Has(8208)) && !(c.Has(8196) || c.Has(8207))) out.push_back(IDS_EXHAUST_B2_WITHOUT_B1);
}

// One function managed by two kinds of command (standard and VGT turbo; PWM and synchronous pump):
// whether the later of two commands of the first kind found one before it, and whether a command
// of one kind found one of the other before it.
struct TwoKinds {
  bool first = false;
  bool second = false;
  bool duplicate = false;
  bool mixed = false;
};

TwoKinds Scan(const Configured& c, std::initializer_list<uint16_t> firstKind,
              std::initializer_list<uint16_t> secondKind, bool secondDuplicates) {
  TwoKinds k;
  for (uint16_t n : c.Numbers()) {
    if (In(n, firstKind)) {
      k.duplicate = k.first;
      k.mixed = k.second;
      k.first = true;
    } else if (In(n, secondKind)) {
      if (secondDuplicates) k.duplicate = k.second;
      k.mixed = k.first;
      k.second = true;
    }
  }
  return k;
}

void CheckTurbos(const Configured& c, std::vector<int32_t>& out) {
  // The VGT commands are the first kind: only two of them make a duplicate.
  const TwoKinds b1 = Scan(c, {8213, 10256}, {8199}, false);
  const TwoKinds b2 = Scan(c, {8214, 10257}, {8200}, false);
  const TwoKinds seq = Scan(c, {8215, 10258}, {8201}, false);
  if ((b1.first && b2.second && !b2.first) || (b2.first && b1.second && !b1.first))
    out.push_back(IDS_TWIN_TURBOS_DIFFER);
  if (b1.duplicate) out.push_back(IDS_B1_TURBO_TWO_VGT);
  if (b1.mixed) out.push_back(IDS_B1_TURBO_MIXED);
  if (b2.duplicate) out.push_back(IDS_B2_TURBO_TWO_VGT);
  if (b2.mixed) out.push_back(IDS_B2_TURBO_MIXED);
  if (seq.duplicate) out.push_back(IDS_SEQ_TURBO_TWO_VGT);
  if (seq.mixed) out.push_back(IDS_SEQ_TURBO_MIXED);
  if ((b2.first || b2.second) && !(b1.first || b1.second)) out.push_back(IDS_TURBO_B2_WITHOUT_B1);
}

void CheckPumps(const Configured& c, std::vector<int32_t>& out) {
  // PWM first, engine synchronous second; either kind twice is a duplicate.
  const TwoKinds main = Scan(c, {8198}, {16385}, true);
  const TwoKinds aux = Scan(c, {8216}, {16386}, true);
  if ((main.first && aux.second && !aux.first) || (aux.first && main.second && !main.first))
    out.push_back(IDS_PUMPS_DIFFER);
  if (main.mixed) out.push_back(IDS_MAIN_PUMP_MIXED);
  if (main.duplicate) out.push_back(IDS_MAIN_PUMP_TWICE);
  if (aux.mixed) out.push_back(IDS_AUX_PUMP_MIXED);
  if (aux.duplicate) out.push_back(IDS_AUX_PUMP_TWICE);
  if ((aux.first || aux.second) && !(main.first || main.second)) out.push_back(IDS_AUX_PUMP_WITHOUT_MAIN);
}

}  // namespace

HomogeneityResult CheckSetOfOutputs(const HomogeneityInput& in) {
  HomogeneityResult r;
  r.doubleManagement = in.previousDoubleManagement;
  const auto& outputs = in.outputs;
  // Until every output is received the set cannot be judged.
  if (std::any_of(outputs.begin(), outputs.end(), [](const OutputView& o) { return o.state < 0; })) {
    r.checkState = -2;
    return r;
  }
  auto& out = r.messages;
  for (const auto& o : outputs) {
    if (!NumberUseAllowed(o.number, in.passed)) {
      out.push_back(IDS_UNIQUE_MORE_THAN_ONCE);
      break;
    }
  }
  const Configured c(outputs);
  const bool allChecked =
      std::all_of(outputs.begin(), outputs.end(), [](const OutputView& o) { return o.state == 1; });
  if (allChecked) CheckThrottles(c, out);
  const DoubleManagement parity = CheckCamshaftSensors(c, in.sensors, out);
  if (allChecked) {
    const bool anyBefore = std::any_of(in.previousDoubleManagement.begin(), in.previousDoubleManagement.end(),
                                       [](bool b) { return b; });
    CheckCamshaftManagements(c, parity, in.liveHandle || anyBefore, out);
    r.doubleManagement = parity;
    CheckTurbos(c, out);
    CheckPumps(c, out);
    if (c.Count({8202, 8217}) >= 2) out.push_back(IDS_RAIL_LEAK_TWICE);
  }
  r.checkState = out.empty() ? 1 : -1;
  return r;
}

}  // namespace tqzcmd
