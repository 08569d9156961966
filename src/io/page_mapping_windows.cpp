#include <windows.h>

#include <cstdint>
#include <new>

#include "io/memory_advice.h"
#include "io/page_mapping.h"

namespace tessaly {
namespace {

// Windows gives no part of a reservation back, so an aligned address is found by reserving a huge
// page more than needed and releasing it again; another thread may take the address in between,
// and the search starts over.
constexpr int kAlignedTries = 16;

std::uintptr_t AlignedAddressFor(std::size_t length) {
  void* probe = ::VirtualAlloc(nullptr, length + kHugePageSize, MEM_RESERVE, PAGE_NOACCESS);
  if (probe == nullptr) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(probe);
  ::VirtualFree(probe, 0, MEM_RELEASE);
  return (start + kHugePageSize - 1) & ~(kHugePageSize - 1);
}

}  // namespace

char* MapOnHugePageBoundary(std::size_t length) {
  for (int attempt = 0; attempt < kAlignedTries; ++attempt) {
    void* wanted = reinterpret_cast<void*>(AlignedAddressFor(length));
    if (void* block = ::VirtualAlloc(wanted, length, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) {
      return static_cast<char*>(block);
    }
  }
  throw std::bad_alloc();
}

void UnmapPages(char* start, std::size_t /*length*/) {
  ::VirtualFree(start, 0, MEM_RELEASE);
}

}  // namespace tessaly
