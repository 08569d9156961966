// Advice to the system on how a block of memory will be used. Advice may be ignored; nothing
// depends on it but speed.
#pragma once

#include <cstddef>

namespace tessaly {

// The size of a huge page where the system offers them (x86-64's 2 MiB).
inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

// Asks for the block to be backed by huge pages where the system offers them on request: a
// first touch of a fresh page costs about as much as copying it, and one fault for 2 MiB
// replaces 512. The block should start on a huge page's boundary; the part of it past its last
// whole huge page keeps small pages.
void AdviseHugePages(void* start, std::size_t size);

}  // namespace tessaly
