#include "io/memory_advice.h"

namespace tessaly {

// Windows backs memory with large pages only when it is taken with them, and only for users
// granted the right to lock pages in memory, which ordinary users are not.
void AdviseHugePages(void* /*start*/, std::size_t /*size*/) {}

}  // namespace tessaly
