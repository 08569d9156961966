#include "io/byte_block.h"

#include <new>

namespace tessaly {

void ByteBlockRelease::operator()(char* bytes) const {
  ::operator delete (bytes, std::align_val_t{alignment_});
}

ByteBlock NewByteBlock(std::size_t size) {
  const std::size_t alignment = size >= kHugePageSize ? kHugePageSize : alignof(std::max_align_t);
  ByteBlock block(static_cast<char*>(::operator new (size, std::align_val_t{alignment})),
                  ByteBlockRelease(alignment));
  if (alignment == kHugePageSize) AdviseHugePages(block.get(), size);
  return block;
}

}  // namespace tessaly
