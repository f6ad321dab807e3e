// The names a plug-in library exports, read from its dynamic symbol table: the host needs them to
// find "the one RST export" of a plug-in, which no look-up by name can tell.
#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "devhost/host.h"

namespace devhost {
namespace {

template <class T>
bool ReadAt(const std::string& file, std::size_t offset, T& out) {
  if (offset > file.size() || file.size() - offset < sizeof(T)) return false;
  std::memcpy(&out, file.data() + offset, sizeof(T));
  return true;
}

// The defined global and weak functions of the dynamic symbol table.
template <class Ehdr, class Shdr, class Sym>
std::vector<std::string> DynamicFunctions(const std::string& file) {
  std::vector<std::string> names;
  Ehdr eh;
  if (!ReadAt(file, 0, eh) || eh.e_shentsize != sizeof(Shdr)) return names;
  for (std::size_t i = 0; i < eh.e_shnum; ++i) {
    Shdr sh;
    if (!ReadAt(file, std::size_t(eh.e_shoff) + i * sizeof(Shdr), sh) || sh.sh_type != SHT_DYNSYM) continue;
    Shdr strings;
    if (!ReadAt(file, std::size_t(eh.e_shoff) + std::size_t(sh.sh_link) * sizeof(Shdr), strings)) continue;
    for (std::size_t s = 0; s * sizeof(Sym) < sh.sh_size; ++s) {
      Sym sym;
      if (!ReadAt(file, std::size_t(sh.sh_offset) + s * sizeof(Sym), sym)) break;
      const unsigned bind = sym.st_info >> 4, type = sym.st_info & 0xF;
      if (sym.st_shndx == SHN_UNDEF || type != STT_FUNC || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
      const std::size_t at = std::size_t(strings.sh_offset) + sym.st_name;
      if (at >= file.size()) continue;
      names.emplace_back(file.c_str() + at, strnlen(file.c_str() + at, file.size() - at));
    }
  }
  return names;
}

}  // namespace

std::vector<std::string> ListExports(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> names;
  if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0) return names;
  if (file[EI_CLASS] == ELFCLASS64) names = DynamicFunctions<Elf64_Ehdr, Elf64_Shdr, Elf64_Sym>(file);
  else if (file[EI_CLASS] == ELFCLASS32) names = DynamicFunctions<Elf32_Ehdr, Elf32_Shdr, Elf32_Sym>(file);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace devhost
