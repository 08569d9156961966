#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "io/memory_advice.h"
#include "io/page_mapping.h"

namespace tessaly {

// A mapping of its own rather than the allocator's: glibc takes a large aligned block from its
// heap and writes the header of the free rest into the first page after it, so a region taken
// there next could no longer be backed by a huge page (a 65,536-item catalogue loaded with half
// of its nodes in small pages, 1,100 faults a load). The mapping is taken a huge page longer
// than needed, and the parts before the boundary and after the block are given back.
char* MapOnHugePageBoundary(std::size_t length) {
  const std::size_t room = length + kHugePageSize;
  void* mapped = ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kHugePageSize - 1) & ~(kHugePageSize - 1);
  if (aligned > start) ::munmap(mapped, aligned - start);
  const std::uintptr_t end = aligned + length;
  if (start + room > end) ::munmap(reinterpret_cast<void*>(end), start + room - end);
  return reinterpret_cast<char*>(aligned);
}

void UnmapPages(char* start, std::size_t length) {
  ::munmap(start, length);
}

}  // namespace tessaly
