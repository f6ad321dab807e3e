// The shared allocator and its registry. Every block carries a canary after its last byte, so a
// write past the end is caught when the block is freed.
#include "plat/mem.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "plat/module.h"

namespace plat::mem {
namespace {

constexpr uint64_t kCanary = 0xC0FFEE11DEADBEEFull;

struct Registry {
  std::map<const void*, BlockInfo> live;
  std::vector<std::string> errors;
  uint64_t nextSerial = 1;
};

Registry& Reg() {
  // Leaked on purpose: blocks can still be freed while other statics are being destroyed.
  static Registry* registry = new Registry;
  return *registry;
}

const char* FormName(Form f) { return f == Form::Scalar ? "scalar" : "array"; }

std::string Describe(const void* p) {
  std::ostringstream os;
  os << p;
  return os.str();
}

bool CanaryIntact(const BlockInfo& b) {
  uint64_t c;
  std::memcpy(&c, static_cast<const char*>(b.ptr) + b.size, sizeof c);
  return c == kCanary;
}

}  // namespace

void* SharedAlloc(std::size_t size, Form form) {
  if (size == 0) size = 1;
  char* p = static_cast<char*>(std::malloc(size + sizeof kCanary));
  if (!p) std::abort();
  std::memset(p, 0, size);
  std::memcpy(p + size, &kCanary, sizeof kCanary);
  Registry& r = Reg();
  r.live[p] = BlockInfo{p, size, form, CurrentOwner(), r.nextSerial++};
  return p;
}

void SharedFree(void* p, Form form) {
  if (!p) return;
  Registry& r = Reg();
  auto it = r.live.find(p);
  if (it == r.live.end()) {
    r.errors.push_back("free of unknown or already freed block " + Describe(p) + " by " +
                       CurrentOwner());
    return;
  }
  const BlockInfo& b = it->second;
  if (b.form != form) {
    r.errors.push_back(std::string("form mismatch: ") + FormName(b.form) + " block of " +
                       std::to_string(b.size) + " bytes (owner " + b.owner + ") freed as " +
                       FormName(form) + " by " + CurrentOwner());
    return;
  }
  if (!CanaryIntact(b)) {
    r.errors.push_back("write past the end of a block of " + std::to_string(b.size) +
                       " bytes (owner " + b.owner + ")");
  }
  r.live.erase(it);
  std::free(p);
}

int32_t* AllocInt(int32_t value) {
  auto* p = static_cast<int32_t*>(SharedAlloc(sizeof(int32_t), Form::Scalar));
  *p = value;
  return p;
}

char* AllocText(const std::string& text) {
  auto* p = static_cast<char*>(SharedAlloc(text.size() + 1, Form::Array));
  std::memcpy(p, text.c_str(), text.size() + 1);
  return p;
}

std::vector<BlockInfo> LiveBlocks() {
  std::map<uint64_t, BlockInfo> bySerial;
  for (const auto& [p, b] : Reg().live) bySerial[b.serial] = b;
  std::vector<BlockInfo> out;
  for (auto& [s, b] : bySerial) out.push_back(b);
  return out;
}

std::vector<BlockInfo> LiveBlocksOf(const std::string& owner) {
  std::vector<BlockInfo> out;
  for (auto& b : LiveBlocks())
    if (b.owner == owner) out.push_back(b);
  return out;
}

bool Lookup(const void* p, BlockInfo& out) {
  auto it = Reg().live.find(p);
  if (it == Reg().live.end()) return false;
  out = it->second;
  return true;
}

void Retag(const void* p, const std::string& newOwner) {
  auto it = Reg().live.find(p);
  if (it != Reg().live.end()) it->second.owner = newOwner;
}

std::vector<std::string> Errors() { return Reg().errors; }
void ClearErrors() { Reg().errors.clear(); }

void ReleaseAll() {
  Registry& r = Reg();
  for (auto& [p, b] : r.live) std::free(const_cast<void*>(p));
  r.live.clear();
}

std::string DescribeLive() {
  std::ostringstream os;
  for (const auto& b : LiveBlocks())
    os << "[" << b.owner << " " << FormName(b.form) << " " << b.size << " bytes #" << b.serial << "] ";
  return os.str();
}

}  // namespace plat::mem
