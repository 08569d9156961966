// The one way a test expects a failure: the call throws an Error whose message is exactly
// `message`. A call that returns, or throws anything else, fails the expectation.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "base/failure.h"

namespace tessaly::test {

template <class Error = Failure>
auto FailsWith(const std::string& message) {
  return ::testing::ThrowsMessage<Error>(::testing::StrEq(message));
}

}  // namespace tessaly::test
