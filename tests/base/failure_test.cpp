/*
 * Pins the wording of failure messages, since callers see exactly these texts, and the way
 * relative paths are made absolute in them.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "base/failure.h"

namespace tessaly {
namespace {

// Messages hold full paths, so the expected texts depend on where the tests are run.
std::string Cwd() {
  return std::filesystem::current_path().string();
}

TEST(FailureMessages, NameTheValue) {
  EXPECT_STREQ(ConversionError("abc").what(), "'abc' is not a valid integer value");
  EXPECT_STREQ(ListIndexError(-1).what(), "List index out of bounds (-1)");
  EXPECT_STREQ(ListIndexError(3).what(), "List index out of bounds (3)");
  EXPECT_STREQ(IntegerDivisionByZero().what(), "Division by zero");
  EXPECT_STREQ(FloatDivisionByZero().what(), "Floating point division by zero");
  EXPECT_STREQ(InvalidFloatOperation().what(), "Invalid floating point operation");
}

TEST(FailureMessages, FileErrorsGiveTheFullPathAndTheCause) {
  EXPECT_EQ(std::string(FileOpenError("config.xml", ENOENT).what()),
            "Cannot open file \"" + Cwd() + "/config.xml\". No such file or directory");
  // The "data/.." pair must be folded away in the message, not just put after the directory.
  EXPECT_EQ(std::string(FileCreateError("data/../config.xml", EACCES).what()),
            "Cannot create file \"" + Cwd() + "/config.xml\". Permission denied");
  EXPECT_EQ(FullPath("/etc/./hosts"), "/etc/hosts");
}

TEST(FailureMessages, CauseEndsWithoutFullStop) {
  // 0 is no error and 9999 no known one; both must still give a text.
  for (int errnum : {ENOENT, EACCES, EISDIR, ENOSPC, EFBIG, EROFS, 0, 9999}) {
    const std::string text = SystemErrorText(errnum);
    // Stops here on an empty text, because back() on it is undefined.
    ASSERT_FALSE(text.empty()) << errnum;
    EXPECT_NE(text.back(), '.') << text;
    EXPECT_NE(text.back(), ' ') << text;
  }
}

}  // namespace
}  // namespace tessaly
