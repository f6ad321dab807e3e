#include "emg_document.h"

#include "../flywheel.h"

namespace emgtest {
namespace {

constexpr int32_t kRunKeyId = 0x00040000;
constexpr int32_t kCylinderCapsId = 0x00040002;
constexpr int32_t kPhaseCapsId = 0x00040003;
constexpr int32_t kFirstTableId = 0x00010010;

std::vector<std::string> TableNames() {
  return {kCylinders, kFlywheel, kSegments, kAngles, kPositions, kPreviousTeeth};
}

devhost::Datum Table(const std::string& name, int32_t id, devhost::Value value) {
  devhost::Datum d;
  d.name = name;
  d.id = id;
  d.kind = 1;
  d.value = std::move(value);
  return d;
}

}  // namespace

Words FlywheelTable(uint16_t word1, uint16_t type, uint16_t cam, uint16_t markTooth) {
  Words w(17, 0);
  w[0] = 34;
  w[1] = word1;
  w[4] = 0xFFFF;
  w[11] = type;
  w[12] = markTooth;
  w[13] = cam;
  return w;
}

std::vector<int32_t> EmgDocument::DescriptorWords() const {
  if (!descriptorOverride.empty()) return descriptorOverride;
  std::vector<int32_t> w{40, script ? kScriptId : kUnknownId, kCylinderCapsId, kPhaseCapsId};
  for (int32_t i = 0; i < 6; ++i) w.push_back(kFirstTableId + i);
  return w;
}

void EmgDocument::Install(devhost::Document& doc) const {
  doc.Add(Table(kRunKey, kRunKeyId, DescriptorWords()));
  doc.Add(Table(kCylinderCaps, kCylinderCapsId, devhost::Ints{8, cylinderCaps}));
  doc.Add(Table(kPhaseCaps, kPhaseCapsId, devhost::Ints{8, phaseCaps}));
  const std::vector<std::string> names = TableNames();
  const std::array<const Words*, 6> values{&cylinders,      &flywheel,       &description[0],
                                           &description[1], &description[2], &description[3]};
  for (std::size_t i = 0; i < names.size(); ++i)
    doc.Add(Table(names[i], kFirstTableId + int32_t(i), *values[i]));
  if (script) {
    devhost::Datum text;
    text.name = kScript;
    text.id = kScriptId;
    text.value = *script;
    doc.Add(text);
  }
}

EmgDocument& WithCurrentDescription(EmgDocument& d) {
  Words flywheel = d.flywheel;
  std::array<Words, 4> description;
  if (tqzemg::ComputeFlywheelTables(flywheel, d.cylinders, description[0], description[1], description[2],
                                    description[3])) {
    d.flywheel = flywheel;
    d.description = description;
  }
  return d;
}

EmgDocument StaleWheel60Minus2() {
  EmgDocument d;
  d.flywheel = FlywheelTable(kWheel60Minus2, kPhaseOnMarksPosition, 1, 58);
  for (auto& t : d.description) t = {4, 0};
  return d;
}

EmgDocument Wheel60Minus2() {
  EmgDocument d = StaleWheel60Minus2();
  return WithCurrentDescription(d);
}

Words TableOf(devhost::Document& doc, const std::string& name) {
  devhost::Datum* d = doc.Find(name);
  if (!d) return {};
  if (auto* words = std::get_if<Words>(&d->value)) return *words;
  return {};
}

}  // namespace emgtest
