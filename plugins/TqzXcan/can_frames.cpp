#include "can_frames.h"

#include "can_tables.h"

namespace auxcan {
namespace {

constexpr uint16_t kNoBytes = 0xFFFF;
constexpr uint16_t kTwoBytes = 0x0202;
constexpr uint16_t kFirstPair = 0x0100;
constexpr uint16_t kSecondPair = 0x0302;

uint16_t LowHalf(uint16_t position) { return position & 0xFF; }
uint16_t HighHalf(uint16_t position) { return position >> 8; }

FrameWords NewSlot(uint16_t position) { return {0, 0xFFFF, 0, position}; }

void SetSlotCountWord(FrameWords& f) { f[kFrameSlots] = uint16_t(SlotCountOf(f)); }

void InsertSlotAt(FrameWords& f, std::size_t at, uint16_t position) {
  for (std::size_t k = at; k < SlotCountOf(f); ++k) {
    uint16_t& p = f[SlotWordAt(k, kSlotPosition)];
    p = ShiftedOn(p);
  }
  const FrameWords slot = NewSlot(position);
  f.insert(f.begin() + std::ptrdiff_t(SlotWordAt(at, 0)), slot.begin(), slot.end());
  SetSlotCountWord(f);
}

}  // namespace

FrameSplit SplitFrameTable(const std::vector<uint16_t>& t) {
  FrameSplit split;
  if (t.size() < 2) return split;
  CanFrameTable regions;
  regions.indexCount = t[1];
  if (regions.MaskCountAt() >= t.size()) return split;
  regions.maskCount = t[regions.MaskCountAt()];
  if (regions.BusTypeAt() >= t.size()) return split;
  split.busType = t[regions.BusTypeAt()];
  std::size_t at = regions.FirstFrameAt();
  while (at + kFrameHead <= t.size()) {
    const std::size_t slots = t[at + kFrameSlots];
    const std::size_t words = kFrameHead + kSlotWords * slots;
    if (slots > kMaxSlots || at + words > t.size()) break;
    split.frames.emplace_back(t.begin() + std::ptrdiff_t(at), t.begin() + std::ptrdiff_t(at + words));
    at += words;
  }
  return split;
}

bool IsEmissionFrame(const FrameWords& f) { return (f[kFrameIdHigh] & CAN_FRAME_EMISSION) != 0; }
bool IsExtendedFrame(const FrameWords& f) { return (f[kFrameIdHigh] & CAN_ID_29BIT) != 0; }

FrameWords NewFrame() { return {0, uint16_t(kMaxStandardId), 0, 0}; }

uint16_t NewSlotPosition(std::size_t k) { return k < 4 ? uint16_t(kFirstPair + k * kTwoBytes) : kNoBytes; }

uint16_t ShiftedOn(uint16_t position) {
  return LowHalf(position) < 6 && HighHalf(position) < 6 ? uint16_t(position + kTwoBytes) : kNoBytes;
}

uint16_t ShiftedBack(uint16_t position) {
  auto movable = [](uint16_t half) { return half >= 2 && half <= 7; };
  return movable(LowHalf(position)) && movable(HighHalf(position)) ? uint16_t(position - kTwoBytes) : position;
}

void SetSlotCount(FrameWords& f, std::size_t count) {
  while (SlotCountOf(f) > count) f.resize(f.size() - kSlotWords);
  while (SlotCountOf(f) < count) {
    const FrameWords slot = NewSlot(NewSlotPosition(SlotCountOf(f)));
    f.insert(f.end(), slot.begin(), slot.end());
  }
  SetSlotCountWord(f);
}

void InsertSlotBefore(FrameWords& f, std::size_t b) { InsertSlotAt(f, b, NewSlotPosition(b)); }

void InsertSlotBehind(FrameWords& f, std::size_t b) {
  InsertSlotAt(f, b + 1, b < 3 ? uint16_t(kSecondPair + b * kTwoBytes) : kNoBytes);
}

void SuppressSlot(FrameWords& f, std::size_t b) {
  if (b >= SlotCountOf(f)) return;
  for (std::size_t k = b + 1; k < SlotCountOf(f); ++k) {
    uint16_t& p = f[SlotWordAt(k, kSlotPosition)];
    p = ShiftedBack(p);
  }
  const auto first = f.begin() + std::ptrdiff_t(SlotWordAt(b, 0));
  f.erase(first, first + kSlotWords);
  SetSlotCountWord(f);
}

void ClearSlots(FrameWords& f) { SetSlotCount(f, 0); }

bool BytesWrittenTwice(const FrameWords& f) {
  std::vector<uint16_t> seen;
  for (std::size_t k = 0; k < SlotCountOf(f); ++k) {
    const uint16_t p = f[SlotWordAt(k, kSlotPosition)];
    for (const uint16_t half : {LowHalf(p), HighHalf(p)}) {
      // Halves of 8 and more name no byte: collected, never compared.
      if (half < 8)
        for (const uint16_t s : seen)
          if (s == half) return true;
      seen.push_back(half);
    }
  }
  return false;
}

bool SlotUnplaced(const FrameWords& f) {
  for (std::size_t k = 0; k < SlotCountOf(f); ++k)
    if (f[SlotWordAt(k, kSlotPosition)] == kNoBytes) return true;
  return false;
}

bool UsesReservedEmissionId(const std::vector<FrameWords>& frames, uint16_t first, uint16_t last) {
  // Word 2 high, word 1 low: only an 11-bit emission frame has exactly the emission flag above.
  const uint32_t low = uint32_t(CAN_FRAME_EMISSION) << 16 | first;
  const uint32_t high = uint32_t(CAN_FRAME_EMISSION) << 16 | last;
  for (const FrameWords& f : frames) {
    const uint32_t id = uint32_t(f[kFrameIdHigh]) << 16 | f[kFrameIdLow];
    if (id >= low && id <= high) return true;
  }
  return false;
}

std::vector<uint16_t> BuildMaskRegion(const std::vector<FrameWords>& frames) {
  std::vector<uint16_t> region{0};
  for (const FrameWords& f : frames) {
    if (IsEmissionFrame(f)) continue;
    region.push_back(f[kFrameIdLow]);
    region.push_back(uint16_t(f[kFrameIdHigh] & CAN_MASK_HIGH_KEPT));
  }
  region[0] = uint16_t((region.size() - 1) / 2);
  return region;
}

std::vector<uint16_t> BuildIndexRegion(const std::vector<FrameWords>& frames) {
  std::vector<uint16_t> region{0};
  std::size_t before = 0;
  for (const FrameWords& f : frames) {
    for (std::size_t k = 0; k < SlotCountOf(f); ++k)
      if (f[SlotWordAt(k, kSlotIdHigh)] != 0xFFFF) region.push_back(uint16_t(SlotWordAt(k, 0) + before));
    before += f.size();
  }
  region[0] = uint16_t(region.size() - 1);
  return region;
}

std::vector<uint16_t> RebuildFrameTable(const std::vector<FrameWords>& frames, uint16_t maskType, uint16_t busType) {
  const std::vector<uint16_t> masks = BuildMaskRegion(frames);
  std::vector<uint16_t> index = BuildIndexRegion(frames);
  // Each entry becomes the slot's word position in the finished table, less one.
  const std::size_t shift = masks.size() + index.size() + 2;
  for (std::size_t i = 1; i < index.size(); ++i) index[i] = uint16_t(index[i] + shift);
  std::vector<uint16_t> t{0};
  t.insert(t.end(), index.begin(), index.end());
  t.push_back(maskType);
  t.insert(t.end(), masks.begin(), masks.end());
  t.push_back(busType);
  for (const FrameWords& f : frames) t.insert(t.end(), f.begin(), f.end());
  t[0] = uint16_t(2 * t.size());
  return t;
}

}  // namespace auxcan
