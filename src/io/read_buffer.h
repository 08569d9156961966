// The buffer a whole-file read fills, shared by the read of each system.
#pragma once

#include <algorithm>
#include <cstddef>

#include "io/byte_block.h"

namespace tessaly {

// A buffer of chars that grows without setting the new chars first.
struct ReadBuffer {
  ByteBlock data;
  std::size_t capacity = 0;
  std::size_t used = 0;

  void Grow(std::size_t wanted) {
    ByteBlock larger = NewByteBlock(wanted);
    std::copy_n(data.get(), used, larger.get());
    data = std::move(larger);
    capacity = wanted;
  }

  // Room for what comes next; the first room is one more than the file's size, so that a file
  // that keeps its size is read without growing.
  void MakeRoom(std::size_t expected) {
    if (capacity == 0) {
      Grow(std::max<std::size_t>(expected + 1, 4096));
    } else if (used == capacity) {
      Grow(capacity * 2);
    }
  }

  // The NUL after the last byte.
  void Terminate() {
    if (used == capacity) Grow(capacity + 1);
    data[used] = '\0';
  }
};

}  // namespace tessaly
