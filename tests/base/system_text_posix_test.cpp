// The system's texts, UTF-8 under the user's locale, as the program's Windows-1251: a folder named
// in Russian and the system's own words (strerror's) in a file message.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/cp1251.h"
#include "base/failure.h"
#include "base/system_text.h"
#include "base/utf8_path.h"
#include "scratch_folder.h"

namespace tessaly {
namespace {

// The locale of the test's process for the test's time, set back after it.
class LocaleFor {
 public:
  // With a null name setlocale only reports the locale. Its answer may be overwritten by the next
  // call, so it is copied before the body changes anything.
  explicit LocaleFor(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
    set = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~LocaleFor() { std::setlocale(LC_ALL, previous_.c_str()); }
  LocaleFor(const LocaleFor&) = delete;
  LocaleFor& operator=(const LocaleFor&) = delete;
  // False when the system lacks the locale; setlocale then changes nothing, so a test has to look
  // here before it relies on the locale.
  bool set = false;

 private:
  std::string previous_;
};

std::string Cwd() {
  return Utf8FromPath(std::filesystem::current_path());
}

TEST(FailureMessages, FileErrorsGiveTheFullPathAndTheCause) {
  EXPECT_EQ(std::string(FileOpenError("config.xml", ENOENT).what()),
            "Cannot open file \"" + Cwd() + "/config.xml\". No such file or directory");
  // The errors are built straight from a name and an errno, so no file is touched. The message
  // shows the path with "data/.." folded away.
  EXPECT_EQ(std::string(FileCreateError("data/../config.xml", EACCES).what()),
            "Cannot create file \"" + Cwd() + "/config.xml\". Permission denied");
  EXPECT_EQ(FullPath("/etc/./hosts"), "/etc/hosts");
}

TEST(FailureMessages, CauseEndsWithoutFullStop) {
  // 0 is no error and 9999 is no errno of the system's, yet both must give a text.
  for (int errnum : {ENOENT, EACCES, EISDIR, ENOSPC, EFBIG, EROFS, 0, 9999}) {
    const std::string text = SystemErrorText(errnum);
    ASSERT_FALSE(text.empty()) << errnum;
    EXPECT_NE(text.back(), '.') << text;
    EXPECT_NE(text.back(), ' ') << text;
  }
}

TEST(SystemText, Utf8BecomesWindows1251AndWhatItCannotHoldAQuestionMark) {
  // The character set of "C" is plain ASCII; the bytes must be read as UTF-8 there too.
  for (const char* locale : {"C", "C.UTF-8"}) {
    const LocaleFor utf8(locale);
    ASSERT_TRUE(utf8.set) << locale;
    EXPECT_EQ(SystemTextToCp1251("/tmp/Цены игрока/config.xml"),
              "/tmp/Цены игрока/config.xml"_cp1251);
    // The euro sign is byte 88 in Windows-1251; the other two signs are not in it.
    EXPECT_EQ(SystemTextToCp1251("Ω ≠ €"), "? ? \x88");
  }
}

TEST(SystemText, FileMessageNamesAFolderOfCyrillicName) {
  const LocaleFor utf8("C.UTF-8");
  const test::ScratchFolder scratch;
  const std::filesystem::path folder = scratch.Path("Цены игрока");
  std::filesystem::create_directory(folder);
  // The current folder belongs to the whole process, so it is put back before the check, whatever
  // the check finds.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  // Built while the folder is current, since the relative name is completed from it. The text is
  // copied because the error itself ends with this statement.
  const std::string message = FileCreateError("config.xml", EACCES).what();
  std::filesystem::current_path(previous);
  EXPECT_EQ(message, Utf8ToCp1251("Cannot create file \"" + Utf8FromPath(folder / "config.xml") +
                                  "\". Permission denied"));
}

// A Russian locale, made for the test where the system can build one: its error texts are
// UTF-8 Russian.
TEST(SystemText, ErrorTextOfARussianLocaleReadsRight) {
  const test::ScratchFolder locales;
  // The compiled locale goes into the scratch folder, so nothing is installed in the system.
  const std::string build =
      "localedef -i ru_RU -f UTF-8 '" + locales.File("ru_RU.UTF-8") + "' >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0) GTEST_SKIP() << "localedef cannot build ru_RU.UTF-8";
  ::setenv("LOCPATH", locales.Path().c_str(), 1);
  {
    // glibc looks in LOCPATH when the locale is set, so the variable has to stand until this line
    // and can go right after it.
    const LocaleFor russian("ru_RU.UTF-8");
    ::unsetenv("LOCPATH");
    if (!russian.set) GTEST_SKIP() << "ru_RU.UTF-8 cannot be set";
    // The locale can be set without the C library's Russian messages being installed; strerror
    // then stays English. The skip returns from the test, and the destructor still sets the locale
    // back.
    if (SystemErrorText(EACCES) == "Permission denied") GTEST_SKIP() << "no Russian error texts";
    EXPECT_EQ(SystemErrorText(EACCES), "Отказано в доступе"_cp1251);
    EXPECT_EQ(SystemErrorText(EROFS), "Файловая система доступна только для чтения"_cp1251);
  }
}

}  // namespace
}  // namespace tessaly
