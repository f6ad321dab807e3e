// What the development host's own test plug-ins share: they are bare exports over the host
// boundary, without the framework, so that they can send what no framework plug-in would. Each
// export makes the library's module state current, as every plug-in does, so that its blocks are
// its own and the host can tell who calls.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fw/host_api.h"
#include "plat/mem.h"
#include "plat/module.h"
#include "plat/sys.h"

namespace bare {

inline int32_t Call(int32_t handle, int32_t code, const char* name, ValueRec& rec) {
  static auto entry = reinterpret_cast<ActionDllFn>(plat::sys::FindExport(plat::sys::MainProgram(), "ACTIONDLL"));
  return entry ? entry(handle, code, name, &rec) : -1;
}

// A block of the shared allocator holding `bytes`.
inline ValueRec Block(const std::vector<uint8_t>& bytes, int32_t kind) {
  void* p = plat::mem::SharedAlloc(bytes.size(), plat::mem::Form::Array);
  if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
  return {kind, p};
}

inline ValueRec Words(const std::vector<uint16_t>& words, int32_t kind) {
  std::vector<uint8_t> bytes(words.size() * 2);
  std::memcpy(bytes.data(), words.data(), bytes.size());
  return Block(bytes, kind);
}

inline ValueRec Text(const std::string& text) {
  return Block(std::vector<uint8_t>(text.c_str(), text.c_str() + text.size() + 1), int32_t(text.size() + 1));
}

inline ValueRec Int(int32_t v) { return {-1, plat::mem::AllocInt(v)}; }

// Frees whatever block the record holds, in the form its kind gives.
inline void Free(ValueRec& rec) {
  if (rec.data) plat::mem::SharedFree(rec.data, rec.kind == -1 ? plat::mem::Form::Scalar : plat::mem::Form::Array);
  rec = {0, nullptr};
}

// A write: the host keeps the block on success; on failure it is the writer's to free.
inline int32_t Write(int32_t handle, int32_t code, const char* name, ValueRec rec) {
  int32_t result = Call(handle, code, name, rec);
  if (result != 0) Free(rec);
  return result;
}

// A read or notice: whatever comes back is freed.
inline int32_t Read(int32_t handle, int32_t code, const char* name, ValueRec rec = {0, nullptr}) {
  int32_t result = Call(handle, code, name, rec);
  Free(rec);
  return result;
}

inline void EndAction(int32_t handle, const std::string& key) { Read(handle, fw::ACT_END_ACTION, key.c_str()); }

// The handshake: registers `registration` and answers kind 8, product version 1.0, language 1033.
inline void Handshake(plat::ModuleState& state, ValueRec* io, const char* registration) {
  plat::ModuleScope scope(state);
  Write(0, fw::ACT_REGISTER_MODULE, registration, Int(1));
  auto* words = static_cast<int32_t*>(plat::mem::SharedAlloc(8, plat::mem::Form::Array));
  words[0] = 0x10000;
  words[1] = 1033;
  *io = {8, words};
}

}  // namespace bare
