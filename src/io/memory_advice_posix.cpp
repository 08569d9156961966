#include "io/memory_advice.h"

#include <sys/mman.h>

namespace tessaly {

void AdviseHugePages(void* start, std::size_t size) {
#ifdef MADV_HUGEPAGE
  ::madvise(start, size, MADV_HUGEPAGE);  // a wish: refused advice changes nothing
#else
  static_cast<void>(start);
  static_cast<void>(size);
#endif
}

}  // namespace tessaly
