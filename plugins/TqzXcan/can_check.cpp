// The check of the frame table: whether the machine can use it, which bus variables the reception
// frames use, and one block of findings per frame. The full form reports every fault; the offline
// form reports none, and replaces a table whose layout it cannot understand by an empty one.
#include "can_ids.h"
#include "can_session.h"
#include "fw/messages.h"

namespace auxcan {
namespace {

// A finding that leaves the table's layout unknown stops the check after its frame; any other is
// an error and the check goes on.
bool LayoutFinding(int32_t id) {
  switch (id) {
    case IDS_PERIOD_WRONG:
    case IDS_VARIABLE_UNKNOWN:
    case IDS_VALUE_TYPE_UNKNOWN:
    case IDS_TOO_MANY_FRAMES:
      return false;
    default:
      return true;
  }
}

void Add(int32_t id, FrameCheck& result, std::u16string& text) {
  (LayoutFinding(id) ? result.layoutKnown : result.noErrors) = false;
  text += u'\n';
  text += fw::LoadResString(id);
}

// The header's first fault, 0 when it has none. `wholeCheck` also compares the number of masks with
// the machine's maximum. `regions` is filled as far as the table allows.
int32_t HeaderFault(const std::vector<uint16_t>& t, const CanBusLimits& limits, bool wholeCheck,
                    CanFrameTable& regions) {
  const std::size_t n = t.size();
  if (n < 2) return IDS_LAYOUT_UNKNOWN;
  regions.indexCount = t[1];
  if (n < regions.indexCount + 3) return IDS_LAYOUT_UNKNOWN;
  if (t[regions.MaskTypeAt()] != limits.maskType) return IDS_MASK_TYPE_WRONG;
  // Without the mask count's own word there are fewer words than the frames' start.
  if (n <= regions.MaskCountAt()) return IDS_LAYOUT_UNKNOWN;
  regions.maskCount = t[regions.MaskCountAt()];
  if (n < regions.FirstFrameAt()) return IDS_LAYOUT_UNKNOWN;
  if (wholeCheck && regions.maskCount > limits.maxFrames) return IDS_MASK_COUNT_WRONG;
  const uint16_t bus = t[regions.BusTypeAt()];
  if ((bus & ~limits.busTypes) != 0) return IDS_LAYOUT_UNKNOWN;
  if ((bus & (bus - 1)) != 0) return IDS_MANY_BUS_TYPES;
  return 0;
}

}  // namespace

void CCanSession::SetFrameText(int32_t index, const std::u16string& text) {
  if (report) report->SetText(index, text);
}

FrameCheck CCanSession::FullCheck(const std::vector<uint16_t>& t, const CanBusLimits& limits) {
  usedVariables.clear();
  CanFrameTable regions;
  if (const int32_t fault = HeaderFault(t, limits, true, regions)) {
    SetFrameText(-1, fw::LoadResString(fault));
    return {};
  }
  SetFrameText(-1, u"");
  FrameCheck result{true, true};
  std::size_t receptionFrames = 0;
  CheckFrames(t, regions, limits, true, result, receptionFrames);
  if (!result.layoutKnown) return result;
  if (receptionFrames != regions.maskCount) {
    SetFrameText(-1, fw::LoadResString(IDS_MASK_COUNT_WRONG));
    result.layoutKnown = false;
    return result;
  }
  lastGoodTable = t;
  return result;
}

FrameCheck CCanSession::OfflineCheck(const std::vector<uint16_t>& t, const CanBusLimits& limits) {
  usedVariables.clear();
  FrameCheck result{true, true};
  CanFrameTable regions;
  std::size_t receptionFrames = 0;
  const bool headerKnown = HeaderFault(t, limits, false, regions) == 0;
  if (headerKnown) CheckFrames(t, regions, limits, false, result, receptionFrames);
  if (!headerKnown || !result.layoutKnown || receptionFrames != regions.maskCount) {
    CancelFrameTable(limits);
    return {true, true};
  }
  SetFrameText(-1, result.noErrors ? u"" : fw::LoadResString(IDS_CONFIGURATION_MODIFIED));
  lastGoodTable = t;
  return result;
}

void CCanSession::CancelFrameTable(const CanBusLimits& limits) {
  frameTable = EmptyFrameTable(limits.maskType);
  lastGoodTable = frameTable;
  WriteWordTableEchoed(frameTableName, frameTable, SES_SKIP_FRAME_ECHO);
  SetFrameText(-1, fw::LoadResString(IDS_CONFIGURATION_CANCELED));
  usedVariables.clear();
}

void CCanSession::CheckFrames(const std::vector<uint16_t>& t, const CanFrameTable& regions,
                              const CanBusLimits& limits, bool full, FrameCheck& result,
                              std::size_t& receptionFrames) {
  const std::size_t n = t.size();
  std::size_t frameIndex = 0;
  std::size_t cursor = 0;  // the next entry of the variable index
  std::size_t x = regions.FirstFrameAt();
  while (x < n && result.layoutKnown) {
    std::u16string text;
    if (n < x + kFrameHead) {
      Add(IDS_LAYOUT_UNKNOWN, result, text);
    } else {
      const CanFrameRecord frame = ReadFrameRecord(t, x);
      bool masked = true;
      if (!frame.emission) {
        ++receptionFrames;
        if (receptionFrames > regions.maskCount) {
          masked = false;
        } else {
          const std::size_t m = regions.MaskAt(receptionFrames);
          masked = (frame.id & ~uint32_t(0x40000000)) == (uint32_t(t[m]) | uint32_t(t[m + 1]) << 16);
        }
      }
      if (!masked) {
        Add(IDS_MASK_MISMATCH, result, text);
      } else {
        if (frameIndex >= limits.maxFrames) Add(IDS_TOO_MANY_FRAMES, result, text);
        const bool periodOk = frame.emission ? frame.period >= 10 : frame.period == 0 || frame.period >= 10;
        if (!periodOk) Add(IDS_PERIOD_WRONG, result, text);
        if (frame.slotCount > kMaxSlots || n < x + kFrameHead + kSlotWords * frame.slotCount) {
          Add(IDS_LAYOUT_UNKNOWN, result, text);
        } else if (!IdentifierInRange(frame)) {
          Add(IDS_IDENTIFIER_WRONG, result, text);
        } else {
          CheckSlots(t, x, frame, cursor, result, text);
        }
        x += kFrameHead + kSlotWords * frame.slotCount;
      }
    }
    if (full) SetFrameText(int32_t(frameIndex), text.empty() ? text : text.substr(1));
    ++frameIndex;
  }
}

void CCanSession::CheckSlots(const std::vector<uint16_t>& t, std::size_t at, const CanFrameRecord& frame,
                             std::size_t& cursor, FrameCheck& result, std::u16string& text) {
  const std::size_t indexCount = t[1];
  const int32_t categories = selMask | infMask | rmeMask;
  for (std::size_t v = 0; v < frame.slotCount && result.layoutKnown; ++v) {
    const std::size_t s = at + kFrameHead + kSlotWords * v;
    const CanVariableSlot slot = ReadVariableSlot(t, s);
    if (slot.idLow != 0) {
      // Each slot holding a variable has its entry in the index, in table order.
      if (cursor >= indexCount || t[2 + cursor] != s - 1) {
        Add(IDS_LAYOUT_UNKNOWN, result, text);
        break;
      }
      ++cursor;
    }
    std::string name;
    if (!frame.emission) {
      if (slot.idLow == 0) {
        if (slot.idHigh != 0xFFFF) Add(IDS_VARIABLE_UNKNOWN, result, text);
      } else if (GetDataNameById(slot.Id(), name) && FindVariable(name) >= 0) {
        usedVariables.insert(slot.Id());
      } else {
        Add(IDS_VARIABLE_UNKNOWN, result, text);
      }
    } else if (EmissionSlotClass(slot.idHigh)) {
      int32_t category = 0;
      if (!GetDataNameById(slot.Id(), name) || !ReadDataCategory(name, category) || (category & categories) == 0)
        Add(IDS_VARIABLE_UNKNOWN, result, text);
    } else if (!slot.Empty()) {
      Add(IDS_VALUE_TYPE_UNKNOWN, result, text);
    }
    if (!SlotPositionValid(slot.position)) {
      Add(IDS_POSITION_WRONG, result, text);
      break;
    }
  }
}

}  // namespace auxcan
