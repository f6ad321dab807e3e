// The frame editor's model: the frame list cut from the table with its slots cleaned, the
// validation of the frame and slot the user leaves, the bus type of the chosen item and the
// rebuild of a complete frame table at OK.
#include "can_frame_editor.h"

#include "can_ids.h"
#include "can_session.h"
#include "can_tables.h"
#include "fw/messages.h"
#include "plat/text.h"
#include "plat/ui/controls.h"

namespace auxcan {
namespace {

namespace ui = plat::ui;

constexpr int32_t kMaxPeriod = 60000;
constexpr int32_t kMinPeriod = 10;
constexpr int32_t kMaxValue = 65535;
constexpr uint16_t kNoVariableHigh = 0xFFFF;
// The identifiers the dash-board types send themselves (11-bit emission frames).
constexpr uint16_t kQuorexFirstId = 0x300, kQuorexLastId = 0x303;
constexpr uint16_t kExtensionFirstId = 0x308, kExtensionLastId = 0x30F;

// A number as the system's conversion reads it; a text past the 32-bit range is no number
// rather than the value its wrap would give.
bool ParseNumber(const std::u16string& text, int32_t& value) {
  bool inRange = false;
  return plat::text::ParseIntEx(text, value, inRange) && inRange;
}

void SetSlot(FrameWords& f, std::size_t k, uint16_t idLow, uint16_t idHigh, uint16_t value) {
  f[SlotWordAt(k, kSlotIdLow)] = idLow;
  f[SlotWordAt(k, kSlotIdHigh)] = idHigh;
  f[SlotWordAt(k, kSlotValue)] = value;
}

}  // namespace

CCanFrameEditor::CCanFrameEditor(const void* owner, CCanSession& session_, std::u16string title_,
                                 const std::vector<uint16_t>& busLimits, const std::vector<uint16_t>& frameTable)
    : Dialog(session_.variant.fullEditorTemplate, owner), session(&session_), title(std::move(title_)),
      limits(busLimits) {
  limits.resize(4, 0);
  if (session->checkState == fw::CHECK_UNKNOWN_FORMAT) {
    table = {4, 0};
    return;
  }
  FrameSplit split = SplitFrameTable(frameTable);
  table = {0, split.busType};
  for (const FrameWords& f : split.frames) table.insert(table.end(), f.begin(), f.end());
  table[0] = uint16_t(2 * table.size());
  frames = std::move(split.frames);
  for (FrameWords& f : frames) {
    const bool emission = IsEmissionFrame(f);
    for (std::size_t k = 0; k < SlotCountOf(f); ++k) CleanSlot(f, k, emission);
  }
}

void CCanFrameEditor::CleanSlot(FrameWords& f, std::size_t k, bool emission) {
  const uint16_t low = f[SlotWordAt(k, kSlotIdLow)];
  const uint16_t high = f[SlotWordAt(k, kSlotIdHigh)];
  const uint16_t value = f[SlotWordAt(k, kSlotValue)];
  const int32_t id = int32_t(uint32_t(high) << 16 | low);
  std::string name;
  if (emission) {
    // Any other class is a constant slot and keeps its value.
    if (!EmissionSlotClass(high)) {
      SetSlot(f, k, 0, kNoVariableHigh, value);
      return;
    }
    int32_t category = 0;
    const uint32_t offered = uint32_t(session->selMask | session->infMask | session->rmeMask);
    if (session->GetDataNameById(id, name) && session->ReadDataCategory(name, category) &&
        (uint32_t(category) & offered) != 0)
      return;
  } else {
    if (high == kNoVariableHigh) {
      SetSlot(f, k, 0, kNoVariableHigh, 0);
      return;
    }
    if (session->GetDataNameById(id, name) && session->FindVariable(name) >= 0) return;
  }
  SetSlot(f, k, 0, kNoVariableHigh, 0);
  variablesReplaced = 1;
}

uint16_t CCanFrameEditor::MaxFrames() const { return limits[kLimMaxFrames]; }

bool CCanFrameEditor::HasSlot() const {
  return HasFrame() && currentSlot >= 0 && std::size_t(currentSlot) < SlotCountOf(frames[std::size_t(currentFrame)]);
}

bool CCanFrameEditor::IdentifierInWidth(const FrameWords& f, uint32_t& id) {
  int32_t value = 0;
  if (!ParseNumber(u"0x" + identifierText, value)) return false;
  const int64_t highest = IsExtendedFrame(f) ? kMaxExtendedId : kMaxStandardId;
  if (value < int64_t(kMinIdentifier) || value > highest) return false;
  id = uint32_t(value);
  return true;
}

int32_t CCanFrameEditor::ValidateFrame() {
  if (!HasFrame()) return kFrameAccepted;
  FrameWords& f = Frame();
  uint32_t id = 0;
  if (!IdentifierInWidth(f, id)) return IsExtendedFrame(f) ? 1 : 0;
  const bool reception = ui::Button(Item(IDC_RECEPTION)).GetCheck() != 0;
  f[kFrameIdLow] = uint16_t(id & 0xFFFF);
  int32_t period = 0;
  const bool read = ParseNumber(periodText, period);
  if (reception) {
    f[kFrameIdHigh] = uint16_t((f[kFrameIdHigh] & CAN_ID_29BIT) | (id >> 16));
    if (!read || (period != 0 && (period < kMinPeriod || period > kMaxPeriod))) return 2;
  } else {
    f[kFrameIdHigh] = uint16_t((f[kFrameIdHigh] & (CAN_ID_29BIT | CAN_FRAME_EMISSION)) | (id >> 16) | CAN_FRAME_EMISSION);
    if (!read || period < kMinPeriod || period > kMaxPeriod) return 3;
  }
  f[kFramePeriod] = uint16_t(period);
  // Several reception slots may read the same byte; two emission slots cannot write one.
  if (!reception && BytesWrittenTwice(f)) return 4;
  if (SlotUnplaced(f)) return 5;
  return StoreSlot();
}

int32_t CCanFrameEditor::StoreSlot() {
  if (!HasSlot()) return kFrameAccepted;
  FrameWords& f = Frame();
  const std::size_t k = std::size_t(currentSlot);
  const bool emission = IsEmissionFrame(f);
  const std::vector<std::string>& candidates = emission ? emissionCandidates : receptionCandidates;
  uint16_t low = 0;
  uint16_t high = kNoVariableHigh;
  int32_t id = 0;
  // A candidate whose id the host cannot give (its box shown) is stored as no variable.
  if (slotSelection > 0 && std::size_t(slotSelection) <= candidates.size() &&
      session->GetDataId(candidates[std::size_t(slotSelection) - 1], id)) {
    low = uint16_t(uint32_t(id) & 0xFFFF);
    high = uint16_t(uint32_t(id) >> 16);
  }
  f[SlotWordAt(k, kSlotIdLow)] = low;
  f[SlotWordAt(k, kSlotIdHigh)] = high;
  if (emission == (slotSelection == 0)) {
    int32_t value = 0;
    if (!ParseNumber(valueText, value) || value > kMaxValue) return 6;
    f[SlotWordAt(k, kSlotValue)] = uint16_t(value);
  }
  return kFrameAccepted;
}

std::span<const BusTypeRow> BusTypeRows() {
  static constexpr BusTypeRow kRows[] = {
      {IDS_BUS_125K, CAN_BUS_125K, 0, false},
      {IDS_BUS_250K, CAN_BUS_250K, 0, false},
      {IDS_BUS_500K, CAN_BUS_500K, 0, false},
      {IDS_BUS_1M, CAN_BUS_1M, 0, false},
      {IDS_BUS_QUOREX, CAN_BUS_QUOREX, kReservedByQuorex, false},
      {IDS_BUS_PELVOR, CAN_BUS_PELVOR, kReservedByQuorex, true},
      {IDS_BUS_EXTENSION, CAN_BUS_EXTENSION, kReservedByExtension, true},
      {IDS_BUS_REDUCED_EXTENSION, CAN_BUS_REDUCED_EXTENSION, kReservedByExtension, true},
  };
  return kRows;
}

void CCanFrameEditor::ShowValidationError(int32_t code) {
  static constexpr int32_t kMessages[] = {IDS_STANDARD_ID_RANGE,     IDS_EXTENDED_ID_RANGE,      IDS_RECEPTION_PERIOD_RANGE,
                                          IDS_EMISSION_PERIOD_RANGE, IDS_BYTE_WRITTEN_TWICE,     IDS_SLOT_UNPLACED,
                                          IDS_FIXED_VALUE_RANGE};
  const int32_t id = code >= 0 && code < int32_t(std::size(kMessages)) ? kMessages[code] : IDS_UNKNOWN_ERROR;
  session->ShowMessage(id, ui::Icon::Error, ui::Buttons::Ok, fw::BoxHead::None);
}

int32_t CCanFrameEditor::BusTypeFromSelection() {
  for (const BusTypeRow& t : BusTypeRows()) {
    if (t.extensionOnly && !session->variant.extensionTypes) continue;
    if (busText != fw::LoadResString(t.text)) continue;
    if (t.reservedBy == kReservedByQuorex && UsesReservedEmissionId(frames, kQuorexFirstId, kQuorexLastId))
      return kReservedByQuorex;
    if (t.reservedBy == kReservedByExtension && UsesReservedEmissionId(frames, kExtensionFirstId, kExtensionLastId))
      return kReservedByExtension;
    return t.bus;
  }
  return CAN_BUS_NOT_ACTIVATED;
}

int32_t CCanFrameEditor::RebuildFrameTable() {
  const int32_t bus = BusTypeFromSelection();
  if (bus < 0) return bus;
  const uint16_t maskType = uint16_t(limits[kLimMaskType] & CAN_MASK_29BIT);
  maskRegion = BuildMaskRegion(frames);
  indexRegion = BuildIndexRegion(frames);
  table = auxcan::RebuildFrameTable(frames, maskType, uint16_t(bus));
  return 0;
}

void CCanFrameEditor::OnOK() {
  if (!Leaves(&CCanFrameEditor::ValidateFrame)) return;
  if (frames.size() > MaxFrames()) {
    session->ShowMessage(session->variant.tooManyFramesId, ui::Icon::Error, ui::Buttons::Ok, fw::BoxHead::None);
    return;
  }
  const int32_t rebuilt = RebuildFrameTable();
  if (rebuilt < 0) {
    const int32_t message = rebuilt == kReservedByQuorex ? IDS_QUOREX_IDS_RESERVED : IDS_EXTENSION_IDS_RESERVED;
    session->ShowMessage(message, ui::Icon::Error, ui::Buttons::Ok, fw::BoxHead::None);
    return;
  }
  session->StoreFrameTable(table);
  EndDialog(ui::IDOK);
}

}  // namespace auxcan
