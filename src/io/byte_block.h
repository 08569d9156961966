// Blocks of bytes for whole files, the regions of a document's nodes and other large buffers,
// which a load fills once.
#pragma once

#include <cstddef>
#include <memory>

#include "io/memory_advice.h"

namespace tessaly {

// Gives a block back the way it was taken: to the allocator with its alignment, or its own
// mapping to the system.
class ByteBlockRelease {
 public:
  ByteBlockRelease() = default;
  ByteBlockRelease(std::size_t alignment, std::size_t mappedLength)
      : alignment_(alignment), mappedLength_(mappedLength) {}
  void operator()(char* bytes) const;

 private:
  std::size_t alignment_ = alignof(std::max_align_t);
  std::size_t mappedLength_ = 0;  // 0 for a block of the allocator
};

using ByteBlock = std::unique_ptr<char[], ByteBlockRelease>;

// A block of `size` bytes, left unset, aligned to `alignment` (a power of two up to a huge
// page). A block of a huge page or more is a mapping of its own that starts on a huge page's
// boundary and is advised to be backed by huge pages: a fresh page's first touch costs about as
// much as copying it, and a large file read into 4 KiB pages faults once every 4 KiB. Throws
// std::bad_alloc when there is no memory for it.
ByteBlock NewByteBlock(std::size_t size, std::size_t alignment = alignof(std::max_align_t));

// The bytes held now in blocks of their own mapping, which the allocator does not count.
std::size_t MappedBlockBytes();

}  // namespace tessaly
