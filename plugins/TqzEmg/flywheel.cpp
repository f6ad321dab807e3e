#include "flywheel.h"

#include <utility>

namespace tqzemg {
namespace {

// Header words of TAB_CNFVLM that the description fills.
constexpr std::size_t kHeaderWord = 2;
constexpr std::size_t kGapRatioWord = 5;
constexpr std::size_t kGapAngleWord = 6;
constexpr std::size_t kGapTimeWord = 7;      // 32-bit, low half first
constexpr std::size_t kSegmentTimeWord = 9;  // 32-bit, low half first
constexpr std::size_t kVlmWordsNeeded = kSegmentTimeWord + 2;

constexpr int64_t kCycleUnits = 65536;  // one engine cycle of 720 degrees
constexpr int64_t kMinuteMicroseconds = 60000000;
constexpr int64_t kGapRatioUnit = 0xF0000;  // 1.5 x 65536

enum class Variant { MissingTeeth, ExtraTooth, SameTeeth };

// The rounded quotient of positive values: up from half the divisor (integer halves).
int64_t Rounded(int64_t x, int64_t y) { return x / y + (x % y >= y / 2 ? 1 : 0); }

std::size_t Wrap(int64_t i, int64_t count) {
  i %= count;
  return std::size_t(i < 0 ? i + count : i);
}

// Everything the tables are made of, once the flywheel word has been found describable.
struct Description {
  FlywheelWord word;
  Variant variant = Variant::SameTeeth;
  int32_t pitches = 0;         // P: tooth positions per revolution
  int32_t segment = 0;         // h: pitches of one cylinder segment
  int32_t regularMark = 1;     // the mark of a regular tooth: one pitch, or two half pitches
  std::vector<int32_t> marks;  // m(i) for the 2N teeth of the cycle: the distance to the next tooth

  int32_t CycleTeeth() const { return 2 * word.teeth; }
  int32_t CyclePositions() const { return 2 * pitches; }
  // Mark units in one cycle.
  int64_t CycleMarks() const { return int64_t(CyclePositions()) * regularMark; }
};

std::vector<int32_t> MarksOf(const FlywheelWord& w, Variant variant) {
  const int32_t n = w.teeth;
  const int64_t cycle = 2 * int64_t(n);
  std::vector<int32_t> marks(std::size_t(cycle), variant == Variant::ExtraTooth ? 2 : 1);
  for (int32_t k = 1; k <= w.references; ++k) {
    const int64_t j = int64_t(n) * k / w.references;
    if (variant == Variant::MissingTeeth) {
      // The last tooth before the gap spans it.
      marks[Wrap(j - 1, cycle)] = marks[Wrap(j - 1 + n, cycle)] = 1 - w.excess;
    } else if (variant == Variant::ExtraTooth) {
      // Tooth j - 2 sits in the middle of a pitch.
      for (int64_t t : {j - 3, j - 2, j - 3 + n, j - 2 + n}) marks[Wrap(t, cycle)] = 1;
    }
  }
  return marks;
}

bool Describe(const std::vector<uint16_t>& vlm, const std::vector<uint16_t>& cyl, Description& d) {
  if (vlm.size() < kVlmWordsNeeded || cyl.size() < 3) return false;
  d.word = FlywheelWord::Of(vlm[1]);
  const FlywheelWord& w = d.word;
  if (w.teeth < kMinTeeth || w.teeth > kMaxTeeth || w.excess < kMinExcess || w.excess > kMaxExcess)
    return false;
  if (w.teeth % w.references != 0) return false;
  const int32_t cylinders = cyl[2] == 0 ? cyl[1] : cyl[1] / 2;
  if (cylinders < 1) return false;
  d.variant = w.excess < 0 ? Variant::MissingTeeth : w.excess == 1 ? Variant::ExtraTooth : Variant::SameTeeth;
  d.pitches = w.teeth - w.excess * w.references;
  const int32_t perCylinder = 2 * d.pitches / cylinders + (2 * d.pitches % cylinders != 0 ? 1 : 0);
  d.segment = perCylinder < d.pitches ? perCylinder : d.pitches;
  d.regularMark = d.variant == Variant::ExtraTooth ? 2 : 1;
  d.marks = MarksOf(w, d.variant);
  return true;
}

// Entry e covers the teeth of one cylinder segment ending at tooth A = e - 1: walking back from A,
// the marks must add up to the segment exactly; when they overshoot, the window ends one tooth
// earlier. Entry = (w << 9) + (A << 1), the window holding the teeth w + 1 to A.
bool SegmentTable(const Description& d, std::vector<uint16_t>& out) {
  const int32_t cycle = d.CycleTeeth();
  const int32_t target = d.segment * d.regularMark;
  out.assign(std::size_t(cycle) + 2, 0);
  for (int32_t e = 0; e <= cycle; ++e) {
    std::size_t a = Wrap(e - 1, cycle);
    std::size_t w = a;
    int32_t sum = 0;
    int32_t restarts = 0;
    while (sum < target) {
      sum += d.marks[w];
      if (sum > target) {
        // Every mark is at least 1, so each start ends within `target` steps; a window that fits
        // nowhere is given up after one turn of the cycle.
        if (++restarts > cycle) return false;
        a = Wrap(int64_t(a) - 1, cycle);
        w = a;
        sum = 0;
      } else {
        w = Wrap(int64_t(w) - 1, cycle);
      }
    }
    out[std::size_t(e) + 1] = uint16_t((w << 9) + (a << 1));
  }
  return true;
}

// Tooth i sits at the marks of the teeth before it, as a share of the cycle.
void AngleTable(const Description& d, std::vector<uint16_t>& out) {
  const int32_t cycle = d.CycleTeeth();
  out.assign(std::size_t(cycle) + 1, 0);
  int64_t before = 0;
  for (int32_t i = 0; i < cycle; ++i) {
    out[std::size_t(i) + 1] = uint16_t(Rounded(before * kCycleUnits, d.CycleMarks()));
    before += d.marks[std::size_t(i)];
  }
}

// Each pitch position of the cycle: the pitches its tooth spans (0 for a missing tooth) and the
// number of the real tooth.
struct Position {
  int32_t pitch = 1;
  int32_t tooth = 0;
};

std::vector<Position> PositionsOf(const Description& d) {
  std::vector<Position> positions;
  positions.reserve(std::size_t(d.CyclePositions()));
  const int32_t perMark = d.word.teeth / d.word.references;
  int32_t next = 0;
  if (d.variant == Variant::SameTeeth) {
    for (int32_t j = 0; j < d.CyclePositions(); ++j) positions.push_back({1, j});
    return positions;
  }
  for (int32_t s = 0; s < 2 * d.word.references; ++s) {
    if (d.variant == Variant::MissingTeeth) {
      for (int32_t q = 0; q < perMark - 1; ++q) positions.push_back({1, next++});
      const int32_t gapTooth = next++;
      positions.push_back({1 - d.word.excess, gapTooth});
      for (int32_t q = 0; q < -d.word.excess; ++q) positions.push_back({0, gapTooth});
    } else {
      for (int32_t q = 0; q < perMark - 3; ++q) positions.push_back({1, next++});
      // Tooth next + 1 is the extra one, which takes no position.
      positions.push_back({1, next});
      positions.push_back({1, next + 2});
      next += 3;
    }
  }
  return positions;
}

// Entry j names the nearest earlier position q with a real tooth: its pitches and tooth number,
// or, for a missing tooth, the steps back to q and q's tooth number.
bool PositionTable(const Description& d, std::vector<uint16_t>& out) {
  const std::vector<Position> positions = PositionsOf(d);
  const int32_t count = int32_t(positions.size());
  out.assign(positions.size() + 1, 0);
  for (int32_t j = 0; j < count; ++j) {
    int32_t steps = 1;
    std::size_t q = Wrap(j - 1, count);
    while (positions[q].pitch == 0) {
      if (++steps > count) return false;
      q = Wrap(int64_t(q) - 1, count);
    }
    const int32_t high = positions[std::size_t(j)].pitch != 0 ? positions[q].pitch : steps;
    out[std::size_t(j) + 1] = uint16_t((high << 13) + positions[q].tooth);
  }
  return true;
}

// Entry i is twice the nearest tooth before i whose mark is a regular one.
bool PreviousToothTable(const Description& d, std::vector<uint16_t>& out) {
  const int32_t cycle = d.CycleTeeth();
  out.assign(std::size_t(cycle) + 1, 0);
  for (int32_t i = 0; i < cycle; ++i) {
    std::size_t g = Wrap(i - 1, cycle);
    for (int32_t steps = 1; d.marks[g] != d.regularMark; ++steps) {
      if (steps >= cycle) return false;
      g = Wrap(int64_t(g) - 1, cycle);
    }
    out[std::size_t(i) + 1] = uint16_t(2 * g);
  }
  return true;
}

void SetLong(std::vector<uint16_t>& vlm, std::size_t at, int64_t value) {
  vlm[at] = uint16_t(uint32_t(value) & 0xFFFF);
  vlm[at + 1] = uint16_t(uint32_t(value) >> 16);
}

void WriteHeader(const Description& d, std::vector<uint16_t>& vlm) {
  const int64_t n = d.word.teeth;
  const int64_t excess = d.word.excess;
  const int64_t cyclePitches = d.CyclePositions();
  // The segment constant: cycle units per segment of h pitches.
  const int64_t a = Rounded(int64_t(d.pitches) * kCycleUnits, d.segment);
  vlm[kHeaderWord] = uint16_t(n * 257 - 258);
  switch (d.variant) {
    case Variant::MissingTeeth:
      vlm[kGapRatioWord] = uint16_t(kGapRatioUnit / (10 - 10 * excess));
      vlm[kGapAngleWord] = uint16_t(Rounded((2 - excess) * kCycleUnits, cyclePitches));
      SetLong(vlm, kGapTimeWord, (kMinuteMicroseconds - kMinuteMicroseconds * excess) / d.pitches);
      break;
    case Variant::ExtraTooth:
      vlm[kGapRatioWord] = uint16_t(kGapRatioUnit / (10 * excess + 10));
      vlm[kGapAngleWord] = uint16_t(Rounded((excess + 1) * kCycleUnits, cyclePitches));
      SetLong(vlm, kGapTimeWord, kMinuteMicroseconds / d.pitches);
      break;
    case Variant::SameTeeth:
      vlm[kGapRatioWord] = 0;
      vlm[kGapAngleWord] = uint16_t(Rounded(2 * kCycleUnits, 2 * n));
      SetLong(vlm, kGapTimeWord, kMinuteMicroseconds / n);
      break;
  }
  SetLong(vlm, kSegmentTimeWord, kCycleUnits * kMinuteMicroseconds / a);
}

void SetByteSize(std::vector<uint16_t>& table) { table[0] = uint16_t(table.size() * 2); }

}  // namespace

FlywheelWord FlywheelWord::Of(uint16_t word) {
  FlywheelWord w;
  w.teeth = word & 0x3F;
  w.references = ((word >> 6) & 3) + 1;
  w.positions = word >> 8;
  w.excess = (w.teeth - w.positions) / w.references;
  return w;
}

bool ComputeFlywheelTables(std::vector<uint16_t>& vlm, const std::vector<uint16_t>& cyl,
                           std::vector<uint16_t>& segment, std::vector<uint16_t>& angle,
                           std::vector<uint16_t>& position, std::vector<uint16_t>& previous) {
  segment.clear();
  angle.clear();
  position.clear();
  previous.clear();
  Description d;
  if (!Describe(vlm, cyl, d)) return false;
  std::vector<uint16_t> newSegment, newAngle, newPosition, newPrevious;
  if (!SegmentTable(d, newSegment) || !PositionTable(d, newPosition) || !PreviousToothTable(d, newPrevious))
    return false;
  AngleTable(d, newAngle);
  for (auto* table : {&newSegment, &newAngle, &newPosition, &newPrevious}) SetByteSize(*table);
  WriteHeader(d, vlm);
  segment = std::move(newSegment);
  angle = std::move(newAngle);
  position = std::move(newPosition);
  previous = std::move(newPrevious);
  return true;
}

int32_t ComputePhaseMarkTooth(int32_t n, int32_t camTeeth, int32_t t, int32_t d, int32_t e) {
  int32_t x = 0;
  if (e == 3) {
    // One missing tooth on the camshaft.
    if (camTeeth + 1 == 0) return n;
    x = 4 * t / (camTeeth + 1);
  } else if (e == 4) {
    // One supplementary tooth.
    if (camTeeth == 1) return n;
    x = 2 * t / (camTeeth - 1);
  } else {
    return n;
  }
  return d >= -4 && d <= -1 ? x - 1 + d : x - 1;
}

}  // namespace tqzemg
