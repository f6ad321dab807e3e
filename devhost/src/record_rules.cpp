// The rules every record a plug-in sends must keep. A call that breaks one is refused and makes
// the test fail with one line naming the code, the datum and the fault, so that a plug-in's
// mistake is found where it is made, not as a wrong value later.
#include <cstring>

#include "devhost/answers.h"
#include "devhost/host.h"
#include "plat/mem.h"

namespace devhost {
namespace {

bool IsNameListCode(int32_t code) {
  return code == fw::ACT_SET_TITLE_TEXTS || code == fw::ACT_SET_HELP_TEXTS || code == fw::ACT_SET_TITLE_PREFIX ||
         code == fw::ACT_SET_TEXT_LIST;
}

uint32_t FirstWord(const RecordCopy& sent, std::size_t width) {
  uint32_t w = 0;
  if (sent.bytes.size() >= width) std::memcpy(&w, sent.bytes.data(), width);
  return w;
}

// A value written into a datum must have the form the datum holds.
std::string ValueFault(const RecordCopy& sent, const Value& current) {
  if (sent.kind <= 0) return "";
  const std::string size = std::to_string(sent.kind) + " bytes";
  if (std::holds_alternative<Words>(current)) {
    if (sent.kind % 2) return "a uint16 table of odd size (" + size + ")";
    if (FirstWord(sent, 2) != uint32_t(sent.kind))
      return "a uint16 table of " + size + " whose word 0 is " + std::to_string(FirstWord(sent, 2));
  } else if (std::holds_alternative<Ints>(current)) {
    if (sent.kind % 4) return "an int32 table of " + size + ", not a multiple of 4";
    if (FirstWord(sent, 4) != uint32_t(sent.kind))
      return "an int32 table of " + size + " whose word 0 is " + std::to_string(int32_t(FirstWord(sent, 4)));
  } else if (std::holds_alternative<std::string>(current)) {
    if (sent.bytes.back() != 0) return "a text of " + size + " without its final NUL";
  } else if (std::holds_alternative<Names>(current)) {
    if (sent.bytes.back() != 0) return "a name list of " + size + " without its final NUL";
  }
  return "";
}

}  // namespace

std::string Host::BlockFault(const ValueRec& rec, const plat::ModuleState* caller) const {
  if (!rec.data) return "";
  if (rec.kind == 0 || rec.kind < -1) return "a block sent with kind " + std::to_string(rec.kind);
  plat::mem::BlockInfo block;
  if (!plat::mem::Lookup(rec.data, block)) return "a block that is not from the shared allocator";
  const bool scalar = rec.kind == -1;
  if ((block.form == plat::mem::Form::Scalar) != scalar)
    return std::string("a block of the ") + (scalar ? "array" : "scalar") + " form sent with kind " +
           std::to_string(rec.kind);
  const std::size_t needed = scalar ? 4 : std::size_t(rec.kind);
  if (block.size < needed)
    return "a block of " + std::to_string(block.size) + " bytes sent with kind " + std::to_string(rec.kind);
  // Only the plug-in's own blocks cross to the host: never one the host handed out or keeps.
  if (caller && caller->name && *caller->name && block.owner != caller->name)
    return "a block owned by " + block.owner + ", not by " + caller->name;
  return "";
}

std::string Host::BrokenRule(const ValueRec& rec, const RecordCopy& sent, int32_t handle, int32_t code,
                             const std::string& name, const plat::ModuleState* caller) {
  const CallClass cls = ClassOf(code, rec.data != nullptr);
  if (cls == CallClass::Read || cls == CallClass::Notice) {
    if (rec.data) return "a read or notice sent a block";
    if (rec.kind != 0) return "a read sent with kind " + std::to_string(rec.kind) + " and no data";
  }
  // Calls carry the handle of the export being served; a handshake's, its record's or 0.
  if (!stack_.empty()) {
    const Frame& top = stack_.back();
    const bool ours = !caller || !caller->handle || PluginOfModule(caller->handle) == top.plugin;
    const bool handshakeZero = top.kind == ExportKind::Handshake && handle == 0;
    if (ours && top.kind != ExportKind::StateText && !handshakeZero && handle != int32_t(top.handle))
      return "sent with handle " + std::to_string(handle) + ", but " + top.name + " serves handle " +
             std::to_string(top.handle);
  }
  switch (code) {
    case fw::ACT_REGISTER_MODULE:
      if (name.empty()) return "a registration without a name";
      break;
    case fw::ACT_VETO_SAVE:
      if (!sent.HoldsInt() || sent.Int() != -3) return "a veto sent as " + sent.Describe() + ", not {-1, int -3}";
      break;
    case fw::ACT_TRANSMIT:
      if (sent.HoldsInt() && sent.Int() != -1 && sent.Int() != 1 && sent.Int() != 3 && sent.Int() != 4)
        return "a transmission with mode " + std::to_string(sent.Int()) + " (only -1, 1, 3 and 4 exist)";
      break;
    case fw::ACT_SET_COMMENT_TEXT:
      if (sent.kind > 0 && sent.bytes.back() != 0)
        return "a text of " + std::to_string(sent.kind) + " bytes without its final NUL";
      break;
    case fw::ACT_WRITE_DATA:
      if (Datum* d = Doc(handle).Find(name)) return ValueFault(sent, d->value);
      break;
    default:
      if (IsNameListCode(code) && sent.kind > 0 && sent.bytes.back() != 0)
        return "a name list of " + std::to_string(sent.kind) + " bytes without its final NUL";
      break;
  }
  return "";
}

}  // namespace devhost
