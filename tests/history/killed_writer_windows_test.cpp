// The case of the POSIX half that Windows has no counterpart for.
#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(KilledWriter, LeavesASoundFileOfWholeEventsOnly) {
  GTEST_SKIP() << "the writer is a forked copy of the test, and Windows has no fork";
}

}  // namespace
}  // namespace tessaly
