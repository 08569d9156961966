#include "io/byte_block.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <new>

namespace tessaly {
namespace {

std::atomic<std::size_t> gMappedBytes{0};

// A block's last huge page is taken whole as well: its small pages would fault one by one, 512
// times for a full one, where one fault clears all of it.
std::size_t HugePageRounded(std::size_t size) {
  return (size + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
}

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

}  // namespace

void ByteBlockRelease::operator()(char* bytes) const {
  if (mappedLength_ == 0) {
    ::operator delete (bytes, std::align_val_t{alignment_});
    return;
  }
  ::munmap(bytes, mappedLength_);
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
