// Blocks of bytes for whole files and other large buffers, which a load fills once.
#pragma once

#include <cstddef>
#include <memory>

#include "io/memory_advice.h"

namespace tessaly {

// Gives a block back with the alignment it was taken with.
class ByteBlockRelease {
 public:
  explicit ByteBlockRelease(std::size_t alignment = alignof(std::max_align_t))
      : alignment_(alignment) {}
  void operator()(char* bytes) const;

 private:
  std::size_t alignment_;
};

using ByteBlock = std::unique_ptr<char[], ByteBlockRelease>;

// A block of `size` bytes, left unset. A block of a huge page or more starts on a huge page's
// boundary and is advised to be backed by huge pages: a fresh page's first touch costs about as
// much as copying it, and a large file read into 4 KiB pages faults once every 4 KiB.
ByteBlock NewByteBlock(std::size_t size);

}  // namespace tessaly
