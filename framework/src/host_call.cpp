#include "fw/host_call.h"

#include <cstring>

#include "plat/mem.h"

namespace fw {
namespace {

plat::mem::Form FormOfKind(int32_t kind) {
  return kind == KIND_INT ? plat::mem::Form::Scalar : plat::mem::Form::Array;
}

uint32_t ReadU32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

uint16_t ReadU16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

ValueRec ArrayRec(const void* bytes, std::size_t size) {
  void* block = plat::mem::SharedAlloc(size, plat::mem::Form::Array);
  if (size) std::memcpy(block, bytes, size);
  return {int32_t(size), block};
}

}  // namespace

bool DecodeAnswer(const ValueRec& rec, AnswerForm form, HostAnswer& out) {
  if (!rec.data) return false;
  const auto* p = static_cast<const uint8_t*>(rec.data);
  const int32_t kind = rec.kind;
  out.kind = kind;
  switch (form) {
    case AnswerForm::Int:
      if (kind != KIND_INT) return false;
      std::memcpy(&out.value, p, sizeof out.value);
      return true;
    case AnswerForm::Text:
      if (kind <= 0 || p[kind - 1] != 0) return false;
      out.text.assign(reinterpret_cast<const char*>(p));
      return true;
    case AnswerForm::WordTable:
    case AnswerForm::WordTableByCount:
      if (kind < 2 || kind % 2 != 0) return false;
      if (form == AnswerForm::WordTable ? ReadU16(p) != uint32_t(kind) : ReadU16(p) / 2 != uint32_t(kind) / 2)
        return false;
      out.words.resize(std::size_t(kind) / 2);
      for (std::size_t i = 0; i < out.words.size(); ++i) out.words[i] = ReadU16(p + 2 * i);
      return true;
    case AnswerForm::IntTable:
      if (kind < 4 || kind % 4 != 0 || ReadU32(p) != uint32_t(kind)) return false;
      out.ints.resize(std::size_t(kind) / 4);
      for (std::size_t i = 0; i < out.ints.size(); ++i) out.ints[i] = int32_t(ReadU32(p + 4 * i));
      return true;
    case AnswerForm::NameList: {
      if (kind <= 0 || p[kind - 1] != 0) return false;
      out.names.clear();
      // The final NUL closes the last name; every other NUL separates two (possibly empty) names.
      std::string current;
      for (int32_t i = 0; i < kind - 1; ++i) {
        if (p[i] == 0) {
          out.names.push_back(current);
          current.clear();
        } else {
          current.push_back(char(p[i]));
        }
      }
      out.names.push_back(current);
      return true;
    }
    case AnswerForm::Pair:
      if (kind != 8) return false;
      out.ints = {int32_t(ReadU32(p)), int32_t(ReadU32(p + 4))};
      return true;
    case AnswerForm::Any:
      if (kind == KIND_INT) {
        out.bytes.assign(p, p + 4);
      } else if (kind > 0) {
        out.bytes.assign(p, p + kind);
      } else {
        return false;
      }
      return true;
  }
  return false;
}

void FreeRecord(ValueRec& rec) {
  if (rec.data) plat::mem::SharedFree(rec.data, FormOfKind(rec.kind));
  rec.data = nullptr;
}

ValueRec MakeIntRec(int32_t value) { return {KIND_INT, plat::mem::AllocInt(value)}; }

ValueRec MakeTextRec(const std::string& text) { return ArrayRec(text.c_str(), text.size() + 1); }

ValueRec MakeWordTableRec(const std::vector<uint16_t>& words, uint32_t byteSize) {
  std::vector<uint8_t> bytes(byteSize, 0);
  std::memcpy(bytes.data(), words.data(), std::min<std::size_t>(byteSize, words.size() * 2));
  return ArrayRec(bytes.data(), bytes.size());
}

ValueRec MakeIntTableRec(const std::vector<int32_t>& words) {
  return ArrayRec(words.data(), words.size() * sizeof(int32_t));
}

ValueRec MakeNameListRec(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& n : names) {
    joined += n;
    joined.push_back('\0');
  }
  if (joined.empty()) return {KIND_NONE, nullptr};
  return ArrayRec(joined.data(), joined.size());
}

ValueRec MakeIntsRec(const std::vector<int32_t>& words) { return MakeIntTableRec(words); }

int32_t HostLink::Call(int32_t code, const char* name, ValueRec* rec) const {
  if (!entry_) return HOST_INTERNAL_ERROR;
  return entry_(handle_, code, name ? name : "", rec);
}

int32_t HostLink::Read(int32_t code, const std::string& name, AnswerForm form, HostAnswer& out) const {
  // A read is a query that sends no value: the same answer checks and freeing rules.
  return Query(code, name, ValueRec{KIND_NONE, nullptr}, form, out);
}

int32_t HostLink::Write(int32_t code, const std::string& name, ValueRec value) const {
  ValueRec rec = value;
  int32_t result = Call(code, name.c_str(), &rec);
  if (result != HOST_OK) FreeRecord(rec);
  return result;
}

int32_t HostLink::Query(int32_t code, const std::string& name, ValueRec input, AnswerForm form,
                        HostAnswer& out) const {
  ValueRec rec = input;
  int32_t result = Call(code, name.c_str(), &rec);
  if (result != HOST_OK) {
    // The host leaves the input (or, on a failed read, nothing); a block there is ours to free.
    FreeRecord(rec);
    return result;
  }
  HostAnswer answer;
  bool good = DecodeAnswer(rec, form, answer);
  FreeRecord(rec);
  if (!good) return HOST_INTERNAL_ERROR;
  out = std::move(answer);
  return HOST_OK;
}

int32_t HostLink::Notice(int32_t code, const std::string& name) const {
  ValueRec rec{KIND_NONE, nullptr};
  int32_t result = Call(code, name.c_str(), &rec);
  FreeRecord(rec);
  return result;
}

}  // namespace fw
