// Advice to the system on how a block of memory will be used. Advice may be ignored; nothing
// depends on it but speed.
#pragma once

#include <cstddef>

namespace tessaly {

// Asks for the block to be backed by huge pages where the system offers them on request: a
// first touch of a fresh page costs about as much as copying it, and one fault for 2 MiB
// replaces 512. The block should start and end on a huge page's boundary.
void AdviseHugePages(void* start, std::size_t size);

}  // namespace tessaly
