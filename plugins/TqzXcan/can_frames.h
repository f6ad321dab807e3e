// The frame table as the frame editor works on it: one word vector per frame, cut from the table
// and put together again, and the edits of the frame list. Plain code without host calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace auxcan {

// One frame: period, identifier low word, identifier high word with its flags, slot count n, then
// n slots of four words (id low, id high, value, position).
using FrameWords = std::vector<uint16_t>;

// A frame table cut at its bus-type word: the bus type and the frames behind it.
struct FrameSplit {
  uint16_t busType = 0;
  std::vector<FrameWords> frames;
};
// Never reads past `t`: a table too short for its own header gives no frame and bus type 0, and
// the cut ends at the first frame that does not fit in the table or holds more than 8 slots.
FrameSplit SplitFrameTable(const std::vector<uint16_t>& t);

// The word of slot k of a frame.
inline std::size_t SlotWordAt(std::size_t slot, std::size_t word) { return 4 + 4 * slot + word; }
inline std::size_t SlotCountOf(const FrameWords& f) { return (f.size() - 4) / 4; }
bool IsEmissionFrame(const FrameWords& f);
bool IsExtendedFrame(const FrameWords& f);

// A frame the user adds: period 0, 11-bit identifier 0x7FF, reception, no slot.
FrameWords NewFrame();
// The slot count raised (slots on the standard byte pairs, the fifth on no byte) or lowered.
void SetSlotCount(FrameWords& f, std::size_t count);
// A new slot before (or behind) slot b; the slots it pushes on move two bytes on.
void InsertSlotBefore(FrameWords& f, std::size_t b);
void InsertSlotBehind(FrameWords& f, std::size_t b);
// Slot b removed; the slots behind it move two bytes back.
void SuppressSlot(FrameWords& f, std::size_t b);
// Every slot removed.
void ClearSlots(FrameWords& f);

// The byte position of new slot k: the standard byte pairs, none from the fifth on.
uint16_t NewSlotPosition(std::size_t k);
// A position moved two bytes on (none once it would leave the frame) and two bytes back.
uint16_t ShiftedOn(uint16_t position);
uint16_t ShiftedBack(uint16_t position);

// Two emission slots write the same frame byte.
bool BytesWrittenTwice(const FrameWords& f);
// A slot is placed on no byte at all.
bool SlotUnplaced(const FrameWords& f);

// An emission frame of an 11-bit identifier from `first` to `last`.
bool UsesReservedEmissionId(const std::vector<FrameWords>& frames, uint16_t first, uint16_t last);

// The rebuild's two header regions: W and the reception masks; U and the index entries (relative
// to the first frame).
std::vector<uint16_t> BuildMaskRegion(const std::vector<FrameWords>& frames);
std::vector<uint16_t> BuildIndexRegion(const std::vector<FrameWords>& frames);
// The complete frame table of the frames, with word 0 its byte size.
std::vector<uint16_t> RebuildFrameTable(const std::vector<FrameWords>& frames, uint16_t maskType, uint16_t busType);

}  // namespace auxcan
