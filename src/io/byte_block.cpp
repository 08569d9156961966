#include "io/byte_block.h"

#include <atomic>
#include <new>

#include "io/page_mapping.h"

namespace tessaly {
namespace {

std::atomic<std::size_t> gMappedBytes{0};

// A block's last huge page is taken whole as well: its small pages would fault one by one, 512
// times for a full one, where one fault clears all of it.
std::size_t HugePageRounded(std::size_t size) {
  return (size + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
}

}  // namespace

void ByteBlockRelease::operator()(char* bytes) const {
  if (mappedLength_ == 0) {
    ::operator delete (bytes, std::align_val_t{alignment_});
    return;
  }
  UnmapPages(bytes, mappedLength_);
  gMappedBytes -= mappedLength_;
}

ByteBlock NewByteBlock(std::size_t size, std::size_t alignment) {
  if (size < kHugePageSize) {
    return ByteBlock(static_cast<char*>(::operator new (size, std::align_val_t{alignment})),
                     ByteBlockRelease(alignment, 0));
  }
  const std::size_t length = HugePageRounded(size);
  ByteBlock block(MapOnHugePageBoundary(length), ByteBlockRelease(kHugePageSize, length));
  gMappedBytes += length;
  AdviseHugePages(block.get(), length);
  return block;
}

std::size_t MappedBlockBytes() {
  return gMappedBytes;
}

}  // namespace tessaly
