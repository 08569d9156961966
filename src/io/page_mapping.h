// Memory of its own mapping, taken from the system rather than the allocator, for the large
// blocks: page_mapping_posix.cpp (mmap), page_mapping_windows.cpp (VirtualAlloc).
#pragma once

#include <cstddef>

namespace tessaly {

// `length` bytes (a whole number of huge pages) of fresh memory, readable and writable, that start
// on a huge page's boundary. The boundary is load-bearing: the XML store finds a node's chunk by
// masking its address. Throws std::bad_alloc when there is no memory for it.
char* MapOnHugePageBoundary(std::size_t length);

// Gives back what MapOnHugePageBoundary took.
void UnmapPages(char* start, std::size_t length);

}  // namespace tessaly
