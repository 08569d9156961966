/*
 * Pins the exact wording of the failures' messages, with the offending text or index worked in
 * where there is one.
 */
#include <gtest/gtest.h>

#include "base/failure.h"

namespace tessaly {
namespace {

TEST(FailureMessages, NameTheValue) {
  // what() gives a char pointer, hence the comparison by characters.
  EXPECT_STREQ(ConversionError("abc").what(), "'abc' is not a valid integer value");
  EXPECT_STREQ(ListIndexError(-1).what(), "List index out of bounds (-1)");
  EXPECT_STREQ(ListIndexError(3).what(), "List index out of bounds (3)");
  EXPECT_STREQ(IntegerDivisionByZero().what(), "Division by zero");
  EXPECT_STREQ(FloatDivisionByZero().what(), "Floating point division by zero");
  EXPECT_STREQ(InvalidFloatOperation().what(), "Invalid floating point operation");
}

}  // namespace
}  // namespace tessaly
